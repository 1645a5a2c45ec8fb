/*
 * Shows the result of one object query or group as child nodes and offers the commands that fit
 * it. Expanding runs the query when needed and makes one node per result object; these nodes hold
 * bare pointers to the query and its result objects, so a result has to live as long as the nodes
 * shown from it. A refresh therefore moves the old result aside, runs the query while the old
 * nodes still stand, and drops the old result afterwards. A newly created object is appended to
 * result and tree where the query allows it, otherwise the query runs again. The remaining methods
 * build the command list, answer which exports are possible, and delete or list the objects.
 */
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TW_ProjectParams.h"
#include "documents/TADC_Types.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TWQ_ObjectCommands.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

using namespace Qt::StringLiterals;

// Registered below TWOM_Elementar: the shared query-node base is no registered class.
BORLEX_CLASS_IMPL(TWOMDB_ObjectQuery, TWOM_Elementar)

namespace TWOMDBObjectQueryDetail {

constexpr uint16_t TextInsertObject = 2372; // "Insert object"
constexpr uint16_t TextObjectCount = 4133;  // "Object count"
constexpr uint16_t TextObjects = 3686;      // "Object(s)"
// "Objects of the type %s need an analysis template, ..."

bool IsGroupDefinition(const TPJO_PrjDefObj& definition)
{
    return definition.IsLocGroup();
}

// The ident (value 2) or display name (value 3) of a result object, read in place where it is held
// as text (always, but for an object some stream made otherwise): a fill reads them for every
// object, and a copy through a variant cost as much as the rest of the node's fields.
constexpr uint8_t ResultObjectIdentValue = 2;
constexpr uint8_t ResultObjectNameValue = 3;
// The returned reference points either into the object's own property or into copy, so the
// caller's copy must live as long as the reference is used, and the object's property must not
// change meanwhile.
const QString& ResultObjectText(const TWClass_WQResultObject& object, uint8_t ident, QString& copy)
{
    const TW_Property* value = object.GetProperty(ident);
    // The exact type is compared, so a class derived from TW_PropertyString takes the slower path
    // below; the static_cast rests on this check.
    if (value && typeid(*value) == typeid(TW_PropertyString))
        return static_cast<const TW_PropertyString*>(value)->Value();
    copy = object.GetPVString(ident);
    return copy;
}

// The location number of an ident that holds no four digits at place 7, as the result object
// reads it; an ident without a number shows the object under number 0.
int32_t OtherLocationNumberOf(const QString& ident)
{
    // Errors derived from std::exception end here as number 0, so one unreadable ident does not
    // stop a whole fill; anything else thrown passes on.
    try {
        return TWClass_WQResultObject::LocationIDOf(ident);
    } catch (const std::exception&) {
        return 0;
    }
}

// The location number of an ident: four digits at place 7 as they stand (as nearly every ident
// holds them), anything else as the result object reads it.
inline int32_t LocationNumberOf(const QString& ident)
{
    // Ten characters are the least that hold places 7 to 10, so the four reads below stay inside
    // the text. A shorter ident goes to the general reading.
    if (ident.size() >= 10) {
        const QChar* digits = ident.constData() + 6;
        // A character below '0' turns into a huge unsigned value: '/' gives 4294967295. The single
        // test against 9 thus rejects characters on both sides of the digits.
        const unsigned thousands = digits[0].unicode() - u'0';
        const unsigned hundreds = digits[1].unicode() - u'0';
        const unsigned tens = digits[2].unicode() - u'0';
        const unsigned ones = digits[3].unicode() - u'0';
        // For "ABCDEF0042" the digits 0, 0, 4 and 2 give 0 * 1000 + 0 * 100 + 4 * 10 + 2 = 42. One
        // character that is no digit, as in "ABCDEF00X2", sends the ident to the general reading.
        if (thousands <= 9 && hundreds <= 9 && tens <= 9 && ones <= 9)
            return static_cast<int32_t>(thousands * 1000 + hundreds * 100 + tens * 10 + ones);
    }
    return OtherLocationNumberOf(ident);
}

// Whether the text is the first six characters of the ident (or all of a shorter one).
inline bool IsProjectOf(const QString& project, const QString& ident)
{
    // The sizes are compared first, so the memory comparison reads no further than either text
    // reaches. "ABCDEF" fits "ABCDEF0042"; an ident "ABC" fits only the project "ABC". Case
    // counts.
    const qsizetype size = std::min<qsizetype>(ident.size(), 6);
    return project.size() == size &&
           std::memcmp(project.constData(), ident.constData(), static_cast<size_t>(size) * sizeof(QChar)) == 0;
}

} // namespace TWOMDBObjectQueryDetail

