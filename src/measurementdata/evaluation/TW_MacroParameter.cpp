/*
 * Carries one token from its parsed parts to the text that stands for it in the final macro.
 * Binding and evaluation results arrive through SetParsingInfo and SetValueInfo, or directly
 * through the record value setters; FormatValue then combines state, format, field definition and
 * the type of the owning macro into FinalValue. Name and record condition together identify a
 * reference, so changing either drops the look-up kept by the parent list. The format and the
 * surrounding texts belong to the single token and are not passed between parameters.
 */
#include "measurementdata/evaluation/TW_MacroParameter.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/W3_TC.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "schema/fields/TW_FieldDef.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MacroParameter, TW_Borlex)

namespace TWMacroParameterDetail {

// Pairs an operator word with its statistic for DetectStatisticType.
struct TStatisticName
{
    const char16_t* Name;
    TMacroStatisticType Type;
};

// Whole words are compared, so the order is free: "VARIANCECOEFF" is not caught by "VARIANCE".
constexpr TStatisticName StatisticNames[] = {
    {u"MIN", mpstat_Min},           {u"MAX", mpstat_Max},
    {u"SUM", mpstat_Sum},           {u"COUNT", mpstat_Count},
    {u"MEAN", mpstat_Mean},         {u"STDDEV", mpstat_StdDev},
    {u"VARIANCE", mpstat_Variance}, {u"VARIANCECOEFF", mpstat_VarianceCoeff},
};

// The dictionary's standard text of the code; the recode part of a token of format R(N) takes
// the N-th "|"-separated part of it.
QString RecodedValue(const TWClass_MacroParameter& parameter, const QString& code, bool& recoded)
{
    // Stays false without a dictionary, which tells FormatValue to keep the value it has.
    recoded = false;
    const TWClass_FieldDef* fieldDef = parameter.ParameterDef();
    const auto* dictionary =
        fieldDef ? dynamic_cast<const TWClass_Dictionary*>(fieldDef->DICT_GetDictionary()) : nullptr;
    if (!dictionary)
        return code;
    recoded = true;
    QString text = dictionary->SEARCH_CODEGetDefaultNormText(code);
    // Done before splitting, so a part picked below can be read as a number: R(2) on "sand|0,5|x"
    // gives "0.5".
    text.replace(u',', u'.');
    if (!text.contains(u'|') || parameter.Format().size() <= 1)
        return text;
    bool ok = false;
    const int part = parameter.FormatArgument().trimmed().toInt(&ok);
    // An unreadable part number or one below 1 falls back to the whole text, while a number past
    // the last part gives an empty text: R(4) on three parts is empty.
    if (!ok || part < 1)
        return text;
    const QStringList parts = text.split(u'|');
    return part <= parts.size() ? parts.at(part - 1) : QString();
}

} // namespace TWMacroParameterDetail

void TWClass_MacroParameter::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropParameterType);
    InitProperty<TW_PropertyByte>(PropParameterState);
    InitProperty<TW_PropertyByte>(PropParameterFormat);
    InitProperty<TW_PropertyString>(PropParameterRelation);
    InitProperty<TW_PropertyString>(PropParameter);
    InitBorlexClass<TWClass_FieldDef>(PropParameterDef);
    // The index starts at -1, which cannot be mistaken for a first position of 0; the default is
    // set only when InitProperty reports true.
    if (InitProperty<TW_PropertyInt16>(PropParameterIndex))
        SetParameterIndex(-1);
    InitProperty<TW_PropertyString>(PropTextBefore);
    InitProperty<TW_PropertyString>(PropTextAfter);
    InitProperty<TW_PropertyString>(PropFormat);
    InitProperty<TW_PropertyString>(PropRecordCondition);
    InitProperty<TW_PropertyString>(PropBorlexObjectTableName);
    InitProperty<TW_PropertyString>(PropBorlexObjectFieldName);
    InitProperty<TW_PropertyString>(PropDataTypeDescriptor);
    InitProperty<TW_PropertyString>(PropRecordValue);
    InitProperty<TW_PropertyByte>(PropBelowDetectionLimit);
    InitProperty<TW_PropertyReal>(PropBelowDetectionValue);
    InitProperty<TW_PropertyString>(PropFinalValue);
    if (InitProperty<TW_PropertyInt16>(PropDepthFieldIndex))
        SetDepthFieldIndex(-1);
    InitProperty<TW_PropertyByte>(PropStatisticType);
}

TWClass_FieldDef* TWClass_MacroParameter::ParameterDef() const
{
    return ChildAs<TWClass_FieldDef>(PropParameterDef);
}

