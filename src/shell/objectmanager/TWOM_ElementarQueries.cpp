// The queries behind the object-manager nodes: finding, loading and running them, the query nodes
// of objects folders, collecting a node's objects and keeping object names in the tree current.

#include "shell/objectmanager/TWOM_Elementar.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Table.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace TWOMElementarQueriesDetail {

const QString StoredQueryStream = u"Borlex30-LOCMESQUERY"_s;
constexpr uint16_t TextAddObjects = 2393; // "Add objects"

// The key system queries are shown in: the order number padded to ten digits, then the name.
QString SystemQueryKey(const TWClass_WQQuery& query)
{
    // A query without a config, or whose config has no execute part, gets order 0 and so sorts
    // ahead of the positive order numbers.
    const TWClass_WQConfig* config = query.QueryConfig();
    const TWClass_WQConfigSysExecute* sysExecute = config ? config->ConfigSysExecute() : nullptr;
    const int32_t order = sysExecute ? sysExecute->OrderID() : 0;
    // The padding makes a text comparison follow the numbers: orders 9 and 10 become 0000000009
    // and 0000000010, while unpadded "10" would come before "9". Ten digits hold the largest
    // int32_t.
    return QString::number(order).rightJustified(10, u'0') + query.QueryName();
}

bool IsObjectOrQueryNode(const TW_Borlex* node)
{
    return node->InheritsFrom(TWOMDB_ObjectQuery::StaticClass()) ||
           node->InheritsFrom(TWOMDB_MesQuery::StaticClass());
}

} // namespace TWOMElementarQueriesDetail

using namespace TWOMElementarQueriesDetail;

// ---- Finding, loading and running

TWClass_WQQuery* TWOM_Elementar::GetObjectQuery() const
{
    // Only looks up and never loads: the result is null while the node has no definition or its
    // definition has no query yet. ObjectQueryNeeded is the variant that loads. Though const, a
    // successful call writes to the query, so call it on the node about to use the query.
    const TPJO_PrjDefObj* definition = GetObjectPrjDef();
    TWClass_WQQuery* query = definition ? definition->Query() : nullptr;
    if (!query)
        return nullptr;
    // One definition is reached from different objects and projects: the template id follows
    // the node asking.
    QString templateID;
    const TWOM_Elementar* objectNode = nullptr;
    // The walk starts at the parent, so an object node never supplies the template for its own
    // query. The nearest object or measuring point wins, and the project id is used only when
    // there is none above.
    for (const TWOM_Elementar* node = ParentKnoten(); node; node = node->ParentKnoten()) {
        if (node->InheritsFrom(TWOMDB_Object::StaticClass()) ||
            node->InheritsFrom(TWOMDB_MesPoint::StaticClass())) {
            objectNode = node;
            break;
        }
    }
    if (objectNode)
        templateID = objectNode->GetQueryTemplateObjectID();
    else if (const TWOMDB_Project* project = GetProjektKnoten())
        templateID = project->PRJ_ID();
    // Written even when empty. Otherwise the id left by the last node that asked would stay on the
    // shared query.
    query->TemplateObjID = templateID;
    return query;
}

TWClass_WQQuery* TWOM_Elementar::ReadObjectQueryDef(TPJO_PrjDefObj& definition)
{
    // Fills the definition from the pool the node belongs to and then answers with this node's
    // query. The definition passed must therefore be the node's own, as it is in
    // ObjectQueryNeeded.
    TPJO_Database* physical = GetWDODatabase();
    if (!physical)
        return nullptr;
    const QString pool = IsChildInTableSetDB() ? u"DBDEF"_s : PRJ_ID();
    physical->PRJDEF_LoadData(pool, definition, StoredQueryStream);
    if (TWClass_WQQuery* query = definition.Query()) {
        // Only group definitions are adapted after loading: they get the current database name and
        // lose the objects of projects hidden by the user rights. This has to happen here, because
        // later calls find the query present and skip the load.
        if (definition.IsDBLocGroup() || definition.IsDBMesGroup()) {
            query->HandleGroupDBName(GetDatabaseName());
            if (const TWClass_UserRights* rights = physical->UserRights()) {
                QStringList hidden = rights->HiddenProjects();
                hidden.sort();
                query->RemoveObjectsFromHiddenProjects(hidden);
            }
        }
    }
    // Goes through GetObjectQuery instead of returning definition.Query(), so that a freshly
    // loaded query also gets its template id.
    return GetObjectQuery();
}