using namespace TWOMDBObjectQueryDetail;

// The body runs before the member FKeptResult and the base class are destroyed, so the nodes go
// while what they point to still exists.
TWOMDB_ObjectQuery::~TWOMDB_ObjectQuery()
{
    // The object nodes point into the definition's query and the kept result.
    FreeAll();
}

QString TWOMDB_ObjectQuery::GetHint() const
{
    return ExecutedCountHint(TextObjects);
}

void TWOMDB_ObjectQuery::BeforeRefresh()
{
    FKeptResult.reset();
    TWClass_WQQuery* query = GetObjectQuery();
    if (!query)
        return;
    // Clearing the flag makes the next ExecutedObjectQueryNeeded run the query again, either below
    // or, after the early return, when the result is next asked for.
    query->Executed = false;
    TWClass_WQResult* result = query->QueryResult();
    // Without shown nodes nothing points into the result, so there is nothing to keep and the run
    // can wait.
    if (Count() == 0 || query->QueryExecuteType() != wqqet_sqlselect || !result)
        return;
    // A run empties the result first, and the shown nodes point into it: it is kept aside until
    // the new run succeeded, and put back when the run fails (a server that ended the connection,
    // a table that is gone).
    FKeptResult = TW_Borlex::CreateRoot<TWClass_WQResult>();
    // The items are moved and not copied, because the shown nodes hold the addresses of these very
    // result objects. The projects go with them, so that a failed run can restore both lists
    // together.
    FKeptResult->Objects()->MoveCollectionItems(result->Objects());
    FKeptResult->Projects()->MoveCollectionItems(result->Projects());
    try {
        ExecutedObjectQueryNeeded();
    } catch (...) {
        result->Objects()->MoveCollectionItems(FKeptResult->Objects());
        result->Projects()->MoveCollectionItems(FKeptResult->Projects());
        FKeptResult.reset();
        // The restored result counts as executed again; otherwise the next access would repeat the
        // run that just failed. The record count is taken anew from the restored objects, since
        // the failed run may have changed it.
        query->Executed = true;
        query->RecCnt = static_cast<int32_t>(query->ObjectCount());
        throw;
    }
}

void TWOMDB_ObjectQuery::AfterRefresh()
{
    // The old object nodes are gone.
    FKeptResult.reset();
    BorlexMethods().ReConnectNode(this);
}

// Settings that are the same for every node are read once before the loop, then the nodes are
// added either in a plain loop or under a progress window that the user can abort. Returning early
// leaves the node without children.
void TWOMDB_ObjectQuery::TreeViewUI_AddChildsOnExpand()
{
    TWClass_Database* database = GetDatabase();
    if (!database)
        return;
    TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!query)
        return;
    const TWClass_WQConfigWOM* configWOM = ConfigWOMOf(query);
    const bool allowOpenChildNodes = configWOM && configWOM->AllowOpenChildNodes();
    const bool hasNodeQueries = database->QUERY_HasNodeQueries(wqqn_Location);
    // Slow mode starts at SlowModeRecordCount: 999 records take the plain loop, 1000 the progress
    // window. With details for child nodes switched on, it applies at any count as soon as
    // documents are shown on object nodes or the physical database shows details.
    const TPJO_Database* physical = GetWDODatabase();
    // Nodes that read per-object details are slow even in small numbers.
    const bool slowMode =
        query->RecCnt >= SlowModeRecordCount || (configWOM && configWOM->DetailsForChildsNodes() &&
                                                 (database->DOCUMENTS_ShowDocumentsOnNode(adcn_Location) ||
                                                  (physical && physical->DetailsInObjectManager())));
    const TWClass_WQResult* result = query->QueryResult();
    if (!result)
        return;
    // Taken once: finding the result's list anew for every object was a sixth of a fill.
    const TWClass_WQResultObjects& objects = *result->Objects();
    const qsizetype count = objects.Count();
    // The nodes come in one run: the list takes room for all of them at once.
    ReserveItems(count);
    // The shared project id starts empty, so the first object with an ident sets it in
    // AddObjectNode.
    TObjectNodeFill fill{*query, allowOpenChildNodes, hasNodeQueries};
    if (!slowMode) {
        for (qsizetype i = 0; i < count; ++i)
            AddObjectNode(fill, *objects.Item(i));
        return;
    }
    // One step is for the heading set below and one for each record, so 1500 records make 1501
    // steps.
    TProgressActionScope progress(TextInsertObject, query->RecCnt + 1, true);
    QString objectCount = LocalizedString(TextObjectCount);
    // The colon is added only where the translated text lacks one. With 1500 objects the heading
    // reads "Insert object ( Object count: 1500 )".
    if (!objectCount.endsWith(u':'))
        objectCount += u':';
    ProgressAction_SetActionTxtInc(LocalizedString(TextInsertObject) + u" ( "_s + objectCount + u' ' +
                                   QString::number(count) + u" )"_s);
    // Asked once before the loop: the object names are read for the progress text only when there
    // is a window to show them.
    const bool shown = ProgressAction_Shown();
    for (qsizetype i = 0; i < count; ++i) {
        TWClass_WQResultObject* object = objects.Item(i);
        if (shown) {
            // Has to outlive the call below, because the name may be a reference into it.
            QString copy;
            ProgressAction_SetActionTxtInc(ResultObjectText(*object, ResultObjectNameValue, copy));
        }
        // The nodes added so far stay; the next refresh builds all of them.
        if (UserAbortRequested())
            break;
        AddObjectNode(fill, *object);
    }
}

