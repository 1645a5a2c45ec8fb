#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_DictCodeTransformItems;

// One field pair of a code transformer: the source field (optionally table.field), the
// destination field, and the code mappings between them, with the rules the conversion applies
// to the destination.
class TWClass_DictCodeTransformDictionary : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictCodeTransformDictionary)

    enum : uint8_t
    {
        PropInputFieldName = 1,
        PropOutputFieldName = 2,
        PropDictCodeTransformItems = 3,
        PropInputTableName = 4,
        PropNeedDestEmpty = 5,
        PropDefaultValue = 6,
        PropRemarks = 7,
        PropAppendContent = 8,
        PropLinkedAction = 9,
    };

    void InitProperties() override;
    // InputFieldName; "Dictionary" while it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 64; }

    QString InputFieldName() const { return GetPVString(PropInputFieldName); }
    void SetInputFieldName(const QString& name) { SetPVString(PropInputFieldName, name); }
    QString OutputFieldName() const { return GetPVString(PropOutputFieldName); }
    void SetOutputFieldName(const QString& name) { SetPVString(PropOutputFieldName, name); }
    TWClass_DictCodeTransformItems* DictCodeTransformItems() const;
    QString InputTableName() const { return GetPVString(PropInputTableName); }
    void SetInputTableName(const QString& name) { SetPVString(PropInputTableName, name); }
    bool NeedDestEmpty() const { return GetPVBoolean(PropNeedDestEmpty); }
    void SetNeedDestEmpty(bool value) { SetPVBoolean(PropNeedDestEmpty, value); }
    QString DefaultValue() const { return GetPVString(PropDefaultValue); }
    void SetDefaultValue(const QString& value) { SetPVString(PropDefaultValue, value); }
    QString Remarks() const { return GetPVString(PropRemarks); }
    void SetRemarks(const QString& remarks) { SetPVString(PropRemarks, remarks); }
    bool AppendContent() const { return GetPVBoolean(PropAppendContent); }
    void SetAppendContent(bool value) { SetPVBoolean(PropAppendContent, value); }
    QString LinkedAction() const { return GetPVString(PropLinkedAction); }
    void SetLinkedAction(const QString& action) { SetPVString(PropLinkedAction, action); }

    // The output code of the first mapping of exactly this input code; empty when none maps it.
    QString ConvertCode(const QString& code) const;
    // The code with every occurrence of the input code of the first mapping whose input code occurs
    // in it replaced by that mapping's output code (case-sensitive); empty when none occurs.
    QString ConvertCodeParts(const QString& code) const;
    // The input and output codes in mapping order.
    void GetLists(QStringList& sourceList, QStringList& destinationList) const;
    void AddSimpleTransformItem(const QString& inputCode, const QString& outputCode);

    // The code list as a text file: written as UTF-8 with a byte-order mark; read as UTF-8 or
    // UTF-16 by its byte-order mark, else in the legacy 8-bit code page. The import replaces the
    // mappings. Failures raise EBorlexError naming the file.
    void ExportCodeList(const QString& fileName) const;
    void ImportCodeList(const QString& fileName);
};