TWClass_WQQuery* TWOM_Elementar::ObjectQueryNeeded()
{
    // A query already attached is used as it is. When a load leaves the definition without a
    // query, null is returned and the next call tries again.
    if (TWClass_WQQuery* query = GetObjectQuery())
        return query;
    TPJO_PrjDefObj* definition = GetObjectPrjDef();
    return definition ? ReadObjectQueryDef(*definition) : nullptr;
}

void TWOM_Elementar::ExecutedObjectQuery(TWClass_WQQuery& query)
{
    // A group is not run, so its executed state stays as it was. The same holds when there is no
    // database; neither case is reported to the caller.
    if (query.QueryExecuteType() == wqqet_group)
        return;
    TWClass_Database* database = GetDatabase();
    if (!database)
        return;
    const TWOMDB_Project* project = GetProjektKnoten();
    // The project's parameters go along only when the query is limited to its own project. With
    // foreign objects allowed, or without a project node above, the query runs with null
    // parameters.
    const TWClass_ProjectParams* params =
        project && !query.AllowForeignObjects() ? project->ProjectParams() : nullptr;
    database->QUERY_Execute(query, params, TWClass_Table::usccvop_RoundValues, QString(), 0);
}

TWClass_WQQuery* TWOM_Elementar::ExecutedObjectQueryNeeded()
{
    // Runs the query on each call without asking whether it has run before. A non-null result does
    // not prove a run, since ExecutedObjectQuery may return early; callers that need the objects
    // check IsExecuted as well.
    TWClass_WQQuery* query = ObjectQueryNeeded();
    if (query) {
        ExecutedObjectQuery(*query);
        TreeViewUI_RefreshDetailText();
    }
    return query;
}

int32_t TWOM_Elementar::QueryObjectCount() const
{
    // Nodes that are not query nodes count 0, even if GetObjectQuery would give them a query.
    // Nothing is run here, so 0 can mean "not executed yet" as well as "nothing found".
    if (!IsObjectOrQueryNode(this))
        return 0;
    const TWClass_WQQuery* query = GetObjectQuery();
    return query && query->IsExecuted() ? static_cast<int32_t>(query->ObjectCount()) : 0;
}

QString TWOM_Elementar::QueryObjectDescriptor() const
{
    const TWClass_WQQuery* query = GetObjectQuery();
    return query ? query->ObjectDescriptor : QString();
}

QString TWOM_Elementar::GetQueryName() const
{
    const TWClass_WQQuery* query = GetObjectQuery();
    return query ? query->QueryName() : QString();
}

bool TWOM_Elementar::ParentIsGroup() const
{
    // A query that is not loaded yet gives false, the same answer as a query of another execute
    // type.
    const TWClass_WQQuery* query = GetObjectQuery();
    return query && query->QueryExecuteType() == wqqet_group;
}

// ---- Rights

bool TWOM_Elementar::CanModifyQuery() const
{
    // A node without a definition has nothing to protect and answers true, whereas
    // CanDuplicateQuery answers false for it because it has no query to copy.
    if (!GetObjectPrjDef())
        return true;
    if (!CanModifyDefinition())
        return false;
    const TWClass_WQQuery* query = GetObjectQuery();
    // The query must be loaded and of the user type. Until it is loaded the answer is false, even
    // when the definition itself may be changed.
    return query && query->QueryType() == wqwqt_User;
}

bool TWOM_Elementar::CanModifyDefinition() const
{
    const TPJO_PrjDefObj* definition = GetObjectPrjDef();
    if (!definition)
        return true;
    // The checks need the physical database; without one the definition counts as modifiable. The
    // project's own right to edit queries is asked only when a project node lies above, so
    // definitions at database level depend on the first test alone.
    if (const TPJO_Database* physical = GetWDODatabase()) {
        if (!physical->PRJDEF_CanModify(definition) || physical->IsReadOnly())
            return false;
        const QString projectID = PRJ_ID();
        TWClass_Database* database = GetDatabase();
        if (GetProjektKnoten() && database && !database->PROJECT_CanEditQueries(projectID))
            return false;
    }
    return true;
}