// Adds a single node outside a fill, with the same steps as a fill. The query and the result
// object are kept by address and must outlive the node.
TWOMDB_Object* TWOMDB_ObjectQuery::AddWOMDB_Object(TWClass_WQQuery& query,
                                                   TWClass_WQResultObject& resultObject,
                                                   bool allowOpenChildNodes, bool hasNodeQueries)
{
    TObjectNodeFill fill{query, allowOpenChildNodes, hasNodeQueries};
    // The objects of a project follow each other: a node shares the text of its id with the node
    // before when that is an object node of the same project.
    const TW_Borlex* before = Count() > 0 ? At(Count() - 1)->AsBorlex() : nullptr;
    // When there is no child yet, or the last one is no object node, the project stays empty and
    // AddObjectNode cuts it from the ident.
    if (const auto* previous = dynamic_cast<const TWOMDB_Object*>(before))
        fill.Project = previous->PrivPRJID;
    return AddObjectNode(fill, resultObject);
}

// Both the fill and AddWOMDB_Object end here. The fill is changed on the way: its project id
// becomes that of this object, ready for the comparison with the next one.
TWOMDB_Object* TWOMDB_ObjectQuery::AddObjectNode(TObjectNodeFill& fill, TWClass_WQResultObject& resultObject)
{
    auto* node = AddClassToCollection<TWOMDB_Object>();
    node->PWQ_TWQuery = &fill.Query;
    node->PWQ_TWObject = &resultObject;
    QString copy;
    // May refer to the local copy, which is why copy is declared outside the call and lives to the
    // end of the method.
    const QString& ident = ResultObjectText(resultObject, ResultObjectIdentValue, copy);
    // The objects of a project follow each other: they share the text of its id.
    if (!IsProjectOf(fill.Project, ident))
        fill.Project = ident.left(6);
    // Assigning a QString shares its characters, so a run of objects of one project holds the id
    // text once. The ident "ABCDEF0042" gives the project "ABCDEF" and the location number 42.
    node->PrivPRJID = fill.Project;
    node->PrivLOCID = LocationNumberOf(ident);
    node->AllowChilds = fill.AllowOpenChildNodes;
    node->HasNodeQueries = fill.HasNodeQueries;
    // The node enters the tree view last, with all its fields set. Without a connected tree it is
    // just a member of the child collection.
    if (TreeViewUI_HasConnection())
        TreeViewUI_AddChildNode(node);
    return node;
}

