/*
 * Decides whether a record, or one single value, meets a condition whose fields are written as
 * $NAME$. PrepareSelection first takes the INTREE, HAS, LIKE and NULL clauses out of the text,
 * then the remaining field tokens, and leaves one operand for each; this needs the field
 * definitions but no record. EvaluateSelection then runs per record: it settles the clauses
 * itself, passes the other field values on as typed operands and hands the remaining text to the
 * formula evaluator. The operand list and the prepared text belong together, since the operand
 * names are the placeholders in that text. A cache passed in from record to record saves
 * rebuilding the formula texts. The RecordMatches and ValueMatches functions do both steps in one
 * call and turn exceptions into false.
 */
#include "schema/tables/BorlexSelections.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/formula/TFormulaOperands.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace BorlexSelectionsDetail {

// A settled clause goes into the formula as a bracketed comparison, so it stays one unit next to
// whatever AND, OR or NOT surrounds it.
const QString TrueClause = u"(1=1)"_s;
const QString FalseClause = u"(1=0)"_s;
// The one name LookUpField knows when there are no field definitions; it stands for the single
// value being tested.
const QString CellTextName = u"%CELLTEXT"_s;
// Names of the typed operands in the text handed to the formula. They hold no blank, operator or
// bracket, so the formula reads each as one operand whatever the field is called.
const QString FieldOperandPrefix = u"$§FLD"_s;

// Keyword has to be in capitals: ExtractClause looks for it in text that was folded to upper case.
struct TClauseKind
{
    Tint_OpParamType Type;
    const char16_t* Keyword;
};

// Extracted kind by kind in this order, so that the lists and patterns of INTREE, HAS and LIKE
// are out of the text before "=NULL" and "<>NULL" are looked for.
constexpr TClauseKind ClauseKinds[] = {
    {opt_InTree, u"INTREE"}, {opt_Has, u"HAS"},          {opt_Like, u"LIKE"},
    {opt_IsNULL, u"=NULL"},  {opt_IsNotNULL, u"<>NULL"},
};

