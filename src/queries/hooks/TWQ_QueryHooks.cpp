#include "queries/hooks/TWQ_QueryHooks.h"

namespace TWQQueryHooksDetail {

TFrameQueryRenameHook& RenameHook()
{
    static TFrameQueryRenameHook hook;
    return hook;
}

} // namespace TWQQueryHooksDetail

TFrameQueryRenameHook SetFrameQueryRenameHook(TFrameQueryRenameHook hook)
{
    TFrameQueryRenameHook previous = std::move(TWQQueryHooksDetail::RenameHook());
    TWQQueryHooksDetail::RenameHook() = std::move(hook);
    return previous;
}

void FrameQueryRenamed(TWClass_WQSingleQuery& single, const QString& oldName, const QString& newName)
{
    if (const TFrameQueryRenameHook& hook = TWQQueryHooksDetail::RenameHook())
        hook(single, oldName, newName);
}
