#include "database/model/TW_DatabaseOpenHooks.h"

#include <utility>

namespace TWDatabaseOpenHooksDetail {

TObjectTypeVersionDialogHook& VersionDialogHook()
{
    static TObjectTypeVersionDialogHook hook;
    return hook;
}

} // namespace TWDatabaseOpenHooksDetail

TObjectTypeVersionDialogHook SetObjectTypeVersionDialogHook(TObjectTypeVersionDialogHook hook)
{
    return std::exchange(TWDatabaseOpenHooksDetail::VersionDialogHook(), std::move(hook));
}

void ShowObjectTypeVersionDialog(const TWClass_ObjectTypeVersionOptionSets& sets)
{
    if (const TObjectTypeVersionDialogHook& hook = TWDatabaseOpenHooksDetail::VersionDialogHook())
        hook(sets);
}