// Every occurrence of pattern, letters A to Z compared without case; the same folding that found
// the clause finds it again, so the occurrence that was found is always among those replaced.
QString ReplaceAllAZ(const QString& text, const QString& pattern, const QString& by)
{
    // An empty pattern would be found at every position without moving on, and the loop below
    // would not end.
    if (pattern.isEmpty())
        return text;
    // Folding only A to Z keeps the length, so a position found in upper is the same position in
    // text.
    const QString upper = Ext_UpperCaseAZ(text);
    const QString upperPattern = Ext_UpperCaseAZ(pattern);
    QString result;
    qsizetype from = 0;
    qsizetype found = 0;
    while ((found = upper.indexOf(upperPattern, from)) >= 0) {
        result += QStringView(text).mid(from, found - from);
        result += by;
        // Continues behind the match, so the inserted text is not searched again.
        from = found + upperPattern.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

// Sets FldIndex and FldType of the operand; FldIndex stays -1 when the name is unknown, which is
// what GatherSelection tests. Callers pass the name in upper case. Without field definitions only
// the cell text name resolves, to index 0 and the type given by the caller.
void LookUpField(const TWClass_FieldDefs* fieldDefs, TBorlexFieldType cellFieldType, const QString& name,
                 int_OpParam& operand)
{
    operand.FldIndex = -1;
    operand.FldType = brlxft_Unknown;
    if (!fieldDefs) {
        if (name == CellTextName) {
            operand.FldIndex = 0;
            operand.FldType = cellFieldType;
        }
        return;
    }
    const qsizetype index = fieldDefs->FindFieldIndex(name);
    const TWClass_FieldDef* field = fieldDefs->FieldDef(index);
    if (!field)
        return;
    operand.FldIndex = static_cast<int32_t>(index);
    operand.FldType = field->FieldTypeType();
}

// Fills the operand's tree codes from the dictionary of its field, so LookUpField must have set
// FldIndex before. With no dictionary or no tree the sets stay empty and no value lies in the
// tree. A listed code the tree does not know is skipped.
void CollectTreeCodes(const TWClass_FieldDefs* fieldDefs, const QStringList& codes, int_OpParam& operand)
{
    const TWClass_FieldDef* field = fieldDefs ? fieldDefs->FieldDef(operand.FldIndex) : nullptr;
    const IBorlexDictionary* dictionary = field ? field->DICT_GetDictionary() : nullptr;
    if (!dictionary || !dictionary->TREE_HasTree())
        return;
    for (const QString& code : codes) {
        if (const TW_Borlex* node = dictionary->TREE_GetTreeNodeByCode(code))
            dictionary->TREE_GetTreeNodeCodes(node, operand.TreeCodes);
    }
    // Every row asks for its value: a set answers without walking the codes.
    for (const TW_Borlex* code : operand.TreeCodes) {
        if (code)
            operand.TreeCodeTexts.insert(code->GetPVString(1));
    }
}

// Takes the first clause of the kind out of text. False, and text unchanged, when there is none
// or it cannot be read.
bool ExtractClause(const TWClass_FieldDefs* fieldDefs, TBorlexFieldType cellFieldType,
                   const TClauseKind& kind, int clauseNumber, QString& text, int_OpParams& operands)
{
    // Worked example, $ART$ NOT LIKE 'A%': the keyword is found at 10, close is 4 and open is 0.
    // The name is therefore ART, and the text between close and keyword is " NOT ". The clause
    // runs from open up to, but not including, clauseEnd, which here is 19, and is replaced as a
    // whole.
    const QString keyword = QString::fromUtf16(kind.Keyword);
    const qsizetype keywordAt = Ext_UpperCaseAZ(text).indexOf(keyword);
    // A clause needs its $NAME$ in front, so a keyword at position 0 cannot belong to one.
    if (keywordAt <= 0)
        return false;
    const qsizetype close = text.lastIndexOf(u'$', keywordAt - 1);
    if (close <= 0)
        return false;
    const qsizetype open = text.lastIndexOf(u'$', close - 1);
    if (open < 0)
        return false;

    const int keywordEnd = static_cast<int>(keywordAt + keyword.size());
    QStringList items;
    QString pattern;
    int listEnd = 0;
    // The two NULL clauses end with their keyword; the other kinds move this behind their list or
    // pattern.
    qsizetype clauseEnd = keywordEnd;
    switch (kind.Type) {
    case opt_InTree:
    case opt_Has:
        if (!Ext_ParseValueList(text, keywordEnd, items, listEnd))
            return false;
        clauseEnd = listEnd + 1;
        break;
    case opt_Like:
        if (!Ext_QuotedTextAt(text, keywordEnd, listEnd, pattern))
            return false;
        clauseEnd = listEnd + 1;
        break;
    default:
        break;
    }

    // Held by unique_ptr until Insert, so the return further down and an exception both free it.
    auto operand = std::make_unique<int_OpParam>();
    operand->OpType = kind.Type;
    // The closing $ keeps the name of clause 1 from matching the start of the name of clause 10
    // when names are replaced later.
    operand->OpName = u"$§OPCODE_"_s + QString::number(clauseNumber) + u'$';
    // Only the text behind the closing $ is examined, so a field name that contains NOT does not
    // negate the clause.
    operand->OpNot = Ext_ContainsText(u"NOT"_s, text.mid(close + 1, keywordAt - close - 1));
    operand->OpValue = pattern;
    // The token in front of a clause holds the name alone: blanks are part of it.
    LookUpField(fieldDefs, cellFieldType, text.mid(open + 1, close - open - 1).toUpper(), *operand);
    if (kind.Type == opt_InTree && operand->FldIndex >= 0)
        CollectTreeCodes(fieldDefs, items, *operand);
    if (kind.Type == opt_Has)
        operand->OpCodeList = items;

    // A clause that occurs several times in the same wording, letter case aside, is replaced
    // everywhere at once and shares this one operand.
    const QString replaced = ReplaceAllAZ(text, text.mid(open, clauseEnd - open), operand->OpName);
    // PrepareSelection repeats the call until it gives false; a success that left the text
    // unchanged would repeat forever.
    if (replaced == text)
        return false;
    text = replaced;
    operands.Insert(operand.release());
    return true;
}

// Compares A to Z without case, as ReplaceAllAZ does, so $art$ and $ART$ get one operand and are
// both replaced by it.
bool HasOperandNamed(const int_OpParams& operands, const QString& name)
{
    for (const int_OpParam* operand : operands) {
        if (Ext_SameTextAZ(operand->OpName, name))
            return true;
    }
    return false;
}

// What an operand puts into the formula text in place of its name.
constexpr QChar FieldOperand = u'v';
constexpr QChar ClauseHolds = u'1';
constexpr QChar ClauseFails = u'0';
// The operand's name stays in the formula text: its field is unknown, or an INTREE clause had no
// record.
constexpr QChar NoReplacement = u'-';

// Links the placeholder in the formula to the literal that takes its place in the resolved
// condition shown to the user.
struct TFieldLiteral
{
    QString Placeholder;
    QString Literal;
};

// The operand of one field value by the literal rules of its type; literal is the value as it
// shows in the resolved condition. A number that does not read (or an empty one that is kept
// empty) gets no operand, so the formula fails on it, as it would on a text that is no number.
void AddFieldOperand(TFormulaOperands& values, const QString& name, const QString& value,
                     TBorlexFieldType fieldType, bool keepNumericNULL, QString& literal)
{
    if (IsNumericFieldType(fieldType)) {
        try {
            literal = Ext_ValueToSQLLiteral(value, fieldType, keepNumericNULL);
        } catch (const EBorlexError&) {
            // Only the display text is set here, with a decimal point for a comma; no number is
            // added to values.
            literal = Ext_ReplaceChar(value.trimmed(), u',', u'.');
            return;
        }
        double number = 0.0;
        if (!literal.isEmpty() && Ext_TryStrToFloat(literal, number))
            values.AddNumber(name, number);
        return;
    }
    try {
        literal = Ext_ValueToSQLLiteral(value, fieldType, keepNumericNULL);
    } catch (const EBorlexError&) {
        // A time stamp that is no date-time.
        literal = Ext_ValueToSQLLiteral(value, brlxft_Text, keepNumericNULL);
        // The text form is for display only; without an operand the formula fails on this value.
        return;
    }
    const bool dateForm = fieldType == brlxft_Date || fieldType == brlxft_TimeStamp;
    // A date literal holds digits only; any other text goes in as it is, quotes and all.
    values.AddText(name, dateForm ? literal.mid(1, literal.size() - 2) : value);
}

// The formula text with each field operand written as its literal, in one pass, so that no
// literal is read again as a name.
QString ResolvedText(const QString& formula, const std::vector<TFieldLiteral>& literals)
{
    // Example: $§FLD1$>5 with the literal 7 for $§FLD1$ gives 7>5.
    if (literals.empty())
        return formula;
    QString result;
    result.reserve(formula.size() + 16 * static_cast<qsizetype>(literals.size()));
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = formula.indexOf(FieldOperandPrefix, from);
        if (at < 0)
            break;
        const TFieldLiteral* hit = nullptr;
        for (const TFieldLiteral& literal : literals) {
            if (QStringView(formula).mid(at).startsWith(literal.Placeholder)) {
                hit = &literal;
                break;
            }
        }
        // A prefix that starts no known placeholder is copied one character at a time, so the
        // search always moves forward.
        const qsizetype next = hit ? at + hit->Placeholder.size() : at + 1;
        result += QStringView(formula).mid(from, at - from);
        result += hit ? QStringView(hit->Literal) : QStringView(formula).mid(at, 1);
        from = next;
    }
    result += QStringView(formula).mid(from);
    return result;
}

// What one evaluation gathers from the record before the formula is written.
struct TGathered
{
    // Filled per evaluation: the values differ from record to record while the formula text can
    // stay the same.
    TFormulaOperands Values;
    std::vector<TFieldLiteral> Literals;
    // What each operand puts into the formula; the text itself follows from these alone.
    QString Decisions;
};

// Decides the clauses and takes the field values. False when strict fields meet an unknown field:
// the result is then false, and resolvedCondition already says why.
bool GatherSelection(const QString& preparedCondition, const int_OpParams& operands,
                     const TWClass_Record* record, QChar singleJoker, QChar multiJoker, bool& emptyValue,
                     bool strictFields, bool keepNumericNULL, const QString& singleValue, TGathered& gathered,
                     QString& resolvedCondition)
{
    emptyValue = false;
    QString& decisions = gathered.Decisions;
    // One character per operand, in operand order. They start as "no replacement", so operands not
    // reached, or skipped, keep their names in the text.
    decisions = QString(operands.Count(), NoReplacement);
    const auto decide = [&decisions](qsizetype i, const int_OpParam& operand, bool holds) {
        // NOT turns the outcome round: a HAS that matches gives 1, and with NOT it gives 0.
        decisions[i] = holds != operand.OpNot ? ClauseHolds : ClauseFails;
    };

    for (qsizetype i = 0; i < operands.Count(); ++i) {
        const int_OpParam& operand = *operands.At(i);
        if (operand.FldIndex < 0) {
            // An unknown field counts as an empty value for the caller, also when fields are not
            // strict.
            emptyValue = true;
            if (strictFields) {
                // The decisions made so far are written in; the unknown field and the operands
                // behind it still show by name.
                resolvedCondition = ResolvedText(SelectionFormulaText(preparedCondition, operands, decisions),
                                                 gathered.Literals);
                return false;
            }
            continue;
        }
        // Without a record singleValue stands for whichever field the operand names.
        const QString value = record ? record->GetValue(operand.FldIndex) : singleValue;
        const bool empty = value.isEmpty();
        if (empty && (operand.OpType != opt_InTree || record))
            emptyValue = true;
        switch (operand.OpType) {
        case opt_FieldValue: {
            TFieldLiteral literal{SelectionFieldOperandName(i), QString()};
            AddFieldOperand(gathered.Values, literal.Placeholder, value, operand.FldType, keepNumericNULL,
                            literal.Literal);
            // Must follow AddFieldOperand, which fills in the literal that is moved away here.
            gathered.Literals.push_back(std::move(literal));
            decisions[i] = FieldOperand;
            break;
        }
        case opt_InTree:
            // Without a record the tree is not consulted: the placeholder stays and the formula fails.
            if (record)
                decide(i, operand, SelectionValueInTree(value, operand.TreeCodeTexts));
            break;
        case opt_Has:
            // An empty value has no match, so HAS fails on it and NOT HAS holds.
            decide(i, operand, !empty && SelectionValueHasMatch(value, operand.OpCodeList));
            break;
        case opt_Like:
            decide(i, operand, Ext_MatchesMask(value, operand.OpValue, multiJoker, false, singleJoker));
            break;
        case opt_IsNULL:
        case opt_IsNotNULL:
            // NOT has no say here.
            decisions[i] = empty == (operand.OpType == opt_IsNULL) ? ClauseHolds : ClauseFails;
            break;
        }
    }
    return true;
}

} // namespace BorlexSelectionsDetail

