// Text macros expanded for a location object: "$"-tokens that name fields of the current record or
// of other tables, object-type variables and constants, then "%CALC[...]" formulas, then "{a|b}"
// alternatives. Each step scans the text once from left to right and never looks at what it
// inserted, so an expansion is linear in the lengths of the macro and the values.
#include "objects/TW_BorlexObject.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "objects/TMacroExpansionMemo.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWBorlexObjectTranslateDetail {

// Stands in for a backslash that came from a field value. FormatField puts it in under
// to_DBBackSlashTag, and the last step of the expansion turns it back into a backslash after the
// macro's own backslashes have become line breaks.
constexpr QChar BackSlashTag = QChar(16);
// The two markers replace braces inside inserted values, so that AlternativeEdits does not read a
// value's "{" or "}" as its own syntax. ProtectBraces writes them; to_SymboltoGK turns them back
// at the end.
const QString BraceLeftMarker = u"PemvuGKL"_s;
const QString BraceRightMarker = u"PemvuGKR"_s;

// A replacement of the characters [Start, End) of a text.
struct TEdit
{
    // Both offsets count in the text as it was before any edit of the same list. The functions
    // that build a list therefore never correct for the length of earlier replacements.
    qsizetype Start = 0;
    qsizetype End = 0;
    QString Text;
};

// The text with the edits (in ascending, non-overlapping order) applied, in one pass.
QString ApplyEdits(const QString& text, const std::vector<TEdit>& edits)
{
    if (edits.empty())
        return text;
    QString result;
    qsizetype size = text.size();
    // Adds up the final length so that the result is allocated once. A text of 10 characters with
    // a 4-character token replaced by 6 characters needs 10 + 6 - 4 = 12.
    for (const TEdit& edit : edits)
        size += edit.Text.size() - (edit.End - edit.Start);
    result.reserve(std::max<qsizetype>(size, 0));
    qsizetype position = 0;
    // position is the end of the last replaced range, so the unchanged text between two edits is
    // copied as it is. For "abcdefg" with the edit {2, 5, "X"} this gives "ab", "X" and, after the
    // loop, "fg". Overlapping or unsorted edits would break the copy.
    for (const TEdit& edit : edits) {
        result += QStringView(text).mid(position, edit.Start - position);
        result += edit.Text;
        position = edit.End;
    }
    result += QStringView(text).mid(position);
    return result;
}

// The same edits on a rich text, from the last to the first, each in the character format of the
// replaced characters.
void ApplyEdits(QTextDocument& document, const std::vector<TEdit>& edits)
{
    // Going backwards keeps the offsets of the edits still to come valid. If {0, 3} were replaced
    // by a longer text first, an edit at {5, 8} would hit the wrong characters.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        QTextCursor cursor(&document);
        cursor.setPosition(static_cast<int>(edit->Start));
        // KeepAnchor selects the range from Start to End, and insertText then replaces that
        // selection. With Start equal to End it would be a plain insertion.
        cursor.setPosition(static_cast<int>(edit->End), QTextCursor::KeepAnchor);
        cursor.insertText(edit->Text);
    }
}

// "%CALC[...]" formulas: each up to the next "]"; without one "%CALC" becomes "%CERR" and the rest
// stays.
std::vector<TEdit> FormulaEdits(const QString& text, double datum)
{
    std::vector<TEdit> edits;
    const QString word = u"%CALC"_s;
    qsizetype position = text.indexOf(word, 0, Qt::CaseInsensitive);
    while (position >= 0) {
        // The first "]" after the word ends the formula, so brackets cannot be nested. In
        // "%CALC[1+2] m" close is 9 and the edit covers [0, 10).
        const qsizetype close = text.indexOf(u']', position);
        if (close < 0) {
            // No "]" follows here, so no later formula can be closed either and the loop may stop.
            // Later "%CALC" words keep their spelling; this first one gets the error mark.
            edits.push_back({position, position + word.size(), u"%CERR"_s});
            break;
        }
        // CalcMacroValue receives the whole formula with the word and the closing bracket,
        // together with the datum for the heights.
        edits.push_back({position, close + 1,
                         IObjectDictionaryServices::Current().CalcMacroValue(
                             text.mid(position, close - position + 1), datum)});
        position = text.indexOf(word, close + 1, Qt::CaseInsensitive);
    }
    return edits;
}

// "{a|b|c}": the first alternative that is not empty; an unclosed "{" ends the step.
std::vector<TEdit> AlternativeEdits(const QString& text)
{
    std::vector<TEdit> edits;
    qsizetype position = text.indexOf(u'{');
    while (position >= 0) {
        // The first "}" closes the group and a "{" inside it is plain text, so groups do not nest:
        // "{a{b}" gives "a{b".
        const qsizetype close = text.indexOf(u'}', position + 1);
        if (close < 0)
            break;
        QString choice;
        qsizetype start = position + 1;
        // start may equal close, which is the case of an empty last alternative: "{a|}" or "{|}".
        // If all alternatives are empty, choice stays empty and the whole group disappears from
        // the text.
        while (start <= close) {
            qsizetype bar = text.indexOf(u'|', start);
            // The search can run past the group, so a bar behind the "}" is cut back to close. For
            // "{|clay}" the first bar is at start, which is an empty alternative, and the second
            // round takes "clay" up to close.
            if (bar < 0 || bar > close)
                bar = close;
            if (bar > start) {
                choice = text.mid(start, bar - start);
                break;
            }
            start = bar + 1;
        }
        edits.push_back({position, close + 1, choice});
        position = text.indexOf(u'{', close + 1);
    }
    return edits;
}

// Applied to resolved values under to_GKtoSymbol. The markers stay in the text until an expansion
// with to_SymboltoGK replaces them, so a result may be passed through another macro before its
// braces come back.
QString ProtectBraces(const QString& value)
{
    if (!value.contains(u'{') && !value.contains(u'}'))
        return value;
    QString result = value;
    result.replace(u'{', BraceLeftMarker);
    result.replace(u'}', BraceRightMarker);
    return result;
}

// "Copy(a,b)": the characters from position a (1-based), b - a of them.
QString CopyFunction(const QString& value, const QString& arguments)
{
    // Anything but two whole numbers with 1 <= a < b returns the value unchanged, so a mistyped
    // argument still shows the field.
    const QStringList numbers = arguments.split(u',');
    if (numbers.size() != 2)
        return value;
    bool okA = false;
    bool okB = false;
    const int a = numbers[0].trimmed().toInt(&okA);
    const int b = numbers[1].trimmed().toInt(&okB);
    if (!okA || !okB || b <= a || a < 1)
        return value;
    // b is the first position left out: "ABCDEF" with "2,4" gives mid(1, 2), which is "BC". A
    // range that reaches behind the end is cut by mid.
    return value.mid(a - 1, b - a);
}

