// The checks of an input value and its form as a parameter of the calculation kernel.
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWInputPropertyValueChecksDetail {

// The class of the analysis configuration.
constexpr uint16_t AnalysisConfigurationClass = 793;

double AttributeNumber(const QString& text)
{
    double value = 0.0;
    return Ext_TryStrToFloat(text, value) ? value : 0.0;
}

QStringList Entries(const QString& text)
{
    QStringList entries;
    for (const QString& part : text.split(u','))
        if (!part.trimmed().isEmpty())
            entries.append(part.trimmed());
    return entries;
}

bool Outside(double value, double low, double high, bool lowExcluded, bool highExcluded)
{
    return value < low || (lowExcluded && value == low) || value > high || (highExcluded && value == high);
}

} // namespace TWInputPropertyValueChecksDetail

using namespace TWInputPropertyValueChecksDetail;

bool TWClass_InputPropertyValue::InsideAnalysisConfiguration() const
{
    return GetParentClass(AnalysisConfigurationClass) != nullptr;
}

bool TWClass_InputPropertyValue::OutsideValidRange(double value) const
{
    if (UseMinMaxAutoCorrect || !UnitDependedHasErrorRange())
        return false;
    return Outside(value, UnitDependedMinValue(), UnitDependedMaxValue(), UnitDependedMinValueExclude(),
                   UnitDependedMaxValueExclude());
}

bool TWClass_InputPropertyValue::OutsideWarningRange(double value) const
{
    if (!UnitDependedHasWarningRange())
        return false;
    return Outside(value, UnitDependedMinValueWarning(), UnitDependedMaxValueWarning(),
                   UnitDependedMinValueWarningExclude(), UnitDependedMaxValueWarningExclude());
}

int TWClass_InputPropertyValue::NumericValueListOK() const
{
    const QStringList entries = InputValueList().split(u',');
    if (InputValueList().trimmed().isEmpty())
        return 1;
    int result = 0;
    for (const QString& entry : entries) {
        double value = 0.0;
        if (!Ext_TryStrToFloat(entry.trimmed(), value))
            return 1;
        if (FPropertyDefinitions && OutsideValidRange(value))
            return 2;
        if (OutsideWarningRange(value))
            result = 3;
    }
    return result;
}

int TWClass_InputPropertyValue::StringValueListOK()
{
    const QStringList entries = Entries(InputValueList());
    if (entries.isEmpty())
        return 1;
    const std::unique_ptr<TW_Borlex> items = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    GetPossiblePickupItems(*items, false);
    QStringList names;
    for (qsizetype i = 0; i < items->Count(); ++i)
        names.append(items->CollectionItemClass(i)->GetUserClassName());
    for (const QString& entry : entries)
        if (!names.contains(entry))
            return 2;
    return 0;
}

namespace TWInputPropertyValueChecksDetail {

// The least (or greatest) number the value gives; false and 0 without one.
bool Bound(const TWClass_InputPropertyValue& input, bool least, double& value)
{
    value = 0.0;
    switch (input.PropertyValueInputType()) {
    case TPropertyValueInputType::ipft_numericValue:
        value = input.RealValue();
        return true;
    case TPropertyValueInputType::ipft_numericList: {
        const QList<double> numbers = input.GetSortedNumericValueList();
        if (input.NumericValueListOK() != 0 || numbers.isEmpty())
            return false;
        value = least ? numbers.first() : numbers.last();
        return true;
    }
    case TPropertyValueInputType::ipft_numericIncrement:
        value = least ? input.IncrementStart() : input.IncrementEnd();
        return true;
    default:
        return false;
    }
}

} // namespace TWInputPropertyValueChecksDetail

bool TWClass_InputPropertyValue::GetMinRealValue(double& value) const
{
    return Bound(*this, true, value);
}

bool TWClass_InputPropertyValue::GetMaxRealValue(double& value) const
{
    return Bound(*this, false, value);
}

