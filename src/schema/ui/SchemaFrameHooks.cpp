/*
 * Keeps one replaceable callback for each of three dialogs and sends every request through it. The
 * setters install a callback and hand back the previous one, so a caller can put it back later.
 * The Execute functions call whatever is current and pass on its answer. Two of the dialogs can
 * also be asked for beforehand through a Has function.
 */
#include "schema/ui/SchemaFrameHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace SchemaFrameHooksDetail {

// Being constinit, the hook has its initial state before any run-time initialisation, so a static
// initialiser in another file can already use it.
constinit TBorlexFunctionHook<TLocalizeStringsDialogHook>
    LocalizeStringsHook(u"ExecuteLocalizeStringsDialog");
const TBorlexHookRegistration LocalizeStringsHookRegistered(LocalizeStringsHook);
constinit TBorlexFunctionHook<TOptionBitsDialogHook> OptionBitsHook(u"ExecuteOptionBitsDialog");
const TBorlexHookRegistration OptionBitsHookRegistered(OptionBitsHook);
constinit TBorlexFunctionHook<TUnitSelectionDialogHook> UnitSelectionHook(u"ExecuteUnitSelectionDialog");
const TBorlexHookRegistration UnitSelectionHookRegistered(UnitSelectionHook);

} // namespace SchemaFrameHooksDetail

using namespace SchemaFrameHooksDetail;

TLocalizeStringsDialogHook SetLocalizeStringsDialogHook(TLocalizeStringsDialogHook hook)
{
    return LocalizeStringsHook.Install(std::move(hook));
}

bool ExecuteLocalizeStringsDialog(TWClass_LocalizeStrings* strings, const QString& caption, const QPoint& at)
{
    const TLocalizeStringsDialogHook& hook = LocalizeStringsHook.Current();
    // An empty std::function would throw when called; testing it first turns that case into false,
    // with the arguments untouched.
    return hook && hook(strings, caption, at);
}

bool HasLocalizeStringsDialog()
{
    return LocalizeStringsHook.IsInstalled();
}

TOptionBitsDialogHook SetOptionBitsDialogHook(TOptionBitsDialogHook hook)
{
    return OptionBitsHook.Install(std::move(hook));
}

bool ExecuteOptionBitsDialog(uint32_t& value, const QString& caption, const QStringList& names)
{
    const TOptionBitsDialogHook& hook = OptionBitsHook.Current();
    return hook && hook(value, caption, names);
}

TUnitSelectionDialogHook SetUnitSelectionDialogHook(TUnitSelectionDialogHook hook)
{
    return UnitSelectionHook.Install(std::move(hook));
}

bool ExecuteUnitSelectionDialog(QString& symbol)
{
    const TUnitSelectionDialogHook& hook = UnitSelectionHook.Current();
    return hook && hook(symbol);
}

bool HasUnitSelectionDialog()
{
    return UnitSelectionHook.IsInstalled();
}
