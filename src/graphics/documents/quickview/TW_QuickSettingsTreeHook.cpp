#include "graphics/documents/quickview/TW_QuickSettingsTreeHook.h"

#include <utility>

namespace TWQuickSettingsTreeHookDetail {

TQuickSettingsTreeHook& Hook()
{
    static TQuickSettingsTreeHook hook;
    return hook;
}

} // namespace TWQuickSettingsTreeHookDetail

TQuickSettingsTreeHook SetQuickSettingsTreeHook(TQuickSettingsTreeHook hook)
{
    TQuickSettingsTreeHook old = std::move(TWQuickSettingsTreeHookDetail::Hook());
    TWQuickSettingsTreeHookDetail::Hook() = std::move(hook);
    return old;
}

bool ExecuteQuickSettingsTree(TWClass_Graphic& graphic)
{
    const TQuickSettingsTreeHook& hook = TWQuickSettingsTreeHookDetail::Hook();
    return hook ? hook(graphic) : false;
}