// "DepthDec(n)": every depth "digits.digits m" (or ft) rounded to n decimals.
QString DepthDecFunction(const QString& value, const QString& arguments)
{
    bool ok = false;
    const int decimals = arguments.trimmed().toInt(&ok);
    if (!ok || decimals < 0 || decimals > 18)
        return value;
    // Static, so the pattern is compiled once. It needs a decimal point, one space and the unit as
    // a word of its own: "12.36 m" matches, while "12 m" and "12.36 mm" stay as they are.
    static const QRegularExpression depth(u"(\\d+\\.\\d+) (m|ft)\\b"_s);
    QString result;
    qsizetype position = 0;
    for (auto match = depth.globalMatch(value); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += QStringView(value).mid(position, found.capturedStart(1) - position);
        double number = 0.0;
        result += Ext_TryStrToFloat(found.captured(1), number) ? Ext_FloatToStrFixedDot(number, decimals)
                                                               : found.captured(1);
        // Continues after the number, not after the unit, so that the space and the unit are
        // copied with the following text. "12.36 m" with one decimal becomes "12.4" followed by
        // the copied " m".
        position = found.capturedEnd(1);
    }
    result += QStringView(value).mid(position);
    return result;
}

// A format function "Name(arguments)" of a field token; false for anything else.
bool FormatFunction(const QString& format, const QString& value, QString& result)
{
    // Returning false is no error: FormatField then handles the format in its other ways. The
    // leading "~" is optional for the functions, so "~Copy(2,4)" and "Copy(2,4)" do the same.
    QString text = format;
    if (text.startsWith(u'~'))
        text.remove(0, 1);
    // From the first "(" to the last ")", so the arguments may contain brackets themselves. A
    // format without a name before "(" or without a later ")" is no function.
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.lastIndexOf(u')');
    if (open <= 0 || close < open)
        return false;
    const QString name = text.left(open).trimmed();
    const QString arguments = text.mid(open + 1, close - open - 1);
    if (name.compare(u"Copy"_s, Qt::CaseInsensitive) == 0)
        result = CopyFunction(value, arguments);
    else if (name.compare(u"DepthDec"_s, Qt::CaseInsensitive) == 0)
        result = DepthDecFunction(value, arguments);
    else if (name.compare(u"RegEx"_s, Qt::CaseInsensitive) == 0)
        result = value;
    else
        return false;
    return true;
}

// Used for the prefix of a token that follows a DEPTH field: ", " becomes " ", so that the
// description does not begin with a comma right after the depth.
QString TrimLeadingCommas(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u',')
        ++i;
    return text.mid(i);
}

} // namespace TWBorlexObjectTranslateDetail

using namespace TWBorlexObjectTranslateDetail;

// Pairs the "$" characters from left to right and splits the names, without looking up anything.
// "$A$-$B$" gives the ranges [0, 3) and [4, 7). A last "$" without partner stays plain text, and
// the result depends on the text alone, which is why the memo can keep it.
std::vector<TMacroToken> ParseMacroTokens(const QString& text)
{
    std::vector<TMacroToken> tokens;
    qsizetype position = text.indexOf(u'$');
    while (position >= 0) {
        const qsizetype close = text.indexOf(u'$', position + 1);
        if (close < 0)
            break;
        TMacroToken& token = tokens.emplace_back();
        token.Start = position;
        token.End = close + 1;
        // A token that cannot be parsed is kept with Parsed false. Resolve refuses it, so its text
        // remains in the result, and its closing "$" is still used up by it.
        token.Parsed = Ext_ParseMacroToken(text.mid(position, close - position + 1), token.Parts);
        const QString& name = token.Parts.Name;
        if (!name.contains(u'.')) {
            // A name without a dot gives exactly one part, even an empty one. FieldValue therefore
            // checks for an empty first part as well as for an empty list.
            token.NameParts.append(name.trimmed());
        } else {
            // Empty parts are dropped, so "A..B" and "A.B" give the same two parts. FieldValue
            // splits names that come without a token by the same rule, and the two must stay
            // alike.
            for (const QString& part : name.split(u'.')) {
                const QString trimmed = part.trimmed();
                if (!trimmed.isEmpty())
                    token.NameParts.append(trimmed);
            }
        }
        // The closing "$" opens no token.
        position = text.indexOf(u'$', close + 1);
    }
    return tokens;
}

// Parses a macro text once and keeps its tokens under the text itself. The result can be changed
// on purpose: FieldValue notes the field index in the tokens, so that the next record with the
// same macro needs no search by name.
std::vector<TMacroToken>& TMacroExpansionMemo::Tokens(const QString& text)
{
    auto found = FTexts.find(text);
    if (found == FTexts.end())
        found = FTexts.emplace(text, ParseMacroTokens(text)).first;
    return found->second;
}

// The key holds the structure, the field, the options, the language, the format and the stored
// value, because FormatFieldData passes all of them to the formatting. The pointer leads into the
// memo, so the caller must keep the memo alive while using it; null means not yet known.
const QString* TMacroExpansionMemo::FindFormatted(const TWClass_TableStructure* structure, qsizetype fieldIndex,
                                                  uint32_t options, int32_t language, const QString& format,
                                                  const QString& stored) const
{
    const auto found = FFormatted.find(TFormattedKey{structure, fieldIndex, options, language, format, stored});
    return found == FFormatted.end() ? nullptr : &found->second;
}

// An entry that exists already under the same key is left unchanged by emplace.
void TMacroExpansionMemo::AddFormatted(const TWClass_TableStructure* structure, qsizetype fieldIndex,
                                       uint32_t options, int32_t language, const QString& format,
                                       const QString& stored, const QString& formatted)
{
    FFormatted.emplace(TFormattedKey{structure, fieldIndex, options, language, format, stored}, formatted);
}

// One expansion: the object, the language, the options and the current record.
class TWBorlexObjectMacroExpansion
{
public:
    // Keeps the record, structure and variables as plain pointers without owning them, so they
    // must outlive the expansion. Any of the three may be null; the methods check before use.
    // Language 0 stands for the object's own language.
    TWBorlexObjectMacroExpansion(TWClass_BorlexObject& object, int32_t language, const TWClass_Record* record,
                                 const TWClass_TableStructure* structure,
                                 const TLTO_CalculatedLocTypeVars* calcVars, const QString& invid,
                                 TSVO_TransOpts options)
        : FObject(object), FLanguage(language == 0 ? object.GetLanguageID() : language), FRecord(record),
          FStructure(structure), FCalcVars(calcVars), FInvid(invid), FOptions(options)
    {
    }