// Only the first character counts, and its case matters: "B(0.5)" selects
// mpfmt_CalcDetectionLimit, while "mg/l" gives mpfmt_without. An unknown letter also replaces a
// format parsed earlier.
void TWClass_MacroParameter::ParseFormatSettings()
{
    const QString format = Format();
    TMacroParameterFormat parsed = mpfmt_without;
    if (!format.isEmpty()) {
        switch (format.front().unicode()) {
        case u'B':
            parsed = mpfmt_CalcDetectionLimit;
            break;
        case u'D':
            parsed = mpfmt_UseDefaultValue;
            break;
        case u'M':
            parsed = mpfmt_CalcMean;
            break;
        case u'O':
            parsed = mpfmt_OriginalValue;
            break;
        case u'R':
            parsed = mpfmt_DictionaryRecode;
            break;
        default:
            break;
        }
    }
    SetParameterFormat(parsed);
}

// "B(0.5)" gives "0.5". Parentheses are not nested: the first ")" ends the argument, so "D(a(b)c)"
// gives "a(b". A missing ")" counts as no argument.
QString TWClass_MacroParameter::FormatArgument() const
{
    const QString format = Format();
    const qsizetype open = format.indexOf(u'(');
    if (open < 0)
        return QString();
    const qsizetype close = format.indexOf(u')', open + 1);
    if (close < 0)
        return QString();
    return format.mid(open + 1, close - open - 1);
}

void TWClass_MacroParameter::SetParameter(const QString& name)
{
    SetPVString(PropParameter, name);
    ForgetListLookup();
}

// The condition is half of what IsSameMacroParameter compares, so a change makes the list's
// look-up as stale as a new name does.
void TWClass_MacroParameter::SetRecordCondition(const QString& condition)
{
    SetPVString(PropRecordCondition, condition);
    ForgetListLookup();
}

// A parameter that stands in no list has nothing to drop, and the cast then gives null.
void TWClass_MacroParameter::ForgetListLookup() const
{
    if (const auto* list = dynamic_cast<const TWClass_MacroParameters*>(ParentBorlex()))
        list->ForgetLookup();
}

// Format and surrounding texts are left out on purpose of sharing: tokens that differ only in
// these take the same binding and value but are formatted separately.
bool TWClass_MacroParameter::IsSameMacroParameter(const TWClass_MacroParameter& other) const
{
    return Parameter().compare(other.Parameter(), Qt::CaseInsensitive) == 0 &&
           RecordCondition().compare(other.RecordCondition(), Qt::CaseInsensitive) == 0;
}

void TWClass_MacroParameter::SetParsingInfo(const TWClass_MacroParameter& parsed)
{
    SetParameterType(parsed.ParameterType());
    SetParameterState(parsed.ParameterState());
    // The contents are assigned into this parameter's own definition, which stays the same object;
    // if either side has none, it is left as it is.
    if (ParameterDef() && parsed.ParameterDef())
        ParameterDef()->AssignClass(parsed.ParameterDef());
    SetParameterIndex(parsed.ParameterIndex());
    SetStatisticType(parsed.StatisticType());
    SetBorlexObjectTableName(parsed.BorlexObjectTableName());
    SetBorlexObjectFieldName(parsed.BorlexObjectFieldName());
    SetDataTypeDescriptor(parsed.DataTypeDescriptor());
}

void TWClass_MacroParameter::SetValueInfo(const TWClass_MacroParameter& parsed)
{
    SetParameterType(parsed.ParameterType());
    SetParameterState(parsed.ParameterState());
    // Written directly, because SetRecordValueFromString would derive the state from the text and
    // overwrite the one just taken over.
    SetPVString(PropRecordValue, parsed.RecordValue());
    SetBelowDetectionLimit(parsed.BelowDetectionLimit());
}

void TWClass_MacroParameter::SetRecordValueFromString(const QString& value)
{
    SetPVString(PropRecordValue, value);
    SetParameterState(value.isEmpty() ? mpast_EmptyValue : mpast_RecordValue);
}

void TWClass_MacroParameter::SetRecordValueFromValue(const QString& value, bool belowDetectionLimit)
{
    SetRecordValueFromString(value);
    // Set with each value given here, so a flag left from the previous one cannot make FormatValue
    // negate this one.
    SetBelowDetectionLimit(belowDetectionLimit);
}

bool TWClass_MacroParameter::DetectStatisticType(const QString& statisticOperator)
{
    for (const TWMacroParameterDetail::TStatisticName& statistic : TWMacroParameterDetail::StatisticNames) {
        if (statisticOperator.compare(QString::fromUtf16(statistic.Name), Qt::CaseInsensitive) == 0) {
            SetStatisticType(statistic.Type);
            return true;
        }
    }
    return false;
}

