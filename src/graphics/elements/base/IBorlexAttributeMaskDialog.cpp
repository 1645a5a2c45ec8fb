/*
 * Gives graphic elements one shared access point to the record-mask dialog, with Install
 * exchanging the hook that Current returns.
 */
#include "graphics/elements/base/IBorlexAttributeMaskDialog.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexAttributeMaskDialogDetail {

// Constant initialisation makes the hook ready before dynamic initialisers run, including the
// registration below.
constinit TBorlexHook<const IBorlexAttributeMaskDialog> Hook(u"IBorlexAttributeMaskDialog");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexAttributeMaskDialogDetail

bool IBorlexAttributeMaskDialog::EditRecord(const QString&, const QString&, TWClass_TableStructure&,
                                            TWClass_Record&) const
{
    // Callers read this as not confirmed, the same answer as a cancelled dialog.
    return false;
}

const IBorlexAttributeMaskDialog& IBorlexAttributeMaskDialog::Current()
{
    return IBorlexAttributeMaskDialogDetail::Hook.Current();
}

const IBorlexAttributeMaskDialog* IBorlexAttributeMaskDialog::Install(const IBorlexAttributeMaskDialog* hook)
{
    return IBorlexAttributeMaskDialogDetail::Hook.Install(hook);
}
