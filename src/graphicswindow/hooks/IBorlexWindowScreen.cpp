#include "graphicswindow/hooks/IBorlexWindowScreen.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexWindowScreenDetail {

constinit TBorlexHook<IBorlexWindowScreen> Hook(u"IBorlexWindowScreen");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexWindowScreenDetail

IBorlexWindowScreen& IBorlexWindowScreen::Current()
{
    return IBorlexWindowScreenDetail::Hook.Current();
}

IBorlexWindowScreen* IBorlexWindowScreen::Install(IBorlexWindowScreen* screen)
{
    return IBorlexWindowScreenDetail::Hook.Install(screen);
}
