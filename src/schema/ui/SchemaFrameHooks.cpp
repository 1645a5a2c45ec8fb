#include "schema/ui/SchemaFrameHooks.h"

namespace SchemaFrameHooksDetail {

struct THooks
{
    TLocalizeStringsDialogHook LocalizeStrings;
    TOptionBitsDialogHook OptionBits;
    TUnitSelectionDialogHook UnitSelection;
};

THooks& InstalledHooks()
{
    static THooks hooks;
    return hooks;
}

template <class THook> THook Replace(THook& slot, THook hook)
{
    THook old = std::move(slot);
    slot = std::move(hook);
    return old;
}

} // namespace SchemaFrameHooksDetail

using namespace SchemaFrameHooksDetail;

TLocalizeStringsDialogHook SetLocalizeStringsDialogHook(TLocalizeStringsDialogHook hook)
{
    return Replace(InstalledHooks().LocalizeStrings, std::move(hook));
}

bool ExecuteLocalizeStringsDialog(TWClass_LocalizeStrings* strings, const QString& caption, const QPoint& at)
{
    const TLocalizeStringsDialogHook& hook = InstalledHooks().LocalizeStrings;
    return hook && hook(strings, caption, at);
}

TOptionBitsDialogHook SetOptionBitsDialogHook(TOptionBitsDialogHook hook)
{
    return Replace(InstalledHooks().OptionBits, std::move(hook));
}

bool ExecuteOptionBitsDialog(uint32_t& value, const QString& caption, const QStringList& names)
{
    const TOptionBitsDialogHook& hook = InstalledHooks().OptionBits;
    return hook && hook(value, caption, names);
}

TUnitSelectionDialogHook SetUnitSelectionDialogHook(TUnitSelectionDialogHook hook)
{
    return Replace(InstalledHooks().UnitSelection, std::move(hook));
}

bool ExecuteUnitSelectionDialog(QString& symbol)
{
    const TUnitSelectionDialogHook& hook = InstalledHooks().UnitSelection;
    return hook && hook(symbol);
}