    QString Expand(const QString& macro);

private:
    // Kept in three parts because prefix and postfix are written only together with a value that
    // is not empty.
    struct TResolved
    {
        QString Prefix;
        QString Value;
        QString Postfix;
    };

    bool Has(TSVO_TransOpt option) const { return FOptions.testFlag(option); }
    double Datum();
    std::vector<TEdit> ReferenceEdits(const QString& text);
    bool Resolve(TMacroToken& token, TResolved& resolved);
    // nullopt when the variable does not exist.
    std::optional<QString> VariableValue(const TMacroTokenParts& parts);
    QString CalculatedVariable(int32_t number, const QString& format);
    // token, when given, is the token the name is the name of: its split name and its field
    // index are taken from it.
    bool FieldValue(const TMacroTokenParts& parts, const QString& name, QString& value,
                    TMacroToken* token = nullptr);
    // fieldIndex: the field's index in the structure, or -1 to look it up by its name.
    QString FormatField(const TWClass_TableStructure& structure, const QString& fieldName,
                        qsizetype fieldIndex, const QString& stored, const QString& format);
    // The stored value by the structure's field rules; a code of a dictionary field is
    // translated once per memo.
    QString FormatFieldData(const TWClass_TableStructure& structure, const QString& fieldName, qsizetype fieldIndex,
                            const QString& stored, const QString& format);
    bool GeneralDataValue(const QString& fieldName, const QString& format, QString& value);
    const TWClass_Record* VersionRecord(const TWClass_TableStructure& structure, const TWClass_Table& table,
                                        int32_t recordNumber) const;
    QString Finish(const QString& text) const;

    TWClass_BorlexObject& FObject;
    int32_t FLanguage;
    const TWClass_Record* FRecord;
    const TWClass_TableStructure* FStructure;
    const TLTO_CalculatedLocTypeVars* FCalcVars;
    QString FInvid;
    TSVO_TransOpts FOptions;
    // Filled by the first call of Datum and then kept, so that all formulas and fields of one
    // expansion use the same datum.
    std::optional<double> FDatum;
    // True when the last resolved token was a DEPTH field. It carries over from token to token, so
    // the tokens must be resolved in the order of the text.
    bool FAfterDepth = false;
};

double TWBorlexObjectMacroExpansion::Datum()
{
    // A datum set on the object for macros goes before the elevation of the general data.
    if (!FDatum)
        FDatum = FObject.FMacroDatum ? *FObject.FMacroDatum : FObject.GENDATA_GetElevation();
    return *FDatum;
}

// The order of the steps matters. References come first, so that formulas see numbers and
// alternatives see values; alternatives come last, so that they can drop what turned out empty.
// With A empty and B "clay", "{$A$|$B$}" becomes "{|clay}" and then "clay". The line breaks and
// markers are converted at the very end, after no step reads backslash tags or braces any more.
QString TWBorlexObjectMacroExpansion::Expand(const QString& macro)
{
    if (macro.isEmpty())
        return QString();
    if (Has(TSVO_TransOpt::to_AsRTF)) {
        QTextDocument document;
        // The rich text is edited in a document instead of as RTF source, so that the steps see
        // plain characters and no control words. The offsets found in toPlainText serve as cursor
        // positions.
        RTFTextToRichEdit(macro, document);
        // The plain text is read anew for each step, because the edits of the step before have
        // moved the offsets.
        ApplyEdits(document, ReferenceEdits(document.toPlainText()));
        if (!Has(TSVO_TransOpt::to_WithOutCalc))
            ApplyEdits(document, FormulaEdits(document.toPlainText(), Datum()));
        if (!Has(TSVO_TransOpt::to_WithOutOr))
            ApplyEdits(document, AlternativeEdits(document.toPlainText()));
        // The final replacements, character by character.
        std::vector<TEdit> edits;
        const QString plain = document.toPlainText();
        // All replacements are found in one pass over the same text, so a backslash restored from
        // its tag is not turned into a line break. A document gets "\n" here, where Finish writes
        // "\r" into plain text.
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (plain[i] == u'\\' && Has(TSVO_TransOpt::to_UseChar13))
                edits.push_back({i, i + 1, u"\n"_s});
            else if (plain[i] == BackSlashTag && Has(TSVO_TransOpt::to_UseChar13) &&
                     Has(TSVO_TransOpt::to_DBBackSlashTag))
                edits.push_back({i, i + 1, u"\\"_s});
        }
        ApplyEdits(document, edits);
        if (Has(TSVO_TransOpt::to_SymboltoGK)) {
            // Reads the document again after the backslash edits, since they may have changed its
            // length, and starts with an empty list.
            edits.clear();
            const QString text = document.toPlainText();
            for (const auto& [marker, brace] :
                 {std::pair{BraceLeftMarker, u"{"_s}, std::pair{BraceRightMarker, u"}"_s}}) {
                for (qsizetype at = text.indexOf(marker); at >= 0;
                     at = text.indexOf(marker, at + marker.size()))
                    edits.push_back({at, at + marker.size(), brace});
            }
            // The loop collects all left markers and then all right ones, so the list is not in
            // text order. ApplyEdits works from the last to the first and needs them ascending.
            std::sort(edits.begin(), edits.end(),
                      [](const TEdit& a, const TEdit& b) { return a.Start < b.Start; });
            ApplyEdits(document, edits);
        }
        return RichEditToRTFText(document);
    }
    QString text = ApplyEdits(macro, ReferenceEdits(macro));
    // Without to_WithOutCalc the datum is fetched here even if the text holds no formula, because
    // it is an argument of the call.
    if (!Has(TSVO_TransOpt::to_WithOutCalc))
        text = ApplyEdits(text, FormulaEdits(text, Datum()));
    if (!Has(TSVO_TransOpt::to_WithOutOr))
        text = ApplyEdits(text, AlternativeEdits(text));
    return Finish(text);
}

QString TWBorlexObjectMacroExpansion::Finish(const QString& text) const
{
    QString result = text;
    if (Has(TSVO_TransOpt::to_UseChar13)) {
        // Must run before the tags are turned back. In the other order a backslash from a field
        // value would become a line break like those of the macro.
        result.replace(u'\\', u'\r');
        if (Has(TSVO_TransOpt::to_DBBackSlashTag))
            result.replace(BackSlashTag, u'\\');
    }
    if (Has(TSVO_TransOpt::to_SymboltoGK)) {
        result.replace(BraceLeftMarker, u"{"_s);
        result.replace(BraceRightMarker, u"}"_s);
    }
    // Line feeds from the macro or the values are removed whatever the options are, so the only
    // line break left in plain text is the "\r". This has to stay behind the replacements above,
    // which work on the complete text.
    result.remove(u'\n');
    return result;
}

