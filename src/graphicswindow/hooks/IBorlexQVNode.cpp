#include "graphicswindow/hooks/IBorlexQVNode.h"

#include "foundation/hooks/TBorlexHook.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "querymodel/TW_WQResult.h"

namespace IBorlexQVNodeDetail {

constinit TBorlexFunctionHook<IBorlexQVNode::TResolver> ResolverHook(u"IBorlexQVNode");
const TBorlexHookRegistration ResolverHookRegistered(ResolverHook);

} // namespace IBorlexQVNodeDetail

void IBorlexQVNode::AddQVObjects(TWClass_WQResult& /*objects*/) const {}

int32_t IBorlexQVNode::AddObjectsTo(TW_Borlex& sectionOrSitePlan) const
{
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    AddQVObjects(*result);
    return IBorlexSections::Current().AddQueryObjects(sectionOrSitePlan, *result);
}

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
