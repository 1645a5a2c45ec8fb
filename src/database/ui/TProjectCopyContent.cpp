/*
 * Holds one replaceable function that copies a project's content and passes each request on to it;
 * without an installed function the call returns quietly, so callers need no check of their own.
 */
#include "database/ui/TProjectCopyContent.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TProjectCopyContentDetail {

constinit TBorlexFunctionHook<TProjectCopyContentHook> Hook(u"ProjectCopyContent");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TProjectCopyContentDetail

TProjectCopyContentHook SetProjectCopyContentHook(TProjectCopyContentHook hook)
{
    return TProjectCopyContentDetail::Hook.Install(std::move(hook));
}

void ProjectCopyContent(const TProjectCopyContentRequest& request)
{
    if (const TProjectCopyContentHook& hook = TProjectCopyContentDetail::Hook.Current())
        hook(request);
}