std::vector<TEdit> TWBorlexObjectMacroExpansion::ReferenceEdits(const QString& text)
{
    // What was inserted is not scanned again.
    // The memo is held: a calculation started while a token is resolved may replace the object's.
    const std::shared_ptr<TMacroExpansionMemo> memo = FObject.FMacroMemo;
    // Without a memo the tokens live for this call only, and the field indexes noted in them are
    // lost with it.
    std::vector<TMacroToken> ownTokens;
    if (!memo)
        ownTokens = ParseMacroTokens(text);
    // A reference, not a copy: what FieldValue notes in the tokens has to reach the memo.
    std::vector<TMacroToken>& tokens = memo ? memo->Tokens(text) : ownTokens;
    std::vector<TEdit> edits;
    for (TMacroToken& token : tokens) {
        TResolved resolved;
        // A token without an edit stays in the text as it was written. That happens when it cannot
        // be resolved and, under to_KeepEmptyFieldMacro, when its value is empty, so that a later
        // expansion can still fill it.
        if (Resolve(token, resolved) && !(resolved.Value.isEmpty() && Has(TSVO_TransOpt::to_KeepEmptyFieldMacro))) {
            // Only the value is protected. Braces in a prefix or postfix belong to the macro and
            // still work as alternatives.
            const QString value =
                Has(TSVO_TransOpt::to_GKtoSymbol) ? ProtectBraces(resolved.Value) : resolved.Value;
            // An empty value takes its prefix and postfix with it. With the prefix ", " the value
            // "grey" gives ", grey", and an empty value gives nothing, so no stray commas are left
            // between fields.
            edits.push_back({token.Start, token.End,
                             value.isEmpty() ? QString() : resolved.Prefix + value + resolved.Postfix});
        }
    }
    return edits;
}

// Finds the value of one token and decides what surrounds it. False means that the token stays in
// the text; true with an empty value means that it is removed, unless empty ones are to be kept.
bool TWBorlexObjectMacroExpansion::Resolve(TMacroToken& token, TResolved& resolved)
{
    if (!token.Parsed)
        return false;
    const TMacroTokenParts& parts = token.Parts;
    QString value;
    bool found = false;
    bool depthField = false;
    if (parts.IsPercent) {
        if (std::optional<QString> variable = VariableValue(parts)) {
            value = *variable;
            found = true;
        } else {
            // No variable of that name: a field whose name begins with "%".
            found = FieldValue(parts, u'%' + parts.Name, value);
        }
    } else {
        // The token goes along here because its split name belongs to this very name. In the "%"
        // fallback the name looked up differs from the token's by the "%", so neither the parts
        // nor the index may be shared.
        found = FieldValue(parts, parts.Name, value, &token);
        // Only the last part counts, so a DEPTH field of another table is treated like one of the
        // current record.
        const qsizetype dot = parts.Name.lastIndexOf(u'.');
        depthField = found && Ext_SameTextAZ(parts.Name.mid(dot + 1).trimmed(), u"DEPTH"_s);
    }
    if (!found) {
        // With to_IgnoreUnknownFields an unknown name counts as an empty value and the token
        // vanishes; otherwise it stays visible in the text.
        if (!Has(TSVO_TransOpt::to_IgnoreUnknownFields))
            return false;
        value.clear();
    }
    // The condition is tested against the current record, even if the value came from another
    // table. Without a record or structure it is not tested and the value stays. A failed
    // condition empties the value, which also drops prefix and postfix.
    if (!parts.Condition.isEmpty() && FRecord && FStructure &&
        !RecordMatchesSelection(parts.Condition, FRecord, FStructure->FieldDefs()))
        value.clear();
    resolved.Prefix = FAfterDepth ? TrimLeadingCommas(parts.Prefix) : parts.Prefix;
    resolved.Value = value;
    // The part called Format holds the text written behind the value; the format of the value
    // itself is in parts.Unit.
    resolved.Postfix = parts.Format;
    // Follows the token and not its value: a DEPTH field that is empty still sets the flag, and an
    // empty field after it resets it. Tokens that returned false above leave it unchanged.
    FAfterDepth = depthField;
    return true;
}

// Looks in the definitions of the object first and then in the system-wide ones, so an object can
// override a system variable. A variable that exists but has no value gives an empty text, not
// nullopt; only nullopt makes Resolve try a field of that name.
std::optional<QString> TWBorlexObjectMacroExpansion::VariableValue(const TMacroTokenParts& parts)
{
    const QString objectType = FObject.ObjectDescriptor();
    QString varValue;
    int32_t varType = 0;
    const TWClass_ObjectTypeDefinitions* global = SystemObjectTypeDefinitions();
    if (!FObject.ObjectTypeDefinitions()->FindObjectTypeVarDefs(objectType, parts.Name, varValue, varType) &&
        !(global && global->FindObjectTypeVarDefs(objectType, parts.Name, varValue, varType)))
        return std::nullopt;
    const QString format = parts.Unit;
    switch (varType) {
    // For these types the stored value is the number of a calculated variable.
    case 1:
    case 3:
    case 4:
    case 12:
    case 22:
        return CalculatedVariable(Ext_StrToIntOrZero(varValue), format);
    case 2: {
        const int32_t codeGroup = Ext_StrToIntOrZero(varValue);
        if (!FRecord || !FStructure || codeGroup > 32)
            return QString();
        // The first letter of the format chooses the kind of text: C and R have their own,
        // anything else, or no format, gives the Klartext.
        const QChar kind = format.isEmpty() ? QChar() : format.front().toUpper();
        const TWB_WhatText what = kind == u'C'   ? TWB_WhatText::SEP
                                  : kind == u'R' ? TWB_WhatText::DIN
                                                 : TWB_WhatText::Klartext;
        QString text =
            FObject.LAYERS_CalculateRecordSpecialText(*FRecord, *FStructure, FLanguage, codeGroup, what);
        QString result;
        for (qsizetype i = 0; i < text.size(); ++i) {
            result += text[i];
            // Puts a space behind each comma or semicolon that has none, also at the very end of
            // the text: "a,b;" becomes "a, b; ".
            if ((text[i] == u',' || text[i] == u';') && (i + 1 >= text.size() || text[i + 1] != u' '))
                result += u' ';
        }
        return result;
    }
    default:
        return QString();
    }
}