// Works in a fixed order: settle missing and empty values, recode, apply the detection limit, then
// wrap the result for the macro type. A condition macro gets no wrapping, as its value goes into a
// record field and not into the text.
void TWClass_MacroParameter::FormatValue()
{
    const TWClass_Macro* macro = OwningMacro();
    // Without an owning macro the value is formatted as for a numeric one.
    const TMacroType macroType = macro ? macro->MacroType() : mpmact_Numeric;
    const TWClass_FieldDef* fieldDef = ParameterDef();
    QString value = RecordValue();
    const TMacroParameterState state = ParameterState();

    // Leaves before defaults and surrounding texts are considered: a D format does not apply here,
    // only to a value found empty. The "0" keeps an operand in the formula.
    if (state == mpast_undefined || state == mpast_ParameterMissing) {
        SetFinalValue(macroType == mpmact_Numeric ? u"0"_s : QString());
        return;
    }
    if (state == mpast_EmptyValue) {
        if (ParameterFormat() == mpfmt_UseDefaultValue) {
            value = FormatArgument();
            // With a numeric field D(1,5) gives "1.5"; for other fields the default is taken
            // exactly as written, blanks and commas included.
            if (fieldDef && fieldDef->FieldTypeNumeric())
                value = value.replace(u',', u'.').trimmed();
        } else {
            value = macroType == mpmact_Numeric ? u"0"_s : QString();
        }
    } else {
        const TMacroParameterType type = ParameterType();
        if (type == mpaty_BorlexObject || type == mpaty_DataType || type == mpaty_RecordStructure) {
            // Comes before the number test, so the checks below read the recoded text and not the
            // code.
            if (ParameterFormat() == mpfmt_DictionaryRecode) {
                bool recoded = false;
                const QString text = TWMacroParameterDetail::RecodedValue(*this, value, recoded);
                if (recoded)
                    value = text;
            }
            double number = 0.0;
            // A minus sign can only mean "below the limit" where the field allows no negative
            // values; elsewhere, and for object fields, it is an ordinary sign.
            if (type != mpaty_BorlexObject && fieldDef && !fieldDef->MesParamNegativeAllowed() &&
                Ext_TryStrToFloat(value, number)) {
                if (IsNoDataValue(number)) {
                    value = u"0"_s;
                    SetParameterState(mpast_EmptyValue);
                } else {
                    // Number and text are negated together to stay in step, and prefixing the text
                    // keeps its notation. A flagged 0 stays 0.
                    if (BelowDetectionLimit() && number > 0) {
                        number = -number;
                        value = u'-' + value;
                    }
                    // The sign alone is enough: a stored "-0.5" sets the flag even if evaluation
                    // did not.
                    if (number < 0) {
                        SetBelowDetectionLimit(true);
                        SetBelowDetectionValue(number);
                    }
                    double factor = 0.0;
                    if (BelowDetectionLimit() && ParameterFormat() == mpfmt_CalcDetectionLimit &&
                        Ext_TryStrToFloat(FormatArgument(), factor)) {
                        // The -1.0 undoes the negation of the limit: -0.4 with B(0.5) gives 0.2.
                        // Without a readable factor the negated limit remains.
                        number = number * factor * -1.0;
                        value = Ext_FloatToStrGeneralDot(number);
                    }
                }
            }
        }
    }
    if (macroType == mpmact_Numeric) {
        // Expanded before the sign test, so that the parentheses enclose the whole expanded
        // number.
        if (fieldDef && fieldDef->EditExponent())
            value = Ext_ExpandExponent(value);
        // Keeps the sign with its operand: "5-$a$" with -3 becomes "5-(-3)" and not "5--3".
        // Negative defaults from a D format pass through here too.
        if (value.trimmed().startsWith(u'-'))
            value = u'(' + value + u')';
    } else if (macroType == mpmact_Text) {
        // The surrounding texts appear only with a value, so an empty one leaves no stray label or
        // unit in a message.
        if (!value.isEmpty())
            value = TextBefore() + value + TextAfter();
    }
    SetFinalValue(value);
}

// Goes up two levels, from the parameter to its list and from there to the macro. The class is
// checked before the static cast, as a list may have another kind of parent; without a list or
// macro the result is null.
TWClass_Macro* TWClass_MacroParameter::OwningMacro() const
{
    const TW_Borlex* parameters = ParentBorlex();
    TW_Borlex* macro = parameters ? parameters->ParentBorlex() : nullptr;
    return macro && macro->InheritsFrom(TWClass_Macro::StaticClass()) ? static_cast<TWClass_Macro*>(macro)
                                                                      : nullptr;
}