// i counts from 0 and the names from 1: operand 0 is $§FLD1$, operand 32 the first that is built
// on demand. The number is the position among all operands, clauses included, so numbers can be
// missing in a formula.
QString SelectionFieldOperandName(qsizetype i)
{
    using namespace BorlexSelectionsDetail;
    // Conditions have few operands, and every row names them again.
    static const std::vector<QString> frequent = [] {
        std::vector<QString> names;
        for (int n = 1; n <= 32; ++n)
            names.push_back(FieldOperandPrefix + QString::number(n) + u'$');
        return names;
    }();
    return i < static_cast<qsizetype>(frequent.size()) ? frequent[static_cast<size_t>(i)]
                                                       : FieldOperandPrefix + QString::number(i + 1) + u'$';
}

// The value may be a list: it is split at commas and one part matching one mask is enough. A1,B2
// matches the mask B% through its second part. The jokers are fixed to % and _ here, whatever the
// caller chose for LIKE.
bool SelectionValueHasMatch(const QString& value, const QStringList& masks)
{
    QStringList parts;
    Ext_SplitByChar(value, u',', parts, true, true);
    for (const QString& part : parts) {
        for (const QString& mask : masks) {
            if (Ext_MatchesMask(part, mask, u'%', false, u'_'))
                return true;
        }
    }
    return false;
}