// Collects the commands from the rights, the kind of definition, the windows already open and the
// configuration. The query is loaded first, because many of the later tests ask it; it is not run
// here.
void TWOMDB_ObjectQuery::GetMethodList()
{
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    if (!database || !physical || !ThePrjDefObj)
        return;
    TWClass_WQQuery* query = nullptr;
    // A query that does not load has no type to check: the rights on the definition decide, so
    // that a broken definition can still be deleted, and nothing else is offered on it.
    const auto onlyDelete = [this] {
        // Entries already collected are dropped, so the delete entry stands alone; without the
        // right to modify the definition the list ends up empty.
        BorlexNodeMethodList().Clear();
        if (CanModifyDefinition()) {
            if (IsGroupDefinition(*ThePrjDefObj))
                AddIconMethod(CWT_DelLocGroup, MI_DeleteGroup, 2351);
            else
                AddIconMethod(CWT_DelLocQuery, MI_DeleteQuery, 2342);
        }
    };
    try {
        query = ObjectQueryNeeded();
    } catch (const std::exception& error) {
        // The command list is put in order before the error is shown, so it is already complete
        // while the message is up.
        onlyDelete();
        ApplicationShowException(error);
        return;
    }
    if (!query)
        return;
    // Loading can also fail without an exception. The commands are then cut down in the same way,
    // but without a message.
    if (!query->IsLoaded()) {
        onlyDelete();
        return;
    }
    TBorlexMethods& windows = BorlexMethods();
    const QString projectID = PRJ_ID();
    if (windows.ObjectGroup_CanAddToGroup(this))
        AddIconMethod(CWT_AddToLocGroup, MI_AddLocToGroup, 2340);
    if (windows.AddToProject_CanAdd(this))
        AddIconMethod(CWT_ProjectAddObjF, MI_AddLocToPrj, 2393);
    // Holds when the description matches regardless of case, the option is 0 and the build command
    // is not already active. The result is used twice: for the build entry here and for the
    // matching delete entry near the end.
    const bool mirdQuery = ThePrjDefObj->Obj_EnhDesc.compare(u"$MIRDPRJQUERY"_s, Qt::CaseInsensitive) == 0 &&
                           ThePrjDefObj->Obj_Opt == 0 && !MethodIsActive(CWT_ProjectBuildMIRD);
    if (mirdQuery)
        AddIconMethod(CWT_ProjectBuildMIRD, MI_ModifyGroup, 3483);
    const TWClass_WQQueries* queries = query->Queries();
    // Parameters can be changed when the query has its own or when its queries run as a sequence.
    const bool changeParams = query->HasParams() || (queries && queries->ExecuteSequence());
    // Definitions with an identifier get the full set of commands for groups or queries. With -1
    // they get the smaller set below if they come from the configuration, and otherwise no command
    // that changes, duplicates or deletes the definition.
    if (ThePrjDefObj->Obj_Ident != -1) {
        if (IsGroupDefinition(*ThePrjDefObj)) {
            const bool groupWindowOpen = MethodIsActive(CWT_BuildLocGroup);
            if (!groupWindowOpen && CanModifyQuery())
                AddIconMethod(CWT_BuildLocGroup, MI_ModifyGroup, 2337);
            // Duplicating and deleting a group are held back while the open group method handles
            // this node, so the group does not vanish under its own window. Modifying depends on
            // the active method tested above instead.
            if (!WOMOpenMethods().MethodHandleWOMClass(CWT_BuildLocGroup, this)) {
                if (CanDuplicateQuery())
                    AddIconMethod(CWT_DuplQG, MI_DuplGroup, 2538);
                if (CanModifyQuery())
                    AddIconMethod(CWT_DelLocGroup, MI_DeleteGroup, 2351);
            }
        } else {
            if (CanModifyQuery())
                AddIconMethod(CWT_BuildLocQuery, MI_ModifyQuery, 2317);
            if (changeParams)
                AddIconMethod(CWT_NewQParams, MI_ChangeQParam, 2514);
            // A query below a project is duplicated with the project's command, one without a
            // project with the general command.
            if (CanDuplicateQuery())
                AddIconMethod(projectID.isEmpty() ? CWT_DuplQG : CWT_DuplQGProjekt, MI_DuplQuery, 2537);
            if (CanModifyQuery())
                AddIconMethod(CWT_DelLocQuery, MI_DeleteQuery, 2342);
        }
    } else if (ThePrjDefObj->Obj_Config) {
        // Definitions from the configuration have no delete entry, and changing them takes the
        // system edit setting in place of CanModifyQuery.
        if (changeParams)
            AddIconMethod(CWT_NewQParams, MI_ChangeQParam, 2514);
        const TWClass_BorlexConfigSystem* system = SystemConfig();
        if (system && system->SystemEdit())
            AddIconMethod(CWT_BuildLocQuery, MI_ModifyQuery, 2317);
        if (CanDuplicateQuery())
            AddIconMethod(CWT_DuplQGProjekt, MI_DuplQuery, 2537);
    }
    // Three conditions must meet: a project, the right to add objects to it, and a query that can
    // create objects. A query with an object type descriptor gets CWT_CreateLocFunc, one without
    // gets CWT_CreateLoc.
    if (!projectID.isEmpty() && database->PROJECT_CanAddObjects(projectID) && query->CanCreateLoc())
        AddIconMethod(query->ObjectDescriptor.isEmpty() ? CWT_CreateLoc : CWT_CreateLocFunc, MI_CreateLoc,
                      2318);
    AddIconMethod(CWT_GeneralDataGrid, MI_BaseEdit, 2314);
    AddGraphicMethod();
    AddWebPortalMethods();
    if (CanFormPrint())
        AddIconMethod(CWT_PrnSVZ, MI_PrnSVZ, 2391);
    AddIconMethod(CWT_WebMap, MI_OpenLayers, 10124);
    if (windows.CrossSection_CanShowMethod())
        AddIconMethod(CWT_StartSchnitt, MI_Schnitt, 2382);
    if (!MethodIsActive(CWT_Lageplan))
        AddIconMethod(CWT_StartLageplan, MI_Lageplan, 2397);
    // A read-only project loses the calculation and the two general imports below; the imports of
    // measurement data and documents do not depend on this test.
    const bool readOnlyProject = database->PROJECT_IsReadOnly(projectID);
    if (!readOnlyProject)
        AddIconMethod(CWT_CalcSyn, MI_CheckAndCalc, 2542);
    AddIconMethod(CWT_Publication, MI_Publication, 2277);
    if (!readOnlyProject) {
        AddIconMethod(CWT_ImportGeneralData, MI_ImportGeneralData, 4034);
        AddIconMethod(CWT_ImportSondis, MI_ImportSondis, 4035);
    }
    AddIconMethod(CWT_ImportMeasurementData, MI_SmpImport, 6125);
    AddIconMethod(CWT_DocumentImport, MI_DocumentImport, 8324);
    // Without this configuration the whole block is skipped, the archive exchange commands
    // included.
    if (const TWClass_BorlexConfigSpecialFunctions* special = SpecialFunctions()) {
        // This entry hangs on the exact name of the query, case included, so renaming the query
        // removes it.
        if (special->NetworkSorvanic() && query->QueryName() == u"Altlastenaufschluss (2.Fassung)"_s)
            AddIconMethod(CWT_SEP3Import, MI_SEP3Import, 7776);
        if (special->NetworkQAVRE())
            AddIconMethod(CWT_UlvarConnect, MI_ConnectUlvar, 7753);
        AddArchiveExchangeMethods();
        if (special->NetworkFUMT())
            AddIconMethod(CWT_BEXOL_Sep3Convert, MI_Sep3Convert, 6017);
    }
    // Concerns the objects themselves and not the definition, so the right is asked of the
    // project. It is held back while the group method is active.
    if (!MethodIsActive(CWT_BuildLocGroup) && database->PROJECT_CanDeleteObjects(projectID))
        AddIconMethod(CWT_DeleteAllLocs, MI_DeleteLoc, 2448);
    if (mirdQuery)
        AddIconMethod(CWT_ProjectDeleteMIRD, MI_ProjektDelete, 2321);
    AddPopupMethod(CWT_Refresh, 2378);
    if (IsGroupDefinition(*ThePrjDefObj))
        AddPopupMethod(CWT_RefreshGONames, 4626);
}

