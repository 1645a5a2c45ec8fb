#include "graphicswindow/hooks/IBorlexBoundNode.h"

#include <utility>

namespace IBorlexBoundNodeDetail {

IBorlexBoundNode::TResolver& Resolver()
{
    static IBorlexBoundNode::TResolver resolver;
    return resolver;
}

} // namespace IBorlexBoundNodeDetail

TW_Borlex* IBorlexBoundNode::ObjectOfNode(TWOM_Elementar* node)
{
    const TResolver& resolver = IBorlexBoundNodeDetail::Resolver();
    return node && resolver ? resolver(node) : nullptr;
}

IBorlexBoundNode::TResolver IBorlexBoundNode::InstallResolver(TResolver resolver)
{
    return std::exchange(IBorlexBoundNodeDetail::Resolver(), std::move(resolver));
}