// Compares exactly, case included, and walks the list on each call; null entries are skipped.
// EvaluateSelection uses the overload with the set.
bool SelectionValueInTree(const QString& value, const std::vector<TW_Borlex*>& codes)
{
    if (value.isEmpty())
        return false;
    for (const TW_Borlex* code : codes) {
        if (code && code->GetPVString(1) == value)
            return true;
    }
    return false;
}

bool SelectionValueInTree(const QString& value, const QSet<QString>& codeTexts)
{
    // The empty value is ruled out first, so it is not in the tree even if a code has an empty
    // text.
    return !value.isEmpty() && codeTexts.contains(value);
}

// Writes the decisions into the prepared text. decisions must hold one character per operand. The
// result depends on the arguments alone and not on field values, which is why EvaluateSelection
// can keep it under the decisions as key.
QString SelectionFormulaText(const QString& preparedCondition, const int_OpParams& operands,
                             const QString& decisions)
{
    using namespace BorlexSelectionsDetail;
    QString formula = preparedCondition;
    for (qsizetype i = 0; i < operands.Count(); ++i) {
        const QString& name = operands.At(i)->OpName;
        switch (decisions[i].unicode()) {
        case FieldOperand.unicode():
            formula = ReplaceAllAZ(formula, name, SelectionFieldOperandName(i));
            break;
        case ClauseHolds.unicode():
            formula = ReplaceAllAZ(formula, name, TrueClause);
            break;
        case ClauseFails.unicode():
            formula = ReplaceAllAZ(formula, name, FalseClause);
            break;
        default:
            break;
        }
    }
    return formula;
}