bool TWOMDB_ObjectQuery::Publication_CanKABExport()
{
    const TWClass_WQQuery* query = GetObjectQuery();
    return !IsHiddenMethod(CWT_KABExport) && query && query->CanLocTypeExport(u"KABLOKAT"_s);
}

bool TWOMDB_ObjectQuery::Publication_CanSEPExport()
{
    if (IsHiddenMethod(CWT_ExportSEP))
        return false;
    // The object types are checked first: without definitions, or with no SEP-compatible type
    // among them, the query is not asked at all.
    const TWClass_ObjectTypeDefinitions* definitions = GetNodeDatabaseOTD();
    if (!definitions || definitions->CountObjectTypes(TWClass_ObjectType::otopt_SEPCompatible) == 0)
        return false;
    const TWClass_WQQuery* query = GetObjectQuery();
    return query && query->CanSEPExport();
}

bool TWOMDB_ObjectQuery::Publication_CanAGSExport()
{
    const TWClass_ObjectTypeDefinitions* definitions = GetNodeDatabaseOTD();
    return definitions && definitions->HasObjectGroundDescriptionStructure();
}

bool TWOMDB_ObjectQuery::Publication_CanGMSExport()
{
    const TWClass_ObjectTypeDefinitions* definitions = GetNodeDatabaseOTD();
    return definitions && definitions->HasLayerQueryObjectTypes();
}