bool TWOM_Elementar::CanDuplicateQuery() const
{
    // Unlike CanModifyDefinition, this does not ask PRJDEF_CanModify: a user query whose
    // definition is locked against changes can still be duplicated, as long as the database is
    // writable and the project allows editing queries.
    if (const TPJO_Database* physical = GetWDODatabase(); physical && physical->IsReadOnly())
        return false;
    TWClass_Database* database = GetDatabase();
    if (GetProjektKnoten() && database && !database->PROJECT_CanEditQueries(PRJ_ID()))
        return false;
    const TWClass_WQQuery* query = GetObjectQuery();
    return query && query->QueryType() == wqwqt_User;
}

// ---- Definition lists

TPJO_PrjDefs* TWOM_Elementar::GetObjectPrjDefs(QString& currentPool) const
{
    // A project takes precedence over the database-wide list. The returned list belongs to the
    // project or the physical database, and currentPool names the pool that goes with it; both
    // must be used together.
    if (TWClass_DatabaseProject* project = GetProjekt()) {
        currentPool = project->ProjectID();
        return &project->ProjectQueries();
    }
    if (TPJO_Database* physical = GetWDODatabase(); physical && IsChildInTableSetDB()) {
        currentPool = u"DBDEF"_s;
        return &physical->DatabaseDEF();
    }
    // The pool is emptied along with the null result, so that a name from an earlier call cannot
    // be taken for a valid one.
    currentPool.clear();
    return nullptr;
}

bool TWOM_Elementar::GetObjectPrjDefInfo(TWClass_Database*& database, TPJO_PrjDefObj*& definition,
                                         TPJO_PrjDefs*& definitions, QString& pool) const
{
    // The four outputs are assigned even when the result is false, and some may then be null.
    // Callers have to test the return value before using them.
    database = GetDatabase();
    definition = GetObjectPrjDef();
    definitions = GetObjectPrjDefs(pool);
    return database && definition && definitions;
}

// ---- Query nodes

TWOMDB_ObjectQuery* TWOM_Elementar::AddLocQueryKnoten(TPJO_PrjDefObj* definition, int32_t defImage)
{
    if (!definition)
        return nullptr;
    int32_t image = defImage;
    // -1 asks for an icon chosen from the definition. With Obj_Ident -1 and Obj_Config set it is
    // I_ConfigLocQuery; with another ident, a location query without Obj_System gets PR_Query, and
    // a definition that is no location query gets PR_Objektgroup.
    if (image == -1) {
        if (definition->Obj_Ident == -1)
            image = definition->Obj_Config ? I_ConfigLocQuery : I_LocTypes;
        else if (definition->IsLocQuery())
            image = definition->Obj_System ? I_SysQuery : PR_Query;
        else
            image = definition->Obj_System ? I_SysGroup : PR_Objektgroup;
    }
    // The icon and definition are set before the node goes into the tree view. ThePrjDefObj only
    // points into the definition list, unlike SetOwnedPrjDefObj in AddSystemQueryKnoten, so the
    // definition has to outlive the node.
    auto* node = AddClassToCollection<TWOMDB_ObjectQuery>();
    node->QueryImageIndex = image;
    node->ThePrjDefObj = definition;
    TreeViewUI_AddChildNode(node);
    return node;
}

TWOMDB_MesQuery* TWOM_Elementar::AddMesQueryKnoten(TPJO_PrjDefObj* definition, int32_t defImage)
{
    if (!definition)
        return nullptr;
    int32_t image = defImage;
    // Same choice as in AddLocQueryKnoten, but tested with IsMesQuery: a location query passed
    // here would get a group icon.
    if (image == -1) {
        if (definition->Obj_Ident == -1)
            image = definition->Obj_Config ? I_ConfigMesQuery : I_InvTypes;
        else if (definition->IsMesQuery())
            image = definition->Obj_System ? I_SysQuery : PR_Query;
        else
            image = definition->Obj_System ? I_SysGroup : PR_Objektgroup;
    }
    auto* node = AddClassToCollection<TWOMDB_MesQuery>();
    node->QueryImageIndex = image;
    node->ThePrjDefObj = definition;
    TreeViewUI_AddChildNode(node);
    return node;
}

