#include "graphicswindow/hooks/IBorlexQVNode.h"

#include <utility>

namespace IBorlexQVNodeDetail {

IBorlexQVNode::TResolver& Resolver()
{
    static IBorlexQVNode::TResolver resolver;
    return resolver;
}

} // namespace IBorlexQVNodeDetail

void IBorlexQVNode::AddQVObjects(TWClass_WQResult& /*objects*/) const {}

const IBorlexQVNode& IBorlexQVNode::Quiet()
{
    static const IBorlexQVNode quiet;
    return quiet;
}

const IBorlexQVNode* IBorlexQVNode::OfNode(const TWOM_Elementar* node)
{
    const TResolver& resolver = IBorlexQVNodeDetail::Resolver();
    return node && resolver ? resolver(node) : nullptr;
}

IBorlexQVNode::TResolver IBorlexQVNode::InstallResolver(TResolver resolver)
{
    return std::exchange(IBorlexQVNodeDetail::Resolver(), std::move(resolver));
}
