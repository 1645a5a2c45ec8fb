/*
 * Holds one replaceable callback that opens the translations dialog, so that callers need not know
 * who supplies it.
 */
#include "database/ui/TW_LocalizeStringsDialogHook.h"

#include <utility>

namespace TWLocalizeStringsDialogHookDetail {

TLocalizeStringsDialogHook& Hook()
{
    // Created on first use, so a hook can be installed even while other static objects are still
    // being initialised.
    static TLocalizeStringsDialogHook hook;
    return hook;
}

} // namespace TWLocalizeStringsDialogHookDetail

TLocalizeStringsDialogHook SetLocalizeStringsDialogHook(TLocalizeStringsDialogHook hook)
{
    return std::exchange(TWLocalizeStringsDialogHookDetail::Hook(), std::move(hook));
}

bool ExecuteLocalizeStringsDialog(const QString& caption, TWClass_LocalizeStrings& strings, const QPoint& at)
{
    const TLocalizeStringsDialogHook& hook = TWLocalizeStringsDialogHookDetail::Hook();
    return hook && hook(caption, strings, at);
}
