/*
 * Answers the agency windows' questions about the object tree: generic nodes are narrowed with
 * dynamic_cast, the values needed are copied out, and later actions are wrapped in callbacks. A
 * node of the wrong kind gives an empty record, null or false instead of an error. The callbacks
 * hold raw pointers to tree nodes, so those nodes must still exist when a window calls them.
 * Install puts one static instance behind the interface and registers the method forms with it.
 */
#include "shell/ui/AgencyProjectNodesOfShell.h"

#include "agency/ui/AgencyProjectsUiRegistration.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TW_ProjectParams.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QCoreApplication>
#include <QTimer>

TWClass_Database* TAgencyProjectNodesOfShell::DatabaseOfNode(TWOM_Elementar* node)
{
    auto* database = dynamic_cast<TWOMDB_Database*>(node);
    // A database node whose GetWDODatabase() is null counts as having no database, even though the
    // node itself exists.
    return database && database->GetWDODatabase() ? database->GetDatabase() : nullptr;
}

bool TAgencyProjectNodesOfShell::NodeOffers(TWOM_Elementar* node, TMethodIdent ident)
{
    if (!node)
        return false;
    // The command list of a node that is not selected is built only when asked for.
    if (!node->HasMethodInList(ident))
        node->BuildMethodList();
    // Asked a second time because building the list does not mean that this command is in it.
    return node->HasMethodInList(ident);
}

TWOM_Elementar* TAgencyProjectNodesOfShell::SelectedNode(TWOM_Elementar* databasesRoot)
{
    if (!databasesRoot)
        return nullptr;
    return dynamic_cast<TWOM_Elementar*>(
        databasesRoot->TreeViewUI_SelectedObjectClass(TWOM_Elementar::StaticClass()));
}

QStringList TAgencyProjectNodesOfShell::ProjectNodeIDs(TWOM_Elementar* databaseNode)
{
    QStringList ids;
    auto* database = dynamic_cast<TWOMDB_Database*>(databaseNode);
    if (!database)
        return ids;
    // Comes before the walk, so that the project nodes are there to be listed. Nodes without
    // project parameters are left out, so the result can be shorter than the list of children.
    database->Expand();
    for (const TWOMDB_Project* project : database->ChildNodes<TWOMDB_Project>())
        if (project->ProjectParams())
            ids.append(project->ProjectParams()->PrjID());
    return ids;
}

TMapSheetTarget TAgencyProjectNodesOfShell::OpenProjectNode(TWOM_Elementar* databaseNode,
                                                            const QString& projectID)
{
    TMapSheetTarget target;
    auto* database = dynamic_cast<TWOMDB_Database*>(databaseNode);
    TWOMDB_Project* project = database ? database->SearchProjektKnoten(projectID) : nullptr;
    if (!project)
        return target;
    // Set apart from the project pointer, so a caller can tell a missing node from a node whose
    // GetProjekt() gives null.
    target.NodeFound = true;
    project->Expand();
    target.Project = project->GetProjekt();
    return target;
}

void TAgencyProjectNodesOfShell::RefreshProjectQueries(TWOM_Elementar* databasesRoot,
                                                       const QString& databaseName, const QString& projectID)
{
    // Each lookup depends on the one before it; when the root, the database or the project is not
    // found, nothing is refreshed and nothing is reported.
    auto* root = dynamic_cast<TWOMDB_Databases*>(databasesRoot);
    TWOMDB_Database* database = root ? root->FindDatabaseByName(databaseName) : nullptr;
    if (TWOMDB_Project* project = database ? database->SearchProjektKnoten(projectID) : nullptr)
        project->RefreshOpenQuerys();
}

