#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LocalizeStrings;

// The description of one table of an object type: descriptor, display names, option bits, table
// type, layer-description language and investigation type.
//
// The option word Tab_Opt is read bit by bit through the Boolean properties below. Three of them
// (AllowEdit, AllowDeleteRecord, AllowInsertRecord) are stored as locks: the bit set means "not
// allowed", so a new table with no bits set allows everything.
class TWClass_TableDescription : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableDescription)

    enum : uint8_t
    {
        PropTab_Desc = 1,
        PropDisplayNameCLDefault = 2,
        PropTab_Opt = 3,
        PropTab_Type = 4,
        PropTab_Language = 5,
        PropTab_InvestigationType = 6,
        PropDisplayName_LocalizeStrings = 7,
    };

    // Bit numbers of Tab_Opt.
    enum : uint8_t
    {
        OptIsMainTab = 0,
        OptIsSEP1Compatible = 1,
        OptNullBasedLayers = 2,
        OptCanPrintDIN4022 = 3,
        OptEditLocked = 4,
        OptUnVisible = 5,
        OptDeleteRecordLocked = 6,
        OptInsertRecordLocked = 7,
        OptLayerHasComponents = 8,
        OptHasHistory = 9,
        OptIsClassData = 10,
        OptIsCalculated = 11,
        OptAllowNegativeLayerDepth = 12,
        OptCalcLayerFromDepth = 13,
    };

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    int32_t HiddenResourceLanguage() const override;

    // --- Stored properties ---
    QString Tab_Desc() const { return GetPVString(PropTab_Desc); }
    void SetTab_Desc(const QString& descriptor) { SetPVString(PropTab_Desc, descriptor); }
    QString DisplayNameCLDefault() const { return GetPVString(PropDisplayNameCLDefault); }
    void SetDisplayNameCLDefault(const QString& name) { SetPVString(PropDisplayNameCLDefault, name); }
    uint32_t Tab_Opt() const { return GetPVWord32(PropTab_Opt); }
    void SetTab_Opt(uint32_t options) { SetPVWord32(PropTab_Opt, options); }
    uint16_t Tab_Type() const { return GetPVWord16(PropTab_Type); }
    void SetTab_Type(uint16_t type) { SetPVWord16(PropTab_Type, type); }
    uint16_t Tab_Language() const { return GetPVWord16(PropTab_Language); }
    void SetTab_Language(uint16_t language) { SetPVWord16(PropTab_Language, language); }
    QString Tab_InvestigationType() const { return GetPVString(PropTab_InvestigationType); }
    void SetTab_InvestigationType(const QString& type) { SetPVString(PropTab_InvestigationType, type); }
    TWClass_LocalizeStrings* DisplayName_LocalizeStrings() const;

    // --- Option bits ---
    bool IsMainTab() const { return GetItemOption(PropTab_Opt, OptIsMainTab); }
    void SetIsMainTab(bool value) { SetItemOption(PropTab_Opt, OptIsMainTab, value); }
    bool IsSEP1Compatible() const { return GetItemOption(PropTab_Opt, OptIsSEP1Compatible); }
    void SetIsSEP1Compatible(bool value) { SetItemOption(PropTab_Opt, OptIsSEP1Compatible, value); }
    bool NullBasedLayers() const { return GetItemOption(PropTab_Opt, OptNullBasedLayers); }
    void SetNullBasedLayers(bool value) { SetItemOption(PropTab_Opt, OptNullBasedLayers, value); }
    bool CanPrintDIN4022() const { return GetItemOption(PropTab_Opt, OptCanPrintDIN4022); }
    void SetCanPrintDIN4022(bool value) { SetItemOption(PropTab_Opt, OptCanPrintDIN4022, value); }
    bool AllowEdit() const { return !GetItemOption(PropTab_Opt, OptEditLocked); }
    void SetAllowEdit(bool value) { SetItemOption(PropTab_Opt, OptEditLocked, !value); }
    bool UnVisible() const { return GetItemOption(PropTab_Opt, OptUnVisible); }
    void SetUnVisible(bool value) { SetItemOption(PropTab_Opt, OptUnVisible, value); }
    bool AllowDeleteRecord() const { return !GetItemOption(PropTab_Opt, OptDeleteRecordLocked); }
    void SetAllowDeleteRecord(bool value) { SetItemOption(PropTab_Opt, OptDeleteRecordLocked, !value); }
    bool AllowInsertRecord() const { return !GetItemOption(PropTab_Opt, OptInsertRecordLocked); }
    void SetAllowInsertRecord(bool value) { SetItemOption(PropTab_Opt, OptInsertRecordLocked, !value); }
    bool LayerHasComponents() const { return GetItemOption(PropTab_Opt, OptLayerHasComponents); }
    void SetLayerHasComponents(bool value) { SetItemOption(PropTab_Opt, OptLayerHasComponents, value); }
    bool HasHistory() const { return GetItemOption(PropTab_Opt, OptHasHistory); }
    void SetHasHistory(bool value) { SetItemOption(PropTab_Opt, OptHasHistory, value); }
    bool IsClassData() const { return GetItemOption(PropTab_Opt, OptIsClassData); }
    void SetIsClassData(bool value) { SetItemOption(PropTab_Opt, OptIsClassData, value); }
    bool IsCalculated() const { return GetItemOption(PropTab_Opt, OptIsCalculated); }
    void SetIsCalculated(bool value) { SetItemOption(PropTab_Opt, OptIsCalculated, value); }
    bool AllowNegativeLayerDepth() const { return GetItemOption(PropTab_Opt, OptAllowNegativeLayerDepth); }
    void SetAllowNegativeLayerDepth(bool value)
    {
        SetItemOption(PropTab_Opt, OptAllowNegativeLayerDepth, value);
    }
    bool CalcLayerFromDepth() const { return GetItemOption(PropTab_Opt, OptCalcLayerFromDepth); }
    void SetCalcLayerFromDepth(bool value) { SetItemOption(PropTab_Opt, OptCalcLayerFromDepth, value); }

    // --- Derived properties ---
    // The geometry table of the VEZO objects (type 34).
    bool IsVEZOClassData() const { return Tab_Type() == 34; }
    bool HasClassData() const { return IsClassData() || IsVEZOClassData(); }
    bool IsObjectGroundDescription() const { return Tab_Type() == 2 && IsClassData(); }
    bool IsLayerDataTable() const { return Tab_Type() == 2 || Tab_Type() == 19; }
    bool CalculateLayerFromDepth() const
    {
        return IsLayerDataTable() && LayerHasComponents() && CalcLayerFromDepth();
    }
    // Whether the table's values may carry units of measure.
    bool CanHaveUnits() const;
    // The display name for data input / for the user interface, falling back on
    // DisplayNameCLDefault.
    QString DisplayNameIPLocalized() const;
    QString DisplayNameUILocalized() const;

    // "name [descriptor]".
    QString DisplayNameDesc() const;
    // The first three characters of the investigation type; "???" when it is shorter.
    QString GetInvTypeDesc() const;
    // Pads a shorter investigation type with "?" to three characters.
    void CorrectInvType();
    // The registration kind of the table's records: 1 master data, 2 filters, 3 samples, else 0.
    int32_t GetInvTypeRegType() const;

    // --- Run-time field (not stored; copied by AssignRuntime) ---
    bool AllwaysShowContentDecimals = false;
};
