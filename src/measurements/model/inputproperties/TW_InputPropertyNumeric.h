#pragma once

#include "foundation/model/TW_Borlex.h"

#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TBorlexStringList;
class TWClass_InputProperty;

// How a value of an input property is entered.
enum class TInputPropertyVariationType : uint8_t
{
    ipnt_constant = 0,
    ipnt_list = 1,
    ipnt_increment = 2,
    ipnt_statistic = 3,
    ipnt_novalue = 4,
    ipnt_auto = 5,
    ipnt_listAllButton = 6,
};

// The numeric definition of an input property: unit, decimals, valid and recommended ranges,
// default and the ways a value may be entered.
class TWClass_InputPropertyNumeric : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyNumeric)

    enum : uint8_t
    {
        PropPropertyUnit = 1,
        PropDecimals = 2,
        PropMinValue = 3,
        PropMaxValue = 4,
        PropMinValueWarning = 5,
        PropMaxValueWarning = 6,
        PropDefaultValue = 7,
        PropSpinIncrement = 8,
        PropEnumeration = 9,
        PropDefaultInputType = 10,
        PropAllowInputTypeConstant = 11,
        PropAllowInputTypeList = 12,
        PropAllowInputTypeIncrement = 13,
        PropAllowInputTypeStatistic = 14,
        PropStatisticTypes = 15,
        PropEditProfile = 16,
        PropProfileParam = 17,
        PropWithoutDefaultValue = 18,
        PropPropertyUnitGUID = 19,
        PropPropertyUnitSystemGUIDs = 20,
        PropAllowInputTypeNoValue = 21,
        PropDoNotCountVariations = 22,
        PropDefaultValueList = 23,
        PropAllowInputTypeAuto = 24,
        PropMinValueExclude = 25,
        PropMaxValueExclude = 26,
        PropMinValueWarningExclude = 27,
        PropMaxValueWarningExclude = 28,
    };

    void InitProperties() override;
    // "Numeric"; "[" + the short name + "]" when the unit is found.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    // Only the definition of a numeric property is checked: a valid range with the maximum above
    // the minimum, at least one input variant, an allowed default variant and, with statistics,
    // their types.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString PropertyUnit() const { return GetPVString(PropPropertyUnit); }
    void SetPropertyUnit(const QString& value) { SetPVString(PropPropertyUnit, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
    double MinValue() const { return GetPVReal(PropMinValue); }
    void SetMinValue(double value) { SetPVReal(PropMinValue, value); }
    double MaxValue() const { return GetPVReal(PropMaxValue); }
    void SetMaxValue(double value) { SetPVReal(PropMaxValue, value); }
    double MinValueWarning() const { return GetPVReal(PropMinValueWarning); }
    void SetMinValueWarning(double value) { SetPVReal(PropMinValueWarning, value); }
    double MaxValueWarning() const { return GetPVReal(PropMaxValueWarning); }
    void SetMaxValueWarning(double value) { SetPVReal(PropMaxValueWarning, value); }
    double DefaultValue() const { return GetPVReal(PropDefaultValue); }
    void SetDefaultValue(double value) { SetPVReal(PropDefaultValue, value); }
    double SpinIncrement() const { return GetPVReal(PropSpinIncrement); }
    void SetSpinIncrement(double value) { SetPVReal(PropSpinIncrement, value); }
    QString Enumeration() const { return GetPVString(PropEnumeration); }
    void SetEnumeration(const QString& value) { SetPVString(PropEnumeration, value); }
    TInputPropertyVariationType DefaultInputType() const;
    void SetDefaultInputType(TInputPropertyVariationType value)
    {
        SetPVByte(PropDefaultInputType, static_cast<uint8_t>(value));
    }
    QString StatisticTypes() const { return GetPVString(PropStatisticTypes); }
    void SetStatisticTypes(const QString& value) { SetPVString(PropStatisticTypes, value); }
    bool EditProfile() const { return GetPVBoolean(PropEditProfile); }
    void SetEditProfile(bool value) { SetPVBoolean(PropEditProfile, value); }
    QString ProfileParam() const { return GetPVString(PropProfileParam); }
    void SetProfileParam(const QString& value) { SetPVString(PropProfileParam, value); }
    bool WithoutDefaultValue() const { return GetPVBoolean(PropWithoutDefaultValue); }
    void SetWithoutDefaultValue(bool value) { SetPVBoolean(PropWithoutDefaultValue, value); }
    QString PropertyUnitGUID() const { return GetPVString(PropPropertyUnitGUID); }
    void SetPropertyUnitGUID(const QString& value) { SetPVString(PropPropertyUnitGUID, value); }
    QString PropertyUnitSystemGUIDs() const { return GetPVString(PropPropertyUnitSystemGUIDs); }
    void SetPropertyUnitSystemGUIDs(const QString& value) { SetPVString(PropPropertyUnitSystemGUIDs, value); }
    bool DoNotCountVariations() const { return GetPVBoolean(PropDoNotCountVariations); }
    void SetDoNotCountVariations(bool value) { SetPVBoolean(PropDoNotCountVariations, value); }
    QString DefaultValueList() const { return GetPVString(PropDefaultValueList); }
    void SetDefaultValueList(const QString& value) { SetPVString(PropDefaultValueList, value); }
    // The exclusion flags of the four limits (idents 25 to 28).
    bool LimitExcluded(uint8_t ident) const { return GetPVBoolean(ident); }
    void SetLimitExcluded(uint8_t ident, bool value) { SetPVBoolean(ident, value); }
    // Whether the way of entry may be chosen (no value, automatic, constant, list, range,
    // statistic; the list request code is never a way of its own).
    bool AllowsInputType(TInputPropertyVariationType type) const;
    void SetAllowsInputType(TInputPropertyVariationType type, bool value);

    // A valid range is set: a limit differs from 0.
    bool HasErrorRange() const { return MinValue() != 0.0 || MaxValue() != 0.0; }
    // The input property that owns the definition (also through the list of further definitions);
    // none.
    TWClass_InputProperty* OwningInputProperty() const;
    // The definition lies in the list of further definitions of its property.
    bool InNumericsList() const;
    // The names and objects of the input properties of the analysis configuration that holds the
    // definition; nothing outside one.
    void GetTorvidParameters(TBorlexStringList& list) const;
    // The property of that configuration named by ProfileParam; none.
    TWClass_InputProperty* GetProfileInputProperty() const;

    // The enumeration's lines, trimmed, without empty ones, appended to the list when one is
    // given; true when there is at least one.
    bool HasEnumerations(TBorlexStringList* list = nullptr) const;
    // A recommended range is set: its limits differ, it is not the valid range and lies within it.
    bool HasWarningRange() const;
    // The unit of PropertyUnitGUID: from the analysis configuration that holds the definition, else
    // from the global one; none when neither has it.
    std::optional<TBorlexAnalysisUnit> GetTorvidUnit() const;
    // The unit systems the definition serves, in stored order.
    QStringList GetTorvidUnitSystemGUIDsList() const;
    bool HasTorvidUnitSystemGUID(const QString& unitSystemGUID) const;
    // Copies of the unit systems of the containing configuration: all of them, or those the
    // definition serves (in the stored order; GUIDs without a system are skipped).
    void GetPossibleTorvidUnitSystems(TW_Borlex& collection) const;
    void GetCurrentTorvidUnitSystems(TW_Borlex& collection) const;
    // The names of the current unit systems joined with ",".
    QString GetCurrentTorvidUnitSystemsNames() const;
    // The definition serves the unit systems of the collection (their GUIDs joined with ",").
    void SetCurrentTorvidUnitSystems(const TW_Borlex& collection);
};