void TWOM_Elementar::AddNewQueryNode(TPJO_PrjDefObj* definition, TWQ_QueryResultType resultType)
{
    if (!definition || (resultType != wqqrt_loc && resultType != wqqrt_mes))
        return;
    // A node that already has children gets just the new one, which leaves its other children in
    // place.
    if (Count() > 0) {
        Expand();
        TWOM_Elementar* node = resultType == wqqrt_mes
                                   ? static_cast<TWOM_Elementar*>(AddMesQueryKnoten(definition, -1))
                                   : static_cast<TWOM_Elementar*>(AddLocQueryKnoten(definition, -1));
        if (node)
            node->TreeViewUI_SelectNode();
        return;
    }
    // Without children nothing is added by hand: the refresh is relied on to create the node from
    // the definition lists, and SelectQueryNode then finds it. The definition must be in its list
    // by now; if it is not found, the selection stays unchanged.
    Refresh(true, false);
    SelectQueryNode(definition);
}

bool TWOM_Elementar::SelectQueryNode(const TPJO_PrjDefObj* definition)
{
    // Searches direct children only and compares definition pointers, not names. Nodes of system
    // queries own a definition made for them alone, so they never match one taken from a project
    // or database list.
    for (const auto& item : Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (node && IsObjectOrQueryNode(node) && node->GetObjectPrjDef() == definition) {
            node->TreeViewUI_SelectNode();
            return true;
        }
    }
    return false;
}

void TWOM_Elementar::AddObjectsQueries()
{
    TWClass_DatabaseProject* project = GetProjekt();
    if (project) {
        TPJO_PrjDefs& definitions = project->ProjectQueries();
        // The nodes appear in three steps: definitions with ident -1, then the system queries,
        // then the remaining definitions. That is why the list is walked twice.
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions.At(i);
            if (definition->Obj_Ident != -1 || !definition->IsDBLocQueryOrGroup())
                continue;
            // The node must exist before the check, because CheckAddQueryToWOM may run the query
            // through it. If the check fails only the node goes; the definition stays in the list.
            // A query not loaded yet is not checked and keeps its node.
            TWOMDB_ObjectQuery* node = AddLocQueryKnoten(definition, -1);
            TWClass_WQQuery* query = definition->Query();
            if (query && !node->CheckAddQueryToWOM(*query))
                TreeViewUI_RemoveChildNode(node);
        }
        AddSystemQueriesNodes(wqqn_ProjectQueries, WQResultTypes(wqqrt_loc), QString());
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions.At(i);
            if (definition->Obj_Ident != -1 && definition->IsDBLocQueryOrGroup())
                AddLocQueryKnoten(definition, -1);
        }
        return;
    }
    TPJO_Database* physical = GetWDODatabase();
    if (!physical || !IsChildInTableSetDB())
        return;
    // At database level the system queries come first and the stored definitions follow in list
    // order, whatever their ident and without a check for results.
    AddSystemQueriesNodes(wqqn_DatabaseQueries, WQResultTypes(wqqrt_loc), QString());
    TPJO_PrjDefs& definitions = physical->DatabaseDEF();
    for (qsizetype i = 0; i < definitions.Count(); ++i) {
        TPJO_PrjDefObj* definition = definitions.At(i);
        if (definition->IsDBLocQueryOrGroup())
            AddLocQueryKnoten(definition, -1);
    }
}

void TWOM_Elementar::AddObjectsQuery(const TWClass_WQQuery& query)
{
    // The new node belongs under an objects folder: this node itself, the one a database node
    // prepares, or the first such child.
    TWOM_Elementar* target = nullptr;
    if (InheritsFrom(TWOMDB_Objects::StaticClass()))
        target = this;
    else if (auto* databaseNode = dynamic_cast<TWOMDB_Database*>(this))
        target = databaseNode->CheckPrepareWOMDB_Objects();
    else
        target = FirstChildNode<TWOMDB_Objects>();
    TPJO_Database* physical = GetWDODatabase();
    if (!physical)
        return;
    // The query is stored before the folder is considered. With no folder at hand the definition
    // is still added, and just no node is created for it.
    TPJO_PrjDefObj* definition = nullptr;
    if (TWClass_DatabaseProject* project = GetProjekt())
        definition = physical->PRJDEF_AddQuery(query, project->ProjectID(), project->ProjectQueries());
    else
        definition = physical->PRJDEF_AddQuery(query, u"DBDEF"_s, physical->DatabaseDEF());
    if (target && definition)
        target->AddLocQueryKnoten(definition, -1);
}

