#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// What went wrong while a template was expanded for one object.
enum class TExportErrorType : uint8_t
{
    eet_unknown = 0,
    eet_Sep3Litho = 1,
    eet_XMLTransform = 2,
    eet_MemoryFail = 3,
    eet_APIError = 4,
    eet_DBObjAlreadyExists = 5,
    eet_Sep3Genese = 6,
    eet_Sep3Farbe = 7,
};

// One error of an export run: its kind, the node it arose at and its description.
class TWClass_XML_ExportError : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_ExportError)

    enum : uint8_t
    {
        PropErrorType = 1,
        PropNodeName = 2,
        PropDescription = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return NodeName(); }

    TExportErrorType ErrorType() const { return static_cast<TExportErrorType>(GetPVByte(PropErrorType)); }
    void SetErrorType(TExportErrorType type) { SetPVByte(PropErrorType, static_cast<uint8_t>(type)); }
    QString NodeName() const { return GetPVString(PropNodeName); }
    void SetNodeName(const QString& name) { SetPVString(PropNodeName, name); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& text) { SetPVString(PropDescription, text); }
};

// The errors of one document's run, in the order they arose.
class TWClass_XML_ExportErrorList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_ExportErrorList)

    void InitProperties() override;

    TWClass_XML_ExportError* Error(qsizetype index) const;
    void AddError(TExportErrorType type, const QString& nodeName, const QString& description);
    // The lines of the summary report, without the object's lines in front.
    QStringList SummaryLines() const;
};