TAgencyExchangeNode TAgencyProjectNodesOfShell::ExchangeNode(TWOM_Elementar* node)
{
    TAgencyExchangeNode result;
    auto* object = dynamic_cast<TWOMDB_Object*>(node);
    // An object node brings its query node along, which may be null; a query node leaves object
    // null. An object without a query therefore gives IsObjectNode true and HasQueryNode false,
    // and still passes the check below.
    auto* query = object ? object->QueryNode() : dynamic_cast<TWOMDB_ObjectQuery*>(node);
    if ((!object && !query) || !node->GetDatabase())
        return result;
    TWOMDB_Database* databaseNode = node->GetDataBaseKnoten();
    // The tree's root is needed to list and open the destinations, so a node whose database does
    // not hang directly below it gives an empty record.
    auto* root = databaseNode ? dynamic_cast<TWOMDB_Databases*>(databaseNode->ParentBorlex()) : nullptr;
    if (!root)
        return result;
    result.Source = node->GetDatabase();
    result.IsObjectNode = object != nullptr;
    result.HasQueryNode = query != nullptr;
    const QString sourceName = result.Source->DatabaseName();
    for (const auto& item : root->Items()) {
        auto* other = dynamic_cast<TWOMDB_Database*>(item->AsBorlex());
        const TPJO_Database* physical = other ? other->PPJO_Database() : nullptr;
        // Only databases that are open and have a database object are offered as destinations.
        if (!physical || !physical->IsOpen() || !other->Database())
            continue;
        const QString name = other->Database()->DatabaseName();
        // The source itself is left out, whatever the case of its name: with source "Site1", an
        // entry "SITE1" is skipped and "Site2" is listed.
        if (name.compare(sourceName, Qt::CaseInsensitive) != 0)
            result.DestinationNames.append(name);
    }
    if (object) {
        // Read when called, so an object renamed while the window is open is passed on with its
        // current name. The list holds exactly one entry.
        result.Objects = [object] {
            return std::vector<TAgencyExchangeObject>{{object->PRJ_ID(), object->LOC_ID(), object->GetUserClassName()}};
        };
    } else {
        result.Objects = [query] {
            std::vector<TAgencyExchangeObject> objects;
            const TWClass_WQQuery* executed = query->ExecutedObjectQueryNeeded();
            // The null test sits in the loop condition, so a query that could not be supplied
            // gives an empty list.
            for (qsizetype i = 0; executed && i < executed->ObjectCount(); ++i) {
                const TWClass_WQResultObject* found = executed->ObjectAt(i);
                objects.push_back({found->PRJID(), found->LocationID(), found->VisName()});
            }
            return objects;
        };
    }
    result.OpenDestination = [root](const QString& name) -> TWClass_Database* {
        TWOMDB_Database* destination = root->FindDatabaseByName(name);
        if (!destination)
            return nullptr;
        // The node is expanded before its database is read; an unknown name has already returned
        // null.
        destination->Expand();
        return destination->Database();
    };
    result.ObjectSaved = [root](const QString& name, TWClass_BorlexObject& object) {
        if (TWOMDB_Database* destination = root->FindDatabaseByName(name))
            destination->ObjectNameHasChanged(object.ProjectID(), object.ObjectID(), &object);
    };
    // Captures this for the member call, so the instance must outlive the record; the one set up
    // by Install is static.
    result.RefreshProjects = [this, root](const std::vector<std::pair<QString, QString>>& projects) {
        for (const auto& [databaseName, projectID] : projects)
            RefreshProjectQueries(root, databaseName, projectID);
    };
    // Without a query node these callbacks and the project id stay unset, so a caller has to check
    // HasQueryNode or the callback before using them.
    if (query) {
        result.DeleteObject = [query](const TAgencyExchangeObject& moved) {
            // The query is expanded before the search for the location node. False tells the
            // caller that no such node was found and nothing was deleted.
            query->Expand();
            TWOMDB_Object* location = query->GetLocationNode(moved.ProjectID, moved.ObjectID);
            if (!location)
                return false;
            query->DeleteLocation(*location);
            return true;
        };
        result.SelectQueryNode = [query] { query->TreeViewUI_SelectNode(); };
        if (TWOMDB_Project* project = query->GetProjektKnoten()) {
            result.ProjectID = project->PRJ_ID();
            // The new object type is entered first and the open queries are refreshed afterwards.
            // ProjectNode below offers the same callback without the refresh.
            result.ObjectTypeEntered = [project](const QString& objectType) {
                project->CheckForNewLTP(objectType);
                project->RefreshOpenQuerys();
            };
        }
    }
    return result;
}

TAgencyProjectNode TAgencyProjectNodesOfShell::ProjectNode(TWOM_Elementar* node)
{
    TAgencyProjectNode result;
    auto* project = dynamic_cast<TWOMDB_Project*>(node);
    if (!project || !project->GetDatabase())
        return result;
    result.Database = project->GetDatabase();
    result.ProjectID = project->PRJ_ID();
    result.ObjectTypeEntered = [project](const QString& objectType) { project->CheckForNewLTP(objectType); };
    return result;
}

