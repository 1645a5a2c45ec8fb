#include "database/model/TW_DatabaseOpenHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWDatabaseOpenHooksDetail {

constinit TBorlexFunctionHook<TObjectTypeVersionDialogHook> VersionDialogHook(u"ShowObjectTypeVersionDialog");
const TBorlexHookRegistration VersionDialogHookRegistered(VersionDialogHook);

} // namespace TWDatabaseOpenHooksDetail

TObjectTypeVersionDialogHook SetObjectTypeVersionDialogHook(TObjectTypeVersionDialogHook hook)
{
    return TWDatabaseOpenHooksDetail::VersionDialogHook.Install(std::move(hook));
}

void ShowObjectTypeVersionDialog(const TWClass_ObjectTypeVersionOptionSets& sets)
{
    if (const TObjectTypeVersionDialogHook& hook = TWDatabaseOpenHooksDetail::VersionDialogHook.Current())
        hook(sets);
}
