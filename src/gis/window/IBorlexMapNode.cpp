#include "gis/window/IBorlexMapNode.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexMapNodeDetail {

constinit TBorlexFunctionHook<IBorlexMapNode::TReader> ReaderHook(u"IBorlexMapNode");
const TBorlexHookRegistration ReaderHookRegistered(ReaderHook);

} // namespace IBorlexMapNodeDetail

TMapNodeInfo IBorlexMapNode::Read(TWOM_Elementar* node)
{
    const TReader& reader = IBorlexMapNodeDetail::ReaderHook.Current();
    return node && reader ? reader(node) : TMapNodeInfo{};
}

IBorlexMapNode::TReader IBorlexMapNode::InstallReader(TReader reader)
{
    return IBorlexMapNodeDetail::ReaderHook.Install(std::move(reader));
}