bool TWOMDB_ObjectQuery::Publication_CanGroundDescriptionsExport()
{
    const TPJO_Database* physical = GetWDODatabase();
    return physical && physical->IsOpen() && !physical->LocDataReadOnly() && Publication_CanAGSExport();
}

bool TWOMDB_ObjectQuery::Publication_CanSHPExport()
{
    if (IsHiddenMethod(CWT_SHP_Export))
        return false;
    // ObjectQueryNeeded may throw when the definition cannot be loaded, as GetMethodList allows
    // for; here the error passes to the caller.
    const TWClass_WQQuery* query = ObjectQueryNeeded();
    return query && query->QueryExecuteType() == wqqet_sqlselect;
}

bool TWOMDB_ObjectQuery::CanFormPrint() const
{
    // Form printing needs an open database and object types that name their tables for the DIN
    // 4022 print.
    const TPJO_Database* physical = GetWDODatabase();
    const TWClass_ObjectTypeDefinitions* definitions = GetNodeDatabaseOTD();
    return physical && physical->IsOpen() && definitions && definitions->HasDIN4022PrintTableNames();
}

TWOMDB_Objects* TWOMDB_ObjectQuery::GetLocationsNode() const
{
    // The cast is right because the search is made for exactly this class; change both together.
    return static_cast<TWOMDB_Objects*>(SelfOrAncestor(TWOMDB_Objects::StaticClass()));
}

// Searches the existing child nodes one after the other, and the first match wins. It does not
// expand the node, so an object in the result without a node is not found.
TWOMDB_Object* TWOMDB_ObjectQuery::GetLocationNode(const QString& projectID, int32_t locationID) const
{
    if (!GetObjectQuery())
        return nullptr;
    for (TWOMDB_Object* node : ChildNodes<TWOMDB_Object>()) {
        if (node->PRJ_ID() == projectID && node->LOC_ID() == locationID)
            return node;
    }
    return nullptr;
}

// Checks first whether the query would surely list the object, then adds it to the result and last
// to the tree. The refusals leave the result as it was, so a caller that gets null can simply run
// the query again.
TWOMDB_Object* TWOMDB_ObjectQuery::AddCreatedObject(const QString& projectID, int32_t objectID,
                                                    const QString& objectType, TW_Borlex& object,
                                                    bool takesEveryNewObject)
{
    TWClass_WQQuery* query = GetObjectQuery();
    TWClass_Database* database = GetDatabase();
    // A query that has not run has no list to extend; its first run reads the new object from the
    // database anyway.
    if (!query || !database || !query->IsExecuted() || query->QueryExecuteType() != wqqet_sqlselect)
        return nullptr;
    // Other queries select by conditions the new object need not meet; a query of several single
    // queries would have to tell which of them finds it.
    const bool allObjects = query->QueryType() == wqwqt_AllObjects;
    // The query must be for exactly this object type; upper and lower case are not told apart.
    const bool ofType = query->QueryType() == wqwqt_LocTypes &&
                        query->ObjectDescriptor.compare(objectType, Qt::CaseInsensitive) == 0;
    const TWClass_WQSingleQueries* singles = query->SingleQueries();
    if ((!allObjects && !ofType && !takesEveryNewObject) || !singles || singles->Count() != 1)
        return nullptr;
    const QString nodeProject = PRJ_ID();
    // A node without a project takes objects of every project; a node below a project takes only
    // its own.
    if (!nodeProject.isEmpty() && nodeProject != projectID)
        return nullptr;
    TWClass_WQResult& result = *query->QueryResult();
    TWClass_WQResultObjects& objects = *result.Objects();
    // An object that is already listed is not added again, which keeps each object to one entry
    // and one node.
    if (objects.FindLocationObject(projectID, objectID))
        return nullptr;
    // The entry goes in with an empty name, because the name lookup below needs a result object to
    // work on. It is provisional until that lookup reports success.
    TWClass_WQResultObject* added = objects.AddLocationObject(projectID, objectID, QString());
    bool found = false;
    const QString name = query->GetChangedObjectName(*added, object, found);
    if (!found) {
        // The provisional entry was appended, so it is the last one. The index is dropped with it,
        // so that later lookups cannot meet the removed entry.
        objects.FreeObjectAt(objects.Count() - 1);
        objects.InvalidateIndex();
        return nullptr;
    }
    // An empty name shows the object's number, as the query's rows show it.
    added->SetVisName(name.isEmpty() ? QString::number(objectID) : name);
    result.CheckAddProject(projectID, GetDatabaseName());
    // Brought up to date before the nodes may be built below, since the expansion reads it: going
    // from 999 to 1000 records switches to slow mode.
    query->RecCnt = static_cast<int32_t>(query->ObjectCount());
    TreeViewUI_RefreshNodeName();
    // Expanding builds a node for the whole result, the new entry included, so adding it
    // separately would show it twice. If the user aborts a long fill, the new node may be missing
    // and null goes back.
    if (Count() == 0) {
        // The nodes were never made: they are made now, the new one with them.
        Expand();
        return GetLocationNode(projectID, objectID);
    }
    // The same two settings as in a full fill, so the appended node behaves like its neighbours.
    const TWClass_WQConfigWOM* configWOM = ConfigWOMOf(query);
    return AddWOMDB_Object(*query, *added, configWOM && configWOM->AllowOpenChildNodes(),
                           database->QUERY_HasNodeQueries(wqqn_Location));
}

