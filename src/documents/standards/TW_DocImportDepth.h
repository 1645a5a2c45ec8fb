#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <utility>
#include <vector>

class TWClass_DocumentImportRegExStandard;

// One file matched by a file-name import standard: the file, the object read from its name and
// the values of the standard's other groups in their fixed order. Nothing of it is stored.
class TWClass_DocImportDepth : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocImportDepth)

    using TParams = std::vector<std::pair<QString, QString>>;

    int32_t ClassImageIndex() const override { return 48; }
    TWVariant GetSortValue() const override { return TWVariant(FObjectName); }
    QString GetUserClassName() const override { return FObjectName; }
    // A copy takes the file, the object and every parameter in its order.
    void AssignRuntime(const TW_Borlex* source) override;

    // The parameter keys of the standard's kind, with empty values.
    void PrepareStructure(const TWClass_DocumentImportRegExStandard& standard);
    // The given name (the object name when it is empty), then "_" and each parameter's value in
    // the fixed order: B12 from 3.5 to 4.0 gives "B12_4.0_3.5".
    QString GetDocumentName(const QString& documentName) const;

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    QString ObjectName() const { return FObjectName; }
    void SetObjectName(const QString& value) { FObjectName = value; }
    const TParams& Params() const { return FParams; }
    void SetParams(TParams params) { FParams = std::move(params); }
    // The value of the key; empty when there is none.
    QString Param(const QString& key) const;
    // Sets the value of a present key; adds the key at the end when it is missing.
    void SetParam(const QString& key, const QString& value);

private:
    QString FFileName;
    QString FObjectName;
    TParams FParams;
};
