#include "database/ui/TProjectCopyContent.h"

namespace TProjectCopyContentDetail {

TProjectCopyContentHook& Hook()
{
    static TProjectCopyContentHook hook;
    return hook;
}

} // namespace TProjectCopyContentDetail

TProjectCopyContentHook SetProjectCopyContentHook(TProjectCopyContentHook hook)
{
    TProjectCopyContentHook old = std::move(TProjectCopyContentDetail::Hook());
    TProjectCopyContentDetail::Hook() = std::move(hook);
    return old;
}

void ProjectCopyContent(const TProjectCopyContentRequest& request)
{
    if (const TProjectCopyContentHook& hook = TProjectCopyContentDetail::Hook())
        hook(request);
}
