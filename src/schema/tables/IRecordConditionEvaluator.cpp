#include "schema/tables/IRecordConditionEvaluator.h"

#include "foundation/errors/EBorlexError.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace IRecordConditionEvaluatorDetail {

TRecordConditionEvaluatorFactory& InstalledFactory()
{
    static TRecordConditionEvaluatorFactory factory;
    return factory;
}

} // namespace IRecordConditionEvaluatorDetail

TRecordConditionEvaluatorFactory SetRecordConditionEvaluatorFactory(TRecordConditionEvaluatorFactory factory)
{
    return std::exchange(IRecordConditionEvaluatorDetail::InstalledFactory(), std::move(factory));
}

std::unique_ptr<IRecordConditionEvaluator> CreateRecordConditionEvaluator()
{
    const TRecordConditionEvaluatorFactory& factory = IRecordConditionEvaluatorDetail::InstalledFactory();
    std::unique_ptr<IRecordConditionEvaluator> evaluator = factory ? factory() : nullptr;
    if (!evaluator)
        throw EBorlexError::CreateStr(
            u"Selection conditions cannot be evaluated: no condition evaluator is installed."_s);
    return evaluator;
}