QString TWBorlexObjectMacroExpansion::CalculatedVariable(int32_t number, const QString& format)
{
    // Numbers outside 0 to 79 give an empty text before the list of values is asked.
    if (number < 0 || number > 79)
        return QString();
    // Empty when the caller gave no variables. The cases that take their value from the record or
    // the object still work then.
    const QString raw = FCalcVars ? FCalcVars->GetValue(number) : QString();
    const bool reformat = !Has(TSVO_TransOpt::to_WithOutReformat);
    const bool asNumber = Has(TSVO_TransOpt::to_DateToFloat);
    // The object's own INVID. FInvid, given by the caller, serves the table lookups of FieldValue
    // instead.
    const QString invid = FObject.INVID_GetLocationINVID();
    switch (number) {
    case 0:
    case 61:
    case 67:
    case 68:
        return QString();
    case 1:
    case 79:
        if (!FRecord || !FStructure)
            return QString();
        return FObject.LAYERS_CalculateRecordNormText(*FRecord, *FStructure, FLanguage, 0, number == 79,
                                                      format.startsWith(u'T', Qt::CaseInsensitive));
    case 11:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
    case 65:
    case 66: {
        if (raw.isEmpty() || asNumber)
            return raw;
        // A value that reads as a number is taken as a day number and written as a date; other
        // text is taken as a date already. The format is applied to the date text in both cases.
        double day = 0.0;
        const QString date = Ext_TryStrToFloat(raw, day) ? Ext_DateToStrDMY(day) : raw;
        return reformat && !format.isEmpty() ? Ext_FormatDateTextOpt(date, format) : date;
    }
    case 12:
        if (raw.isEmpty() || asNumber || !reformat || format.isEmpty())
            return raw;
        // A time that does not fit the format is shown as it was stored, so one bad value does not
        // stop the whole expansion.
        try {
            return Ext_FormatTimeText(raw, format);
        } catch (const EBorlexError&) {
            return raw;
        }
    case 13:
    case 14:
    case 39:
    case 40:
    case 41:
    case 76:
    case 77:
        return raw;
    case 33: {
        // The format is the number at which counting begins, and the raw value counts from 1. Raw
        // 1 with format 5 gives 1 + 5 - 1 = 5, raw 3 gives 7. If either is not a number, the raw
        // value is returned.
        double value = 0.0;
        double offset = 0.0;
        if (format.isEmpty() || !Ext_TryStrToFloat(raw, value) || !Ext_TryStrToFloat(format, offset))
            return raw;
        return Ext_FloatToStrDot(value + offset - 1.0);
    }
    case 34:
    case 35:
        if (!FRecord || !FStructure || !FStructure->Description())
            return QString();
        return FObject.LAYERS_CalcRUPETextDS(*FRecord, FStructure->Description()->Tab_Desc(), number,
                                             FLanguage);
    case 36:
    case 37:
    case 38: {
        if (!FRecord || !FStructure || !FStructure->FieldDefs())
            return QString();
        // Numbers 36 to 38 read three values that lie behind the structure's fields in the record.
        // With 10 fields, number 38 reads index 10 + 2 = 12. Only number 38 is formatted as a
        // number.
        const QString hidden = FRecord->GetValue(FStructure->FieldDefs()->Count() + (number - 36));
        return number == 38 && reformat ? Ext_FormatNumberTextOpt(hidden, format, Datum()) : hidden;
    }
    case 54:
        return Has(TSVO_TransOpt::to_StringInApostroph) ? u'\'' + invid + u'\'' : invid;
    case 62:
        return invid.left(6);
    case 63: {
        // Takes the four characters behind the six that number 62 returns and drops leading zeros:
        // "ABCDEF0042" gives "ABCDEF" for 62 and "42" for 63. Characters that are no number give
        // an empty text.
        qint64 id = 0;
        return Ext_TryStrToInt64(invid.mid(6, 4), id) ? QString::number(id) : QString();
    }
    case 64:
        return u"SelectedWOMObject"_s;
    case 70:
        return Ext_NewGUIDString();
    case 75:
        return FObject.ObjectDescriptor();
    default:
        return reformat ? Ext_FormatNumberTextOpt(raw, format, Datum()) : raw;
    }
}

// Tries the kinds of format in a fixed order: the unit of the field, a format function, a
// remaining "~" format that returns the stored value as it is, and last the field rules of the
// structure. The backslashes of the value are handled afterwards.
QString TWBorlexObjectMacroExpansion::FormatField(const TWClass_TableStructure& structure,
                                                  const QString& fieldName, qsizetype fieldIndex,
                                                  const QString& stored, const QString& format)
{
    QString value;
    if (format.compare(u"~US"_s, Qt::CaseInsensitive) == 0 ||
        format.compare(u"~UL"_s, Qt::CaseInsensitive) == 0) {
        const TWClass_FieldDef* field =
            structure.FieldDefs() ? structure.FieldDefs()->FindFieldDef(fieldName) : nullptr;
        const QString unit = field ? field->Field_Unit() : QString();
        const TWClass_GUnitSystem* units = UnitConversionSystem();
        const bool shortName = format.compare(u"~US"_s, Qt::CaseInsensitive) == 0;
        // Without a unit system the unit is shown as the field definition spells it. The value of
        // the record plays no part here, so a unit is returned for an empty field too.
        value = !units || unit.isEmpty() ? unit
                : shortName              ? units->GetUnitSymbolShortname(unit, FLanguage)
                                         : units->GetUnitSymbolLongname(unit, FLanguage);
        return value;
    }
    // A function gets the stored value, not one formatted by the field rules. Copy therefore
    // counts characters of what is in the record.
    if (format.isEmpty() || !FormatFunction(format, stored, value)) {
        if (format.startsWith(u'~'))
            value = stored;
        else
            value = FormatFieldData(structure, fieldName, fieldIndex, stored, format);
    }
    // Runs before the tag. If both options are set, the backslashes have become spaces already and
    // none is left to be tagged.
    if (Has(TSVO_TransOpt::to_DBFieldCharSpace))
        value.replace(u'\\', u' ');
    // Keeps a backslash of the data from being read as a line break of the macro in the final
    // step.
    if (Has(TSVO_TransOpt::to_DBBackSlashTag))
        value.replace(u'\\', BackSlashTag);
    return value;
}

QString TWBorlexObjectMacroExpansion::FormatFieldData(const TWClass_TableStructure& structure,
                                                      const QString& fieldName, qsizetype fieldIndex,
                                                      const QString& stored, const QString& format)
{
    if (fieldIndex < 0)
        return structure.FormatFieldData(fieldName, stored, FOptions, Datum(), FLanguage, format);
    // The shared pointer is held for the whole method, so the memo survives even if the formatting
    // below makes the object replace its own.
    const std::shared_ptr<TMacroExpansionMemo> memo = FObject.FMacroMemo;
    const TWClass_FieldDef* field = structure.FieldDefs() ? structure.FieldDefs()->FieldDef(fieldIndex) : nullptr;
    // Only codes of dictionary fields are kept, as those are what the memo is for. Without a memo,
    // for other fields and for empty values the structure formats directly.
    if (!memo || !field || !field->IsDicField() || stored.isEmpty())
        return structure.FormatFieldDataAt(fieldIndex, stored, FOptions, Datum(), FLanguage, format);
    const uint32_t options = FOptions.toInt();
    if (const QString* known = memo->FindFormatted(&structure, fieldIndex, options, FLanguage, format, stored))
        return *known;
    const QString value = structure.FormatFieldDataAt(fieldIndex, stored, FOptions, Datum(), FLanguage, format);
    memo->AddFormatted(&structure, fieldIndex, options, FLanguage, format, stored, value);
    return value;
}

