#include "graphicswindow/hooks/IBorlexBoundNode.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexBoundNodeDetail {

constinit TBorlexFunctionHook<IBorlexBoundNode::TResolver> ResolverHook(u"IBorlexBoundNode");
const TBorlexHookRegistration ResolverHookRegistered(ResolverHook);

} // namespace IBorlexBoundNodeDetail

TW_Borlex* IBorlexBoundNode::ObjectOfNode(TWOM_Elementar* node)
{
    const TResolver& resolver = IBorlexBoundNodeDetail::ResolverHook.Current();
    return node && resolver ? resolver(node) : nullptr;
}

IBorlexBoundNode::TResolver IBorlexBoundNode::InstallResolver(TResolver resolver)
{
    return IBorlexBoundNodeDetail::ResolverHook.Install(std::move(resolver));
}
