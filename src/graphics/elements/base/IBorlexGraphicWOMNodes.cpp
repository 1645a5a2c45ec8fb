#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"

#include <utility>

namespace IBorlexGraphicWOMNodesDetail {

const IBorlexGraphicWOMNodes*& Installed()
{
    static const IBorlexGraphicWOMNodes* hook = nullptr;
    return hook;
}

} // namespace IBorlexGraphicWOMNodesDetail

bool IBorlexGraphicWOMNodes::DescribeNode(const TW_Borlex&, TGraphicWOMNodeInfo&) const
{
    return false;
}

const IBorlexGraphicWOMNodes& IBorlexGraphicWOMNodes::Current()
{
    static const IBorlexGraphicWOMNodes quiet;
    const IBorlexGraphicWOMNodes* hook = IBorlexGraphicWOMNodesDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexGraphicWOMNodes* IBorlexGraphicWOMNodes::Install(const IBorlexGraphicWOMNodes* hook)
{
    return std::exchange(IBorlexGraphicWOMNodesDetail::Installed(), hook);
}