void TWOM_Elementar::AddSystemQueriesNodes(TWQ_QueryParentNodeType parentNodeType,
                                           TWQ_QueryResultTypes resultTypes, const QString& condition)
{
    const TWClass_Database* database = GetDatabase();
    if (!database)
        return;
    std::vector<std::pair<QString, const TWClass_WQSystemQuery*>> taken;
    const TWClass_WQSystemQueries& queries = WQSystemQueries();
    for (qsizetype i = 0; i < queries.Count(); ++i) {
        const TWClass_WQSystemQuery* entry = queries.Item(i);
        const TWClass_WQQuery* query = entry ? entry->GetWQQuery() : nullptr;
        // Queries marked as replacing a default query get no node of their own here.
        if (!query || query->ReplaceDefaultBorlexQuery() ||
            !database->QUERY_CanAddQueryToWOM(*query, parentNodeType, resultTypes, condition))
            continue;
        const QString key = SystemQueryKey(*query);
        // Entries with the same order and name, ignoring case, are shown once and the first
        // registered wins: order 5 "Wells" hides a later order 5 "WELLS", but order 6 "Wells"
        // stays.
        const bool known = std::any_of(taken.begin(), taken.end(), [&key](const auto& item) {
            return item.first.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            taken.emplace_back(key, entry);
    }
    // Sorts by order number first, thanks to the padding, and by name within the same number. Keys
    // the locale treats as equal keep their registration order.
    std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first.toUpper(), b.first.toUpper()) < 0;
    });
    for (const auto& item : taken)
        AddSystemQueryKnoten(*item.second);
}

TWOM_Elementar* TWOM_Elementar::AddSystemQueryKnoten(const TWClass_WQSystemQuery& systemQuery)
{
    const TWClass_WQQuery* source = systemQuery.GetWQQuery();
    if (!source || (source->QueryResultType() != wqqrt_loc && source->QueryResultType() != wqqrt_mes))
        return nullptr;
    const bool measurements = source->QueryResultType() == wqqrt_mes;
    // The node gets a definition and a query object of its own. Template id and run state are
    // written to the query during use, and must not end up in the registered system query that
    // other nodes start from.
    auto definition = std::make_unique<TPJO_PrjDefObj>();
    definition->Obj_Desc = measurements ? u"MESQUERY"_s : u"LOCQUERY"_s;
    definition->Obj_Name = source->QueryName();
    definition->Obj_EnhDesc = systemQuery.FileName;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->AssignClass(source);
    definition->Obj_TWData = std::move(query);
    TWOM_Elementar* node = nullptr;
    if (measurements) {
        auto* mesNode = AddClassToCollection<TWOMDB_MesQuery>();
        mesNode->QueryImageIndex = I_ConfigMesQuery;
        // No definition list holds this definition, so the node takes ownership and it lives as
        // long as the node.
        mesNode->SetOwnedPrjDefObj(std::move(definition));
        node = mesNode;
    } else {
        auto* locNode = AddClassToCollection<TWOMDB_ObjectQuery>();
        locNode->QueryImageIndex = I_ConfigLocQuery;
        locNode->SetOwnedPrjDefObj(std::move(definition));
        node = locNode;
    }
    // The node is shown first because the check may run the query through it. An exception and a
    // failed check both lead to the removal below, so one failing system query does not stop the
    // others from being added.
    try {
        TreeViewUI_AddChildNode(node);
        if (node->CheckAddQueryToWOM(*node->GetObjectPrjDef()->Query()))
            return node;
    } catch (const std::exception&) {
        // A system query that cannot be shown here is left out.
    }
    TreeViewUI_RemoveChildNode(node);
    return nullptr;
}

bool TWOM_Elementar::CheckAddQueryToWOM(TWClass_WQQuery& query)
{
    // Only a parameterless query that asks to be shown with results alone is tried out. One with
    // parameters is accepted without a run. The argument supplies just these flags; the run uses
    // the node's own query, so both must be the same.
    if (!query.OnlyIfResultsExists() || query.HasParams())
        return true;
    const TWClass_WQQuery* executed = ExecutedObjectQueryNeeded();
    return executed && executed->ObjectCount() > 0;
}