// General data are found by the name of the field, in whichever structure the object reports for
// it. The index -1 makes FormatField use the name too, so these values do not go through the memo.
bool TWBorlexObjectMacroExpansion::GeneralDataValue(const QString& fieldName, const QString& format,
                                                    QString& value)
{
    const TWClass_TableStructure* structure = nullptr;
    if (!FObject.GENDATA_FindField(fieldName, structure))
        return false;
    value = FormatField(*structure, fieldName, -1, FObject.GENDATA_GetFieldContent(fieldName), format);
    return true;
}

const TWClass_Record* TWBorlexObjectMacroExpansion::VersionRecord(const TWClass_TableStructure& structure,
                                                                  const TWClass_Table& table,
                                                                  int32_t recordNumber) const
{
    // Any number but -2 is a record chosen by the macro and is looked up directly. -2 means that
    // none was chosen.
    if (recordNumber != -2)
        return table.FindRecord(recordNumber);
    // The version master record of the current record's version.
    const uint16_t type = structure.Description() ? structure.Description()->Tab_Type() : 0;
    const uint16_t currentType =
        FStructure && FStructure->Description() ? FStructure->Description()->Tab_Type() : 0;
    TVersionTableType kind = vttps_NotDefined;
    // The pairing of table types decides which kind of version applies: type 18 seen from a record
    // of type 2 or 19 is a layer version, type 22 seen from type 23 a pumping version. Any other
    // pair falls back to record 0.
    if (type == 18 && (currentType == 2 || currentType == 19))
        kind = vttps_Layer;
    else if (type == 22 && currentType == 23)
        kind = vttps_Pumping;
    if (kind == vttps_NotDefined)
        return table.FindRecord(0);
    if (!FRecord)
        return nullptr;
    qsizetype groupField = -1;
    // The version number is taken from field 2 of the current record. groupField has to be passed
    // but is not used afterwards.
    return FObject.TTABS_GetGenRecordByVersion(kind, FRecord->GetValueInt(2), groupField);
}

// Handles quoted text, a field of the current record, "table.field" and "version
// table.table.field". True means that the name is known, even if the value is empty; false lets
// the caller keep the token or ignore it.
bool TWBorlexObjectMacroExpansion::FieldValue(const TMacroTokenParts& parts, const QString& name,
                                              QString& value, TMacroToken* token)
{
    value.clear();
    // Text in single quotes is returned without them and is not looked up, dots included. The
    // length check keeps a lone quote from counting as both the opening and the closing one.
    if (name.size() >= 2 && name.startsWith(u'\'') && name.endsWith(u'\'')) {
        value = name.mid(1, name.size() - 2);
        return true;
    }
    QStringList ownParts;
    if (!token) {
        if (!name.contains(u'.')) {
            ownParts.append(name.trimmed());
        } else {
            for (const QString& part : name.split(u'.')) {
                const QString trimmed = part.trimmed();
                if (!trimmed.isEmpty())
                    ownParts.append(trimmed);
            }
        }
    }
    const QStringList& nameParts = token ? token->NameParts : ownParts;
    if (nameParts.isEmpty() || nameParts.front().isEmpty())
        return false;
    const QString format = parts.Unit;
    if (nameParts.size() == 1) {
        const QString& fieldName = nameParts[0];
        // Fields of a type 1 structure come from the general data of the object, so no current
        // record is needed for them.
        if (FStructure && FStructure->Description() && FStructure->Description()->Tab_Type() == 1)
            return GeneralDataValue(fieldName, format, value);
        qsizetype index = -1;
        bool depthField = false;
        // The noted index holds for one structure only. The same macro text may be expanded for
        // another table, and then the comparison fails and the search is done again.
        if (token && FStructure && token->IndexStructure == FStructure) {
            index = token->FieldIndex;
            depthField = token->DepthField;
        } else {
            index = FStructure && FStructure->FieldDefs() ? FStructure->FieldDefs()->FindFieldIndex(fieldName) : -1;
            depthField =
                index >= 0 && (index == FStructure->GetDepthToFldNr() || index == FStructure->GetDepthFromFldNr());
            if (token && FStructure) {
                // An index of -1 is noted as well, so a name the structure does not know is not
                // searched again for every record.
                token->IndexStructure = FStructure;
                token->FieldIndex = index;
                token->DepthField = depthField;
            }
        }
        // With DepthFieldDecimals 2 a depth field without a format of its own gets "0.2". A
        // negative number of decimals leaves the format empty. Without a record the known field
        // counts as found, with an empty stored value.
        if (index >= 0) {
            // A layer column's depths show the column's decimals.
            const QString fieldFormat =
                format.isEmpty() && depthField && FCalcVars && FCalcVars->DepthFieldDecimals >= 0
                    ? u"0."_s + QString::number(FCalcVars->DepthFieldDecimals)
                    : format;
            value = FormatField(*FStructure, fieldName, index, FRecord ? FRecord->GetValue(index) : QString(),
                                fieldFormat);
            return true;
        }
        // Reached only when the structure has no field of that name, so a real COUNT field goes
        // first here. For another table, further below, COUNT is the number of records in any
        // case.
        if (Ext_SameTextAZ(fieldName, u"COUNT"_s) && FRecord && FRecord->OwningTable()) {
            value = QString::number(FRecord->OwningTable()->RecordCount());
            return true;
        }
        return false;
    }
    if (nameParts.size() != 2 && nameParts.size() != 3)
        return false;

    // Replaces the version placeholders in a table name by the calculated variables 76 and 77
    // before the table is searched. The argument is a copy, because the split names may belong to
    // the memo and must keep their placeholders.
    const auto fillVersions = [this](QString tablePart) {
        if (FCalcVars) {
            tablePart.replace(u"%BoreholeVersion"_s, FCalcVars->GetValue(76), Qt::CaseInsensitive);
            tablePart.replace(u"%WellVersion"_s, FCalcVars->GetValue(77), Qt::CaseInsensitive);
        }
        return tablePart;
    };
    const QString fieldName = nameParts.last();
    QString tableCode;
    int32_t recordNumber = -2;
    QString delimiter;
    const TWClass_Table* table = nullptr;
    const TWClass_TableStructure* structure = nullptr;
    if (nameParts.size() == 2) {
        // The lookup also fills the table code, the record number and the delimiter, which are
        // used further below.
        structure = FObject.TABLES_FindMacroTable(fillVersions(nameParts[0]), FInvid, tableCode, recordNumber,
                                                  delimiter);
        // The code may be set although no structure was found. For LOCREGHD the general data are
        // asked then; any other name is unknown.
        if (!structure)
            return Ext_SameTextAZ(tableCode, u"LOCREGHD"_s) && GeneralDataValue(fieldName, format, value);
        table = FObject.TABLES_FindTable(tableCode);
    } else {
        // Version table, table and field: the table's working table of that version.
        QString versionCode;
        int32_t versionRecord = -2;
        const TWClass_TableStructure* versionStructure = FObject.TABLES_FindMacroTable(
            fillVersions(nameParts[0]), FInvid, versionCode, versionRecord, delimiter);
        const TWClass_Table* versionTable = FObject.TABLES_FindTable(versionCode);
        // Without a chosen record the first version, record 0, is used. versionRecord is separate
        // from recordNumber, which the second lookup fills for the detail table.
        const TWClass_Record* title =
            versionTable ? versionTable->FindRecord(versionRecord == -2 ? 0 : versionRecord) : nullptr;
        const uint16_t versionType = versionStructure && versionStructure->Description()
                                         ? versionStructure->Description()->Tab_Type()
                                         : 0;
        if (!title || (versionType != 18 && versionType != 22))
            return false;
        structure = FObject.TABLES_FindMacroTable(fillVersions(nameParts[1]), FInvid, tableCode, recordNumber,
                                                  delimiter);
        // The structure comes from the name of the table, but the records come from the working
        // table that belongs to the version number in field 2 of the title record.
        table = FObject.TTABS_GetDetailTab(versionType, title->GetValueInt(2));
        if (!structure)
            return false;
        // The version is fixed already by the first name, so record 0 is meant. If -2 stayed,
        // VersionRecord would look for a version master record instead.
        if (recordNumber == -2)
            recordNumber = 0;
    }
    // A table that is not there counts as 0 records, so the macro shows "0" and not an empty text.
    if (Ext_SameTextAZ(fieldName, u"COUNT"_s)) {
        value = QString::number(table ? table->RecordCount() : 0);
        return true;
    }
    const qsizetype index = structure->FieldDefs() ? structure->FieldDefs()->FindFieldIndex(fieldName) : -1;
    if (index < 0)
        return false;
    // The field is known but the table has no data. True with an empty value removes the token,
    // while false would leave it standing in the text.
    if (!table)
        return true;
    if (recordNumber == -3) {
        // The field over all records, joined by the list delimiter.
        const QString token = u'$' + fieldName + (format.isEmpty() ? QString() : u'@' + format) + u'$';
        QStringList values;
        for (int32_t i = 0; i < table->RecordCount(); ++i) {
            // Each record gets an expansion of its own, with that record and its table's structure
            // as the current ones. The flag for a preceding DEPTH field thus stays untouched in
            // the outer expansion. The token text is the same for all records, so with a memo it
            // is parsed once.
            TWBorlexObjectMacroExpansion inner(FObject, FLanguage, table->GetRecord(i),
                                               table->TableStructure(), FCalcVars, FInvid, FOptions);
            const QString item = inner.Expand(token);
            // Empty items are left out, so that no two delimiters follow each other: "a", an empty
            // item and "b" with the delimiter ";" give "a;b".
            if (!item.isEmpty())
                values.append(item);
        }
        value = values.join(delimiter);
        return true;
    }
    const TWClass_Record* record = VersionRecord(*structure, *table, recordNumber);
    value = FormatField(*structure, fieldName, index, record ? record->GetValue(index) : QString(), format);
    return true;
}

