/*
 * Routes the save dialog of the GIS exports through one program-wide hook, whose default cancels.
 */
#include "gis/formats/TW_GisFormatHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWGisFormatHooksDetail {

constinit TBorlexHook<const IGISSaveFileDialog> Hook(u"IGISSaveFileDialog");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWGisFormatHooksDetail

bool IGISSaveFileDialog::Execute(const QString& /*filter*/, const QString& /*registryKey*/, QString& fileName) const
{
    // Emptied so that a caller who ignores the result cannot go on with the name it passed in.
    fileName.clear();
    return false;
}

const IGISSaveFileDialog& IGISSaveFileDialog::Current()
{
    return TWGisFormatHooksDetail::Hook.Current();
}

const IGISSaveFileDialog* IGISSaveFileDialog::Install(const IGISSaveFileDialog* dialog)
{
    return TWGisFormatHooksDetail::Hook.Install(dialog);
}