TAgencyMesPointNode TAgencyProjectNodesOfShell::MesPointNode(TWOM_Elementar* node)
{
    TAgencyMesPointNode result;
    auto* point = dynamic_cast<TWOMDB_MesPoint*>(node);
    TWOMDB_MesQuery* queryNode = point ? point->QueryNode() : nullptr;
    TWClass_WQQuery* query = queryNode ? queryNode->GetObjectQuery() : nullptr;
    // A query can be non-null only if the point is too, so point needs no check of its own. A
    // query without a result gives an empty record.
    if (!query || !query->QueryResult() || !point->GetDatabase())
        return result;
    result.Database = point->GetDatabase();
    const QString own = point->INV_ID();
    const TWClass_WQResultObjects* objects = query->QueryResult()->Objects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_WQResultObject* object = objects->Item(i);
        // The object type is the one of the point's node below the same query.
        const TWOMDB_MesPoint* pointNode = queryNode->GetMesPointNode(object->INVID());
        // Without a node for the point the object type stays empty, but the entry is still listed.
        TAgencyMesPoint entry{object->INVID(), object->VisName(),
                              pointNode ? pointNode->ObjectTypeDecriptor() : QString()};
        // Splits the result in its own order: for points A, B, C and own id B, Current is B and
        // Others holds A and C. If the own id is not in the result, Current keeps its default.
        if (object->INVID() == own)
            result.Current = entry;
        else
            result.Others.push_back(entry);
    }
    // After the window has closed, since a new run replaces the point nodes.
    result.Refresh = [queryNode] {
        // A delay of 0 runs the refresh from the event loop, once the current handler has
        // returned. The query node is captured and not the point, whose node the refresh replaces.
        QTimer::singleShot(0, qApp, [queryNode] { TWOM_Elementar::ProcessClass_RefreshExecutedQuery(queryNode); });
    };
    return result;
}

void TAgencyProjectNodesOfShell::Install()
{
    static TAgencyProjectNodesOfShell nodes;
    IAgencyProjectNodes::Install(&nodes);
    AgencyProjectsUi_RegisterMethodForms();
}

TMIRDProjectNode TAgencyProjectNodesOfShell::MIRDProjectNode(TWOM_Elementar* node)
{
    TMIRDProjectNode result;
    auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(node);
    const TPJO_PrjDefObj* definition = query ? query->GetObjectPrjDef() : nullptr;
    TWOMDB_Database* databaseNode = query ? query->GetDataBaseKnoten() : nullptr;
    // The query must hang directly below its database node; one placed deeper, such as inside a
    // project, is refused even if its definition fits.
    if (!definition || !definition->IsMIRDProjektQuery() || !databaseNode || databaseNode != query->ParentBorlex() ||
        !databaseNode->GetWDODatabase())
        return result;
    result.DatabaseNode = databaseNode;
    result.Database = databaseNode->GetDatabase();
    // toInt() gives 0 when the description is not a number.
    result.Number = definition->Obj_Desc.toInt();
    result.Name = definition->Obj_Name;
    return result;
}

void TAgencyProjectNodesOfShell::AddMIRDProjectNode(TWOM_Elementar* databaseNode, int32_t number, const QString& name)
{
    auto* database = dynamic_cast<TWOMDB_Database*>(databaseNode);
    if (!database)
        return;
    // When no node comes back, the selection stays where it was.
    if (TWOMDB_ObjectQuery* node = database->AddMIRDProject(number, 0, name))
        node->TreeViewUI_SelectNode();
}

void TAgencyProjectNodesOfShell::RemoveMIRDProjectNode(TWOM_Elementar* projectNode)
{
    // Reuses the full check, so only a node recognised as such a project can be removed.
    const TMIRDProjectNode project = MIRDProjectNode(projectNode);
    if (!project.DatabaseNode)
        return;
    // The selection moves to the database node first, so that it does not rest on the node about
    // to be removed.
    project.DatabaseNode->TreeViewUI_SelectNode();
    project.DatabaseNode->TreeViewUI_RemoveChildNode(projectNode);
}