TWClass_WQSingleQuery* TWOM_Elementar::GetParentSingleQuery() const
{
    const TWClass_WQQuery* query = GetObjectQuery();
    if (!query)
        return nullptr;
    TWClass_WQSingleQuery* single = nullptr;
    if (const TWClass_WQResultObject* object = GetQueryResultObject()) {
        // Three sources are tried in order: the nearest single query among the result object's
        // owners, then the one noted in FoundBy, then the first single query of the whole query.
        // The result is null if none of them exists.
        for (TW_Borlex* node = object->ParentBorlex(); node && !single; node = node->ParentBorlex())
            single = dynamic_cast<TWClass_WQSingleQuery*>(node);
        // The result holds the objects of all single queries; the run notes which one found each.
        if (!single)
            single = const_cast<TWClass_WQSingleQuery*>(
                dynamic_cast<const TWClass_WQSingleQuery*>(object->FoundBy));
    }
    if (!single)
        single = query->FirstSingleQuery();
    // GetObjectQuery has just set the template id for this node. It is passed on to the single
    // query, which would otherwise keep the id of the node that asked before.
    if (single)
        single->ParentTemplateObjID = query->TemplateObjID;
    return single;
}

// ---- Collecting objects

bool TWOM_Elementar::AddObjectsToQueryResult(TWClass_WQResult& queryResult, TWQResultObjectTypes resultTypes,
                                             const QString& onlyFromPRJ)
{
    // The set holds one bit per type: an enum value of 3 is tested as 1 << 3, which is 8.
    const auto hasType = [resultTypes](TWQResultObjectType type) {
        return (resultTypes & (1u << static_cast<uint8_t>(type))) != 0;
    };
    const bool objectNode = InheritsFrom(TWOMDB_Object::StaticClass());
    // An object or measuring-point node contributes just its own result object and runs nothing.
    // It is refused if its type is not wanted or it belongs to a project other than the one asked
    // for; an empty onlyFromPRJ accepts any project.
    if (objectNode || InheritsFrom(TWOMDB_MesPoint::StaticClass())) {
        const TWClass_WQResultObject* object = GetQueryResultObject();
        const TWClass_WQQuery* query = GetObjectQuery();
        if (!object || !query || !hasType(objectNode ? tmofot_location : tmofot_mespoint) ||
            !(onlyFromPRJ.isEmpty() || onlyFromPRJ == object->PRJID()))
            return false;
        query->AddResultObject(*object, queryResult);
        return true;
    }
    const bool queryOfObjects = InheritsFrom(TWOMDB_ObjectQuery::StaticClass()) && hasType(tmofot_location);
    const bool queryOfMesPoints = InheritsFrom(TWOMDB_MesQuery::StaticClass()) && hasType(tmofot_mespoint);
    if (!queryOfObjects && !queryOfMesPoints)
        return false;
    // A query node is run again before its objects are collected. The IsExecuted test catches
    // groups and nodes without a database, which come back without having been run.
    const TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted())
        return false;
    bool added = false;
    TProgressActionScope progress(TextAddObjects, static_cast<int32_t>(query->ObjectCount()), true);
    for (qsizetype i = 0; i < query->ObjectCount(); ++i) {
        // Stopping keeps the objects collected so far, and the result still tells whether any were
        // added.
        if (UserAbortRequested())
            break;
        const TWClass_WQResultObject* object = query->ObjectAt(i);
        // Objects of another project are skipped; the project's later objects still count.
        if (!onlyFromPRJ.isEmpty() && onlyFromPRJ != object->PRJID())
            continue;
        ProgressAction_SetActionTxtInc(object->VisName());
        if (query->AddResultObject(*object, queryResult))
            added = true;
    }
    return added;
}

