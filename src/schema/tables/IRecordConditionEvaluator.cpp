#include "schema/tables/IRecordConditionEvaluator.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TSelectionPredicate.h"

using namespace Qt::StringLiterals;

namespace IRecordConditionEvaluatorDetail {

// Without a factory of its own the condition language of this layer evaluates.
constinit TBorlexFunctionHook<TRecordConditionEvaluatorFactory>
    FactoryHook(u"CreateRecordConditionEvaluator");
const TBorlexHookRegistration FactoryHookRegistered(FactoryHook, bhd_Serves);

// The program's own condition language; the values of a row reach the formula as typed operands.
// Fields the structure does not know leave their token in the condition, which then fails.
//
// Rows are decided by the compiled form of the condition where it can; the rest, and every row it
// cannot decide, by the evaluation of the formula. The resolved condition of a row the compiled
// form decided is written only when asked for.
class TSelectionConditionEvaluator final : public IRecordConditionEvaluator
{
public:
    void Prepare(const TWClass_FieldDefs* fieldDefs, const QString& condition) override
    {
        FPredicate.reset();
        FOperands.FreeAll();
        FResolved.clear();
        FResolvedRecord = nullptr;
        FCache.Clear();
        PrepareSelection(fieldDefs, brlxft_Text, condition, FPrepared, FOperands);
        FPredicate = TSelectionPredicate::Compile(FPrepared, FOperands, false);
    }

    bool Evaluate(const TWClass_Record* record, QChar singleJoker, QChar multiJoker) override
    {
        if (FPredicate && record) {
            const TSelectionPredicate::TDecision decision =
                FPredicate->Decide(*record, singleJoker, multiJoker);
            if (decision != TSelectionPredicate::Undecided) {
                FResolvedRecord = record;
                FResolvedSingleJoker = singleJoker;
                FResolvedMultiJoker = multiJoker;
                return decision == TSelectionPredicate::Holds;
            }
        }
        FResolvedRecord = nullptr;
        bool emptyValue = false;
        return EvaluateSelection(FPrepared, FOperands, record, singleJoker, multiJoker, emptyValue, false,
                                 false, FResolved, QString(), &FCache);
    }

    // For a row the compiled form decided, the record must still be there.
    QString ResolvedCondition() const override
    {
        if (FResolvedRecord) {
            FResolved = ResolveSelection(FPrepared, FOperands, FResolvedRecord, FResolvedSingleJoker,
                                         FResolvedMultiJoker, false);
            FResolvedRecord = nullptr;
        }
        return FResolved;
    }

private:
    QString FPrepared;
    mutable QString FResolved;
    mutable const TWClass_Record* FResolvedRecord = nullptr;
    QChar FResolvedSingleJoker;
    QChar FResolvedMultiJoker;
    int_OpParams FOperands;
    TSelectionEvaluationCache FCache;
    std::unique_ptr<TSelectionPredicate> FPredicate;
};

} // namespace IRecordConditionEvaluatorDetail

TRecordConditionEvaluatorFactory SetRecordConditionEvaluatorFactory(TRecordConditionEvaluatorFactory factory)
{
    return IRecordConditionEvaluatorDetail::FactoryHook.Install(std::move(factory));
}

std::unique_ptr<IRecordConditionEvaluator> CreateRecordConditionEvaluator()
{
    const TRecordConditionEvaluatorFactory& factory = IRecordConditionEvaluatorDetail::FactoryHook.Current();
    if (!factory)
        return std::make_unique<IRecordConditionEvaluatorDetail::TSelectionConditionEvaluator>();
    std::unique_ptr<IRecordConditionEvaluator> evaluator = factory();
    if (!evaluator)
        throw EBorlexError::CreateStr(
            u"Selection conditions cannot be evaluated: no condition evaluator is installed."_s);
    return evaluator;
}
