#include "graphicswindow/hooks/IBorlexQVNode.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexQVNodeDetail {

constinit TBorlexFunctionHook<IBorlexQVNode::TResolver> ResolverHook(u"IBorlexQVNode");
const TBorlexHookRegistration ResolverHookRegistered(ResolverHook);

} // namespace IBorlexQVNodeDetail

void IBorlexQVNode::AddQVObjects(TWClass_WQResult& /*objects*/) const {}

const IBorlexQVNode& IBorlexQVNode::Quiet()
{
    static const IBorlexQVNode quiet;
    return quiet;
}

const IBorlexQVNode* IBorlexQVNode::OfNode(const TWOM_Elementar* node)
{
    const TResolver& resolver = IBorlexQVNodeDetail::ResolverHook.Current();
    return node && resolver ? resolver(node) : nullptr;
}

IBorlexQVNode::TResolver IBorlexQVNode::InstallResolver(TResolver resolver)
{
    return IBorlexQVNodeDetail::ResolverHook.Install(std::move(resolver));
}
