/*
 * Fills the root of the databases tree from the registered databases and serves as the place where
 * the rest of the program looks up a database node. Expanding the root creates the group nodes
 * first and the database nodes after them; AddNewDB adds single nodes later. The lookups, opening
 * calls and list filling walk these child nodes and not the registry, so a registered database
 * without a node is not found by them. Opening goes through a node's Expand, except for the
 * automation login, which opens the physical link directly. RefreshSysQuery leaves the database
 * level and walks the whole subtree.
 */
#include "shell/objectmanager/TWOMDB_Databases.h"

#include "commands/TW_BorlexMessages.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TWE_CustomListViewHandler.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_DatabaseGroup.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOMDB_QueryNodeBase.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <QCoreApplication>

#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMDB_Databases, TWOM_Elementar)

QString TWOMDB_Databases::GetUserClassName() const
{
    return LocalizedString(2424);
}

QString TWOMDB_Databases::GetDetails() const
{
    // The count comes from the registry and not from the nodes: with 5 registered databases of
    // which 2 are not WOMVisible, the text says 5 while the tree shows 3. Without a registry it
    // says 0.
    const TWClass_Databases* databases = RegisteredDatabases();
    return QString::number(databases ? databases->Count() : 0) + u' ' + LocalizedString(2115);
}

void TWOMDB_Databases::TreeViewUI_AddChildsOnExpand()
{
    TWClass_Databases* databases = RegisteredDatabases();
    if (!databases)
        return;
    // Runs before the connection test, so the configured databases are initialised even when no
    // tree is connected and no nodes are made.
    databases->InitConfigDataBases();
    if (!TreeViewUI_HasConnection())
        return;
    const TWClass_BorlexConfig* config = BorlexConfig();
    std::vector<TWOMDB_DatabaseGroup*> groups;
    if (config) {
        for (const QString& groupName : config->SystemDatabasesGroups()) {
            auto* group = AddClassToCollection<TWOMDB_DatabaseGroup>();
            group->GroupName = groupName;
            groups.push_back(group);
        }
    }
    // The groups need their tree nodes before the databases are added, because a grouped database
    // node is placed below its group's tree node.
    for (TWOMDB_DatabaseGroup* group : groups)
        TreeViewUI_AddChildNode(group);

    std::vector<TWOMDB_Database*> added;
    for (qsizetype i = 0; i < databases->Count(); ++i) {
        TWClass_Database* database = databases->Item(i);
        const TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
        // A database skipped here gets no node, so FindDatabaseByName returns null for it and
        // OpenPrjStringParams raises 2465 although it is registered.
        if (!physical || !physical->WOMVisible)
            continue;
        auto* node = AddClassToCollection<TWOMDB_Database>();
        node->SetDatabase(database);
        // Without a configuration every database accepts new projects.
        node->AllowPrjCreate = !config || config->AllowProjectCreateInDatabase(database->DatabaseName());
        // The first group with the name wins. A WOMGroup that matches no group leaves the node
        // ungrouped, which puts it at the root's level and makes it count for the ordering in
        // AddNewDB.
        for (TWOMDB_DatabaseGroup* group : groups) {
            if (group->GroupName.compare(physical->WOMGroup(), Qt::CaseInsensitive) == 0) {
                node->SetDatabaseGroup(group);
                break;
            }
        }
        added.push_back(node);
    }
    // Tree nodes are made in a second pass, when each object has its database and group, and
    // inside one update bracket so that the tree is not redrawn per node.
    TreeViewUI_BeginUpdate();
    for (TWOMDB_Database* node : added)
        TreeViewUI_AddChildNode(node, node->DatabaseGroup());
    TreeViewUI_EndUpdate();

    const TWClass_BorlexConfigDatabase& databaseConfig = BorlexConfigDatabase();
    // Comes last because the node must already be in the tree to be selected. A default database
    // that is hidden or not registered has no node, and the selection stays as it was.
    if (!databaseConfig.IgnoreDefaultDatabase && !databaseConfig.DefaultDatabase.isEmpty()) {
        if (TWOMDB_Database* node = FindDatabaseByName(databaseConfig.DefaultDatabase))
            node->TreeViewUI_SelectNode();
    }
}

