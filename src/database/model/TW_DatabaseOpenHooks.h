#pragma once

#include <functional>

class TWClass_ObjectTypeVersionOptionSets;

// The dialog that lists the outdated object types of a database after it was opened (or refused).
// The shell installs the dialog; headless runs keep the quiet default, which shows nothing. Setting
// an empty hook restores the default; the setter returns the hook it replaces. Main thread only.
using TObjectTypeVersionDialogHook = std::function<void(const TWClass_ObjectTypeVersionOptionSets& sets)>;

TObjectTypeVersionDialogHook SetObjectTypeVersionDialogHook(TObjectTypeVersionDialogHook hook);
void ShowObjectTypeVersionDialog(const TWClass_ObjectTypeVersionOptionSets& sets);
