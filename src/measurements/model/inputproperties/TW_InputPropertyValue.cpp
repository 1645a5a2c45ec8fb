#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/units/TAffineConstant.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "schema/fields/TW_FieldDef.h"

#include <algorithm>
#include <cmath>

namespace {

// A number typed with "," or "."; 0 when it is none.
bool ReadNumber(const QString& text, double& value)
{
    if (Ext_TryStrToFloat(text, value))
        return true;
    value = 0.0;
    return false;
}

double NumberOrZero(const QString& text)
{
    double value = 0.0;
    ReadNumber(text, value);
    return value;
}

QStringList SplitEntries(const QString& text)
{
    QStringList entries;
    for (const QString& part : text.split(u','))
        if (!part.trimmed().isEmpty())
            entries.append(part.trimmed());
    return entries;
}

} // namespace

BORLEX_CLASS_IMPL(TWClass_InputPropertyValue, TW_Borlex)

void TWClass_InputPropertyValue::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropPropertyGUID);
    InitProperty<TW_PropertyString>(PropInputValue);
    InitProperty<TW_PropertyByte>(PropVariationType);
    InitProperty<TW_PropertyString>(PropInputValueList);
    InitProperty<TW_PropertyReal>(PropIncrementStart);
    InitProperty<TW_PropertyReal>(PropIncrementEnd);
    InitProperty<TW_PropertyReal>(PropIncrement);
    InitProperty<TW_PropertyByte>(PropUseInAnalysisName);
    InitProperty<TW_PropertyString>(PropTorvidUnitGUID);
    InitProperty<TW_PropertyByte>(PropAutomaticValue);
}

QString TWClass_InputPropertyValue::GetUserClassName() const
{
    return LocalizedString(2230);
}

void TWClass_InputPropertyValue::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    const auto* value = source && source->InheritsFrom(StaticClass())
                            ? static_cast<const TWClass_InputPropertyValue*>(source)
                            : nullptr;
    if (!value)
        return;
    Visible = value->Visible;
    InputPropertySortID = value->InputPropertySortID;
    CurrentAutomaticType = value->CurrentAutomaticType;
    CheckWarning = value->CheckWarning;
    ShowVariations = value->ShowVariations;
    ShowUseInAnalysisName = value->ShowUseInAnalysisName;
    AllowEdit = value->AllowEdit;
    UseMinMaxAutoCorrect = value->UseMinMaxAutoCorrect;
    DependenceUnvisible = value->DependenceUnvisible;
    SeriesValueCheck = value->SeriesValueCheck;
    ShowAutomaticType = value->ShowAutomaticType;
    ProfileValue = value->ProfileValue;
    ParameterGroupMember = value->ParameterGroupMember;
    FPropertyDefinitions.reset();
    if (value->FPropertyDefinitions) {
        FPropertyDefinitions = TW_Borlex::CreateRoot<TWClass_InputProperty>();
        FPropertyDefinitions->AssignClass(value->FPropertyDefinitions.get());
    }
}

void TWClass_InputPropertyValue::TreeViewUI_RefreshNodeName()
{
    TW_Borlex::TreeViewUI_RefreshNodeName();
    if (TW_Borlex* set = ParentBorlex(); set && set->InheritsFrom(TWClass_InputPropertiesValues::StaticClass()))
        set->TreeViewUI_RefreshNodeName();
}

TInputPropertyVariationType TWClass_InputPropertyValue::VariationType() const
{
    const uint8_t value = GetPVByte(PropVariationType);
    return value <= static_cast<uint8_t>(TInputPropertyVariationType::ipnt_listAllButton)
               ? static_cast<TInputPropertyVariationType>(value)
               : TInputPropertyVariationType::ipnt_constant;
}

