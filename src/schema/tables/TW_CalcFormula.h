#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_CalcFormulas;
class TWClass_FieldDef;

// What a formula does besides writing its value.
enum TCalcFormulaAction : int16_t
{
    tcfa_Nothing = 0,
    tcfa_CopyRecord = 1,
};

// How a formula treats values given as below a detection limit.
enum TCalcFormulaDTL : uint8_t
{
    tcfdtl_max = 0,
    tcfdtl_min = 1,
    tcfdtl_zero = 2,
    tcfdtl_value = 3,
};

// Where the calculation of a formula ended for the last record.
enum TFormulaCalculationState : uint8_t
{
    tfcalcs_Unknown,
    tfcalcs_NotCalculatedOnlyComplete,
    tfcalcs_NotCalculatedNoRecordValues,
    tfcalcs_NotCalculatedConditionFalse,
    tfcalcs_NotCalculatedConditionNotChanged,
    tfcalcs_CalculatedStarted,
    tfcalcs_Calculated,
    tfcalcs_CalculatedError,
    tfcalcs_CalculatedNoOverwrite,
    tfcalcs_CalculatedNotLastValid,
};

enum TFormulaConditionState : uint8_t
{
    tfcnds_WithoutCondition,
    tfcnds_ConditionTrue,
    tfcnds_ConditionFalse,
    tfcnds_ConditionNotChanged,
};

