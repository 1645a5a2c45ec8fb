#include "shell/objectmanager/TWOM_QVNodes.h"

#include "graphicswindow/hooks/IBorlexBoundNode.h"
#include "graphicswindow/hooks/IBorlexPortalNode.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <memory>

namespace TWOMQVNodesDetail {

constexpr TWQResultObjectTypes AllObjectTypes =
    TWQResultObjectTypes((1u << uint8_t(tmofot_location)) | (1u << uint8_t(tmofot_mespoint)));

// The adapter of the node asked for last; the window asks again for every node change.
std::unique_ptr<TWOM_QVNode>& Last()
{
    static std::unique_ptr<TWOM_QVNode> last;
    return last;
}

} // namespace TWOMQVNodesDetail

void TWOM_QVNode::AddQVObjects(TWClass_WQResult& objects) const
{
    FNode->AddObjectsToQueryResult(objects, TWOMQVNodesDetail::AllObjectTypes, QString());
}

int32_t TWOM_QVNode::QVObjectCount() const
{
    if (!dynamic_cast<TWOMDB_ObjectQuery*>(FNode) && !dynamic_cast<TWOMDB_MesQuery*>(FNode))
        return 0;
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    AddQVObjects(*result);
    return result->Objects() ? int32_t(result->Objects()->Count()) : 0;
}

bool TWOM_QVNode::IsDataNode(const TWOM_Elementar& node)
{
    return dynamic_cast<const TWOMDB_Object*>(&node) || dynamic_cast<const TWOMDB_MesPoint*>(&node) ||
           dynamic_cast<const TWOMDB_ObjectQuery*>(&node) || dynamic_cast<const TWOMDB_MesQuery*>(&node) ||
           dynamic_cast<const TWOMDB_Project*>(&node) || dynamic_cast<const TWOMDB_Database*>(&node);
}

void TWOM_QVNode::Install()
{
    IBorlexQVNode::InstallResolver([](const TWOM_Elementar* node) -> const IBorlexQVNode* {
        std::unique_ptr<TWOM_QVNode>& last = TWOMQVNodesDetail::Last();
        if (!node || !IsDataNode(*node))
            return nullptr;
        if (!last || last->Node() != node)
            last = std::make_unique<TWOM_QVNode>(*const_cast<TWOM_Elementar*>(node));
        return last.get();
    });
    // The frames of the window's documents take a data node as it is.
    IBorlexBoundNode::InstallResolver([](TWOM_Elementar* node) -> TW_Borlex* {
        return node && IsDataNode(*node) ? node : nullptr;
    });
    // The portal display beside the map asks for the tree's selection and a node's database.
    IBorlexPortalNode::TSteps portal;
    portal.SelectedNode = [](TWOM_Elementar* databases) {
        return dynamic_cast<TWOM_Elementar*>(
            databases->TreeViewUI_SelectedObjectClass(TWOM_Elementar::StaticClass()));
    };
    portal.DatabasesRoot = [](TWOM_Elementar* node) -> TW_Borlex* {
        TWOM_Elementar* top = node;
        while (TWOM_Elementar* parent = top->ParentKnoten())
            top = parent;
        return dynamic_cast<TWOMDB_Databases*>(top);
    };
    portal.Database = [](TWOM_Elementar* node) { return node->GetDatabase(); };
    IBorlexPortalNode::Install(std::move(portal));
}

void TWOM_QVNode::Remove()
{
    IBorlexQVNode::InstallResolver({});
    IBorlexBoundNode::InstallResolver({});
    IBorlexPortalNode::Install({});
    TWOMQVNodesDetail::Last().reset();
}
