#pragma once

#include <functional>

class TWClass_Graphic;

// How the layout's quick-settings list opens the quick-settings tree of the layout: the graphics
// window installs the dialog. It answers whether the dialog ended with OK (the layout has then
// made its selectors again). The quiet default shows nothing and answers false. Main thread only.
using TQuickSettingsTreeHook = std::function<bool(TWClass_Graphic& graphic)>;
// Returns the hook it replaces; an empty hook restores the default.
TQuickSettingsTreeHook SetQuickSettingsTreeHook(TQuickSettingsTreeHook hook);
bool ExecuteQuickSettingsTree(TWClass_Graphic& graphic);
