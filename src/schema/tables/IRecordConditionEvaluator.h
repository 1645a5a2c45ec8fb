#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <memory>

class TWClass_FieldDefs;
class TWClass_Record;

// Decides a selection condition row by row: prepared once against a table's field definitions,
// then evaluated per record. Table selections reach the condition language through this
// interface; without an installed factory the program's own condition language decides.
class IRecordConditionEvaluator
{
public:
    virtual ~IRecordConditionEvaluator() = default;

    // Parses the condition; raises EBorlexError when it cannot be used.
    virtual void Prepare(const TWClass_FieldDefs* fieldDefs, const QString& condition) = 0;
    // Whether the record satisfies the prepared condition, with the single- and multi-character
    // wildcards of LIKE clauses; raises EBorlexError when the condition cannot be decided.
    virtual bool Evaluate(const TWClass_Record* record, QChar singleJoker, QChar multiJoker) = 0;
    // The condition of the last evaluation with the field values put in; empty before one.
    virtual QString ResolvedCondition() const = 0;
};

using TRecordConditionEvaluatorFactory = std::function<std::unique_ptr<IRecordConditionEvaluator>()>;

// Returns the factory it replaces; an empty factory restores the condition language.
TRecordConditionEvaluatorFactory SetRecordConditionEvaluatorFactory(TRecordConditionEvaluatorFactory factory);
// A new evaluator of the installed factory, else of the condition language; raises EBorlexError
// when the installed factory gives none.
std::unique_ptr<IRecordConditionEvaluator> CreateRecordConditionEvaluator();
