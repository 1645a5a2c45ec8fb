#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DataSequenceNameObjs;
class TWClass_FieldDef;

// One data-sequence type: a name, the GUID the objects store with their data sequences, the value
// definition (unit and format) of its values, and the data-sequence names that belong to it.
class TWClass_DataSequenceType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSequenceType)

    enum : uint8_t
    {
        PropName = 1,
        PropDSTypeGUID = 2,
        PropFieldDef = 3,
        PropDataSequenceNameObjs = 4,
    };

    void InitProperties() override;
    // The values are numbers in a unit: the value definition is always a Double field without
    // input validation, named "Unit".
    void CheckPropertyValues() override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The name; "Data sequence type" when it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 205; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // The value definition and the names.
    void TreeViewUI_CreateChildNodes() override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString DSTypeGUID() const { return GetPVString(PropDSTypeGUID); }
    void SetDSTypeGUID(const QString& guid) { SetPVString(PropDSTypeGUID, guid); }
    TWClass_FieldDef* FieldDef() const;
    TWClass_DataSequenceNameObjs* DataSequenceNameObjs() const;
};
