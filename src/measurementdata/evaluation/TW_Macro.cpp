/*
 * Cuts a macro text at its "$" pairs, keeps one parameter for each distinct token and puts the
 * final text together from the formatted parameter values. The steps build on one another:
 * PrepareMacroParameters creates the parameters, SetParsingInfo and SetValueInfo fill them,
 * FormatValues turns the values into text, and BuildFinalMacro inserts that text. CalculationMacro
 * then only adapts the stored result. The cut segments are cached and shared by
 * PrepareMacroParameters and BuildFinalMacro, so both see the same tokens.
 */
#include "measurementdata/evaluation/TW_Macro.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Strings.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Macro, TW_Borlex)

namespace TWMacroDetail {

// The length of the text marker of text formulas ("§T>").
constexpr qsizetype TextMarkerLength = 3;
// The limit itself still counts as short: eight parameters are compared one by one, nine fill the
// hash in BuildFinalMacro.
constexpr qsizetype LinearSearchLimit = 8;

// The field name of the condition's selection record for the parameter at the position.
QString SelectionFieldName(qsizetype position, const QString& token)
{
    // The position keeps the names of different parameters apart, and the "#" ends its digits, so
    // positions 1 and 11 cannot run into the token text.
    return u"FLD"_s + QString::number(position) + u'#' + Ext_StripEnclosingChar(token, u'$');
}

} // namespace TWMacroDetail

void TWClass_Macro::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMacro);
    InitProperty<TW_PropertyByte>(PropMacroType);
    InitProperty<TW_PropertyString>(PropFinalMacro);
    // The methods below use these three children without testing for null, so they have to be set
    // up here.
    InitBorlexClass<TWClass_MacroParameters>(PropMacroParameters);
    InitBorlexClass<TWClass_Record>(PropSelectionRecord);
    InitBorlexClass<TWClass_FieldDefs>(PropSelectionFieldDefs);
}

TWClass_MacroParameters* TWClass_Macro::MacroParameters() const
{
    return ChildAs<TWClass_MacroParameters>(PropMacroParameters);
}

TWClass_Record* TWClass_Macro::SelectionRecord() const
{
    return ChildAs<TWClass_Record>(PropSelectionRecord);
}

TWClass_FieldDefs* TWClass_Macro::SelectionFieldDefs() const
{
    return ChildAs<TWClass_FieldDefs>(PropSelectionFieldDefs);
}

// The returned reference points into the cache and its contents are replaced by the first call
// after the macro text has changed, so don't hold it across SetMacro.
const std::vector<TWClass_Macro::TSegment>& TWClass_Macro::Segments() const
{
    const QString text = Macro();
    // The stored text is usually the very one cut last time (shared, not copied).
    if (FSegmentsValid && (text.isSharedWith(FSegmentsOf) || FSegmentsOf == text))
        return FSegments;
    FSegments.clear();
    qsizetype position = 0;
    // For "a$b$c$" the loop yields the literal "a", the token "$b$" and the literal "c$", because
    // the last "$" finds no partner.
    for (;;) {
        const qsizetype open = text.indexOf(u'$', position);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'$', open + 1);
        if (close < 0) {
            if (position < text.size())
                FSegments.push_back({text.mid(position), false});
            break;
        }
        // Adjacent tokens such as "$a$$b$" get no empty literal between them, so two tokens can
        // follow each other directly.
        if (open > position)
            FSegments.push_back({text.mid(position, open - position), false});
        FSegments.push_back({text.mid(open, close - open + 1), true});
        position = close + 1;
    }
    // Keeping the text shares its buffer with the stored property, which is what lets the
    // isSharedWith test above answer without comparing characters.
    FSegmentsOf = text;
    FSegmentsValid = true;
    return FSegments;
}

void TWClass_Macro::PrepareMacroParameters()
{
    TWClass_MacroParameters* parameters = MacroParameters();
    // Seeded with the tokens that already have a parameter, which makes a repeated call harmless.
    // Spellings that differ only in case get a parameter each; SetParsingInfo and SetValueInfo
    // later serve them together.
    QSet<QString> tokens;
    for (qsizetype i = 0; i < parameters->Count(); ++i)
        tokens.insert(parameters->Parameter(i)->ParameterRelation());
    for (const TSegment& segment : Segments()) {
        if (!segment.IsToken || tokens.contains(segment.Text))
            continue;
        tokens.insert(segment.Text);
        TWClass_MacroParameter* parameter = parameters->AddParameter();
        parameter->SetParameterRelation(segment.Text);
        TMacroTokenParts parts;
        Ext_ParseMacroToken(segment.Text, parts);
        parameter->SetParameter(parts.IsPercent ? u'%' + parts.Name : parts.Name);
        parameter->SetTextBefore(parts.Prefix);
        parameter->SetTextAfter(parts.Format);
        parameter->SetFormat(parts.Unit);
        parameter->SetRecordCondition(parts.Condition);
        // Reads the first letter of Format, which was filled from the Unit part above, so it has
        // to follow SetFormat.
        parameter->ParseFormatSettings();
    }
}