// For callers that need the operand but not its display text; the literal is dropped.
void AddSelectionFieldOperand(TFormulaOperands& values, const QString& name, const QString& value,
                              TBorlexFieldType fieldType, bool keepNumericNULL)
{
    QString literal;
    BorlexSelectionsDetail::AddFieldOperand(values, name, value, fieldType, keepNumericNULL, literal);
}

// Example: $ART$ LIKE 'A%' AND $LEN$>5 becomes $§OPCODE_1$ AND $LEN$>5, with operand 0 for the
// LIKE clause and operand 1 for the field LEN. If ART is A7 and LEN is 7, the decisions are 1v and
// the formula is (1=1) AND $§FLD2$>5. Whatever operands held before is freed.
void PrepareSelection(const TWClass_FieldDefs* fieldDefs, TBorlexFieldType cellFieldType,
                      const QString& condition, QString& preparedCondition, int_OpParams& operands)
{
    using namespace BorlexSelectionsDetail;
    operands.FreeAll();
    QString text = condition;
    int clauseNumber = 0;
    for (const TClauseKind& kind : ClauseKinds) {
        // The number goes up only after a success, so the placeholders are numbered without gaps
        // across the kinds.
        while (ExtractClause(fieldDefs, cellFieldType, kind, clauseNumber + 1, text, operands))
            ++clauseNumber;
    }

    // Runs after the clauses are out, so a field used only inside a clause gets no field operand
    // of its own.
    QStringList tokens;
    Ext_ParseMacros(text, tokens, nullptr, false, true, true);
    for (const QString& token : tokens) {
        // Skips the clause placeholders, which have the same $...$ form, and fields that occur
        // again.
        if (HasOperandNamed(operands, token))
            continue;
        auto operand = std::make_unique<int_OpParam>();
        operand->OpType = opt_FieldValue;
        operand->OpName = token;
        // Cuts off the $ at both ends; unlike in a clause, blanks around the name do not count.
        LookUpField(fieldDefs, cellFieldType, Ext_TrimBlanks(token.mid(1, token.size() - 2)).toUpper(),
                    *operand);
        operands.Insert(operand.release());
    }
    preparedCondition = text;
}

// May throw when the formula cannot be evaluated; the callers below that return false catch it.
// operands must come from the same PrepareSelection call as preparedCondition, and a cache may be
// reused across records as long as both stay the same.
bool EvaluateSelection(const QString& preparedCondition, const int_OpParams& operands,
                       const TWClass_Record* record, QChar singleJoker, QChar multiJoker, bool& emptyValue,
                       bool strictFields, bool keepNumericNULL, QString& resolvedCondition,
                       const QString& singleValue, TSelectionEvaluationCache* cache)
{
    using namespace BorlexSelectionsDetail;
    TGathered gathered;
    if (!GatherSelection(preparedCondition, operands, record, singleJoker, multiJoker, emptyValue,
                         strictFields, keepNumericNULL, singleValue, gathered, resolvedCondition))
        return false;
    const QString& decisions = gathered.Decisions;
    QString formula;
    if (cache) {
        // The decisions are a key only within one prepared condition; under another one the same
        // characters would stand for other clauses.
        if (cache->PreparedCondition != preparedCondition) {
            cache->Clear();
            cache->PreparedCondition = preparedCondition;
        }
        const auto kept = cache->FormulaTexts.constFind(decisions);
        formula = kept != cache->FormulaTexts.constEnd()
                      ? kept.value()
                      : *cache->FormulaTexts.insert(
                            decisions, SelectionFormulaText(preparedCondition, operands, decisions));
    } else {
        formula = SelectionFormulaText(preparedCondition, operands, decisions);
    }
    // Done per record and not cached, as it works with this record's values.
    formula = ReplaceCalcMacros(formula, false, 0.0, gathered.Values);
    // Set before the evaluation, so the caller still has the text for its message if that throws.
    resolvedCondition = ResolvedText(formula, gathered.Literals);
    // The formula carries placeholders, not values: LEN 7 and LEN 12 give the same text and differ
    // only in Values.
    return cache ? cache->Formulas.Evaluate(formula, gathered.Values)
                 : EvaluateConditionFormula(formula, gathered.Values);
}