bool TWOMDB_ObjectQuery::PrepareNewLocationLink(const QString& databaseName, const QString& projectID,
                                                const QString& objectType, QString& invid, QString& invType,
                                                bool& withLink)
{
    // Set before anything else, so the caller finds a defined value on each way out.
    withLink = false;
    TWClass_TableStructure* linkStructure = nullptr;
    QString linkInvType;
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    // The call also fills in the structure and the type that the link dialog asks with. A
    // structure without a description leads to an empty name.
    if (system && system->ObjectTypeNeedLink(objectType, linkStructure, linkInvType)) {
        const QString structureName = linkStructure && linkStructure->Description()
                                          ? linkStructure->Description()->Tab_Desc()
                                          : QString();
        if (!WOMObjectDialogs().SelectLinkInvID(databaseName, structureName, linkInvType, invid, invType))
            return false;
        // Set after the dialog was confirmed, so a cancelled dialog leaves it false.
        withLink = true;
    }
    // A foundation starts from the template the user chooses.
    if (objectType.compare(u"W1GRACTN"_s, Qt::CaseInsensitive) == 0)
        return WOMObjectDialogs().SelectTorvidTemplate(databaseName, projectID, objectType);
    return true;
}

// Asks the user for what is missing, writes the object to the database, then finds or makes its
// node and selects it.
bool TWOMDB_ObjectQuery::CreateNewLocation(const QString& objectType)
{
    TWOMDB_Project* project = GetProjektKnoten();
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    // The query is loaded only when both databases are there; otherwise null leads to the return
    // below.
    TWClass_WQQuery* query = database && physical ? ObjectQueryNeeded() : nullptr;
    if (!project || !database || !physical || !query)
        return false;
    QString invid;
    QString invType;
    bool withLink = false;
    QString projectID = project->PRJ_ID();
    // All questions come before the write, so cancelling leaves the database unchanged.
    if (!PrepareNewLocationLink(GetDatabaseName(), projectID, objectType, invid, invType, withLink))
        return false;
    const TWClass_ProjectParams* params = project->ProjectParams();
    // Metric units apply unless the project's parameters ask for imperial ones, also when there
    // are no parameters.
    const TUnitType unitType = params && params->CreateObjectImperialUnit() ? tuc_imperial : tuc_metric;
    TObjectDatabaseAccess access(*physical, database);
    std::unique_ptr<TWClass_BorlexObject> created;
    const int32_t newID =
        access.OBJECT_AddNew(objectType, projectID, unitType, withLink, invid, invType, true, {}, &created);
    // The new node joins the shown ones; only a query that cannot take it so runs again.
    TWOMDB_Object* node = created ? AddCreatedObject(projectID, newID, objectType, *created) : nullptr;
    if (!node) {
        // The full way round: the query is marked as not executed, the refresh rebuilds the nodes,
        // and the new object is looked up among them.
        query->Executed = false;
        Refresh(true, false);
        node = GetLocationNode(projectID, newID);
    }
    // The object has been written by now. False here means that the query shows no node for it,
    // for example because its conditions exclude the object.
    if (!node)
        return false;
    // The mark is set before the selection, and the message asking for the editor goes out last,
    // when the new node is the selected one.
    node->JustCreatedLoc = true;
    node->TreeViewUI_SelectNode();
    PostBorlexMessage({bmc_EditNewObject, 0, QString()});
    return true;
}

