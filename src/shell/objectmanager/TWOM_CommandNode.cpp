#include "shell/objectmanager/TWOM_CommandNode.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_MesSelection.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"

namespace TWOMCommandNodeDetail {

template <class T> T* As(TWOM_Elementar* node)
{
    return dynamic_cast<T*>(node);
}

} // namespace TWOMCommandNodeDetail

using namespace TWOMCommandNodeDetail;

TWQ_CommandNode::TKind TWOM_CommandNode::Kind() const
{
    if (As<TWOMDB_ObjectQuery>(FNode))
        return TKind::ObjectQuery;
    if (As<TWOMDB_MesQuery>(FNode))
        return TKind::MesQuery;
    if (As<TWOMDB_Object>(FNode))
        return TKind::Object;
    if (As<TWOMDB_MesPoint>(FNode))
        return TKind::MesPoint;
    if (As<TWOMDB_MesSelection>(FNode))
        return TKind::MesSelection;
    if (As<TWOMDB_Objects>(FNode))
        return TKind::Objects;
    if (As<TWOMDB_MesPoints>(FNode))
        return TKind::MesPoints;
    return TKind::Other;
}

bool TWOM_CommandNode::IsSameNode(const TWQ_CommandNode& other) const
{
    const auto* node = dynamic_cast<const TWOM_CommandNode*>(&other);
    return node && node->FNode == FNode;
}

QString TWOM_CommandNode::Caption() const
{
    return FNode->GetUserClassName();
}