// Gives the condition with its values written in, without evaluating it. Any exception gives an
// empty text.
QString ResolveSelection(const QString& preparedCondition, const int_OpParams& operands,
                         const TWClass_Record* record, QChar singleJoker, QChar multiJoker,
                         bool keepNumericNULL)
{
    using namespace BorlexSelectionsDetail;
    TGathered gathered;
    bool emptyValue = false;
    QString resolved;
    try {
        // With strictFields false this call does not stop at an unknown field, so its result needs
        // no check.
        GatherSelection(preparedCondition, operands, record, singleJoker, multiJoker, emptyValue, false,
                        keepNumericNULL, QString(), gathered, resolved);
        const QString formula =
            ReplaceCalcMacros(SelectionFormulaText(preparedCondition, operands, gathered.Decisions), false,
                              0.0, gathered.Values);
        return ResolvedText(formula, gathered.Literals);
    } catch (const std::exception&) {
        return QString();
    }
}

TSelectionEvaluationCache::TSelectionEvaluationCache() = default;
TSelectionEvaluationCache::~TSelectionEvaluationCache() = default;

// The texts and formulas were derived from PreparedCondition, so they are dropped together with
// it.
void TSelectionEvaluationCache::Clear()
{
    PreparedCondition.clear();
    FormulaTexts.clear();
    Formulas.Clear();
}

// False has several meanings: no match, an empty condition, a missing argument, an unknown field
// or a condition that cannot be evaluated. The condition is prepared anew on each call; for many
// records, call PrepareSelection once and EvaluateSelection with a cache per record.
bool RecordMatchesSelectionEx(const QString& condition, const TWClass_Record* record,
                              const TWClass_FieldDefs* fieldDefs, QChar singleJoker, QChar multiJoker,
                              bool& emptyValue, bool keepNumericNULL)
{
    // Set before the early return, so the caller's flag is defined on every path.
    emptyValue = false;
    if (condition.isEmpty() || !record || !fieldDefs)
        return false;
    try {
        QString prepared;
        QString resolved;
        int_OpParams operands;
        PrepareSelection(fieldDefs, brlxft_Unknown, condition, prepared, operands);
        return EvaluateSelection(prepared, operands, record, singleJoker, multiJoker, emptyValue, true,
                                 keepNumericNULL, resolved);
    } catch (const std::exception&) {
        return false;
    }
}

// Uses the jokers _ and % and drops the information whether a value was empty.
bool RecordMatchesSelection(const QString& condition, const TWClass_Record* record,
                            const TWClass_FieldDefs* fieldDefs)
{
    bool emptyValue = false;
    return RecordMatchesSelectionEx(condition, record, fieldDefs, u'_', u'%', emptyValue, false);
}

// Tests one value without a record or field definitions, so the condition must name the field
// %CELLTEXT; any other name gives false. An empty value gives false at once, even for =NULL.
// INTREE is not decided without a record, so a condition that contains it fails.
bool ValueMatchesSelection(const QString& value, const QString& condition, TBorlexFieldType cellFieldType,
                           QChar singleJoker, QChar multiJoker, bool keepNumericNULL)
{
    if (value.isEmpty() || condition.isEmpty())
        return false;
    try {
        QString prepared;
        QString resolved;
        bool emptyValue = false;
        int_OpParams operands;
        PrepareSelection(nullptr, cellFieldType, condition, prepared, operands);
        return EvaluateSelection(prepared, operands, nullptr, singleJoker, multiJoker, emptyValue, true,
                                 keepNumericNULL, resolved, value);
    } catch (const std::exception&) {
        return false;
    }
}

// Always throws. The text holds message 3291 with the condition as written and, if there is one,
// message 3292 with the resolved condition.
void RaiseSelectionConditionError(const QString& condition, const QString& resolvedCondition,
                                  const std::exception* cause)
{
    const QString paragraph = u"\r\n\r\n"_s;
    QString text = LocalizedString(3291) + u':' + paragraph + condition;
    if (!resolvedCondition.isEmpty())
        text += paragraph + LocalizedString(3292) + u':' + paragraph + resolvedCondition;
    EBorlexError error = EBorlexError::Create(3291, text);
    if (cause) {
        QStringList lines;
        GetErrorMessages(*cause, lines);
        // The messages of the cause come first and the condition text last.
        lines.append(text);
        error.SetErrors(lines);
        // Follows SetErrors because the message is composed from the error that now holds the
        // lines.
        error.SetMessage(GetErrorMessageText(error, true));
    }
    throw error;
}
