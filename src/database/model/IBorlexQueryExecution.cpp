/*
 * Holds the one process-wide hook for running object queries; Current and Install both forward to
 * it, and it is constant-initialised, so start-up code can install a runner at any time.
 */
#include "database/model/IBorlexQueryExecution.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexQueryExecutionDetail {

constinit TBorlexHook<IBorlexQueryExecution> Hook(u"IBorlexQueryExecution");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexQueryExecutionDetail

IBorlexQueryExecution& IBorlexQueryExecution::Current()
{
    return IBorlexQueryExecutionDetail::Hook.Current();
}

IBorlexQueryExecution* IBorlexQueryExecution::Install(IBorlexQueryExecution* hook)
{
    return IBorlexQueryExecutionDetail::Hook.Install(hook);
}