void TWClass_InputPropertyValue::AssignInputPropertyDefinitions(const TWClass_InputProperty& property,
                                                                qsizetype position, const QString& unitSystemGUID)
{
    if (!FPropertyDefinitions)
        FPropertyDefinitions = TW_Borlex::CreateRoot<TWClass_InputProperty>();
    FPropertyDefinitions->AssignClass(&property);
    SetPVString(PropPropertyGUID, property.PropertyGUID());
    if (!unitSystemGUID.isEmpty())
        SetupUnitSystem(unitSystemGUID);
    InitializeTorvidUnit();
    InitializeDefaultValue();
    InputPropertySortID = static_cast<int32_t>(position);
    if (TWClass_FieldDef* field = FPropertyDefinitions->FieldDef()) {
        field->SetField_Unit(GetCurrentUnitAbbreviation());
        field->SetField_Fmt(QStringLiteral("20.") + QString::number(UnitDependedDecimals()));
    }
}

void TWClass_InputPropertyValue::AssignInputPropertyDefaultVariation(const TWClass_InputProperty& property)
{
    if (property.PropertyType() == TInputPropertyType::iptp_numeric && property.NumericDefinitions())
        SetVariationType(property.NumericDefinitions()->DefaultInputType());
    else if (property.PropertyType() == TInputPropertyType::iptp_text && property.StringDefinitions())
        SetVariationType(property.StringDefinitions()->DefaultInputType());
}

void TWClass_InputPropertyValue::InitializeTorvidUnit()
{
    if (!TorvidUnitGUID().isEmpty() || !FPropertyDefinitions ||
        FPropertyDefinitions->PropertyType() != TInputPropertyType::iptp_numeric)
        return;
    if (const TWClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions())
        SetTorvidUnitGUID(numeric->PropertyUnitGUID());
}

void TWClass_InputPropertyValue::InitializeDefaultValue()
{
    SetInputValue(ResultValue());
    if (!FPropertyDefinitions)
        return;
    if (IncrementStart() == IncrementEnd()) {
        double start = UnitDependedMinValue();
        double end = UnitDependedMaxValue();
        if (UnitDependedHasWarningRange()) {
            start = UnitDependedMinValueWarning();
            end = UnitDependedMaxValueWarning();
        }
        SetIncrementStart(start);
        SetIncrementEnd(end);
        SetIncrement(end - start);
    }
    if (InputValueList().isEmpty()) {
        if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_numeric)
            SetInputValueList(UnitDependedDefaultValueList());
        else if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_text &&
                 FPropertyDefinitions->StringDefinitions())
            SetInputValueList(FPropertyDefinitions->StringDefinitions()->DefaultValue());
    }
}

void TWClass_InputPropertyValue::CheckAllowVariation()
{
    if (!FPropertyDefinitions)
        return;
    using V = TInputPropertyVariationType;
    const V current = VariationType();
    if (current == V::ipnt_constant)
        return;
    if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_numeric) {
        const TWClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions();
        if (!numeric)
            return;
        for (const V type : {V::ipnt_statistic, V::ipnt_increment, V::ipnt_list, V::ipnt_novalue, V::ipnt_auto})
            if (current == type && !numeric->AllowsInputType(type))
                SetVariationType(V::ipnt_constant);
    } else if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_text) {
        const TWClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
        if (!text)
            return;
        if ((current == V::ipnt_list && !text->AllowInputTypeList()) ||
            (current == V::ipnt_novalue && !text->AllowInputTypeNoValue()) ||
            (current == V::ipnt_auto && !text->AllowInputTypeAuto()))
            SetVariationType(V::ipnt_constant);
    }
}

QString TWClass_InputPropertyValue::ResultValue() const
{
    const QString value = InputValue();
    if (!value.isEmpty() || !FPropertyDefinitions)
        return value;
    if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_text) {
        const TWClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
        return text ? text->DefaultValue() : QString();
    }
    const TWClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions();
    if (FPropertyDefinitions->PropertyType() != TInputPropertyType::iptp_numeric || !numeric)
        return QString();
    const TInputPropertyVariationType variation = VariationType();
    if (numeric->WithoutDefaultValue() || variation == TInputPropertyVariationType::ipnt_novalue ||
        variation == TInputPropertyVariationType::ipnt_auto)
        return QString();
    return Ext_FloatToStrFixedDot(UnitDependedDefaultValue(), UnitDependedDecimals());
}

double TWClass_InputPropertyValue::RealValue() const
{
    return NumberOrZero(ResultValue());
}