namespace TWInputPropertyValueChecksDetail {

// The value's name, a colon, an empty line and the text.
bool RefuseNamed(TTW_ValidInfo& info, TWClass_InputPropertyValue& value, uint16_t textNumber)
{
    info.Refuse(&value, textNumber);
    info.ErrorMessage = value.GetDisplayName() + u":\r\n\r\n"_s + LocalizedString(textNumber);
    return false;
}

QString Limit(double number, int decimals, bool excluded, QChar sign)
{
    return excluded ? QString(sign) + Ext_FloatToStrFixed(number, decimals) : Ext_FloatToStrFixed(number, decimals);
}

} // namespace TWInputPropertyValueChecksDetail

namespace {

// 4227 with the valid range, 4221 (a warning, raised once) with the recommended one.
bool RefuseRange(TTW_ValidInfo& info, TWClass_InputPropertyValue& value, bool warning, bool withSigns)
{
    const int decimals = value.UnitDependedDecimals();
    const double low = warning ? value.UnitDependedMinValueWarning() : value.UnitDependedMinValue();
    const double high = warning ? value.UnitDependedMaxValueWarning() : value.UnitDependedMaxValue();
    const bool lowExcluded =
        withSigns && (warning ? value.UnitDependedMinValueWarningExclude() : value.UnitDependedMinValueExclude());
    const bool highExcluded =
        withSigns && (warning ? value.UnitDependedMaxValueWarningExclude() : value.UnitDependedMaxValueExclude());
    const uint16_t number = warning ? 4221 : 4227;
    info.Refuse(&value, number);
    info.ErrorMessage = LocalizedStringFmt(
        number, TWVariants{TWVariant(value.GetDisplayName()),
                           TWVariant(u' ' + TWInputPropertyValueChecksDetail::Limit(low, decimals, lowExcluded, u'>') + u' '),
                           TWVariant(u' ' + TWInputPropertyValueChecksDetail::Limit(high, decimals, highExcluded, u'<'))});
    if (warning) {
        info.IsWarning = true;
        if (info.WithShowMessage)
            value.CheckWarning = false;
    }
    return false;
}

} // namespace