// The other TRANSLATE overloads end here. Each call makes a new expansion, so the datum and the
// state between tokens are not carried from one call to the next; only the object's memo is
// shared.
QString TWClass_BorlexObject::TRANSLATE_RecordData(const QString& textMacro, int32_t translateLanguage,
                                                   const TWClass_Record* translateRecord,
                                                   const TWClass_TableStructure* tableStructure,
                                                   const TLTO_CalculatedLocTypeVars* calcVars,
                                                   const QString& anInvid, TSVO_TransOpts transOpts)
{
    if (textMacro.isEmpty())
        return QString();
    TWBorlexObjectMacroExpansion expansion(*this, translateLanguage, translateRecord, tableStructure,
                                           calcVars, anInvid, transOpts);
    return expansion.Expand(textMacro);
}

QString TWClass_BorlexObject::TRANSLATE_RecordData(const QString& textMacro, int32_t translateLanguage,
                                                   const TWClass_Record* translateRecord,
                                                   const TWClass_TableStructure* tableStructure,
                                                   const TLTO_CalculatedLocTypeVars* calcVars,
                                                   TSVO_TransOpts transOpts)
{
    return TRANSLATE_RecordData(textMacro, translateLanguage, translateRecord, tableStructure, calcVars,
                                QString(), transOpts);
}

QString TWClass_BorlexObject::TRANSLATE_RecordData(const QString& textMacro, int32_t translateLanguage,
                                                   const TWClass_Record* translateRecord,
                                                   const TWClass_TableStructure* tableStructure,
                                                   TSVO_TransOpts transOpts)
{
    return TRANSLATE_RecordData(textMacro, translateLanguage, translateRecord, tableStructure, nullptr,
                                QString(), transOpts);
}

// Expands without a current record, so variables that need one, such as the record texts, give an
// empty text.
QString TWClass_BorlexObject::TRANSLATE_GeneralData(const QString& textMacro, int32_t translateLanguage,
                                                    const TLTO_CalculatedLocTypeVars* calcVars,
                                                    const QString& anInvid, TSVO_TransOpts transOpts)
{
    return TRANSLATE_RecordData(textMacro, translateLanguage, nullptr, TABLES_FindGenDataStructure(),
                                calcVars, anInvid, transOpts);
}

QString TWClass_BorlexObject::TRANSLATE_GeneralData(const QString& textMacro, int32_t translateLanguage,
                                                    TSVO_TransOpts transOpts)
{
    return TRANSLATE_GeneralData(textMacro, translateLanguage, nullptr, QString(), transOpts);
}