void TWClass_InputPropertyValue::SetRealValue(double value)
{
    SetInputValue(FPropertyDefinitions ? Ext_FloatToStrFixedDot(value, UnitDependedDecimals())
                                       : QString::number(value, 'g', 12));
}

QString TWClass_InputPropertyValue::DisplayValue() const
{
    if (!FPropertyDefinitions)
        return QString();
    const int decimals = UnitDependedDecimals();
    if (PropertyValueInputType() == TPropertyValueInputType::ipft_numericValue)
        return Ext_FloatToStrFixed(RealValue(), decimals);
    switch (VariationType()) {
    case TInputPropertyVariationType::ipnt_list:
        return InputValueList();
    case TInputPropertyVariationType::ipnt_increment:
        return QStringLiteral("Min:") + Ext_FloatToStrFixed(IncrementStart(), decimals) + QStringLiteral(" Max:") +
               Ext_FloatToStrFixed(IncrementEnd(), decimals) + QStringLiteral(" Inc:") +
               Ext_FloatToStrFixed(Increment(), decimals);
    default:
        return InputValue();
    }
}

QString TWClass_InputPropertyValue::GetDisplayName() const
{
    if (!FPropertyDefinitions)
        return QString();
    const QString unit = GetCurrentUnitAbbreviation();
    return FPropertyDefinitions->Description() + (unit.isEmpty() ? QString() : QStringLiteral(" [") + unit + u']');
}

QString TWClass_InputPropertyValue::GetDisplayNameWithoutUnit() const
{
    return FPropertyDefinitions ? FPropertyDefinitions->Description() : QString();
}

TPropertyValueInputType TWClass_InputPropertyValue::PropertyValueInputType() const
{
    using I = TPropertyValueInputType;
    using V = TInputPropertyVariationType;
    if (!FPropertyDefinitions)
        return I::ipft_numericValue;
    const V variation = VariationType();
    switch (FPropertyDefinitions->PropertyType()) {
    case TInputPropertyType::iptp_numeric: {
        const TWClass_InputPropertyNumeric* numeric = ApplicableNumericDef();
        const bool enumerations = numeric && numeric->HasEnumerations();
        switch (variation) {
        case V::ipnt_constant:
        case V::ipnt_novalue:
        case V::ipnt_auto:
            return enumerations ? I::ipft_numericPickup : I::ipft_numericValue;
        case V::ipnt_list:
            return enumerations ? I::ipft_numericPickupList : I::ipft_numericList;
        case V::ipnt_increment:
            return I::ipft_numericIncrement;
        case V::ipnt_statistic:
            return I::ipft_numericStatistic;
        case V::ipnt_listAllButton:
            return I::ipft_numericValue;
        }
        return I::ipft_numericValue;
    }
    case TInputPropertyType::iptp_text: {
        const TWClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
        if (variation == V::ipnt_constant || variation == V::ipnt_novalue || variation == V::ipnt_auto)
            return text && text->PropertyType() != TInpPropTp::tipt_Simple ? I::ipft_stringPickup
                                                                           : I::ipft_stringValue;
        if (variation == V::ipnt_list)
            return I::ipft_stringPickupList;
        return I::ipft_numericValue;
    }
    case TInputPropertyType::iptp_filename:
        return I::ipft_stringFileName;
    case TInputPropertyType::iptp_date:
        return I::ipft_numericValue;
    }
    return I::ipft_numericValue;
}

TWClass_InputPropertyNumeric* TWClass_InputPropertyValue::EditableNumericDef()
{
    // The definition is the value's own copy.
    return const_cast<TWClass_InputPropertyNumeric*>(ApplicableNumericDef());
}

const TWClass_InputPropertyNumeric* TWClass_InputPropertyValue::ApplicableNumericDef() const
{
    if (!FPropertyDefinitions || FPropertyDefinitions->PropertyType() != TInputPropertyType::iptp_numeric)
        return nullptr;
    return FPropertyDefinitions->TorvidNumericDef(TorvidUnitGUID());
}