void TWOMDB_Databases::GetMethodList()
{
    if (BorlexConfigDatabase().UserADODatabases)
        AddIconMethod(CWT_DBConnectionCreate, MI_DBConnectionCreate, 7672, -1, 1084);
}

bool TWOMDB_Databases::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                    const TW3_PluginNodeDesc& nodeDesc) const
{
    if (nodeDesc.NodeID != 1)
        return false;
    // A plugin entry marked OnlyWhenWOMEmpty is enabled only while the root has no elements; for
    // the others the matching NodeID is enough.
    return !nodeDesc.OnlyWhenWOMEmpty() || Count() == 0;
}

TWOMDB_Database* TWOMDB_Databases::FindDatabaseByName(const QString& name) const
{
    for (TWOMDB_Database* node : ChildNodes<TWOMDB_Database>()) {
        if (node->Database() && node->Database()->DatabaseName().compare(name, Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

TWOMDB_Database* TWOMDB_Databases::OpenDatabase(const QString& name)
{
    TWOMDB_Database* node = FindDatabaseByName(name);
    if (!node)
        return nullptr;
    node->Expand();
    // Handles the events that piled up during the expand. Their handlers run inside this call, so
    // callers must expect the tree or the selection to have changed when it returns.
    QCoreApplication::processEvents();
    return node;
}

TWOMDB_Database* TWOMDB_Databases::AddNewDB(qsizetype databaseIndex)
{
    TWClass_Databases* databases = RegisteredDatabases();
    TWClass_Database* database = databases ? databases->Item(databaseIndex) : nullptr;
    if (!database)
        return nullptr;
    const QString name = database->DatabaseName();
    TWOMDB_Database* before = nullptr;
    for (TWOMDB_Database* node : ChildNodes<TWOMDB_Database>()) {
        // Grouped nodes are children of the root in the object model but sit elsewhere in the
        // tree, so they cannot mark a position at the root's level.
        if (node->DatabaseGroup() || !node->Database())
            continue;
        // With ungrouped nodes "Alpha" and "Delta", a new "Beta" stops at "Delta" and goes before
        // it, while "Zeta" finds no such node and goes last. An equal name also stops the search,
        // so the new node comes before the existing one.
        if (node->Database()->DatabaseName().compare(name, Qt::CaseInsensitive) >= 0) {
            before = node;
            break;
        }
    }
    TWOMDB_Database* added = nullptr;
    if (before) {
        // The object takes the index of the found node and the tree node is inserted before the
        // same node, which keeps collection and tree in the same order.
        added = static_cast<TWOMDB_Database*>(
            InsertClassToCollection(IndexOf(before), TWOMDB_Database::StaticClass()));
        added->SetDatabase(database);
        TreeViewUI_InsertChildNode(before, added);
    } else {
        added = AddClassToCollection<TWOMDB_Database>();
        added->SetDatabase(database);
        TreeViewUI_AddChildNode(added);
    }
    return added;
}

void TWOMDB_Databases::CheckAutoOpenDatabases()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString iniFileName = config ? config->BorlexIniFileName() : QString();
    for (TWOMDB_Database* node : ChildNodes<TWOMDB_Database>()) {
        TPJO_Database* physical = node->PPJO_Database();
        if (!physical || physical->IsOpen())
            continue;
        try {
            // The parameters are read before AutoOpen() and AutoOpenMethodID() are asked; keep
            // this order. Without a configuration the file name passed is empty.
            physical->WDO_GetIniParams(physical->DatabaseName(), iniFileName, false);
            if (!physical->AutoOpen())
                continue;
            node->Expand();
            // When several databases open themselves, each is selected in turn and the last one
            // keeps the selection.
            node->TreeViewUI_SelectNode();
            const int32_t methodID = physical->AutoOpenMethodID();
            if (methodID != 0) {
                // The start-up method is queued before the message that works off the queue is
                // posted. An id other than 32 and 49 adds no method, but the message is still
                // posted; 0 does neither.
                if (methodID == 32)
                    WOMOpenMethods().AddStartupMethod(womc_StartMethod, CWT_VEZO_ChooseMap);
                else if (methodID == 49)
                    WOMOpenMethods().AddStartupMethod(womc_StartMethod, CWT_XMLExportAutomation);
                PostBorlexMessage({womc_NextStartupMethod, 0, QString()});
            }
        } catch (const std::exception&) {
            // One database that cannot open must not keep the others closed.
        }
    }
}

int TWOMDB_Databases::CloseLostDatabases()
{
    int closed = 0;
    for (TWOMDB_Database* node : ChildNodes<TWOMDB_Database>()) {
        const TPJO_Database* physical = node->PPJO_Database();
        if (!physical || !physical->IsOpen() || physical->WDO_ConnectionAlive())
            continue;
        // The driver's message has been shown; closing a dead connection has nothing more to say.
        try {
            node->Close();
            // Counted after Close has returned, so a node whose Close throws is not included:
            // three lost databases with one failure give 2.
            ++closed;
        } catch (const std::exception&) {
        }
    }
    return closed;
}

QStringList TWOMDB_Databases::LostDatabaseNames() const
{
    QStringList names;
    // Uses the same test as CloseLostDatabases but changes nothing. Ask for the names before
    // closing, since a database that is no longer open is left out.
    for (const TWOMDB_Database* node : ChildNodes<TWOMDB_Database>()) {
        const TPJO_Database* physical = node->PPJO_Database();
        if (physical && physical->IsOpen() && !physical->WDO_ConnectionAlive())
            names.append(physical->DatabaseName());
    }
    return names;
}

TWOMDB_Project* TWOMDB_Databases::SearchProjektKnoten(const QString& projectID) const
{
    // The id is looked up without a database, so when two databases hold the same project id, the
    // one whose node comes first is returned. ProjectOpenEvent refreshes that node too.
    for (const TWOMDB_Database* node : ChildNodes<TWOMDB_Database>()) {
        if (TWOMDB_Project* project = node->SearchProjektKnoten(projectID))
            return project;
    }
    return nullptr;
}

void TWOMDB_Databases::DatabaseOpenEvent(const QString& databaseName)
{
    if (TWOMDB_Database* node = FindDatabaseByName(databaseName))
        node->TreeViewUI_RefreshImage();
}

void TWOMDB_Databases::ProjectOpenEvent(const QString& projectID)
{
    TWOMDB_Project* node = SearchProjektKnoten(projectID);
    if (!node)
        return;
    node->TreeViewUI_RefreshImage();
    if (node->TreeViewUI_NodeIsSelected())
        PostBorlexMessage({womc_RefreshMethodPanel, 0, QString()});
}

TWClass_DatabaseProject* TWOMDB_Databases::OpenPrjStringParams(const QString& databaseName,
                                                               const QString& projectID)
{
    TWOMDB_Database* node = FindDatabaseByName(databaseName);
    if (!node)
        throw EBorlexError::CreateResFmt(2465, {databaseName});
    // The order matters: the expand opens the database, ProjektNeeded then brings in the project,
    // and only after that is the registry asked for the object to return. A missing registry ends
    // in 2466 as well.
    node->Expand();
    node->ProjektNeeded(projectID);
    TWClass_Databases* databases = RegisteredDatabases();
    TWClass_DatabaseProject* project = databases ? databases->FindProject(databaseName, projectID) : nullptr;
    if (!project)
        throw EBorlexError::CreateResFmt(2466, {projectID});
    return project;
}

void TWOMDB_Databases::ListViewUI_AddDatabases(TWE_CustomListViewHandler& handler,
                                               TWOMDB_DatabasesAddOptions options,
                                               const QString& excludeDBName)
{
    handler.BeginUpdate();
    for (TWOMDB_Database* node : ChildNodes<TWOMDB_Database>()) {
        const TPJO_Database* physical = node->PPJO_Database();
        if (!node->Database() || !physical)
            continue;
        if (node->Database()->DatabaseName().compare(excludeDBName, Qt::CaseInsensitive) == 0)
            continue;
        // The options narrow the list together: with both set (1 | 2 = 3) a database must be open
        // and also accept new projects. With 0 neither test applies.
        if ((options & tdbt_OpenDB) && !physical->IsOpen())
            continue;
        if ((options & tdbt_AllowPrjCreate) && !node->AllowPrjCreate)
            continue;
        node->ListViewUI_AddListItem(&handler, -1);
    }
    handler.EndUpdate();
}

TPJO_Database* TWOMDB_Databases::OpenDataBaseCOMEditMesData(const QString& databaseName,
                                                            const QString& userName, const QString& password)
{
    TWOMDB_Database* node = FindDatabaseByName(databaseName);
    if (!node || !node->Database())
        throw EBorlexError::CreateResFmt(2354, {databaseName});
    try {
        node->Database()->INIT_OpenPhysicalLink(userName, password, true);
    } catch (const std::exception&) {
        // Replaces the driver's error, so the caller learns that the opening failed but not the
        // reason.
        throw EBorlexError::CreateResFmt(2729, {databaseName});
    }
    return node->PPJO_Database();
}

void TWOMDB_Databases::RefreshSysQuery(const QString& fileName)
{
    const TWClass_WQSystemQuery* entry = WQSystemQueries().FindSystemQueryByFileName(fileName);
    const TWClass_WQQuery* source = entry ? entry->GetWQQuery() : nullptr;
    // Without a loaded source the nodes keep the query they have, rather than receiving an empty
    // one.
    if (!source || !source->IsLoaded())
        return;
    // Walks the root and all its descendants with an explicit stack. Matches are gathered first
    // and changed in a second loop, because the change removes child nodes, which would disturb
    // the walk.
    std::vector<TWOM_Elementar*> pending{this};
    std::vector<TWOMDB_QueryNodeBase*> nodes;
    while (!pending.empty()) {
        TWOM_Elementar* node = pending.back();
        pending.pop_back();
        if (auto* queryNode = dynamic_cast<TWOMDB_QueryNodeBase*>(node)) {
            const TPJO_PrjDefObj* definition = queryNode->ThePrjDefObj;
            if (definition && definition->Obj_Free &&
                SystemQueryPath(definition->Obj_EnhDesc)
                        .compare(SystemQueryPath(fileName), Qt::CaseInsensitive) == 0)
                nodes.push_back(queryNode);
        }
        for (TWOM_Elementar* child : node->ChildNodes<TWOM_Elementar>())
            pending.push_back(child);
    }
    for (TWOMDB_QueryNodeBase* node : nodes) {
        TPJO_PrjDefObj* definition = node->ThePrjDefObj;
        const TWClass_WQQuery* old = definition->Query();
        // Both states are read before anything is changed: removing the children loses the
        // expanded state, and replacing Obj_TWData ends the old query, after which "old" must not
        // be used.
        const bool executed = old && old->IsExecuted();
        const bool expanded = node->TreeViewUI_NodeIsExpanded();
        // The child nodes point into the result of the query that goes.
        node->TreeViewUI_RemoveChildNodes();
        // Each node gets its own copy, so running one does not touch the system query or another
        // node. The name is taken before the move, because "copy" is empty afterwards.
        auto copy = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        copy->AssignClass(source);
        definition->Obj_Name = copy->QueryName();
        definition->Obj_TWData = std::move(copy);
        node->TreeViewUI_RefreshNodeName();
        if (executed)
            node->Refresh(expanded, false);
    }
}

void TWOMDB_Databases::RefreshSysQueries(const QStringList& fileNames)
{
    // Each name causes its own walk over the tree. A name without a loaded system query is passed
    // over and the rest still follow.
    for (const QString& fileName : fileNames)
        RefreshSysQuery(fileName);
}
