#include "graphics/elements/base/IBorlexUserPaletteSelection.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexUserPaletteSelectionDetail {

constinit TBorlexHook<IBorlexUserPaletteSelection> Hook(u"IBorlexUserPaletteSelection");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexUserPaletteSelectionDetail

bool IBorlexUserPaletteSelection::ApplyToElement(TWClass_GraphicElementar&, int32_t)
{
    return false;
}

IBorlexUserPaletteSelection& IBorlexUserPaletteSelection::Current()
{
    return IBorlexUserPaletteSelectionDetail::Hook.Current();
}

IBorlexUserPaletteSelection* IBorlexUserPaletteSelection::Install(IBorlexUserPaletteSelection* hook)
{
    return IBorlexUserPaletteSelectionDetail::Hook.Install(hook);
}