#define BORLEX_UNIT_DEPENDED(Type, Name, Expression, Empty)                                        \
    Type TWClass_InputPropertyValue::UnitDepended##Name() const                                    \
    {                                                                                              \
        const TWClass_InputPropertyNumeric* numeric = ApplicableNumericDef();                      \
        return numeric ? (Expression) : (Empty);                                                   \
    }

BORLEX_UNIT_DEPENDED(double, DefaultValue, numeric->DefaultValue(), 0.0)
BORLEX_UNIT_DEPENDED(uint8_t, Decimals, numeric->Decimals(), uint8_t(0))
BORLEX_UNIT_DEPENDED(double, SpinIncrement, numeric->SpinIncrement(), 0.0)
BORLEX_UNIT_DEPENDED(double, MinValue, numeric->MinValue(), 0.0)
BORLEX_UNIT_DEPENDED(double, MaxValue, numeric->MaxValue(), 0.0)
BORLEX_UNIT_DEPENDED(bool, MinValueExclude, numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMinValueExclude), false)
BORLEX_UNIT_DEPENDED(bool, MaxValueExclude, numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMaxValueExclude), false)
BORLEX_UNIT_DEPENDED(double, MinValueWarning, numeric->MinValueWarning(), 0.0)
BORLEX_UNIT_DEPENDED(double, MaxValueWarning, numeric->MaxValueWarning(), 0.0)
BORLEX_UNIT_DEPENDED(bool, MinValueWarningExclude, numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMinValueWarningExclude), false)
BORLEX_UNIT_DEPENDED(bool, MaxValueWarningExclude, numeric->LimitExcluded(TWClass_InputPropertyNumeric::PropMaxValueWarningExclude), false)
BORLEX_UNIT_DEPENDED(bool, HasWarningRange, numeric->HasWarningRange(), false)
BORLEX_UNIT_DEPENDED(bool, HasErrorRange, numeric->HasErrorRange(), false)
BORLEX_UNIT_DEPENDED(QString, DefaultValueList, numeric->DefaultValueList(), QString())

#undef BORLEX_UNIT_DEPENDED

std::optional<TBorlexAnalysisUnit> TWClass_InputPropertyValue::GetCurrentTorvidUnit() const
{
    if (TorvidUnitGUID().isEmpty())
        return std::nullopt;
    return IBorlexAnalysisConfiguration::Current().UnitByGUID(TorvidUnitGUID());
}

QString TWClass_InputPropertyValue::GetCurrentUnitAbbreviation() const
{
    if (const std::optional<TBorlexAnalysisUnit> unit = GetCurrentTorvidUnit())
        return unit->ShortName;
    if (FPropertyDefinitions && FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_numeric &&
        FPropertyDefinitions->NumericDefinitions())
        return FPropertyDefinitions->NumericDefinitions()->PropertyUnit();
    return QString();
}

QString TWClass_InputPropertyValue::GetCurrentUnitAbbreviationInBrackets() const
{
    return u'[' + GetCurrentUnitAbbreviation() + u']';
}

void TWClass_InputPropertyValue::SetupUnitSystem(const QString& unitSystemGUID)
{
    if (!FPropertyDefinitions || !FPropertyDefinitions->HasNumericUnit())
        return;
    const QString unitGUID = FPropertyDefinitions->FindUnitGUID(unitSystemGUID);
    if (unitGUID.isEmpty() || unitGUID == TorvidUnitGUID())
        return;
    const bool wasDefault = RealValue() == UnitDependedDefaultValue();
    const bool wasDefaultList = SameNumericValueList(InputValueList(), UnitDependedDefaultValueList());
    SetTorvidUnitGUID(unitGUID);
    if (wasDefault)
        SetRealValue(UnitDependedDefaultValue());
    if (wasDefaultList)
        SetInputValueList(UnitDependedDefaultValueList());
}

int TWClass_InputPropertyValue::GetNumericValueList(QStringList& list) const
{
    list = SplitEntries(InputValueList());
    return static_cast<int>(list.size());
}

int TWClass_InputPropertyValue::InputValueListCount() const
{
    return static_cast<int>(SplitEntries(InputValueList()).size());
}