void TWClass_Macro::SetParsingInfo(const TWClass_MacroParameter& parsed)
{
    MacroParameters()->ForEachSameMacroParameter(
        parsed, [&parsed](TWClass_MacroParameter& parameter) { parameter.SetParsingInfo(parsed); });
}

void TWClass_Macro::SetValueInfo(const TWClass_MacroParameter& parsed)
{
    MacroParameters()->ForEachSameMacroParameter(
        parsed, [&parsed](TWClass_MacroParameter& parameter) { parameter.SetValueInfo(parsed); });
}

// Only the state is reset; the binding stays for the next record. Until a new value arrives,
// FormatValue ignores the old one and gives "0" in a numeric macro and an empty text otherwise.
void TWClass_Macro::ResetValueInfo()
{
    TWClass_MacroParameters* parameters = MacroParameters();
    for (qsizetype i = 0; i < parameters->Count(); ++i) {
        if (TWClass_MacroParameter* parameter = parameters->Parameter(i))
            parameter->ResetValueInfo();
    }
}

void TWClass_Macro::FormatValues()
{
    MacroParameters()->FormatValues();
}

// Needs FormatValues to have run, since only FinalValue is read here. For example "$a$*2+$b$" with
// the final values "3" and "(-1)" becomes "3*2+(-1)".
void TWClass_Macro::BuildFinalMacro()
{
    const TWClass_MacroParameters* parameters = MacroParameters();
    const bool condition = MacroType() == mpmact_Condition;
    if (condition) {
        TWClass_Record* record = SelectionRecord();
        TWClass_FieldDefs* fieldDefs = SelectionFieldDefs();
        // Emptied first because positions start at 0 again: definition i, record value i and the
        // number in the field name all belong to parameter i and must stay in step.
        record->Clear();
        fieldDefs->FreeAll();
        for (qsizetype i = 0; i < parameters->Count(); ++i) {
            const TWClass_MacroParameter* parameter = parameters->Parameter(i);
            auto* fieldDef = static_cast<TWClass_FieldDef*>(
                fieldDefs->AddClassCopyToCollection(parameter->ParameterDef()));
            fieldDef->SetField_Name(TWMacroDetail::SelectionFieldName(i, parameter->ParameterRelation()));
            // A count is a whole number whatever the type of the counted field, so a counted text
            // field must not be compared as text.
            if (parameter->StatisticType() == mpstat_Count)
                fieldDef->SetFieldTypeType(brlxft_Long);
            record->SetValue(i, parameter->FinalValue());
        }
    }
    // The tokens of a macro are few: a short list is searched, a long one through an index.
    const qsizetype count = parameters->Count();
    std::vector<QString> relations;
    relations.reserve(static_cast<size_t>(count));
    QHash<QString, qsizetype> indexes;
    for (qsizetype i = 0; i < count; ++i) {
        relations.push_back(parameters->Parameter(i)->ParameterRelation());
        if (count > TWMacroDetail::LinearSearchLimit)
            indexes.insert(relations.back(), i);
    }
    QString result;
    for (const TSegment& segment : Segments()) {
        if (!segment.IsToken) {
            result += segment.Text;
            continue;
        }
        // A token without a parameter keeps -1 and is written back unchanged, as happens when
        // PrepareMacroParameters has not seen this text.
        qsizetype index = -1;
        if (count > TWMacroDetail::LinearSearchLimit) {
            index = indexes.value(segment.Text, -1);
        } else {
            for (qsizetype i = 0; i < count; ++i) {
                if (relations[static_cast<size_t>(i)] == segment.Text) {
                    index = i;
                    break;
                }
            }
        }
        if (index < 0)
            result += segment.Text;
        else if (condition)
            result += u'$' + TWMacroDetail::SelectionFieldName(index, segment.Text) + u'$';
        else
            result += parameters->Parameter(index)->FinalValue();
    }
    SetPVString(PropFinalMacro, result);
}

// The marker is cut by length without looking at it, so a text macro must start with it; a shorter
// text gives an empty result. In the other types the replacement covers the whole text, not just
// the numbers: "1,5+2" becomes "1.5+2".
QString TWClass_Macro::CalculationMacro() const
{
    if (MacroType() == mpmact_Text)
        return FinalMacro().mid(TWMacroDetail::TextMarkerLength);
    QString text = FinalMacro();
    return text.replace(u',', u'.');
}
