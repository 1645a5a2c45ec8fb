#pragma once

#include "foundation/text/TBorlexFieldType.h"
#include "foundation/util/TBorlexObjectCollection.h"
#include "schema/formula/FormulaLanguage.h"

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <vector>

class TW_Borlex;
class TWClass_FieldDefs;
class TWClass_Record;

// Selection conditions: a text that tests the field values of one record (or one single value)
// and yields true or false. Field tokens ($NAME$) stand for the record's values; the clauses
// "$F$ [NOT] INTREE list", "$F$ [NOT] HAS list", "$F$ [NOT] LIKE 'pattern'", "$F$ =NULL" and
// "$F$ <>NULL" are decided here; the rest is a condition formula of the formula language.
//
// The record's values never become part of the formula text: each field token is handed to the
// formula as a typed operand (a number, or a text for dates, time stamps and all other types),
// so no value, whatever it holds, can change what the condition says.

enum Tint_OpParamType : uint8_t
{
    opt_FieldValue,
    opt_InTree,
    opt_Like,
    opt_Has,
    opt_IsNULL,
    opt_IsNotNULL,
};

// One operand of a prepared condition: a special clause or a distinct field token.
struct int_OpParam
{
    Tint_OpParamType OpType = opt_FieldValue;
    // The field token as written, or the clause's placeholder "$§OPCODE_n$".
    QString OpName;
    // The clause is negated (INTREE, HAS and LIKE only).
    bool OpNot = false;
    // -1 for an unknown field; 0 for $%CELLTEXT$ in single-value mode.
    int32_t FldIndex = -1;
    TBorlexFieldType FldType = brlxft_Unknown;
    // The LIKE pattern.
    QString OpValue;
    // INTREE: the code objects of the listed subtrees of the field's dictionary, in tree order.
    // They belong to the dictionary and are only referred to here.
    std::vector<TW_Borlex*> TreeCodes;
    // The texts of those codes, for the test of a value against them.
    QSet<QString> TreeCodeTexts;
    // HAS: the listed masks.
    QStringList OpCodeList;
};

// The operands of one prepared condition, special clauses first, field tokens last.
using int_OpParams = TBorlexObjectCollection<int_OpParam>;

// What the evaluations of one prepared condition share from row to row, so that a condition
// decided for many rows is written and parsed once for each way its clauses turn out, not once
// a row. It starts afresh when it is used with another prepared condition.
struct TSelectionEvaluationCache
{
    TSelectionEvaluationCache();
    ~TSelectionEvaluationCache();
    TSelectionEvaluationCache(const TSelectionEvaluationCache&) = delete;
    TSelectionEvaluationCache& operator=(const TSelectionEvaluationCache&) = delete;
    void Clear();

    QString PreparedCondition;
    // The formula text for each set of decisions on the operands.
    QHash<QString, QString> FormulaTexts;
    TConditionFormulaEvaluator Formulas;
};

class TFormulaOperands;

// Parses the condition against the field definitions, or with fieldDefs none in single-value
// mode, where $%CELLTEXT$ (of cellFieldType) is the only field. Operands is refilled; the
// prepared condition is the condition with every special clause replaced by its placeholder.
void PrepareSelection(const TWClass_FieldDefs* fieldDefs, TBorlexFieldType cellFieldType,
                      const QString& condition, QString& preparedCondition, int_OpParams& operands);

// Decides a prepared condition for the record, or with record none for singleValue. emptyValue
// tells whether a used value was empty or a field unknown; with strictFields an unknown field
// makes the result false at once. keepNumericNULL leaves an empty number without a value (the
// formula then fails) instead of reading it as 0. resolvedCondition is the condition with the
// clauses decided and the values written as literals, for messages only. A formula that cannot
// be built or calculated raises EBorlexError, unless its "[OnError:Result=...]" option answers.
// A cache, when given, keeps what the rows of one prepared condition share.
bool EvaluateSelection(const QString& preparedCondition, const int_OpParams& operands,
                       const TWClass_Record* record, QChar singleJoker, QChar multiJoker, bool& emptyValue,
                       bool strictFields, bool keepNumericNULL, QString& resolvedCondition,
                       const QString& singleValue = QString(), TSelectionEvaluationCache* cache = nullptr);

// The resolved condition of EvaluateSelection for the record (fields not strict), without deciding
// it; empty when the formula cannot be written.
QString ResolveSelection(const QString& preparedCondition, const int_OpParams& operands,
                         const TWClass_Record* record, QChar singleJoker, QChar multiJoker,
                         bool keepNumericNULL);

// --- Parts of the evaluation that its compiled form (TSelectionPredicate) shares ---
// The formula of the prepared condition with the operands decided: per operand 'v' its field
// operand's name, '1' / '0' the clause holds / fails, '-' the placeholder stays.
QString SelectionFormulaText(const QString& preparedCondition, const int_OpParams& operands,
                             const QString& decisions);
// The name under which the value of operand i goes into the formula.
QString SelectionFieldOperandName(qsizetype i);
// Adds the typed operand of one field value as the formula takes it; none for a number field whose
// value is no number (or, kept empty, is empty), so that the formula fails on it.
void AddSelectionFieldOperand(TFormulaOperands& values, const QString& name, const QString& value,
                              TBorlexFieldType fieldType, bool keepNumericNULL);
// INTREE: the value is the code of one of the tree codes.
bool SelectionValueInTree(const QString& value, const std::vector<TW_Borlex*>& codes);
// The same against the texts of the codes (int_OpParam::TreeCodeTexts).
bool SelectionValueInTree(const QString& value, const QSet<QString>& codeTexts);
// HAS: some comma-separated part of the value (trimmed, empty parts skipped) matches a mask.
bool SelectionValueHasMatch(const QString& value, const QStringList& masks);

// Prepares and evaluates with strict fields. False without evaluating for an empty condition or
// without record or field definitions; false on any failure. Never raises.
bool RecordMatchesSelectionEx(const QString& condition, const TWClass_Record* record,
                              const TWClass_FieldDefs* fieldDefs, QChar singleJoker, QChar multiJoker,
                              bool& emptyValue, bool keepNumericNULL);
// With the wildcards "_" and "%" and empty numbers read as 0.
bool RecordMatchesSelection(const QString& condition, const TWClass_Record* record,
                            const TWClass_FieldDefs* fieldDefs);
// Single-value mode: false for an empty value or condition and on any failure. Never raises.
bool ValueMatchesSelection(const QString& value, const QString& condition, TBorlexFieldType cellFieldType,
                           QChar singleJoker, QChar multiJoker, bool keepNumericNULL);

// Raises the failure of a selection condition (text 3291) with the condition and, when not
// empty, the resolved condition (text 3292). The lines of cause, when given, stay underneath.
[[noreturn]] void RaiseSelectionConditionError(const QString& condition, const QString& resolvedCondition,
                                               const std::exception* cause = nullptr);
