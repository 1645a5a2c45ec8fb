#include "schema/tables/IRecordConditionEvaluator.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/tables/BorlexSelections.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace IRecordConditionEvaluatorDetail {

TRecordConditionEvaluatorFactory& InstalledFactory()
{
    static TRecordConditionEvaluatorFactory factory;
    return factory;
}

// The program's own condition language; the values of a row reach the formula as typed operands.
// Fields the structure does not know leave their token in the condition, which then fails.
class TSelectionConditionEvaluator final : public IRecordConditionEvaluator
{
public:
    void Prepare(const TWClass_FieldDefs* fieldDefs, const QString& condition) override
    {
        FOperands.FreeAll();
        FResolved.clear();
        FCache.Clear();
        PrepareSelection(fieldDefs, brlxft_Text, condition, FPrepared, FOperands);
    }

    bool Evaluate(const TWClass_Record* record, QChar singleJoker, QChar multiJoker) override
    {
        bool emptyValue = false;
        return EvaluateSelection(FPrepared, FOperands, record, singleJoker, multiJoker, emptyValue, false,
                                 false, FResolved, QString(), &FCache);
    }

    QString ResolvedCondition() const override { return FResolved; }

private:
    QString FPrepared;
    QString FResolved;
    int_OpParams FOperands;
    TSelectionEvaluationCache FCache;
};

} // namespace IRecordConditionEvaluatorDetail

TRecordConditionEvaluatorFactory SetRecordConditionEvaluatorFactory(TRecordConditionEvaluatorFactory factory)
{
    return std::exchange(IRecordConditionEvaluatorDetail::InstalledFactory(), std::move(factory));
}

std::unique_ptr<IRecordConditionEvaluator> CreateRecordConditionEvaluator()
{
    const TRecordConditionEvaluatorFactory& factory = IRecordConditionEvaluatorDetail::InstalledFactory();
    if (!factory)
        return std::make_unique<IRecordConditionEvaluatorDetail::TSelectionConditionEvaluator>();
    std::unique_ptr<IRecordConditionEvaluator> evaluator = factory();
    if (!evaluator)
        throw EBorlexError::CreateStr(
            u"Selection conditions cannot be evaluated: no condition evaluator is installed."_s);
    return evaluator;
}
