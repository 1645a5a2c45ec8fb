#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexGraphicWOMNodesDetail {

constinit TBorlexHook<const IBorlexGraphicWOMNodes> Hook(u"IBorlexGraphicWOMNodes");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexGraphicWOMNodesDetail

bool IBorlexGraphicWOMNodes::DescribeNode(const TW_Borlex&, TGraphicWOMNodeInfo&) const
{
    return false;
}

const IBorlexGraphicWOMNodes& IBorlexGraphicWOMNodes::Current()
{
    return IBorlexGraphicWOMNodesDetail::Hook.Current();
}

const IBorlexGraphicWOMNodes* IBorlexGraphicWOMNodes::Install(const IBorlexGraphicWOMNodes* hook)
{
    return IBorlexGraphicWOMNodesDetail::Hook.Install(hook);
}
