/*
 * Keeps the one rename hook of the program: the setter swaps it and hands back the previous one,
 * and a rename is passed on only while a non-empty hook is installed.
 */
#include "queries/hooks/TWQ_QueryHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWQQueryHooksDetail {

// Initialised at compile time, so it is ready before any start-up code installs a hook.
constinit TBorlexFunctionHook<TFrameQueryRenameHook> RenameHook(u"FrameQueryRenamed");
const TBorlexHookRegistration RenameHookRegistered(RenameHook);

} // namespace TWQQueryHooksDetail

TFrameQueryRenameHook SetFrameQueryRenameHook(TFrameQueryRenameHook hook)
{
    return TWQQueryHooksDetail::RenameHook.Install(std::move(hook));
}

void FrameQueryRenamed(TWClass_WQSingleQuery& single, const QString& oldName, const QString& newName)
{
    if (const TFrameQueryRenameHook& hook = TWQQueryHooksDetail::RenameHook.Current())
        hook(single, oldName, newName);
}