bool TWOM_Elementar::AddObjectsToQueryResult(TWClass_WQResult& queryResult, bool appendData)
{
    const TWQResultObjectTypes both =
        (1u << static_cast<uint8_t>(tmofot_location)) | (1u << static_cast<uint8_t>(tmofot_mespoint));
    // Appending keeps the earlier content, drops projects left without use and reports whether
    // something was added. Replacing clears first and returns true even when nothing was found, so
    // there an empty result is not a failure.
    if (appendData) {
        const bool added = AddObjectsToQueryResult(queryResult, both, QString());
        queryResult.DeleteUnUsedProjects();
        return added;
    }
    queryResult.Clear();
    AddObjectsToQueryResult(queryResult, both, QString());
    return true;
}

// ---- Names

void TWOM_Elementar::ObjectNameHasChanged(const QString& projectID, int32_t locationID,
                                          TW_Borlex* borlexObject)
{
    if (!borlexObject)
        return;
    // All matches are updated, not just the first, since the same object can be listed under
    // several queries. Folders and query nodes are searched recursively, but nodes below an object
    // node are not visited.
    for (const auto& item : Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (!node)
            continue;
        auto* objectNode = dynamic_cast<TWOMDB_Object*>(node);
        if (!objectNode) {
            node->ObjectNameHasChanged(projectID, locationID, borlexObject);
            continue;
        }
        if (objectNode->PRJ_ID() != projectID || objectNode->LOC_ID() != locationID)
            continue;
        TWClass_WQQuery* query = objectNode->GetObjectQuery();
        TWClass_WQResultObject* object = objectNode->GetQueryResultObject();
        if (!query || !object || query->QueryExecuteType() == wqqet_group)
            continue;
        bool found = false;
        // The query decides whether the changed object affects the shown name. If found stays
        // false, the old name is kept and the node is not redrawn.
        const QString name = query->GetChangedObjectName(*object, *borlexObject, found);
        if (found) {
            object->SetVisName(name);
            objectNode->TreeViewUI_RefreshNodeName();
        }
    }
}

void TWOM_Elementar::ProcessClass_RefreshExecutedQuery(TW_Borlex* node)
{
    // Does something only for an object query node whose SQL select has already run. One that has
    // not run holds no outdated result and is left alone.
    auto* queryNode = dynamic_cast<TWOMDB_ObjectQuery*>(node);
    TWClass_WQQuery* query = queryNode ? queryNode->GetObjectQuery() : nullptr;
    if (!query || query->QueryExecuteType() != wqqet_sqlselect || !query->IsExecuted())
        return;
    // The flag is cleared before the refresh so that the old result no longer counts as executed
    // while the node is rebuilt.
    query->Executed = false;
    queryNode->Refresh(true, false);
}

// ---- Object registry

TObjectLOCRegistryItem* TWOM_Elementar::ObjectRegistryItem() const
{
    // The lookup uses the project id of the result object, not of the node, so an object found in
    // another project is looked up in its own.
    const TWClass_WQResultObject* object = GetQueryResultObject();
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    if (!object || !database || !physical)
        return nullptr;
    try {
        return TObjectDatabaseAccess(*physical, database)
            .OBJECT_LOCRegistryItemNeeded(object->PRJID(), object->LocationID());
    } catch (const std::exception&) {
        // A registry that cannot be read leaves the node without type and id.
        return nullptr;
    }
}

QString TWOM_Elementar::ObjectTypeDecriptor() const
{
    // The text is copied out of the item at once and the pointer is not kept. A missing item and
    // an unreadable registry both give an empty string.
    const TObjectLOCRegistryItem* item = ObjectRegistryItem();
    return item ? item->ObjectType : QString();
}

QString TWOM_Elementar::ObjectINVID() const
{
    const TObjectLOCRegistryItem* item = ObjectRegistryItem();
    return item ? item->INVID : QString();
}

void TWOM_Elementar::ReadLOCREG(TObjectLOCRegistry& registry) const
{
    // Cleared first, so that the caller gets an empty registry, not its previous content, when
    // there is no object or database.
    registry = TObjectLOCRegistry();
    const TWClass_WQResultObject* object = GetQueryResultObject();
    TPJO_Database* physical = GetWDODatabase();
    if (!object || !physical)
        return;
    try {
        TObjectDatabaseAccess access(*physical, GetDatabase());
        access.OBJECT_ReadLOCREG(object->PRJID(), object->LocationID(), registry);
    } catch (const std::exception&) {
        // Reading may have filled part of the registry before it failed; the reset keeps half-read
        // data from the caller.
        registry = TObjectLOCRegistry();
    }
}