// Returns the index of the description field and sets gDescName to its name, or returns -1 with an
// empty name. Only tables of type 2, 17 and 19 have such a field here.
int32_t
TWClass_BorlexObject::TRANSLATE_GenerateDescriptionGetInfo(const TWClass_TableStructure& tableStructure,
                                                           QString& gDescName) const
{
    gDescName.clear();
    const uint16_t type = tableStructure.Description() ? tableStructure.Description()->Tab_Type() : 0;
    const TWClass_FieldDefs* fields = tableStructure.FieldDefs();
    if (!fields || (type != 2 && type != 17 && type != 19))
        return -1;
    // The order is the precedence: a table with both fields uses GEOLDESC.
    for (const QString& name : {u"GEOLDESC"_s, u"DESCRIPT"_s}) {
        const qsizetype index = fields->FindFieldIndex(name);
        if (index >= 0) {
            gDescName = name;
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

// Builds the description of a record from a macro and writes it into the field gDescNr, replacing
// what was there. The -1 that TRANSLATE_GenerateDescriptionGetInfo returns for a table without
// description field does nothing.
void TWClass_BorlexObject::TRANSLATE_GenerateDescription(TWClass_Record& translateRecord,
                                                         const TWClass_TableStructure& tableStructure,
                                                         int32_t gDescNr, int32_t actLayerID)
{
    const TWClass_FieldDefs* fields = tableStructure.FieldDefs();
    const TWClass_TableDescription* description = tableStructure.Description();
    if (gDescNr < 0 || !fields || !description || gDescNr >= fields->Count())
        return;
    const QString tableCode = description->Tab_Desc();
    QString macro;
    if (Ext_SameTextAZ(tableCode, u"IBBSGRND"_s)) {
        macro = u"$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$$[, ]"
                "STRENGTH$$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$"_s;
    } else {
        const QString key = actLayerID == -1 ? u"MainLayerDescription"_s : u"SubLayerDescription"_s;
        if (const TWClass_BorlexConfig* config = BorlexConfig()) {
            // Searched from the special to the general: the key with the table code in front, then
            // the key alone, then the object type's variable of type 13. The first macro that is
            // not empty is used.
            macro = config->TextMacros().Values(tableCode + u'_' + key);
            if (macro.isEmpty())
                macro = config->TextMacros().Values(key);
        }
        if (macro.isEmpty())
            ObjectTypeDefinitions()->GetObjectTypeVarValueByType(ObjectDescriptor(), 13, macro);
    }
    QString text =
        TRANSLATE_RecordData(macro, description->Tab_Language(), &translateRecord, &tableStructure, {});
    qsizetype start = 0;
    // When the first fields are empty, the text begins with the separator of the next one: ",
    // grey" is cut to "grey".
    while (start < text.size() && (text[start] == u' ' || text[start] == u','))
        ++start;
    text = text.mid(start);
    const int length = fields->FieldDef(gDescNr)->Field_Len();
    // The text must fit the field; a length of 0 stands for no limit of its own and is cut at 4096
    // characters. The cut comes after the leading separators are removed, so they use up no space.
    text.truncate(length == 0 ? 4096 : length);
    if (Ext_SameTextAZ(tableCode, u"Z1SRCLAS"_s) && !text.isEmpty())
        text = Ext_UpperFirstChar(text);
    translateRecord.SetValue(gDescNr, text);
    translateRecord.SetRecordState(trst_update);
}

void TWClass_BorlexObject::TRANSLATE_BuildParameters(const QString& tabDesc, TWClass_BorlexTree& tree,
                                                     TWClass_BorlexTreeNode* parentNode,
                                                     bool addLocVars) const
{
    // An unknown table leaves the tree unchanged.
    const TWClass_TableStructure* structure = TABLES_ReadStructure(tabDesc);
    if (!structure)
        return;
    using O = TLTO_BuildFieldListOption;
    TLTO_BuildFieldListOptions options = O::lbtvo_addsingletable;
    // The values passed on when no location variables are wanted or the table type has none of its
    // own.
    int32_t varType1 = 255;
    int32_t varType2 = -1;
    if (addLocVars) {
        options |= O::lbtvo_locvars;
        const uint16_t type = structure->Description()->Tab_Type();
        // The type of the table decides which variable types are offered for it: 1 and 2 for types
        // 2, 19 and 40, 12 for types 4 to 8 and 15, and 4 for type 9.
        if (type == 2 || type == 19 || type == 40) {
            varType1 = 1;
            varType2 = 2;
        } else if ((type >= 4 && type <= 8) || type == 15) {
            varType1 = 12;
        } else if (type == 9) {
            varType1 = 4;
        }
    }
    // varType2 goes before varType1 in this call; mixing them up would compile without a message,
    // as both are int32_t.
    ObjectTypeDefinitions()->BuildObjectTypeParameters(tree, parentNode, QString(), options, varType2,
                                                       varType1, structure->Description()->Tab_Desc(),
                                                       ObjectDescriptor());
}

namespace TWBorlexObjectTranslateDetail {

// The display names of the 1:n working tables, in set order.
QStringList WorkingTableNames(const TWClass_Tables* set)
{
    // A null set gives an empty list through the loop condition, and empty places in the set are
    // skipped.
    QStringList names;
    for (qsizetype i = 0; set && i < set->Count(); ++i) {
        if (const TWClass_Table* table = set->Table(i))
            names.append(table->DisplayName());
    }
    return names;
}

} // namespace TWBorlexObjectTranslateDetail

void TWClass_BorlexObject::HNM_AddTableNames(TBorlexStringList& list) const
{
    if (!PumpingTables)
        return;
    const TBorlexStringListUpdate update(list);
    for (const QString& name : WorkingTableNames(PumpingTables.get()))
        list.Add(name);
}

void TWClass_BorlexObject::HNM_AddTableNamesLV(TBorlexStringList& list) const
{
    if (!PumpingTables)
        return;
    // Sorts its own list of names, so the order of the tables in the set stays as it is.
    QStringList names = WorkingTableNames(PumpingTables.get());
    names.sort();
    const TBorlexStringListUpdate update(list);
    for (const QString& name : names)
        list.Add(u"44\t"_s + name);
}

QString TWClass_BorlexObject::RUNTIME_CalcSimpleMacros(const QString& macroText)
{
    // The clock is read once for both values. Two readings around midnight could join the old date
    // with the new time.
    const double now = Ext_NowDateTime();
    TLTO_CalculatedLocTypeVars variables;
    // The whole part is the day and the fraction the time: 45000.75 gives "45000" for variable 11
    // and 0.75 for variable 12. CalculatedVariable turns the day number into a date when the macro
    // is expanded.
    variables.AddValueOnce(11, QString::number(static_cast<int64_t>(std::floor(now))));
    variables.AddValueOnce(12, Ext_FloatToStrLocal(now - std::floor(now)));
    return TRANSLATE_GeneralData(macroText, 0, &variables, QString(), TSVO_TransOpts());
}
