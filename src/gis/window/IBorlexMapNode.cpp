/*
 * Forwards each question about a tree node to a function that the shell installs, so the map code
 * needs no node types. Every call fetches the current set of steps from one shared hook, tests its
 * pointer and the step it needs, then calls that step or falls back to an empty result. Until
 * Install has supplied a step, its method therefore does nothing or finds nothing.
 */
#include "gis/window/IBorlexMapNode.h"

#include "foundation/hooks/TBorlexHook.h"
#include "queries/commands/TWQ_CommandNode.h"

namespace IBorlexMapNodeDetail {

// Constant initialization makes the hook ready before any dynamic initializer runs, including the
// registration below.
constinit TBorlexFunctionHook<TMapNodeSteps> StepsHook(u"IBorlexMapNode");
const TBorlexHookRegistration StepsHookRegistered(StepsHook);

} // namespace IBorlexMapNodeDetail

TMapNodeInfo IBorlexMapNode::Read(TWOM_Elementar* node)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    // The step is tested separately because calling an empty std::function throws; a set without
    // Read yields a null Database and false flags.
    return node && steps.Read ? steps.Read(node) : TMapNodeInfo{};
}

std::vector<TWOM_Elementar*> IBorlexMapNode::MapDocumentNodes(TWOM_Elementar* node)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    return node && steps.MapDocumentNodes ? steps.MapDocumentNodes(node) : std::vector<TWOM_Elementar*>{};
}

void IBorlexMapNode::SelectNode(TWOM_Elementar* node)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    if (node && steps.SelectNode)
        steps.SelectNode(node);
}

TWOM_Elementar* IBorlexMapNode::ObjectNode(TWOM_Elementar* node, const QString& projectID, int32_t objectID)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    return node && steps.ObjectNode ? steps.ObjectNode(node, projectID, objectID) : nullptr;
}

TWOM_Elementar* IBorlexMapNode::SelectedNode(TWOM_Elementar* databases)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    return databases && steps.SelectedNode ? steps.SelectedNode(databases) : nullptr;
}

// The caller owns the returned node.
std::unique_ptr<TWQ_CommandNode> IBorlexMapNode::CommandNode(TWOM_Elementar* node)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    return node && steps.CommandNode ? steps.CommandNode(node) : nullptr;
}

bool IBorlexMapNode::SelectionToTree(TWOM_Elementar* databases, const QString& databaseName,
                                     const QStringList& objectIDs, const QStringList& measuringPointIDs,
                                     const QStringList& documentIDs)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    // False can mean no root, no step, or a step that itself returned false.
    return databases && steps.SelectionToTree &&
           steps.SelectionToTree(databases, databaseName, objectIDs, measuringPointIDs, documentIDs);
}

TWOM_Elementar* IBorlexMapNode::DatabaseNode(TWOM_Elementar* databases, const QString& databaseName)
{
    const TMapNodeSteps& steps = IBorlexMapNodeDetail::StepsHook.Current();
    return databases && steps.DatabaseNode ? steps.DatabaseNode(databases, databaseName) : nullptr;
}

// The set is handed over whole, so a member left empty in it turns off its method.
TMapNodeSteps IBorlexMapNode::Install(TMapNodeSteps steps)
{
    return IBorlexMapNodeDetail::StepsHook.Install(std::move(steps));
}