bool TWClass_InputPropertyValue::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using I = TPropertyValueInputType;
    using V = TInputPropertyVariationType;
    if (!AllowEdit || !FPropertyDefinitions || InsideAnalysisConfiguration() || DependenceUnvisible ||
        VariationType() == V::ipnt_novalue || VariationType() == V::ipnt_auto)
        return true;
    const auto series = [this, &validInfo] {
        if (SeriesValueCheck == TPropRefSeriesValueCheck::prrsvch_none)
            return true;
        const TWClass_InputPropertiesValues* set = ValueSet();
        const TW_Borlex* sections = set ? set->ParentBorlex() : nullptr;
        if (!sections || !sections->InheritsFrom(TWClass_InputPropertiesValuesCollection::StaticClass()))
            return true;
        const qsizetype index = sections->IndexOf(set);
        if (index <= 0)
            return true;
        const auto* previousSet = static_cast<const TWClass_InputPropertiesValues*>(sections->CollectionItemClass(index - 1));
        const TWClass_InputPropertyValue* previous = previousSet->GetPropertyValueByGUID(PropertyGUID());
        if (!previous)
            return true;
        const double p = previous->RealValue();
        const double c = RealValue();
        switch (SeriesValueCheck) {
        case TPropRefSeriesValueCheck::prrsvch_increase:
            return p >= c ? RefuseNamed(validInfo, *this, 4324) : true;
        case TPropRefSeriesValueCheck::prrsvch_decrease:
            return p <= c ? RefuseNamed(validInfo, *this, 4325) : true;
        case TPropRefSeriesValueCheck::prrsvch_increase_equal:
            return p > c ? RefuseNamed(validInfo, *this, 4328) : true;
        case TPropRefSeriesValueCheck::prrsvch_decrease_equal:
            return p < c ? RefuseNamed(validInfo, *this, 4329) : true;
        case TPropRefSeriesValueCheck::prrsvch_none:
            break;
        }
        return true;
    };
    switch (PropertyValueInputType()) {
    case I::ipft_numericValue:
        if (ResultValue().isEmpty())
            return RefuseNamed(validInfo, *this, 4579);
        if (OutsideValidRange(RealValue()))
            return RefuseRange(validInfo, *this, false, true);
        if (CheckWarning && OutsideWarningRange(RealValue()))
            return RefuseRange(validInfo, *this, true, true);
        return series();
    case I::ipft_numericList:
        switch (NumericValueListOK()) {
        case 1:
            return RefuseNamed(validInfo, *this, 4226);
        case 2:
            return RefuseRange(validInfo, *this, false, false);
        case 3:
            if (CheckWarning && UnitDependedHasWarningRange())
                return RefuseRange(validInfo, *this, true, false);
            break;
        default:
            break;
        }
        return series();
    case I::ipft_numericIncrement:
        if (IncrementStart() >= IncrementEnd())
            return RefuseNamed(validInfo, *this, 7326);
        if (Increment() == 0.0 || Increment() > IncrementEnd() - IncrementStart() || RangeTooLong())
            return RefuseNamed(validInfo, *this, 4225);
        if (OutsideValidRange(IncrementStart()) || OutsideValidRange(IncrementEnd()))
            return RefuseRange(validInfo, *this, false, true);
        if (CheckWarning && (OutsideWarningRange(IncrementStart()) || OutsideWarningRange(IncrementEnd())))
            return RefuseRange(validInfo, *this, true, true);
        return series();
    case I::ipft_numericStatistic:
    case I::ipft_numericPickup:
    case I::ipft_numericPickupList:
        return series();
    case I::ipft_stringValue:
    case I::ipft_stringFileName: {
        const TWClass_InputPropertyFileName* file = FPropertyDefinitions->FileNameDefinitions();
        if (FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_filename && file &&
            file->AllowInputTypeNoValue())
            return true;
        if (InputValue().isEmpty())
            return RefuseNamed(validInfo, *this, 5908);
        return series();
    }
    case I::ipft_stringPickup:
        if (InputValue().isEmpty())
            return RefuseNamed(validInfo, *this, 5908);
        return series();
    case I::ipft_stringPickupList:
        switch (StringValueListOK()) {
        case 1:
            return RefuseNamed(validInfo, *this, 5908);
        case 2:
            return RefuseNamed(validInfo, *this, 1866);
        default:
            return series();
        }
    }
    return true;
}

