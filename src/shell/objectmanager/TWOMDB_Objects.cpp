/*
 * Builds the tree folder that holds a project's object queries, and keeps it in step when an
 * object type enters the project. Expansion fills the folder through AddObjectsQueries;
 * GetMethodList derives the menu from the project's rights and the database's settings.
 * GetDescLocQuery is the shared lookup over the child nodes: CheckForNewLTP uses it to avoid a
 * second node for a type and to find the insert position, then hands over to
 * CheckAllObjectsReplace, which swaps the content of the "All objects" query in place, so its node
 * stays.
 */
#include "shell/objectmanager/TWOMDB_Objects.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/model/TWE_CustomTreeViewHandler.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMDB_Objects, TWOM_Elementar)

namespace TWOMDBObjectsDetail {

constexpr uint16_t TextAllObjects = 2316; // "All objects"

} // namespace TWOMDBObjectsDetail

QString TWOMDB_Objects::GetUserClassName() const
{
    return LocalizedString(2330);
}

QString TWOMDB_Objects::PRJ_ID() const
{
    const TWOMDB_Project* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

QString TWOMDB_Objects::GetQueryTemplateObjectID() const
{
    return IsChildInTableSetDB() ? QString() : PRJ_ID();
}

void TWOMDB_Objects::TreeViewUI_AddChildsOnExpand()
{
    AddObjectsQueries();
}

void TWOMDB_Objects::GetMethodList()
{
    TWClass_Database* database = GetDatabase();
    const TPJO_Database* physical = GetWDODatabase();
    if (!database || !physical)
        return;
    const QString projectID = PRJ_ID();
    // An empty project id yields false here and for the import right without asking the database;
    // creating and general import can then still be offered through uniqueIDs.
    const bool mayAdd = !projectID.isEmpty() && database->PROJECT_CanAddObjects(projectID);
    const bool mayImport = !projectID.isEmpty() && database->PROJECT_CanImportObjects(projectID);
    const bool uniqueIDs = physical->UniqueLocationID();
    if (mayAdd || uniqueIDs)
        AddIconMethod(CWT_CreateLoc, MI_CreateLoc, 2318);
    const bool editQueries = database->PROJECT_CanEditQueries(projectID);
    if (editQueries) {
        AddIconMethod(CWT_AddLocQuery, MI_NewQuery, 2341);
        if (!MethodIsActive(CWT_BuildLocGroup))
            AddIconMethod(CWT_FuncAddObjectGroup, MI_NewGroup, 2350);
        AddIconMethod(CWT_ImportObjectGroup, MI_ImportObjectGroup, 4484);
    }
    if (mayImport || uniqueIDs)
        AddIconMethod(CWT_ImportGeneralData, MI_ImportGeneralData, 4143);
    if (mayImport)
        AddIconMethod(CWT_ImportSondis, MI_ImportSondis, 2586);
    // The SEP import needs an object type of the system library that may be imported from SEP
    // files and created.
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    if (mayImport && system &&
        system->CountObjectTypes(TWClass_ObjectType::otopt_SEPCompatible, TWClass_ObjectType::otopt_CanCreate) > 0)
        AddIconMethod(CWT_ImportSEP, MI_ImportSEP, 2450);
    if (physical->HasWLQTabs && editQueries)
        AddIconMethod(CWT_WLQManager, MI_GLQManager, 1145);
    AddPopupMethod(CWT_Refresh, 2378);
}

// Walks the direct children in order, so with several matches the first one wins. Nodes whose
// query is null are passed over, so a type can have a node here and still give nullptr.
TWOMDB_ObjectQuery* TWOMDB_Objects::GetDescLocQuery(const QString& objectType) const
{
    for (TWOMDB_ObjectQuery* node : ChildNodes<TWOMDB_ObjectQuery>()) {
        const TWClass_WQQuery* query = node->GetObjectQuery();
        if (!query)
            continue;
        // "All objects" is recognised by its query type, not by an empty descriptor. Both types
        // count, so the node is still found after CheckAllObjectsReplace has changed its type.
        if (objectType.isEmpty()) {
            if (query->QueryType() == wqwqt_AllObjects || query->QueryType() == wqwqt_AllObjectsReplace)
                return node;
        } else if (query->ObjectDescriptor.compare(objectType, Qt::CaseInsensitive) == 0) {
            return node;
        }
    }
    return nullptr;
}

void TWOMDB_Objects::CheckAllObjectsReplace()
{
    TWClass_DatabaseProject* project = GetProjekt();
    TWClass_Database* database = GetDatabase();
    TWOMDB_ObjectQuery* allObjects = GetDescLocQuery(QString());
    if (!project || !database || !allObjects)
        return;
    TPJO_PrjDefObj* definition = project->ProjectQueries().QUERREL_HasObjectTypeQuery(QString());
    TWClass_WQQuery* query = definition ? definition->Query() : nullptr;
    // Once replaced, the query has this type, which makes repeated calls harmless: CheckForNewLTP
    // calls this method each time it gets past its first checks.
    if (!query || query->QueryType() == wqwqt_AllObjectsReplace)
        return;
    const TWClass_WQSystemQuery* standIn = database->QUERY_FindReplaceDefaultQuery(
        WQResultTypes(wqqrt_loc), LocalizedString(TWOMDBObjectsDetail::TextAllObjects));
    if (!standIn || !standIn->GetWQQuery())
        return;
    const QString objectDescriptor = query->ObjectDescriptor;
    query->AssignClass(standIn->GetWQQuery());
    query->ObjectDescriptor = objectDescriptor;
    query->SetQueryType(wqwqt_AllObjectsReplace);
    // The content has changed, so an earlier run no longer counts as its result.
    query->Executed = false;
    definition->Obj_Name = query->QueryName();
    allObjects->TreeViewUI_RefreshNodeName();
    allObjects->Refresh(false, false);
}

void TWOMDB_Objects::CheckForNewLTP(const QString& objectType)
{
    TWClass_DatabaseProject* project = GetProjekt();
    // Without children there is nothing to keep in step; the queries are added on expansion.
    if (Count() == 0 || !project)
        return;
    TPJO_PrjDefObj* definition = project->ProjectQueries().QUERREL_HasObjectTypeQuery(objectType);
    if (definition && !GetDescLocQuery(objectType)) {
        TWOMDB_ObjectQuery* node = AddLocQueryKnoten(definition, -1);
        // Right after "All objects", before whatever follows it.
        if (TWOMDB_ObjectQuery* allObjects = GetDescLocQuery(QString())) {
            // With "All objects" at 0 and the new node at 4, next is 1 and the node moves from 4
            // to 1. With "All objects" at 3, next is 4, the node is already in place and nothing
            // moves.
            const qsizetype next = IndexOf(allObjects) + 1;
            if (next < IndexOf(node)) {
                // Fetched before MoveItem, because afterwards the index next holds the new node
                // itself. The list and the tree view are moved separately and must end in the same
                // order.
                TW_Borlex* following = At(next)->AsBorlex();
                MoveItem(IndexOf(node), next);
                node->TreeViewUI_MoveTo(following, TBorlexNodeAttachMode::wnaInsert);
            }
        }
    }
    CheckAllObjectsReplace();
}