QString TWClass_InputPropertyValue::FirstValueFromList() const
{
    const QString list = InputValueList();
    const qsizetype comma = list.indexOf(u',');
    return comma < 0 ? QString() : list.left(comma);
}

QList<double> TWClass_InputPropertyValue::GetSortedNumericValueList() const
{
    QList<double> numbers;
    for (const QString& entry : SplitEntries(InputValueList())) {
        double value = 0.0;
        if (ReadNumber(entry, value))
            numbers.append(value);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool TWClass_InputPropertyValue::SameNumericValueList(const QString& first, const QString& second)
{
    const QStringList a = first.split(u',');
    const QStringList b = second.split(u',');
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (NumberOrZero(a[i]) != NumberOrZero(b[i]))
            return false;
    return true;
}

QString TWClass_InputPropertyValue::RoundNumericValueList(const QString& text) const
{
    const int decimals = UnitDependedDecimals();
    QStringList entries = text.split(u',');
    for (QString& entry : entries) {
        double value = 0.0;
        if (ReadNumber(entry, value))
            entry = Ext_FloatToStrFixedDot(Ext_RoundHalfUpTo(value, -decimals), decimals);
    }
    return entries.join(u',');
}

bool TWClass_InputPropertyValue::CanAddToStructure(const QString& prefix, QString& fieldName) const
{
    if (!HasVisibleReference()) {
        fieldName.clear();
        return false;
    }
    fieldName = u'%' + prefix + FPropertyDefinitions->MacroName();
    return true;
}

bool TWClass_InputPropertyValue::HasNoValueAutoAllVariation() const
{
    const TInputPropertyVariationType variation = VariationType();
    return variation == TInputPropertyVariationType::ipnt_novalue ||
           variation == TInputPropertyVariationType::ipnt_auto ||
           (AutomaticValue() && CurrentAutomaticType == TPropAutomaticType::prautot_all);
}

namespace {

// The values start, start + step, ... not above the end, by repeated addition; -1 past the limit.
int CountRange(double start, double end, double step, int limit)
{
    int count = 0;
    for (double value = start; value <= end; value += step)
        if (++count > limit)
            return -1;
    return count;
}

} // namespace

bool TWClass_InputPropertyValue::RangeTooLong() const
{
    return Increment() > 0.0 && IncrementStart() < IncrementEnd() &&
           CountRange(IncrementStart(), IncrementEnd(), Increment(), MaximumRangeValues) < 0;
}

int TWClass_InputPropertyValue::VariationCount() const
{
    if (!FPropertyDefinitions || FPropertyDefinitions->ProfileInput() || ProfileValue || ParameterGroupMember)
        return 1;
    const TInputPropertyVariationType variation = VariationType();
    if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_text)
        return variation == TInputPropertyVariationType::ipnt_list ? std::max(1, InputValueListCount()) : 1;
    if (FPropertyDefinitions->PropertyType() != TInputPropertyType::iptp_numeric)
        return 1;
    const TWClass_InputPropertyNumeric* main = FPropertyDefinitions->NumericDefinitions();
    if (main && main->DoNotCountVariations())
        return 1;
    if (variation == TInputPropertyVariationType::ipnt_list)
        return std::max(1, InputValueListCount());
    if (variation == TInputPropertyVariationType::ipnt_increment && Increment() > 0.0 &&
        IncrementStart() < IncrementEnd()) {
        const int count = CountRange(IncrementStart(), IncrementEnd(), Increment(), MaximumRangeValues);
        return count < 0 ? 1 : count;
    }
    return 1;
}

namespace {

void AddNamedItem(TW_Borlex& items, const QString& name)
{
    items.AddClassToCollection<TWClass_InputProperty>()->SetMacroName(name);
}

} // namespace

void TWClass_InputPropertyValue::GetPossiblePickupItems(TW_Borlex& items, bool defaults)
{
    if (OnGetPossiblePickupItems) {
        OnGetPossiblePickupItems(*this, items, defaults);
        return;
    }
    if (defaults) {
        GetDefaultPickupItems(items);
        return;
    }
    if (!FPropertyDefinitions)
        return;
    TBorlexStringList entries;
    if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_numeric) {
        if (const TWClass_InputPropertyNumeric* numeric = ApplicableNumericDef())
            numeric->HasEnumerations(&entries);
    } else if (const TWClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
               text && FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_text) {
        if (text->PropertyType() == TInpPropTp::tipt_Dict) {
            if (const TWClass_Dictionary* dictionary = text->Dictionary())
                dictionary->GetDefaultLongs(entries, TDictionaryBuildListOption::dicblo_OrderByTreeStructure,
                                            gstr_automatic, nullptr);
        } else {
            text->HasEnumerations(&entries);
        }
    }
    for (int i = 0; i < entries.Count(); ++i)
        AddNamedItem(items, entries.Strings(i));
}

