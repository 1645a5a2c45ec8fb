#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TWClass_BorlexTreeNode;
class TWClass_InputProperty;
class TWClass_InputPropertiesValues;
class TWClass_Table;
struct _xmlNode;

// Which input the editor shows for a value.
enum class TPropertyValueInputType : uint8_t
{
    ipft_numericValue = 0,
    ipft_numericList = 1,
    ipft_numericIncrement = 2,
    ipft_numericStatistic = 3,
    ipft_numericPickup = 4,
    ipft_numericPickupList = 5,
    ipft_stringValue = 6,
    ipft_stringPickup = 7,
    ipft_stringPickupList = 8,
    ipft_stringFileName = 9,
};

// The value one object holds for one input property: a single value, a list, a range with a step,
// a statistic, no value or automatic. Bound at run time to a copy of its definition.
class TWClass_InputPropertyValue : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyValue)

    enum : uint8_t
    {
        PropPropertyGUID = 1,
        PropInputValue = 2,
        PropVariationType = 3,
        PropInputValueList = 4,
        PropIncrementStart = 5,
        PropIncrementEnd = 6,
        PropIncrement = 7,
        PropUseInAnalysisName = 8,
        PropTorvidUnitGUID = 9,
        PropAutomaticValue = 10,
    };

    void InitProperties() override;
    // "Input parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    TWVariant GetSortValue() const override { return TWVariant::FromInt32(InputPropertySortID); }
    void AssignRuntime(const TW_Borlex* source) override;
    // The node of the value set that holds the value is refreshed with it.
    void TreeViewUI_RefreshNodeName() override;

    QString PropertyGUID() const { return GetPVString(PropPropertyGUID); }
    QString InputValue() const { return GetPVString(PropInputValue); }
    void SetInputValue(const QString& value) { SetPVString(PropInputValue, value); }
    TInputPropertyVariationType VariationType() const;
    void SetVariationType(TInputPropertyVariationType value)
    {
        SetPVByte(PropVariationType, static_cast<uint8_t>(value));
    }

    QString InputValueList() const { return GetPVString(PropInputValueList); }
    void SetInputValueList(const QString& value) { SetPVString(PropInputValueList, value); }
    double IncrementStart() const { return GetPVReal(PropIncrementStart); }
    void SetIncrementStart(double value) { SetPVReal(PropIncrementStart, value); }
    double IncrementEnd() const { return GetPVReal(PropIncrementEnd); }
    void SetIncrementEnd(double value) { SetPVReal(PropIncrementEnd, value); }
    double Increment() const { return GetPVReal(PropIncrement); }
    void SetIncrement(double value) { SetPVReal(PropIncrement, value); }
    bool UseInAnalysisName() const { return GetPVBoolean(PropUseInAnalysisName); }
    void SetUseInAnalysisName(bool value) { SetPVBoolean(PropUseInAnalysisName, value); }
    QString TorvidUnitGUID() const { return GetPVString(PropTorvidUnitGUID); }
    void SetTorvidUnitGUID(const QString& value) { SetPVString(PropTorvidUnitGUID, value); }
    bool AutomaticValue() const { return GetPVBoolean(PropAutomaticValue); }
    void SetAutomaticValue(bool value) { SetPVBoolean(PropAutomaticValue, value); }

    // Binds the value to a copy of the property: its GUID, the unit of the unit system (when one
    // is given), the default made explicit, its position in the list and the field's unit and
    // format.
    void AssignInputPropertyDefinitions(const TWClass_InputProperty& property, qsizetype position,
                                        const QString& unitSystemGUID = QString());
    // The way of entry the definition presets.
    void AssignInputPropertyDefaultVariation(const TWClass_InputProperty& property);
    const TWClass_InputProperty* PropertyDefinitions() const { return FPropertyDefinitions.get(); }
    // A numeric value without a unit takes the unit of the main numeric definition.
    void InitializeTorvidUnit();
    // The default becomes explicit: the value, an unset range (the recommended range, else the
    // valid one) and an empty list.
    void InitializeDefaultValue();
    // A way of entry the definition does not allow falls back to a single value.
    void CheckAllowVariation();
    // InputValue; when empty, the text default of a text definition, or the default of the
    // numeric definition of the current unit with its decimals and "." (none without a default,
    // for no value and automatic); empty otherwise.
    QString ResultValue() const;
    // ResultValue as a number ("," or "."; 0 when it is none); written with the decimals of the
    // current unit and ".".
    double RealValue() const;
    void SetRealValue(double value);
    // The value as the editor shows it, numbers with the locale's separator.
    QString DisplayValue() const;
    // The definition's description and the unit in brackets; the description alone.
    QString GetDisplayName() const;
    QString GetDisplayNameWithoutUnit() const;
    TPropertyValueInputType PropertyValueInputType() const;
    bool HasVisibleReference() const { return Visible && FPropertyDefinitions; }

    // The numeric definition written for the value's unit; none without a numeric definition.
    const TWClass_InputPropertyNumeric* ApplicableNumericDef() const;
    // The same definition of the value's own copy, to narrow its limits (a depth between its
    // neighbours').
    TWClass_InputPropertyNumeric* EditableNumericDef();
    double UnitDependedDefaultValue() const;
    uint8_t UnitDependedDecimals() const;
    double UnitDependedSpinIncrement() const;
    double UnitDependedMinValue() const;
    double UnitDependedMaxValue() const;
    bool UnitDependedMinValueExclude() const;
    bool UnitDependedMaxValueExclude() const;
    double UnitDependedMinValueWarning() const;
    double UnitDependedMaxValueWarning() const;
    bool UnitDependedMinValueWarningExclude() const;
    bool UnitDependedMaxValueWarningExclude() const;
    bool UnitDependedHasWarningRange() const;
    bool UnitDependedHasErrorRange() const;
    QString UnitDependedDefaultValueList() const;

    // The unit of TorvidUnitGUID in the global analysis configuration; none.
    std::optional<TBorlexAnalysisUnit> GetCurrentTorvidUnit() const;
    // That unit's short name; else the free-text unit of the main numeric definition.
    QString GetCurrentUnitAbbreviation() const;
    QString GetCurrentUnitAbbreviationInBrackets() const;
    // Moves the value to the unit the definition has for the unit system. A value or list that
    // was the old default becomes the new default; what the user entered stays as it is.
    void SetupUnitSystem(const QString& unitSystemGUID);

    // The entries of InputValueList, trimmed, without empty ones.
    int GetNumericValueList(QStringList& list) const;
    int InputValueListCount() const;
    // The text before the first "," of the list; empty without one.
    QString FirstValueFromList() const;
    // The entries that are numbers, ascending.
    QList<double> GetSortedNumericValueList() const;
    // Equal counts and pairwise equal numbers (what is no number counts as 0).
    static bool SameNumericValueList(const QString& first, const QString& second);
    // Numbers rounded to the current decimals (halves away from zero), other entries as they are.
    QString RoundNumericValueList(const QString& text) const;
    // "%" + prefix + the macro name when the value is shown.
    bool CanAddToStructure(const QString& prefix, QString& fieldName) const;
    bool HasNoValueAutoAllVariation() const;
    // The number of kernel runs the value asks for. A range counts by repeated addition and stops
    // after MaximumRangeValues; a longer one counts 1 (RangeTooLong tells it).
    int VariationCount() const;
    static constexpr int MaximumRangeValues = 1000000;
    // The range is set with a step but gives more than MaximumRangeValues values.
    bool RangeTooLong() const;

    // The pick list of the value, offered by whoever shows the value: the possible entries (all of
    // them, or only the default ones), the chosen ones, and taking a choice over. Without a
    // listener the possible entries come from the definition (the enumeration of the numeric
    // definition of the unit; a code list's default long texts in code-tree order; the text
    // enumeration), the default one is the text default, the chosen ones are the entries of
    // InputValueList; a choice always rewrites it. Items are named by their user class name.
    void GetPossiblePickupItems(TW_Borlex& items, bool defaults);
    void GetDefaultPickupItems(TW_Borlex& items);
    // The codes of the code list whose default long texts are the entries of InputValueList.
    QString GetCodesForStringValueList() const;
    // Into a unit system of the general unit conversion: a value of a field that the system shows
    // in another unit is converted, and the field takes the system's unit and format.
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID);
    // The value is shown and its definition depends on others.
    bool HasUseFullDependencies() const;
    void GetCurrentPickupItems(TW_Borlex& items);
    void SetCurrentPickupItems(const TW_Borlex& items);
    // The chosen entries become all possible entries, or the default ones.
    void SelectAllOrDefaultPickupItems(bool defaults);

    // --- Checks ------------------------------------------------------------------------------
    // Valid untested when not editable, without definition, inside the analysis configuration,
    // hidden by a dependence, or without value or automatic; otherwise the checks of its way of
    // entry and the comparison with the previous section. Never raises: the message goes into
    // the record, a recommended-range finding as a warning (raised once).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // Outside the valid range (never with UseMinMaxAutoCorrect or without an error range).
    bool OutsideValidRange(double value) const;
    bool OutsideWarningRange(double value) const;
    // 0 correct, 1 empty or not a number, 2 outside the valid range, 3 outside the recommended
    // range only.
    int NumericValueListOK() const;
    // 0 correct, 1 empty, 2 an entry that is no pick item.
    int StringValueListOK();
    // The least / greatest number the value gives; false (and 0) without one.
    bool GetMinRealValue(double& value) const;
    bool GetMaxRealValue(double& value) const;
    // The value belongs to the analysis configuration itself.
    bool InsideAnalysisConfiguration() const;

    // --- Kernel parameters ---------------------------------------------------------------------
    // Appends the element "parameter" with the value's attributes to the parent.
    void TorvidXML(_xmlNode* parent) const;
    // Takes the value back from a parameter element read into a tree node (attribute lines).
    void ContentFromXMLValue(TWClass_BorlexTreeNode& node);

    // --- Depth profiles and parameter groups -------------------------------------------------------
    // The set that holds the value; none.
    TWClass_InputPropertiesValues* ValueSet() const;
    // For a depth property, the value of the same set that holds the values at its depths.
    TWClass_InputPropertyValue* GetProfileValue() const;
    bool IsProfileValue() const;
    // The depths: the list as entered, or the range by repeated addition (52 values at most).
    void GetProfileDepthValues(QStringList& depths) const;
    // One record per depth that is a number: the depth and the profile value at its position (0).
    void BuildProfileInputTable(TWClass_Table& table) const;
    // The members of a group leader in the order the leader names them; not owned.
    std::vector<TWClass_InputPropertyValue*> GetParameterGroupValues() const;
    bool IsParameterGroupValue() const;
    // The leader and its members keep exactly count list entries, missing ones "0".
    void AdjustParameterGroupValueCount(int count);
    // Rows by the leader's way of entry (one, one per entry, or Min/Max/Inc), a column per value.
    void BuildParameterGroupInputTable(TWClass_Table& table);
    void AdjustParameterIncrement(int count);
    void AdjustParameterIncrementEnd(int count);
    void AdjustParameterGroupIncrement(int count);
    // The profile value and the group members are hidden with the value.
    void SetSubValuesDependenceUnvisible();

    std::function<void(TWClass_InputPropertyValue& value, TW_Borlex& items, bool defaults)>
        OnGetPossiblePickupItems;
    std::function<void(TWClass_InputPropertyValue& value, TW_Borlex& items)> OnGetDefaultPickupItems;
    std::function<void(TWClass_InputPropertyValue& value, TW_Borlex& items)> OnGetCurrentPickupItems;
    std::function<void(TWClass_InputPropertyValue& value, const TW_Borlex& items)> OnSetCurrentPickupItems;

    // Raised by the value editor after the user changed the value.
    std::function<void(TWClass_InputPropertyValue& value, TW_Borlex* selected)> OnPropertyValueChange;

    bool Visible = true;
    // The check also reports values outside the recommended range.
    bool CheckWarning = false;
    bool ShowVariations = true;
    bool ShowUseInAnalysisName = true;
    // Only editable values are checked.
    bool AllowEdit = true;
    // Values outside the valid range are not reported.
    bool UseMinMaxAutoCorrect = false;
    // Hidden by a dependence on another value.
    bool DependenceUnvisible = false;
    // Comparison with the value of the previous section.
    TPropRefSeriesValueCheck SeriesValueCheck = TPropRefSeriesValueCheck::prrsvch_none;
    bool ShowAutomaticType = false;
    int32_t InputPropertySortID = 0;
    TPropAutomaticType CurrentAutomaticType = TPropAutomaticType::prautot_without;
    bool ProfileValue = false;
    bool ParameterGroupMember = false;

private:
    std::unique_ptr<TWClass_InputProperty> FPropertyDefinitions;
};
