#include "graphicswindow/hooks/IBorlexPortalNode.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexPortalNodeDetail {

constinit TBorlexFunctionHook<IBorlexPortalNode::TSteps> Hook(u"IBorlexPortalNode");
const TBorlexHookRegistration Registered(Hook);

} // namespace IBorlexPortalNodeDetail

TWOM_Elementar* IBorlexPortalNode::SelectedNode(TWOM_Elementar* databasesRoot)
{
    const TSteps& steps = IBorlexPortalNodeDetail::Hook.Current();
    return databasesRoot && steps.SelectedNode ? steps.SelectedNode(databasesRoot) : nullptr;
}

TW_Borlex* IBorlexPortalNode::DatabasesRoot(TWOM_Elementar* node)
{
    const TSteps& steps = IBorlexPortalNodeDetail::Hook.Current();
    return node && steps.DatabasesRoot ? steps.DatabasesRoot(node) : nullptr;
}

TWClass_Database* IBorlexPortalNode::Database(TWOM_Elementar* node)
{
    const TSteps& steps = IBorlexPortalNodeDetail::Hook.Current();
    return node && steps.Database ? steps.Database(node) : nullptr;
}

IBorlexPortalNode::TSteps IBorlexPortalNode::Install(TSteps steps)
{
    return IBorlexPortalNodeDetail::Hook.Install(std::move(steps));
}