void TWOMDB_ObjectQuery::DeleteLocation(TWOMDB_Object& location)
{
    TPJO_Database* physical = GetWDODatabase();
    TWClass_Database* database = GetDatabase();
    TWOMDB_Database* databaseNode = GetDataBaseKnoten();
    // All three are checked before anything is deleted, so no object leaves the database without a
    // node to announce it.
    if (!physical || !database || !databaseNode)
        return;
    // Copies: the node goes away with the notice below.
    const QString projectID = location.PRJ_ID();
    const int32_t objectID = location.LOC_ID();
    TObjectDatabaseAccess access(*physical, database);
    // The database goes first: if the deletion throws, the notice is not sent and the nodes stay.
    access.OBJECT_DeleteObject(projectID, objectID,
                               TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
    // The notice goes through the database node, because the same object can be shown under
    // several queries and groups.
    databaseNode->ObjectWasDeleted(projectID, objectID);
}

// Returns the number of objects kept; 0 also comes back when there is no database and nothing was
// tried.
int32_t TWOMDB_ObjectQuery::DeleteAllObjects()
{
    if (!GetWDODatabase() || !GetDatabase())
        return 0;
    TWOM_CommandNode self(*this);
    int32_t kept = 0;
    // Each begin needs its end, also when the deletion throws; the handler below therefore ends
    // the update before passing the error on.
    TreeViewUI_BeginUpdate();
    try {
        kept = TWQ_ObjectCommands::DeleteAllObjects(self);
    } catch (...) {
        TreeViewUI_EndUpdate();
        throw;
    }
    TreeViewUI_EndUpdate();
    return kept;
}

// Appends to both lists without clearing them, and in the same order, so that lists passed in
// empty match index by index.
int32_t TWOMDB_ObjectQuery::FillListBox(QStringList& items, std::vector<TWClass_WQResultObject*>& objects,
                                        const QString& selPrjID, int32_t selLocationID)
{
    const TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted() || query->ObjectCount() == 0)
        return -1;
    int32_t selected = -1;
    for (qsizetype i = 0; i < query->ObjectCount(); ++i) {
        TWClass_WQResultObject* object = query->ObjectAt(i);
        items.append(object->VisName());
        objects.push_back(object);
        // An object whose number cannot be read stays in the list under -1, and the loop goes on
        // with the next one.
        int32_t locationID = -1;
        try {
            locationID = object->LocationID();
        } catch (const std::exception&) {
        }
        // The index counts from the start of items, entries of the caller included: with one entry
        // there before, a match on the third object gives 4 - 1 = 3. The loop runs on, so a later
        // match replaces an earlier one.
        if (object->PRJID() == selPrjID && locationID == selLocationID)
            selected = static_cast<int32_t>(items.size() - 1);
    }
    return selected;
}

// ---- Plug-ins

// ---- Measurement editor

void TWOMDB_ObjectQuery::MESImportSamples_GetInvIDList(const QString& sampleTableDesc,
                                                       QStringList& invIDNames)
{
    if (!GetWDODatabase())
        return;
    // The nodes are made on expansion, so without this call a node that was never opened would
    // yield no names.
    Expand();
    const TWClass_ObjectTypeDefinitions* definitions = GetNodeDatabaseOTD();
    if (!definitions)
        return;
    for (TWOMDB_Object* node : ChildNodes<TWOMDB_Object>()) {
        const QString objectType = node->ObjectTypeDecriptor();
        // Objects whose type lacks the sample table are left out. Each entry holds the INV_ID and
        // the class name, parted by a tab, so a reader has to split it there.
        if (definitions->TableStructureByDescriptorExt(sampleTableDesc, objectType))
            invIDNames.append(node->INV_ID() + u'\t' + node->GetUserClassName());
    }
}