void TWClass_InputPropertyValue::GetDefaultPickupItems(TW_Borlex& items)
{
    if (OnGetDefaultPickupItems) {
        OnGetDefaultPickupItems(*this, items);
        return;
    }
    if (!FPropertyDefinitions || FPropertyDefinitions->PropertyType() != TInputPropertyType::iptp_text)
        return;
    const TWClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
    if (text && !text->DefaultValue().isEmpty())
        AddNamedItem(items, text->DefaultValue());
}

QString TWClass_InputPropertyValue::GetCodesForStringValueList() const
{
    if (!FPropertyDefinitions)
        return InputValueList();
    const TWClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
    const TWClass_Dictionary* dictionary = text ? text->Dictionary() : nullptr;
    QStringList codes;
    for (const QString& entry : InputValueList().split(u',', Qt::SkipEmptyParts)) {
        QString code;
        if (dictionary && dictionary->SEARCH_CodeStringByDefaultLong(entry, code))
            codes.append(code);
        else
            codes.append(QString());
    }
    return codes.join(u',');
}

void TWClass_InputPropertyValue::UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID)
{
    if (!FPropertyDefinitions || FPropertyDefinitions->PropertyType() != TInputPropertyType::iptp_numeric)
        return;
    TWClass_FieldDef* field = FPropertyDefinitions->FieldDef();
    if (!field)
        return;
    std::unique_ptr<TAffineConstant> factor;
    if (field->NeedFromBasicUnitConvert(unitSystemGUID, factor) && factor) {
        const QString format = field->Field_Fmt();
        const qsizetype dot = format.indexOf(u'.');
        const int decimals = dot < 0 ? 0 : format.mid(dot + 1).toInt();
        SetInputValue(Ext_FloatToStrFixedDot(field->UnitConvertFromBasic(unitSystemGUID, RealValue()), decimals));
    }
    const QString unit = field->GetShortUnitSymbol(unitSystemGUID, gstr_automatic);
    const QString unitFormat = field->GetUnitFmt(unitSystemGUID);
    field->SetField_Unit(unit);
    field->SetField_Fmt(unitFormat);
}

bool TWClass_InputPropertyValue::HasUseFullDependencies() const
{
    if (!HasVisibleReference())
        return false;
    const TWClass_InputPropertyDependencies* dependencies = FPropertyDefinitions->Dependencies();
    return dependencies && dependencies->Count() > 0;
}

void TWClass_InputPropertyValue::GetCurrentPickupItems(TW_Borlex& items)
{
    if (OnGetCurrentPickupItems) {
        OnGetCurrentPickupItems(*this, items);
        return;
    }
    for (const QString& entry : InputValueList().split(u',', Qt::SkipEmptyParts))
        AddNamedItem(items, entry);
}

void TWClass_InputPropertyValue::SetCurrentPickupItems(const TW_Borlex& items)
{
    if (OnSetCurrentPickupItems)
        OnSetCurrentPickupItems(*this, items);
    QStringList names;
    for (qsizetype i = 0; i < items.Count(); ++i)
        names.append(items.CollectionItemClass(i)->GetUserClassName());
    SetInputValueList(names.join(u','));
}

void TWClass_InputPropertyValue::SelectAllOrDefaultPickupItems(bool defaults)
{
    const std::unique_ptr<TW_Borlex> items = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    GetPossiblePickupItems(*items, defaults);
    SetCurrentPickupItems(*items);
}