QString TWOM_CommandNode::ProjectID() const
{
    const TWOMDB_Project* project = FNode->GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

QString TWOM_CommandNode::DatabaseName() const
{
    return FNode->GetDatabaseName();
}

TWClass_Database* TWOM_CommandNode::Database() const
{
    return FNode->GetDatabase();
}

TPJO_PrjDefs* TWOM_CommandNode::Definitions(QString& pool) const
{
    return FNode->GetObjectPrjDefs(pool);
}

TPJO_PrjDefObj* TWOM_CommandNode::Definition() const
{
    return FNode->GetObjectPrjDef();
}

TWClass_WQQuery* TWOM_CommandNode::Query()
{
    return FNode->ObjectQueryNeeded();
}

TWClass_WQQuery* TWOM_CommandNode::ExecutedQuery()
{
    return FNode->ExecutedObjectQueryNeeded();
}

TWQ_CommandNode* TWOM_CommandNode::Given(TWOM_Elementar* node,
                                         std::unique_ptr<TWOM_CommandNode>& holder) const
{
    holder = node ? std::make_unique<TWOM_CommandNode>(*node) : nullptr;
    return holder.get();
}

TWQ_CommandNode* TWOM_CommandNode::QueryNode() const
{
    TWOM_Elementar* node = nullptr;
    if (auto* selection = As<TWOMDB_MesSelection>(FNode))
        node = selection->QueryNode();
    else if (auto* object = As<TWOMDB_Object>(FNode))
        node = object->QueryNode();
    else if (auto* point = As<TWOMDB_MesPoint>(FNode))
        node = point->QueryNode();
    return Given(node, FQueryNode);
}

TWQ_CommandNode* TWOM_CommandNode::Folder() const
{
    TWOM_Elementar* node = nullptr;
    if (auto* query = As<TWOMDB_ObjectQuery>(FNode))
        node = query->GetLocationsNode();
    else if (auto* query = As<TWOMDB_MesQuery>(FNode))
        node = query->GetMesPointsNode();
    return Given(node, FFolder);
}

TWQ_CommandNode* TWOM_CommandNode::ProjectFolder(const QString& projectID,
                                                 TWQ_QueryResultType resultType) const
{
    TWOMDB_Database* databaseNode = FNode->GetDataBaseKnoten();
    TWOMDB_Project* project = databaseNode ? databaseNode->SearchProjektKnoten(projectID) : nullptr;
    TWOM_Elementar* node = nullptr;
    if (project)
        node = resultType == wqqrt_mes ? static_cast<TWOM_Elementar*>(project->GetMesPointsNode())
                                       : static_cast<TWOM_Elementar*>(project->GetLocationsNode());
    return Given(node, FProjectFolder);
}

TPJO_PrjDefs* TWOM_CommandNode::ProjectDefinitions(const QString& projectID) const
{
    TWOMDB_Database* databaseNode = FNode->GetDataBaseKnoten();
    if (!databaseNode)
        return nullptr;
    TWOMDB_Project* project = nullptr;
    try {
        project = databaseNode->ProjektNeeded(projectID);
    } catch (const std::exception&) {
        // A project without node is left out.
        return nullptr;
    }
    TWClass_DatabaseProject* open = project ? project->GetProjekt() : nullptr;
    return open ? &open->ProjectQueries() : nullptr;
}

const TWClass_WQResultObject* TWOM_CommandNode::ResultObject() const
{
    return FNode->GetQueryResultObject();
}

TWClass_PreSelection* TWOM_CommandNode::Selection() const
{
    auto* selection = As<TWOMDB_MesSelection>(FNode);
    return selection ? selection->PSelection : nullptr;
}

bool TWOM_CommandNode::AddObjectsToResult(TWClass_WQResult& result, TWQResultObjectTypes types,
                                          const QString& onlyFromProject)
{
    return FNode->AddObjectsToQueryResult(result, types, onlyFromProject);
}

void TWOM_CommandNode::Detach()
{
    BorlexMethods().WOMClassRemove(FNode);
}

void TWOM_CommandNode::ForgetDefinition()
{
    if (auto* query = dynamic_cast<TWOMDB_QueryNodeBase*>(FNode))
        query->ThePrjDefObj = nullptr;
}

void TWOM_CommandNode::RemoveFromTree()
{
    TWOM_Elementar* parent = FNode->ParentKnoten();
    if (!parent)
        return;
    parent->TreeViewUI_SelectNode();
    TWOM_Elementar* node = FNode;
    FNode = parent;
    parent->TreeViewUI_RemoveChildNode(node);
}

void TWOM_CommandNode::Select()
{
    FNode->TreeViewUI_SelectNode();
}

void TWOM_CommandNode::Refresh()
{
    if (!FReleased) {
        FNode->Refresh(false, false);
        return;
    }
    FReleased = false;
    FNode->TreeViewUI_RefreshNodeName();
    FNode->TreeViewUI_SetHasChildren(true);
    if (FWasExpanded)
        FNode->Expand();
}

bool TWOM_CommandNode::HasChildren() const
{
    return FNode->Count() > 0;
}

void TWOM_CommandNode::ReleaseChildren()
{
    if (!FReleased)
        FWasExpanded = FNode->TreeViewUI_NodeIsExpanded();
    FReleased = true;
    FNode->TreeViewUI_RemoveChildNodes();
}

void TWOM_CommandNode::ShowNewQueryNode(TPJO_PrjDefObj& definition)
{
    FNode->AddNewQueryNode(&definition, definition.IsDBMesQueryOrGroup() ? wqqrt_mes : wqqrt_loc);
}

void TWOM_CommandNode::AppendQueryNode(TPJO_PrjDefObj& definition, bool select)
{
    TWOM_Elementar* node = definition.IsDBMesQueryOrGroup()
                               ? static_cast<TWOM_Elementar*>(FNode->AddMesQueryKnoten(&definition, -1))
                               : static_cast<TWOM_Elementar*>(FNode->AddLocQueryKnoten(&definition, -1));
    if (node && select)
        node->TreeViewUI_SelectNode();
}

void TWOM_CommandNode::ShowSelectionNodes(const TWClass_PreSelection* selected)
{
    auto* queryNode = As<TWOMDB_MesQuery>(FNode);
    TWClass_WQQuery* query = queryNode ? queryNode->GetObjectQuery() : nullptr;
    TWClass_PreSelections* selections = query ? query->QuerySelections() : nullptr;
    if (!selections)
        return;
    TWOM_Elementar* shown = nullptr;
    if (queryNode->Count() == 0) {
        // A node never expanded builds every child now, the selections' too.
        queryNode->Expand();
    } else {
        for (qsizetype i = 0; i < selections->Count(); ++i) {
            TWClass_PreSelection* selection = selections->Item(i);
            TWOMDB_MesSelection* node = nullptr;
            for (TWOMDB_MesSelection* child : queryNode->ChildNodes<TWOMDB_MesSelection>()) {
                if (child->PSelection == selection)
                    node = child;
            }
            if (node)
                node->TreeViewUI_RefreshNodeName();
            else
                queryNode->AddValQueryNode(*selection);
        }
    }
    for (TWOMDB_MesSelection* child : queryNode->ChildNodes<TWOMDB_MesSelection>()) {
        if (child->PSelection == selected)
            shown = child;
    }
    if (shown)
        shown->TreeViewUI_SelectNode();
}

std::vector<TWQ_CommandNode::TShownObject> TWOM_CommandNode::ShownObjects() const
{
    std::vector<TShownObject> objects;
    for (const TWOMDB_Object* node : FNode->ChildNodes<TWOMDB_Object>())
        objects.push_back({node->PRJ_ID(), node->LOC_ID(), node->GetUserClassName()});
    return objects;
}

void TWOM_CommandNode::DeleteShownObject(const QString& projectID, int32_t objectID)
{
    auto* queryNode = As<TWOMDB_ObjectQuery>(FNode);
    TWOMDB_Object* node = queryNode ? queryNode->GetLocationNode(projectID, objectID) : nullptr;
    if (node)
        queryNode->DeleteLocation(*node);
}

void TWOM_CommandNode::StartCommand(TMethodIdent ident)
{
    PostBorlexMessage({bmc_StartMethod, ident, QString()});
}
