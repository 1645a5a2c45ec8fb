#include "graphics/elements/base/IBorlexGraphicIcons.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexGraphicIconsDetail {

constinit TBorlexHook<const IBorlexGraphicIcons> Hook(u"IBorlexGraphicIcons");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexGraphicIconsDetail

QImage IBorlexGraphicIcons::Icon(int32_t) const
{
    return QImage();
}

const IBorlexGraphicIcons& IBorlexGraphicIcons::Current()
{
    return IBorlexGraphicIconsDetail::Hook.Current();
}

const IBorlexGraphicIcons* IBorlexGraphicIcons::Install(const IBorlexGraphicIcons* hook)
{
    return IBorlexGraphicIconsDetail::Hook.Install(hook);
}
