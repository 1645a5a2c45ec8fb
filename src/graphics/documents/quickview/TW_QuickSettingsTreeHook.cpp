/*
 * Keeps the one replaceable function that opens the quick-settings tree, so callers need not know
 * the dialog.
 */
#include "graphics/documents/quickview/TW_QuickSettingsTreeHook.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWQuickSettingsTreeHookDetail {

// Constant initialization makes the hook ready before any dynamic initializer runs, including the
// registration below.
constinit TBorlexFunctionHook<TQuickSettingsTreeHook> Hook(u"ExecuteQuickSettingsTree");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWQuickSettingsTreeHookDetail

TQuickSettingsTreeHook SetQuickSettingsTreeHook(TQuickSettingsTreeHook hook)
{
    return TWQuickSettingsTreeHookDetail::Hook.Install(std::move(hook));
}

bool ExecuteQuickSettingsTree(TWClass_Graphic& graphic)
{
    const TQuickSettingsTreeHook& hook = TWQuickSettingsTreeHookDetail::Hook.Current();
    // Calling an empty std::function would throw, so no hook means false.
    return hook ? hook(graphic) : false;
}
