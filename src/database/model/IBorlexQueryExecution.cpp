#include "database/model/IBorlexQueryExecution.h"

namespace IBorlexQueryExecutionDetail {

IBorlexQueryExecution*& Installed()
{
    static IBorlexQueryExecution* hook = nullptr;
    return hook;
}

} // namespace IBorlexQueryExecutionDetail

IBorlexQueryExecution& IBorlexQueryExecution::Current()
{
    static IBorlexQueryExecution quiet;
    IBorlexQueryExecution* hook = IBorlexQueryExecutionDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexQueryExecution* IBorlexQueryExecution::Install(IBorlexQueryExecution* hook)
{
    IBorlexQueryExecution* previous = IBorlexQueryExecutionDetail::Installed();
    IBorlexQueryExecutionDetail::Installed() = hook;
    return previous;
}