// A calculation formula: the value of one destination field of a record, computed from other
// fields (and, through the macro language, from related records) when its condition holds. The
// same class serves the formulas of measurement data types and of object tables.
//
// The run-time fields carry the state the macro parser leaves after a calculation.
class TWClass_CalcFormula : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CalcFormula)

    TWClass_CalcFormula();
    ~TWClass_CalcFormula() override;

    enum : uint8_t
    {
        PropName = 1,
        PropFormel = 2,
        PropCondition = 3,
        PropOptions = 4,
        PropDestination = 5,
        PropProvideText = 6,
        PropExecOnCondResChange = 7,
        PropDestinationDataType = 8,
        PropAction = 9,
        PropEventField = 10,
        PropDetectionLimitValue = 11,
    };

    // Bits of the option word; 0, 1, 5 and 14 to 31 are not used.
    enum TFormulaOption : uint8_t
    {
        cfopt_Active = 2,
        cfopt_Overwrite = 3,
        cfopt_OnlyComplete = 4,
        cfopt_ExecuteOnDuplicate = 6,
        cfopt_DTLZero = 7,
        cfopt_LastValid = 8,
        cfopt_UnitSensitive = 9,
        cfopt_FpsUnits = 10,
        cfopt_DTLMin = 11,
        cfopt_ExecuteOnDestReadOnly = 12,
        cfopt_DTLValue = 13,
    };

    // The text marker in front of the macro of a formula that yields a text.
    static constexpr char16_t TextFormulaMarker[] = u"§T>";

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The calculation state and result of the source; not ForExport.
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    // The name, text 6948 "Formula" when it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 382; }
    // Marks the formula as exported.
    bool ExportBorlexClass() override;
    // The name.
    bool CollectionCompareItemID(TWVariant& id) const override;
    // 7042 without a name, 1644 for a name another formula of the collection has (ignoring case).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // A data type's formula: the formula parameters of its root data type; an object table's
    // formula: the fields of its table structure. True.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;

    // --- Stored items ---
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString Formel() const { return GetPVString(PropFormel); }
    void SetFormel(const QString& formula) { SetPVString(PropFormel, formula); }
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& condition) { SetPVString(PropCondition, condition); }
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVInt32(PropOptions, static_cast<int32_t>(options)); }
    QString Destination() const { return GetPVString(PropDestination); }
    void SetDestination(const QString& fieldName) { SetPVString(PropDestination, fieldName); }
    bool ProvideText() const { return GetPVBoolean(PropProvideText); }
    void SetProvideText(bool value) { SetPVBoolean(PropProvideText, value); }
    bool ExecOnCondResChange() const { return GetPVBoolean(PropExecOnCondResChange); }
    void SetExecOnCondResChange(bool value) { SetPVBoolean(PropExecOnCondResChange, value); }
    QString DestinationDataType() const { return GetPVString(PropDestinationDataType); }
    void SetDestinationDataType(const QString& descriptor)
    {
        SetPVString(PropDestinationDataType, descriptor);
    }
    TCalcFormulaAction Action() const { return static_cast<TCalcFormulaAction>(GetPVInt16(PropAction)); }
    void SetAction(TCalcFormulaAction action) { SetPVInt16(PropAction, action); }
    QString EventField() const { return GetPVString(PropEventField); }
    void SetEventField(const QString& fieldName) { SetPVString(PropEventField, fieldName); }
    QString DetectionLimitValue() const { return GetPVString(PropDetectionLimitValue); }
    void SetDetectionLimitValue(const QString& value) { SetPVString(PropDetectionLimitValue, value); }

    // --- Options ---
    bool Option(TFormulaOption bit) const { return GetItemOption(PropOptions, bit); }
    void SetOption(TFormulaOption bit, bool value) { SetItemOption(PropOptions, bit, value); }
    bool Active() const { return Option(cfopt_Active); }
    void SetActive(bool value) { SetOption(cfopt_Active, value); }
    bool Overwrite() const { return Option(cfopt_Overwrite); }
    void SetOverwrite(bool value) { SetOption(cfopt_Overwrite, value); }
    bool OnlyComplete() const { return Option(cfopt_OnlyComplete); }
    void SetOnlyComplete(bool value) { SetOption(cfopt_OnlyComplete, value); }
    bool ExecuteOnDuplicate() const { return Option(cfopt_ExecuteOnDuplicate); }
    void SetExecuteOnDuplicate(bool value) { SetOption(cfopt_ExecuteOnDuplicate, value); }
    bool LastValid() const { return Option(cfopt_LastValid); }
    void SetLastValid(bool value) { SetOption(cfopt_LastValid, value); }
    bool UnitSensitive() const { return Option(cfopt_UnitSensitive); }
    void SetUnitSensitive(bool value) { SetOption(cfopt_UnitSensitive, value); }
    bool FpsUnits() const { return Option(cfopt_FpsUnits); }
    void SetFpsUnits(bool value) { SetOption(cfopt_FpsUnits, value); }
    bool ExecuteOnDestReadOnly() const { return Option(cfopt_ExecuteOnDestReadOnly); }
    void SetExecuteOnDestReadOnly(bool value) { SetOption(cfopt_ExecuteOnDestReadOnly, value); }
    // Bit 7 zero, else bit 11 min, else bit 13 value, else max. Writing clears the three bits and
    // sets the one of the rule.
    TCalcFormulaDTL DTLType() const;
    void SetDTLType(TCalcFormulaDTL type);

    // --- Run-time fields (not stored) ---
    // A copy of the destination field's definition, made by the macro parser.
    TWClass_FieldDef* DestinationField() const { return FDestinationField.get(); }
    int32_t DestinationFieldIndex = -1;
    QString CalculationResult;
    QString CalculationError;
    TFormulaCalculationState CalculationState = tfcalcs_Unknown;
    TFormulaConditionState ConditionState = tfcnds_WithoutCondition;
    bool ForExport = false;

    // --- Operations ---
    // The text handed to the macro parser: "§T>" and the formula for a text formula, else the
    // formula.
    QString MacroForParser() const;
    // The formula has a "+" and none of "-", "*" and "/".
    bool IsSumFormula() const;
    // Empty without an action; else the action number (low seven bits), "|" and the destination
    // data type.
    QString ActionIdent() const;
    // 0 for every unit system, 1 metric, 2 imperial (foot-pound-second).
    int32_t GetUnitsIndex() const;
    void SetUnitsIndex(int32_t index);
    // False only when the formula belongs to the other of the metric and imperial systems.
    bool HasUnitType(TUnitType unitType) const;
    int32_t GetCalculationStateImage() const;
    QString GetCalculationStateHint() const;
    // The result; for a number destination converted into the user's unit system with its
    // symbol.
    QString UICalculationResult() const;
    // The formula belongs to a measurement data type (else to an object table).
    bool IsDataTypeFormula() const;
    TWClass_CalcFormulas* FormulaCollection() const;

private:
    std::unique_ptr<TWClass_FieldDef> FDestinationField;
};