void TWClass_InputPropertyValue::TorvidXML(_xmlNode* parent) const
{
    if (!parent || !FPropertyDefinitions)
        return;
    using V = TInputPropertyVariationType;
    _xmlNode* node = TBorlexXmlDocument::AddChild(parent, "parameter");
    const auto set = [node](const char* name, const auto& value) { TBorlexXmlDocument::SetAttribute(node, name, value); };
    // A list of one is a value, a longer one the values of a variation.
    const auto list = [this, &set](const QString& content) {
        if (InputValueListCount() < 2) {
            set("value", content);
        } else {
            set("variation", "values");
            set("values", content);
        }
    };
    set("guid", FPropertyDefinitions->PropertyGUID());
    set("name", FPropertyDefinitions->XMLName());
    if (UseInAnalysisName())
        set("use-in-object-ids", "yes");
    set("auto", AutomaticValue() ? "true" : "false");
    const V variation = VariationType();
    switch (FPropertyDefinitions->PropertyType()) {
    case TInputPropertyType::iptp_numeric: {
        switch (variation) {
        case V::ipnt_constant:
        case V::ipnt_listAllButton:
            set("value", InputValue());
            break;
        case V::ipnt_list:
            list(InputValueList());
            break;
        case V::ipnt_increment: {
            const int decimals = UnitDependedDecimals();
            set("variation", "range");
            set("min-value", Ext_FloatToStrFixedDot(IncrementStart(), decimals));
            set("max-value", Ext_FloatToStrFixedDot(IncrementEnd(), decimals));
            set("inc-value", Ext_FloatToStrFixedDot(Increment(), decimals));
            break;
        }
        case V::ipnt_novalue:
            set("variation", "noValue");
            break;
        case V::ipnt_auto:
            set("variation", "auto");
            break;
        case V::ipnt_statistic:
            break;
        }
        set("type", "float");
        set("unit", GetCurrentUnitAbbreviation());
        break;
    }
    case TInputPropertyType::iptp_text: {
        const TWClass_InputPropertyString* text = FPropertyDefinitions->StringDefinitions();
        const bool dictionary = text && text->PropertyType() == TInpPropTp::tipt_Dict;
        set("type", text && text->PropertyType() != TInpPropTp::tipt_Simple ? "enum" : "string");
        switch (variation) {
        case V::ipnt_list:
            list(dictionary ? GetCodesForStringValueList() : InputValueList());
            break;
        case V::ipnt_novalue:
            set("variation", "noValue");
            break;
        case V::ipnt_auto:
            set("variation", "auto");
            break;
        default: {
            QString value = InputValue();
            if (dictionary) {
                QString code;
                value = text->Dictionary() && text->Dictionary()->SEARCH_CodeStringByDefaultLong(InputValue(), code)
                            ? code
                            : QString();
            }
            set("value", value);
            break;
        }
        }
        break;
    }
    case TInputPropertyType::iptp_filename:
        if (InputValue().isEmpty()) {
            set("variation", "noValue");
        } else {
            set("type", "string");
            set("value", InputValue());
        }
        break;
    case TInputPropertyType::iptp_date:
        break;
    }
}

void TWClass_InputPropertyValue::ContentFromXMLValue(TWClass_BorlexTreeNode& node)
{
    using V = TInputPropertyVariationType;
    TBorlexStringList* attributes = node.Attributes();
    const QString value = attributes->Values(u"value"_s);
    const QString values = attributes->Values(u"values"_s);
    const QString variation = attributes->Values(u"variation"_s);
    const auto is = [&variation](const char16_t* word) {
        return variation.compare(QString::fromUtf16(word), Qt::CaseInsensitive) == 0;
    };
    if (is(u"noValue")) {
        SetVariationType(V::ipnt_novalue);
        return;
    }
    if (is(u"auto")) {
        SetVariationType(V::ipnt_auto);
        return;
    }
    if (is(u"values")) {
        SetInputValueList(values.isEmpty() ? value : values);
        if (InputValueListCount() == 1) {
            SetInputValue(InputValueList());
            SetVariationType(V::ipnt_constant);
        } else {
            SetVariationType(V::ipnt_list);
        }
    } else if (is(u"range")) {
        SetIncrementStart(AttributeNumber(attributes->Values(u"min-value"_s)));
        SetIncrementEnd(AttributeNumber(attributes->Values(u"max-value"_s)));
        SetIncrement(AttributeNumber(attributes->Values(u"inc-value"_s)));
        SetVariationType(V::ipnt_increment);
    } else {
        SetInputValue(value);
        SetVariationType(V::ipnt_constant);
        if (InputValue().isEmpty())
            SetInputValue(values);
    }
    const TWClass_InputPropertyString* text =
        FPropertyDefinitions && FPropertyDefinitions->PropertyType() == TInputPropertyType::iptp_text
            ? FPropertyDefinitions->StringDefinitions()
            : nullptr;
    if (text && text->PropertyType() == TInpPropTp::tipt_Dict && text->Dictionary()) {
        QString longText;
        if (text->Dictionary()->SEARCH_DefaultLong(InputValue(), longText, true) && !longText.isEmpty())
            SetInputValue(longText);
    }
}
