/*
 * Holds other graphic elements and lays them out together, passing many operations on to them.
 * Once data is connected, CalcDraw computes the layout: in a frame the deepest log becomes the
 * master and the depth-dependent children are calculated again after it, while a plain group
 * calculates its children in order. Later edits arrive through ChildChanged, which lines up the
 * logs and grows the group around its children. FInParentUpdate stops the group's own changes to
 * its children from starting that update again.
 */
#include "graphics/elements/groups/TW_GraphicGroup.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/base/IBorlexGraphicDataServices.h"
#include "graphics/elements/base/IBorlexGraphicIcons.h"
#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/hooks/IBorlexVerticalScaleSetting.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "queries/objectqueries/sql/TW_WQFrameQuery.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <QPainter>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GraphicGroup, TWClass_GraphicElementar)

namespace TWGraphicGroupDetail {

constexpr uint16_t TextGroup = 1063;
constexpr uint16_t TextFrameQueryNotUsed = 1567;
constexpr uint16_t TextDataSourceMissing = 1575;
constexpr int32_t LeastSize = 100;
constexpr int32_t CalcVarObjectCount = 69;
constexpr int32_t CalcVarScale = 3;
constexpr int32_t CalcVarRangeFrom = 9;
constexpr int32_t CalcVarRangeTo = 10;

// A null element or one without a Basic record yields WLOT_Null, so the kind can be asked before
// the pointer is checked. The pointer still needs its own test before it is used.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : uint16_t(WLOT_Null);
}

bool IsFrameKind(uint16_t kind)
{
    return kind == WLOT_SObjectFrame || kind == WLOT_MObjectFrame;
}

// Depth scale, groundwater and symbol log always span the group's height.
bool IsFrameHeightKind(uint16_t kind)
{
    return kind == WLOT_DrawDepthScale || kind == WLOT_DrawGWater || kind == WLOT_DrawSymbolLog;
}

// These kinds are calculated again by UpdateChildsByMaster once the master is settled. A new kind
// whose layout follows the depth range has to be listed here, or it keeps its old layout when the
// master changes.
bool IsDepthDependentKind(uint16_t kind)
{
    return IsMasterElementType(kind) || kind == WLOT_DrawDepthScale || kind == WLOT_DrawGWater ||
           kind == WLOT_DrawVarText || kind == WLOT_DrawSymbolLog || kind == WLOT_DrawVarPicture ||
           kind == WLOT_DrawReport;
}

bool IsPictureBuildingKind(uint16_t kind)
{
    return IsMasterElementType(kind) || kind == WLOT_DrawGWater || kind == WLOT_DrawSymbolLog ||
           kind == WLOT_DrawReport;
}

// With copyAll the selection does not matter and a visible layer is enough. Otherwise the element
// itself must be selected, and one without a Basic record does not qualify.
bool Qualifies(const TWClass_GraphicElementar& element, bool copyAll)
{
    const TWClass_GraphicBasic* basic = element.Basic();
    return copyAll ? element.ElementInVisibleLayer() : basic && basic->Selected();
}

// The collection's items in their order.
std::vector<const TW_Object*> ItemOrder(const TW_Borlex& collection)
{
    std::vector<const TW_Object*> order;
    for (const auto& item : collection.Items())
        order.push_back(item.get());
    return order;
}

// Refills the collection in the buffered order from what it holds and what was taken out; items
// added meanwhile follow.
void RefillInOrder(TW_Borlex& collection, std::vector<const TW_Object*>& order, TW_Borlex::ItemList& takenOut)
{
    // The pointers in order serve only for comparison and are not followed, so an item freed
    // meanwhile is just not found. With the order A, B, C, B taken out and D added since, the pool
    // is A, C, D, B and the collection ends up as A, B, C, D.
    TW_Borlex::ItemList pool = collection.DeleteAll();
    for (auto& item : takenOut)
        pool.push_back(std::move(item));
    takenOut.clear();
    for (const TW_Object* wanted : order) {
        auto found = std::find_if(pool.begin(), pool.end(),
                                  [wanted](const auto& item) { return item.get() == wanted; });
        if (found != pool.end())
            collection.Insert(std::move(*found));
    }
    // Items already put back have left an empty pointer in the pool; what is still there was added
    // after the order was noted.
    for (auto& item : pool)
        if (item)
            collection.Insert(std::move(item));
    order.clear();
}

void AddVar(TLTO_CalculatedLocTypeVars& calcVars, int32_t id, const QString& value)
{
    auto* var = new TLTO_CalculatedLocTypeVar(id);
    var->Value = value;
    calcVars.Insert(var);
}

} // namespace TWGraphicGroupDetail

TWClass_GraphicGroup::TWClass_GraphicGroup() = default;
TWClass_GraphicGroup::~TWClass_GraphicGroup() = default;

// --- Object model ------------------------------------------------------------------------------------

void TWClass_GraphicGroup::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_GraphicObjects>(PropGroupObjects, 2);
}

void TWClass_GraphicGroup::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    FInParentUpdate = false;
    FMaxYBaseOffset = 0;
    FFlexPages = TFlexPages();
    FWOMQuery.reset();
    FLinkSorter.clear();
    // Both containers are roots created here and not stored properties, so their link to the group
    // is set by hand. DoneRuntimeFields frees them before the base class clears its own fields.
    FLoadedSVs = CreateRoot<TWClass_LoadedBorlexObjects>();
    FLoadedSVs->SetParentBorlex(this);
    FMesData = CreateRoot<TWClass_MesdataInvidList>();
    FMesData->SetParentBorlex(this);
}

void TWClass_GraphicGroup::DoneRuntimeFields()
{
    // What a store took out and did not give back goes with the group.
    FObjectsBuffer.reset();
    FQueriesBuffer.reset();
    // The sorter only points at the children, which the collection frees.
    FLinkSorter.clear();
    FWOMQuery.reset();
    FPlaceholder.reset();
    FMesData.reset();
    FLoadedSVs.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

void TWClass_GraphicGroup::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Whatever ident the record held before is overwritten here.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_GraphicGroup);
}

QString TWClass_GraphicGroup::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_GraphicGroup::GetObjName() const
{
    return LocalizedString(TWGraphicGroupDetail::TextGroup);
}

void TWClass_GraphicGroup::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_GraphicGroup::TreeViewUI_DefaultClass()
{
    return Children();
}

const TW_MetaClass& TWClass_GraphicGroup::GetPositionFrameClass() const
{
    return TWFrame_SimpeGroupPos::StaticClass();
}

// --- Children ------------------------------------------------------------------------------------------

TWClass_GraphicObjects* TWClass_GraphicGroup::Children() const
{
    return ChildAs<TWClass_GraphicObjects>(PropGroupObjects);
}

TWClass_GraphicElementar* TWClass_GraphicGroup::ChildAt(qsizetype index) const
{
    const TWClass_GraphicObjects* children = Children();
    return children ? children->ElementAt(index) : nullptr;
}

qsizetype TWClass_GraphicGroup::ChildCount() const
{
    const TWClass_GraphicObjects* children = Children();
    return children ? children->Count() : 0;
}

TWClass_GraphicElementar* TWClass_GraphicGroup::AddElement(std::unique_ptr<TWClass_GraphicElementar> element)
{
    TWClass_GraphicObjects* children = Children();
    if (!children || !element)
        return nullptr;
    // The plain pointer is noted before the element is moved into the collection, since the caller
    // gets it back. When there is no collection, the element passed in is destroyed and null is
    // returned.
    TWClass_GraphicElementar* placed = element.get();
    // Numbered as a collection item, or the member lists and the tree leave it out.
    if (element->SortID == 0)
        element->SortID = static_cast<int32_t>(children->Count()) + 1;
    element->SetParentBorlex(children);
    children->Insert(std::move(element));
    return placed;
}

TW_Borlex* TWClass_GraphicGroup::GroupObjects() const
{
    return Children();
}

qsizetype TWClass_GraphicGroup::CountElementsByType(TWL_OType whatType) const
{
    const TWClass_GraphicObjects* children = Children();
    return children ? children->CountByType(whatType) : 0;
}

void TWClass_GraphicGroup::RemoveElementsByType(const TWL_OTypes& whatTypes)
{
    TWClass_GraphicObjects* children = Children();
    if (!children)
        return;
    // Runs backwards, so that freeing a child does not shift those still to be visited. The kind
    // is compared with the size of the set before the set is asked.
    for (qsizetype i = children->Count() - 1; i >= 0; --i) {
        const uint16_t kind = TWGraphicGroupDetail::KindOf(children->ElementAt(i));
        if (children->ElementAt(i) && kind < whatTypes.size() && whatTypes.test(kind)) {
            // The sorter holds bare pointers, so the child has to leave it before it is freed.
            std::erase(FLinkSorter, children->ElementAt(i));
            children->AtFree(i);
        }
    }
    // Closes the gaps in the numbering: after the removal of number 2 out of three, the others are
    // numbered 1 and 2.
    for (qsizetype i = 0; i < children->Count(); ++i)
        if (TW_Borlex* item = children->Items()[size_t(i)]->AsBorlex())
            item->SortID = int32_t(i + 1);
}

bool TWClass_GraphicGroup::HasVerticalScaleElements() const
{
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (IsMasterElementType(TWGraphicGroupDetail::KindOf(ChildAt(i))))
            return true;
    return false;
}

// Looks at direct children in list order and skips empty places; null means that every child is
// selected or that there is none. GetLastUnSelected does the same from the end.
TWClass_GraphicElementar* TWClass_GraphicGroup::GetFirstUnSelected(uint8_t actLayer, bool useAllLayer) const
{
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i); child && !child->IsSelected(actLayer, useAllLayer))
            return child;
    return nullptr;
}

TWClass_GraphicElementar* TWClass_GraphicGroup::GetLastUnSelected(uint8_t actLayer, bool useAllLayer) const
{
    for (qsizetype i = ChildCount() - 1; i >= 0; --i)
        if (TWClass_GraphicElementar* child = ChildAt(i); child && !child->IsSelected(actLayer, useAllLayer))
            return child;
    return nullptr;
}

void TWClass_GraphicGroup::SetUpNewElementar(TWClass_GraphicElementar* newElementar)
{
    if (!newElementar)
        return;
    // The parameters come first, then the choice of the master, because a new log may be deeper
    // than the present one. Other kinds cannot become master and leave the choice alone.
    newElementar->SetParams();
    if (IsMasterElementType(TWGraphicGroupDetail::KindOf(newElementar)))
        CALC_SetMasterElement();
}

void TWClass_GraphicGroup::PrepareLinkSorter()
{
    // Children of calculation level 0 go to the front one by one, which reverses their order; the
    // others keep theirs and are not sorted by level. Children A, B, C, D with levels 0, 1, 0, 2
    // give C, A, B, D.
    FLinkSorter.clear();
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (!child)
            continue;
        if (child->GetCalculationLevel() == 0)
            FLinkSorter.insert(FLinkSorter.begin(), child);
        else
            FLinkSorter.push_back(child);
    }
}

void TWClass_GraphicGroup::SetGroupElementParams()
{
    // The sorter is rebuilt on each call, so children added or removed since are taken into
    // account. Children of level 0 get their parameters before the rest, and the legend is
    // finished once all of them are done.
    PrepareLinkSorter();
    for (TWClass_GraphicElementar* child : FLinkSorter)
        child->SetParams();
    LEGEND_FinalCalculation();
}

// --- Data ------------------------------------------------------------------------------------------------

void TWClass_GraphicGroup::SetDATA_WOMQuery(std::unique_ptr<TWClass_WQSingleQuery> query)
{
    FWOMQuery = std::move(query);
}

TWClass_WQSingleQuery* TWClass_GraphicGroup::DATA_GetSourceQuery(const QString& sourceName) const
{
    // This one name, compared without regard to case, stands for the query set by SetDATA_WOMQuery
    // and may yield null. Other names are looked up among the frame queries.
    if (sourceName.compare(u"->UTQREP"_s, Qt::CaseInsensitive) == 0)
        return FWOMQuery.get();
    const TWClass_WQSingleQueries* queries = FrameSingleQueries();
    return queries ? queries->FindByGraphicDataSourceName(sourceName) : nullptr;
}

void TWClass_GraphicGroup::DATA_AddQueryDataSources(QStringList& list) const
{
    DATA_GetFrameQueryDataSources(list);
}

void TWClass_GraphicGroup::DATA_GetFrameQueryDataSources(QStringList& list) const
{
    if (const TWClass_WQSingleQueries* queries = FrameSingleQueries())
        queries->GetFrameQueryDataSources(list);
}

TWClass_WQSingleQueries* TWClass_GraphicGroup::FrameSingleQueries() const
{
    // The frame queries come either as an owner object that holds the list or as the list itself.
    // A null pointer or another type passes through both casts and gives null, which the callers
    // have to expect.
    TW_Borlex* frameQueries = DATA_FrameQueries();
    if (auto* owner = dynamic_cast<TWClass_WQFrameQueries*>(frameQueries))
        return owner->Queries();
    return dynamic_cast<TWClass_WQSingleQueries*>(frameQueries);
}

// Supplies the group with data in one of three ways, tried in this order: the object ids of the
// portal, the first frame query if its template defines destination fields, or a mere connection
// to the database. Only the second way executes a query here.
void TWClass_GraphicGroup::DATA_ExecuteMasterFrameQuery(TWClass_Database& database,
                                                        const TGO_PortalData* portalData)
{
    TPJO_Database* physical = database.WDODatabase();
    TWClass_WQSingleQueries* frameQueries = FrameSingleQueries();
    const QList<TGO_PortalQuery>* portalQueries = portalData ? &portalData->PortalQueries : nullptr;
    // This happens before the three ways part, so the frame queries have their parameters,
    // including the portal's values, when ids are given as well.
    auto frameQuery = CreateRoot<TWClass_WQFrameQuery>();
    if (frameQueries && physical)
        frameQuery->SetFrameQueriesParams(*physical, *frameQueries, portalQueries);
    auto query = CreateRoot<TWClass_WQQuery>();
    if (portalData && !portalData->ObjectIDs.isEmpty()) {
        // The ids are checked as object idents before any of them is taken.
        if (TWGraphicGroupDetail::KindOf(this) == WLOT_SObjectFrame)
            query->MakeResultFromObjectID(database.DatabaseName(), portalData->ObjectIDs.front(), true);
        else
            query->MakeResultFromObjectIDs(database.DatabaseName(), portalData->ObjectIDs);
        DATA_ConnectDataClass(query.get(), nullptr, frclco_KeepFrameQueryParams);
        return;
    }
    TWClass_WQSingleQuery* master =
        frameQueries && frameQueries->Count() > 0 ? frameQueries->Item(0) : nullptr;
    const TWClass_WQTemplateDestFields* dest =
        master && master->TemplateDef() ? master->TemplateDef()->TemplateDestFields() : nullptr;
    if (dest && dest->Dest_Fields_Defined() && physical) {
        // The result type follows the destination fields: wqqrt_loc when the project and location
        // ids are defined, otherwise wqqrt_mes.
        query->SetQueryResultType(dest->Dest_PRJIDLOCID_Defined() ? wqqrt_loc : wqqrt_mes);
        TWClass_WQSingleQueries* singles = query->SingleQueries();
        if (!singles)
            return;
        singles->FreeAll();
        // A copy is executed, so the first query stays in the group's own list. The parameters are
        // then set on the list that holds the copy, because the call further up dealt with the
        // other list.
        std::unique_ptr<TW_Borlex> copy = master->CreateCopy();
        copy->SetParentBorlex(singles);
        singles->Insert(std::move(copy));
        frameQuery->SetFrameQueriesParams(*physical, *singles, portalQueries);
        database.QUERY_Execute(*query, nullptr, 0, INFO_UnitSystem(), WQParamsSource(tsqps_DisableDialog));
        DATA_ConnectDataClass(query.get(), nullptr, frclco_KeepFrameQueryParams);
        return;
    }
    // Without ids and without destination fields only the database name is noted. The group counts
    // as connected only if that database is already open.
    if (auto* params = dynamic_cast<TWClass_ProjectParams*>(DATA_ProjectParams())) {
        params->SetPrjDatabaseName(database.DatabaseName());
        if (physical && physical->IsOpen())
            SetDATA_DatabaseConnected(true);
    }
}

void TWClass_GraphicGroup::DATA_CheckExecuteMasterFrameQuery()
{
    // Needs a database or project connection, at least one frame query and a database; if one of
    // them is missing, nothing happens and the present data stays.
    if (!DATA_DatabaseConnected() && !DATA_ProjectConnected())
        return;
    const TWClass_WQSingleQueries* queries = FrameSingleQueries();
    TWClass_Database* database = DATA_Database();
    if (queries && queries->Count() > 0 && database)
        DATA_ExecuteMasterFrameQuery(*database, nullptr);
}

// Connects the group to a database or project node. False means that the node was refused and the
// group's data is untouched, because all refusals come before DATA_Clear. True means that the node
// was accepted, which does not promise an open connection.
bool TWClass_GraphicGroup::DATA_CheckConnectWOMDB(TW_Borlex* womClass)
{
    TGraphicWOMNodeInfo node;
    if (!womClass || !IBorlexGraphicWOMNodes::Current().DescribeNode(*womClass, node))
        return false;
    const bool isProject = node.Kind == TGraphicWOMNodeInfo::wnk_Project;
    if (node.Kind == TGraphicWOMNodeInfo::wnk_None ||
        (node.Kind == TGraphicWOMNodeInfo::wnk_Database && !DATA_AllowDatabaseConnection()) ||
        (isProject && !DATA_AllowProjectConnection()))
        return false;
    DATA_Clear(true);
    auto* params = dynamic_cast<TWClass_ProjectParams*>(DATA_ProjectParams());
    // The old data is already cleared, so the answer is true from here on, even if the node has no
    // usable database.
    if (!node.Database || !node.Database->WDODatabase() || !params)
        return true;
    params->SetPrjDatabaseName(node.Database->DatabaseName());
    if (isProject) {
        if (node.ProjectParams)
            params->AssignClass(node.ProjectParams);
        TWClass_BorlexApplication* application = BorlexApplication();
        // A project is requested from the application's database list before the group is marked
        // as connected. A database node is marked only if it is already open.
        if (TWClass_Databases* databases = application ? application->Databases() : nullptr)
            databases->ProjectNeeded(*params, 0);
        SetDATA_ProjectConnected(true);
    } else if (node.Database->WDODatabase()->IsOpen()) {
        SetDATA_DatabaseConnected(true);
    }
    return true;
}

void TWClass_GraphicGroup::DATA_ConnectDataClassCalc(TW_Borlex* dataClass,
                                                     TWClass_WQSingleQuery* womSingleQuery,
                                                     uint32_t connectOptions)
{
    BeginBusyCursor();
    // The destructor ends the busy cursor on every way out, also when connecting or calculating
    // throws.
    struct TBusyEnd
    {
        ~TBusyEnd() { EndBusyCursor(); }
    } busyEnd;
    DATA_ConnectDataClass(dataClass, womSingleQuery, connectOptions);
    DATA_ConnectAndCalcDrawElements();
}

void TWClass_GraphicGroup::DATA_ConnectAndCalcDrawElements()
{
    // The children are connected to the data first and the layout is computed second, since
    // CalcDraw works with what the children hold by then.
    TWO_DeviceContext display(nullptr);
    DATA_ConnectToDrawElements();
    CalcDraw(display);
}

// Sets the frame query parameters anew without executing anything. Without portal data a null
// pointer is passed in place of the portal queries.
void TWClass_GraphicGroup::DATA_PortalParamsToFrameQueries(const TGO_PortalData* portalData)
{
    TWClass_WQSingleQueries* queries = FrameSingleQueries();
    TWClass_Database* database = DATA_Database();
    if (!queries || !database || !database->WDODatabase())
        return;
    auto frameQuery = CreateRoot<TWClass_WQFrameQuery>();
    frameQuery->SetFrameQueriesParams(*database->WDODatabase(), *queries,
                                      portalData ? &portalData->PortalQueries : nullptr);
}

void TWClass_GraphicGroup::DATA_CheckPrepareGroupMessData()
{
    TPJO_Database* project = DATA_PJODatabase();
    const TWClass_MeasurementDescription* description =
        project ? project->MEASUREMENTS_Description() : nullptr;
    if (description && FMesData)
        FMesData->InitalizeMeasurementDescription(*description, INFO_UnitSystem());
}

// Each child gets the same list to add to. PORTAL_CheckGraphic also calls this with two empty
// names and reads the list as the names in use.
void TWClass_GraphicGroup::DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName,
                                                      QStringList& list)
{
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->DATA_HandleFrameQueryNames(oldName, newName, list);
}

QString TWClass_GraphicGroup::DATA_ProjectID() const
{
    // The id of a connected project comes first, then that of the first loaded object, and the
    // base class answers last.
    if (const auto* params = dynamic_cast<const TWClass_ProjectParams*>(DATA_ProjectParams());
        params && DATA_ProjectConnected())
        return params->PrjID();
    if (const TWClass_LoadedBorlexObject* first = DATA_FirstObject())
        return first->ObjectPrjID();
    return TWClass_GraphicElementar::DATA_ProjectID();
}

TWClass_LoadedBorlexObject* TWClass_GraphicGroup::DATA_FirstObject() const
{
    // Objects loaded into this group come before whatever the base class finds.
    if (FLoadedSVs && FLoadedSVs->Count() > 0)
        return FLoadedSVs->LoadedBorlexObject(0);
    return TWClass_GraphicElementar::DATA_FirstObject();
}

// Returns the object from the group's own list if it is there and loads it into that list
// otherwise, so a second request for the same location is answered from the list. Null means that
// there is no list, no database or a failed load during the primary calculation.
TWClass_LoadedBorlexObject* TWClass_GraphicGroup::DATA_TryLoadLocation(const QString& projectID,
                                                                       int32_t locationID)
{
    if (!FLoadedSVs)
        return nullptr;
    if (TWClass_LoadedBorlexObject* loaded = FLoadedSVs->FindLBorlexObject(projectID, locationID))
        return loaded;
    TWClass_Database* database = DATA_Database();
    if (!database)
        return nullptr;
    auto params = CreateRoot<TWClass_ProjectParams>();
    params->SetPrjID(projectID);
    params->SetPrjDatabaseName(database->DatabaseName());
    // Outside the primary calculation an error reaches the caller. During it, the error is noted
    // on the graphic and the location is treated as not loaded, so that the layout goes on.
    if (!InPrimaryCalc())
        return IBorlexGraphicDataServices::Current().LoadLocation(*FLoadedSVs, *database, *params, locationID,
                                                                  INFO_UnitSystem());
    try {
        return IBorlexGraphicDataServices::Current().LoadLocation(*FLoadedSVs, *database, *params, locationID,
                                                                  INFO_UnitSystem());
    } catch (const std::exception& error) {
        INFO_AddGraphicException(error);
        return nullptr;
    }
}

TWClass_LoadedBorlexObject* TWClass_GraphicGroup::DATA_GetDBBorlexObject() const
{
    if (!DATA_PJODatabase())
        return nullptr;
    // The empty object is created on the first request and then reused. The group owns it until
    // DoneRuntimeFields, so callers must not free the pointer or keep it longer.
    if (!FPlaceholder) {
        FPlaceholder = CreateRoot<TWClass_LoadedBorlexObject>();
        FPlaceholder->Initialize(CreateRoot<TWClass_BorlexObject>().release(), false, INFO_UnitSystem());
    }
    return FPlaceholder.get();
}

// --- IBorlexGraphicGroup -------------------------------------------------------------------------------

void TWClass_GraphicGroup::AddCalculatedVars(TLTO_CalculatedLocTypeVars& calcVars)
{
    using namespace TWGraphicGroupDetail;
    // A negative object count is raised to 0 before the conversion to unsigned, where -1 would
    // turn into 4294967295.
    AddVar(calcVars, CalcVarObjectCount, QString::number(uint32_t(std::max(0, DATA_ObjectCount()))));
    if (const TWClass_ScaleParams* scale = INFO_GetScaleParams()) {
        AddVar(calcVars, CalcVarScale, u"1:"_s + QString::number(scale->Scale()));
        AddVar(calcVars, CalcVarRangeFrom, Ext_FloatToStrFixedDot(scale->RangeFinalFrom(), 2));
        // With an automatic range the end is the depth CALC_SetMasterElement found, so this value
        // is current only after the master was chosen.
        const double to = scale->AutoRange() ? scale->MaxFrameDepth : scale->RangeFinalTo();
        AddVar(calcVars, CalcVarRangeTo, Ext_FloatToStrFixedDot(to, 2));
    }
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->INFO_AddMacroParameters(calcVars);
}

TWClass_ScaleParams* TWClass_GraphicGroup::INFO_GetScaleParams()
{
    // The cast selects the const version below; without it the method would call itself without
    // end.
    return static_cast<const TWClass_GraphicGroup*>(this)->INFO_GetScaleParams();
}

TWClass_ScaleParams* TWClass_GraphicGroup::INFO_GetScaleParams() const
{
    return TWClass_GraphicElementar::INFO_GetScaleParams();
}

TWClass_GraphicElementar* TWClass_GraphicGroup::FIND_ElementByIdent(uint16_t ident, const QString& layerName)
{
    // The number is compared only when a layer name was given, so -1 is just a filler. The search
    // covers direct children and returns the first that fits.
    const int32_t layer = layerName.isEmpty() ? -1 : GetGraphLayerNumber(layerName);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (!child || TWGraphicGroupDetail::KindOf(child) != ident)
            continue;
        if (layerName.isEmpty() || (child->Basic() && child->Basic()->Layer() == layer))
            return child;
    }
    return nullptr;
}

void TWClass_GraphicGroup::ChildChanged(TWClass_GraphicElementar* child, TWL_PUType updateType)
{
    // While the group itself moves, scales or aligns its children, their reports are dropped here.
    // Without this test each change would start another update from inside the running one.
    if (FInParentUpdate)
        return;
    ParentUpdate(child, updateType);
    CALC_MaxYBaseOffset();
}

TWClass_GraphicElementar* TWClass_GraphicGroup::CALC_GetMasterElement()
{
    // Reads the flag left by the last CALC_SetMasterElement and computes nothing, so the answer
    // can be out of date after a log's depth has changed.
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (child && IsMasterElementType(TWGraphicGroupDetail::KindOf(child)) && child->IsMaster)
            return child;
    }
    return nullptr;
}

// Makes the deepest log the master and stores its depth in MaxFrameDepth. Depths of 12, 30 and 30
// make the second log master with 30. If no log is deeper than 0, null is returned and
// MaxFrameDepth stays 0.
TWClass_GraphicElementar* TWClass_GraphicGroup::CALC_SetMasterElement()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return nullptr;
    // The old master is read before the loop below clears the flags, otherwise a change could not
    // be noticed.
    TWClass_GraphicElementar* old = CALC_GetMasterElement();
    std::vector<TWClass_GraphicElementar*> logs;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (child && IsMasterElementType(TWGraphicGroupDetail::KindOf(child))) {
            child->IsMaster = false;
            logs.push_back(child);
        }
    }
    scale->MaxFrameDepth = 0;
    TWClass_GraphicElementar* candidate = nullptr;
    for (TWClass_GraphicElementar* log : logs) {
        // Strictly greater: the earlier log wins a tie, and an empty log never becomes master.
        const double depth = log->GetMaxTiefe();
        if (depth > scale->MaxFrameDepth) {
            candidate = log;
            scale->MaxFrameDepth = depth;
        }
    }
    if (candidate)
        candidate->IsMaster = true;
    // A new master changes the basis for all logs, so each of them is marked for calculation, the
    // new master included. With an unchanged master the results stay valid as far as this method
    // is concerned.
    if (candidate != old)
        for (TWClass_GraphicElementar* log : logs)
            log->CalcOK = false;
    return candidate;
}

// Takes scale and angle from data fields of the first object when such fields are named. A value
// outside its range is ignored and the setting stays as it was.
void TWClass_GraphicGroup::CALC_CheckScaleField()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return;
    const TWClass_LoadedBorlexObject* loaded = DATA_FirstObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // The helper follows loaded and object without a test, so both calls below check object first.
    const auto fieldValue = [&](const QString& field) {
        return Ext_StrToFloatOrZero(
            object->TRANSLATE_GeneralData(field, loaded->GetLanguageID(), TSVO_TransOpts()).trimmed());
    };
    if (!scale->ScaleField().isEmpty() && object) {
        const double value = fieldValue(scale->ScaleField());
        if (value >= 1 && value <= 30000) {
            // A valid field value fixes the scale, so the automatic scale and the page fit are
            // switched off, or they would compete with it. A value of 250.4 is rounded to 250.
            scale->SetScale(uint32_t(std::lround(value)));
            scale->SetAutoScale(false);
            scale->SetFitToPage(false);
        }
    }
    // The factor starts at 1 on each call, so an earlier angle leaves no trace when the field is
    // empty or out of range.
    scale->AngleFactor = 1;
    if (!scale->AngleField().isEmpty() && object) {
        const double value = fieldValue(scale->AngleField());
        if (value >= 0 && value <= 90) {
            // The angle is brought to one counting direction before its cosine is taken. A field
            // value of 60 gives 0.5; if zero means horizontal, it becomes 30 and gives about
            // 0.866. At 90 the cosine would be practically 0, so that case keeps the factor 1.
            const double angle = scale->AngleNullHorizontal() ? 90 - value : value;
            if (angle < 90)
                scale->AngleFactor = std::cos(angle * std::numbers::pi / 180);
        }
    }
}

void TWClass_GraphicGroup::CALC_CreateAllPictures()
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (child && TWGraphicGroupDetail::IsPictureBuildingKind(TWGraphicGroupDetail::KindOf(child))) {
            // Old pictures are dropped before new ones are made, so the two sets do not mix.
            child->ClearElementPictures();
            child->CreateElementPictures();
        }
    }
}

void TWClass_GraphicGroup::PageDepthRange(int32_t page, double& begin, double& end, int32_t& yOffset)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    // Without scale or record the three results keep what the caller put in, so they need values
    // beforehand.
    if (!scale || !basic)
        return;
    // The start values lie outside any real depth, so the first usable child replaces them. If no
    // child has this page, begin stays above end, and a caller can recognize the empty range by
    // that.
    begin = 1e10;
    end = -1e10;
    yOffset = std::numeric_limits<int32_t>::max();
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        const uint16_t kind = TWGraphicGroupDetail::KindOf(child);
        if (!child || !IsMasterElementType(kind) || !child->CalcOKAndHasPict() ||
            child->CALC_GetPageCount() < page)
            continue;
        // On page 1 with an automatic range the child's smallest depth counts in place of the page
        // start. A child that begins above depth zero is then measured from its upper edge and not
        // from BeginPY, except for data sequences.
        const double c = page == 1 && scale->AutoRange() ? child->GetMinTiefe() : child->GetPageBeg(page);
        if (c < begin) {
            begin = c;
            const int32_t top = page == 1 && kind != WLOT_DrawDataSequence && c < 0
                                    ? child->Basic()->YPos()
                                    : child->Basic()->BeginPY();
            yOffset = std::min<int64_t>(yOffset, int64_t(top) - basic->YPos());
            if (page == 1 && scale->MoveNullBase())
                yOffset =
                    int32_t(std::clamp<int64_t>(int64_t(yOffset) + FMaxYBaseOffset, INT32_MIN, INT32_MAX));
        }
        // The end is the deepest page end of all usable children and may come from another child
        // than the beginning.
        end = std::max(end, child->GetPageEnd(page));
    }
}

// Widens the group until it encloses its children, and does not shrink it. The extra value is a
// margin at the right and bottom only. The result tells whether position or size has changed.
bool TWClass_GraphicGroup::EDIT_FrameExplose(int32_t value)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    bool grown = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        const TWClass_GraphicElementar* child = ChildAt(i);
        if (!child)
            continue;
        const TWRect& r = child->ExtR;
        // The extents of a child read from a file may lie at the ends of the range: the frame
        // grows in 64 bits and keeps what fits.
        if (r.Left < basic->XPos()) {
            // The width is computed while XPos still has its old value, so the right edge stays
            // put. With XPos 100, width 200 and a child starting at 80, the width becomes 220 and
            // XPos 80, and the edge remains at 300. The top side below works the same way.
            basic->SetXWide(Ext_Saturate32(int64_t(basic->XWide()) + basic->XPos() - r.Left));
            basic->SetXPos(r.Left);
            grown = true;
        }
        if (int64_t(basic->XPos()) + basic->XWide() < int64_t(r.Right) + value) {
            const int32_t wide = Ext_Saturate32(int64_t(r.Right) + value - basic->XPos());
            // At the end of the number range the width may be cut off and come out unchanged, so a
            // change is reported only if the value really differs.
            grown = grown || wide != basic->XWide();
            basic->SetXWide(wide);
        }
        // These children take their height from the group in StretchElements. Letting them also
        // set the group's height would tie each to the other.
        if (TWGraphicGroupDetail::IsFrameHeightKind(TWGraphicGroupDetail::KindOf(child)))
            continue;
        if (r.Top < basic->YPos()) {
            basic->SetYWide(Ext_Saturate32(int64_t(basic->YWide()) + basic->YPos() - r.Top));
            basic->SetYPos(r.Top);
            grown = true;
        }
        if (int64_t(basic->YPos()) + basic->YWide() < int64_t(r.Bottom) + value) {
            const int32_t high = Ext_Saturate32(int64_t(r.Bottom) + value - basic->YPos());
            grown = grown || high != basic->YWide();
            basic->SetYWide(high);
        }
    }
    if (grown) {
        // The rectangle is reported before and after SetExtention, so that both the old and the
        // new area are painted again.
        AddRectToUpdNew(ScreenRefreshRectangle);
        SetExtention();
        AddRectToUpdNew(ScreenRefreshRectangle);
    }
    CalcWorldCoord();
    return grown;
}

// --- Calculation -----------------------------------------------------------------------------------------

void TWClass_GraphicGroup::CalcDraw(TWO_DeviceContext& calcDC)
{
    // The base class calculates first, then the children follow in one of two ways depending on
    // the group's kind. World coordinates come last, because the layout may have moved or resized
    // children.
    TWClass_GraphicElementar::CalcDraw(calcDC);
    if (TWGraphicGroupDetail::IsFrameKind(TWGraphicGroupDetail::KindOf(this)))
        FrameCalculation(calcDC);
    else
        PlainCalculation(calcDC);
    CalcWorldCoord();
}

void TWClass_GraphicGroup::PlainCalculation(TWO_DeviceContext& calcDC)
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (!child)
            continue;
        // Outside the primary calculation an exception goes to the caller and the children after
        // the faulty one are not calculated.
        if (!InPrimaryCalc()) {
            child->CalcDraw(calcDC);
            continue;
        }
        try {
            child->CalcDraw(calcDC);
        } catch (const std::exception& error) {
            // One faulty child does not stop the layout; the graphic lists it after drawing.
            INFO_AddGraphicException(error);
        }
    }
}

// Lays out a frame around its master. The master and the children that are not logs are calculated
// in list order, then UpdateChildsByMaster handles the other logs and repeats the depth-dependent
// children, which may have come before the master in the list.
void TWClass_GraphicGroup::FrameCalculation(TWO_DeviceContext& calcDC)
{
    TWClass_GraphicElementar* master = CALC_SetMasterElement();
    // The frame-height children get the group's height before any child is calculated, since their
    // layout builds on it.
    StretchElements();
    // Without a log of positive depth nothing sets a common range, and the frame is calculated
    // like a plain group.
    if (!master) {
        PlainCalculation(calcDC);
        return;
    }
    SetExtention();
    AddRectToUpdNew(ScreenRefreshRectangle);
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (child && (child == master || !IsMasterElementType(TWGraphicGroupDetail::KindOf(child))))
            child->CalcDraw(calcDC);
    }
    UpdateChildsByMaster(calcDC, master);
    CALC_MaxYBaseOffset();
}

// Finds the smallest size the group may have and enlarges it where a child at its minimum would
// stick out. With XPos 100, width 150 and a child at 180 needing 90, the child ends at 270 and the
// group at 250, so the width becomes 170. The result lets the caller refresh the screen.
bool TWClass_GraphicGroup::CalcMinLimits()
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    basic->SetMinXWide(TWGraphicGroupDetail::LeastSize);
    basic->SetMinYWide(TWGraphicGroupDetail::LeastSize);
    bool grown = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        const TWClass_GraphicElementar* child = ChildAt(i);
        if (!child || !child->Basic())
            continue;
        int32_t mx = 0;
        int32_t my = 0;
        child->GetMinXY(mx, my);
        basic->SetMinXWide(std::max(basic->MinXWide(), mx));
        basic->SetMinYWide(std::max(basic->MinYWide(), my));
        // The sums are formed in 64 bits, since position plus size can exceed the 32-bit range.
        const int64_t childRight = int64_t(child->Basic()->XPos()) + mx;
        const int64_t childBottom = int64_t(child->Basic()->YPos()) + my;
        if (int64_t(basic->XPos()) + basic->XWide() < childRight) {
            basic->SetXWide(int32_t(childRight - basic->XPos()));
            grown = true;
        }
        if (int64_t(basic->YPos()) + basic->YWide() < childBottom) {
            basic->SetYWide(int32_t(childBottom - basic->YPos()));
            grown = true;
        }
    }
    if (grown)
        SetExtention();
    return grown;
}

// Calculates the depth-dependent children except the master, which must be up to date by now. With
// a null master none is left out, which ParentUpdate uses after the last log is gone.
void TWClass_GraphicGroup::UpdateChildsByMaster(TWO_DeviceContext& calcDC, TWClass_GraphicElementar* masterEl)
{
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (!child || child == masterEl ||
            !TWGraphicGroupDetail::IsDepthDependentKind(TWGraphicGroupDetail::KindOf(child)))
            continue;
        AddRectToUpdNew(child->ScreenRefreshRectangle);
        child->CalcDraw(calcDC);
    }
}

void TWClass_GraphicGroup::StretchElements()
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        if (!child || !child->Basic() ||
            !TWGraphicGroupDetail::IsFrameHeightKind(TWGraphicGroupDetail::KindOf(child)))
            continue;
        // The old area is reported before the child changes. Position and height then come from
        // the group, and the extents and world coordinates are derived from them in this order.
        AddRectToUpdOld(child->ScreenRefreshRectangle);
        child->Basic()->SetYPos(basic->YPos());
        child->Basic()->SetYWide(basic->YWide());
        child->SetExtention();
        child->CalcWorldCoord();
    }
}

void TWClass_GraphicGroup::CALC_MaxYBaseOffset()
{
    // Keeps the largest BasePY of the logs and wells among the direct children, never less than 0.
    // PageDepthRange adds it when the zero base is to be moved, so it has to be refreshed after
    // each change of the layout.
    FMaxYBaseOffset = 0;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        const TWClass_GraphicElementar* child = ChildAt(i);
        const uint16_t kind = TWGraphicGroupDetail::KindOf(child);
        if (child && child->Basic() && (kind == WLOT_DrawLog || kind == WLOT_DrawWell))
            FMaxYBaseOffset = std::max(FMaxYBaseOffset, child->Basic()->BasePY());
    }
}

// Brings the group in line after a child was changed or deleted. A changed log pulls the other
// logs to its zero line and the group grows around them; a deletion leads to a new choice of the
// master. In both cases the frame-height children and the minimum size follow at the end.
void TWClass_GraphicGroup::ParentUpdate(TWClass_GraphicElementar* child, TWL_PUType updateType)
{
    // The primary calculation goes through the whole layout itself, so single updates are left
    // out.
    if (InPrimaryCalc())
        return;
    bool grown = false;
    {
        // The guard holds the flag for the inner block, so reports from children changed there end
        // in ChildChanged. It is released before the final refresh.
        TParentUpdateGuard guard(FInParentUpdate);
        TWO_DeviceContext display(nullptr);
        if (updateType != WLPU_Delete && child) {
            if (IsMasterElementType(TWGraphicGroupDetail::KindOf(child)) && child->Basic()) {
                // The depth zero lines of all logs come to lie on one page line.
                for (qsizetype i = 0; i < ChildCount(); ++i) {
                    TWClass_GraphicElementar* other = ChildAt(i);
                    if (!other || other == child || !other->Basic() ||
                        !IsMasterElementType(TWGraphicGroupDetail::KindOf(other)))
                        continue;
                    other->AddRectToUpdNew(other->ScreenRefreshRectangle);
                    // YPos plus BasePY is the page line of depth zero. If the changed log has 500
                    // and 100, zero lies at 600, and another log with BasePY 40 moves to 560.
                    other->Basic()->SetYPos(Ext_Saturate32(int64_t(child->Basic()->YPos()) +
                                                           child->Basic()->BasePY() -
                                                           other->Basic()->BasePY()));
                    other->SetExtention();
                    other->AddRectToUpdNew(other->ScreenRefreshRectangle);
                    // Marks that the log was moved by the group; ResetMoveStatus clears the mark.
                    other->WasVertMoved = true;
                    other->CalcWorldCoord();
                }
            }
            if (updateType == WLPU_Master)
                UpdateChildsByMaster(display, child);
            EDIT_FrameExplose(0);
        } else {
            // The old master is read first, because the next call changes the flags. A new master
            // is calculated before the children that depend on it, and if the master stays the
            // same nothing is calculated here.
            TWClass_GraphicElementar* old = CALC_GetMasterElement();
            TWClass_GraphicElementar* master = CALC_SetMasterElement();
            if (master && master != old) {
                master->CalcDraw(display);
                UpdateChildsByMaster(display, master);
            } else if (!master) {
                UpdateChildsByMaster(display, nullptr);
            }
        }
        // The stretching follows the growth above, so the frame-height children receive the final
        // height before the minimum size is tested.
        StretchElements();
        grown = CalcMinLimits();
    }
    if (grown)
        AddRectToUpdNew(ScreenRefreshRectangle);
}

void TWClass_GraphicGroup::ResetDataLayout()
{
    FMaxYBaseOffset = 0;
    // The range goes back to automatic before the children get their parameters, so that they do
    // not start from the old range.
    ResetStartOnDataSequence();
    SetGroupElementParams();
}

void TWClass_GraphicGroup::SetScale(uint32_t newScale)
{
    if (TWClass_ScaleParams* scale = INFO_GetScaleParams())
        scale->SetScale(newScale);
}

TWClass_GraphicElementar* TWClass_GraphicGroup::QView_IAmQVClassHandler(TW_Borlex* config)
{
    // The group answers for a vertical scale setting only if it is a frame and has at least one
    // log; in other cases null leaves the setting to others.
    const bool verticalScale = dynamic_cast<IBorlexVerticalScaleSetting*>(config) != nullptr;
    return verticalScale && TWGraphicGroupDetail::IsFrameKind(TWGraphicGroupDetail::KindOf(this)) &&
                   HasVerticalScaleElements()
               ? this
               : nullptr;
}

// Copies the present scale and unit into the setting before it is shown. False means that the
// setting is of another kind or the group has no scale, and nothing was filled in.
bool TWClass_GraphicGroup::QView_PrepareConfigClass(TW_Borlex* config)
{
    auto* setting = dynamic_cast<IBorlexVerticalScaleSetting*>(config);
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!setting || !scale)
        return false;
    setting->SetVerticalScale(scale->Scale());
    setting->SetVerticalScaleUnitFactorName(TWClass_ScaleParams::ScaleUnitFactorName(scale->ScaleUnitFactor()));
    return true;
}

void TWClass_GraphicGroup::QView_DoPropChange(TW_Borlex* config, int32_t /*theAction*/)
{
    auto* setting = dynamic_cast<IBorlexVerticalScaleSetting*>(config);
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!setting || !scale)
        return;
    // A group without a scale yet has no page length to keep.
    if (scale->UserBreak() && scale->UserBreakBy() > 0 && scale->Scale() > 0) {
        // The depth per page grows with the scale, so the page keeps its length on paper: 50 at
        // 1:100 becomes 100 at 1:200. This needs the old scale and therefore comes before
        // SetScale.
        const double breakBy = scale->UserBreakBy() * double(setting->VerticalScale()) / double(scale->Scale());
        if (breakBy > 0)
            scale->SetUserBreakBy(breakBy);
    }
    SetScale(setting->VerticalScale());
    CalcDrawDC();
}

void TWClass_GraphicGroup::ResetStartOnDataSequence()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    // Only a range that starts on the data sequence is reset; a range entered by the user stays.
    if (!scale || !scale->StartOnDataSequence())
        return;
    scale->SetAutoRange(true);
    scale->SetRangeFrom(0);
    scale->SetRangeTo(0);
}

int32_t TWClass_GraphicGroup::CALC_GetPageCount() const
{
    // A group has at least one page, also without children; otherwise the child with the most
    // pages decides.
    int32_t pages = 1;
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (const TWClass_GraphicElementar* child = ChildAt(i))
            pages = std::max(pages, child->CALC_GetPageCount());
    return pages;
}

// The result does not fall below 0, so a group without children, or with negative depths only,
// gives 0.
double TWClass_GraphicGroup::GetMaxTiefeParams() const
{
    double depth = 0;
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (const TWClass_GraphicElementar* child = ChildAt(i))
            depth = std::max(depth, child->GetMaxTiefeParams());
    return depth;
}

bool TWClass_GraphicGroup::DisableMFrameObjektListWork() const
{
    // One objecting child is enough, and the search ends with it.
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (const TWClass_GraphicElementar* child = ChildAt(i); child && child->DisableMFrameObjektListWork())
            return true;
    return false;
}

void TWClass_GraphicGroup::CalcWorldCoord()
{
    TWClass_GraphicElementar::CalcWorldCoord();
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->CalcWorldCoord();
}

void TWClass_GraphicGroup::LoadSgnSymTabs(const QString& changeBRLXDEF)
{
    TWClass_GraphicElementar::LoadSgnSymTabs(changeBRLXDEF);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->LoadSgnSymTabs(changeBRLXDEF);
}

void TWClass_GraphicGroup::ATTRIBUTES_Clear()
{
    TWClass_GraphicElementar::ATTRIBUTES_Clear();
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->ATTRIBUTES_Clear();
}

// --- Drawing ---------------------------------------------------------------------------------------------

void TWClass_GraphicGroup::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* /*parentClass*/,
                                        const TWO_System& world, const TWL_DrawOptions& /*drawOpt*/)
{
    if (!drawDC)
        return;
    TWO_Pen pen;
    pen.Color = 0xC0C0C0;
    pen.Width = 0;
    drawDC->SetPen(pen);
    const double a = std::round(world.ConToW(5));
    const TWRect& r = ExtR;
    // Each row holds a corner and the signed lengths of its two arms. The signs point into the
    // rectangle, so at the right bottom corner both arms are negative.
    const double corners[4][4] = {
        {double(r.Left), double(r.Top), a, a},
        {double(r.Right), double(r.Top), -a, a},
        {double(r.Left), double(r.Bottom), a, -a},
        {double(r.Right), double(r.Bottom), -a, -a},
    };
    for (const auto& c : corners) {
        world.Line(*drawDC, c[0], c[1], c[0] + c[2], c[1]);
        world.Line(*drawDC, c[0], c[1], c[0], c[1] + c[3]);
    }
    if (GraphicEditorOptions().ShowFrameIcons)
        DrawIcon(*drawDC, world, TBorlexCopyMode::cmSrcAnd, QPoint(r.Left, r.Top));
}

void TWClass_GraphicGroup::DrawIcon(TWO_DeviceContext& drawDC, const TWO_System& world, TBorlexCopyMode rop,
                                    QPoint worldPos)
{
    // Groups on these two layers get no icon. An index of -1, a missing painter or an empty image
    // also ends the drawing without a message.
    if (ElementInSectionObjectLayer() || ElementInSitePlanLayer())
        return;
    const int32_t index = GetIconImageIndex();
    if (index == -1 || !drawDC.Painter())
        return;
    const QImage icon = IBorlexGraphicIcons::Current().Icon(index);
    if (icon.isNull())
        return;
    // The position is converted to device units and then shifted by 2, while the image keeps its
    // own size, so the icon does not grow with the zoom.
    const QPoint at(world.ConWX(worldPos.x()) + 2, world.ConWY(worldPos.y()) + 2);
    DrawBitmapROP(*drawDC.Painter(), icon, QRect(at, icon.size()), rop);
}

void TWClass_GraphicGroup::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                    int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::DrawFaks(faksDC, faxMode, world, actCorner, byX, byY);
    // Like the band, the icon is drawn on the feedback pass only: the window paints it over the page.
    if (faxMode == fm_erase || !GraphicEditorOptions().ShowFrameIcons)
        return;
    const int32_t left = ExtR.Left;
    const int32_t top = ExtR.Top;
    QPoint at(0, 0);
    // The icon sticks to the upper left corner, so only the parts of the movement that shift this
    // corner count: both for 0 and 1, the vertical one for 2, the horizontal one for 3 and none
    // for 4.
    switch (actCorner) {
    case 0:
    case 1:
        at = QPoint(Ext_AddSaturated32(left, byX), Ext_AddSaturated32(top, byY));
        break;
    case 2:
        at = QPoint(left, Ext_AddSaturated32(top, byY));
        break;
    case 3:
        at = QPoint(Ext_AddSaturated32(left, byX), top);
        break;
    case 4:
        at = QPoint(left, top);
        break;
    default:
        break;
    }
    DrawIcon(faksDC, world, TBorlexCopyMode::cmSrcXnor, at);
}

void TWClass_GraphicGroup::SelectionOutline(TWO_DeviceContext& drawDC, const TWO_System& world,
                                            int32_t selRWide, const QPoint* positionPoint,
                                            const std::vector<QPoint>& anchorPoints)
{
    TWClass_GraphicElementar::SelectionOutline(drawDC, world, selRWide, positionPoint, anchorPoints);
    // The sides stop 10 pixels short of the corners, which keep their handles.
    const int32_t l = world.ConWX(ExtR.Left);
    const int32_t r = world.ConWX(ExtR.Right);
    const int32_t t = world.ConWY(ExtR.Top);
    const int32_t b = world.ConWY(ExtR.Bottom);
    drawDC.MoveTo(l + 10, t);
    drawDC.LineTo(r - 10, t);
    drawDC.MoveTo(l + 10, b);
    drawDC.LineTo(r - 10, b);
    drawDC.MoveTo(l, t + 10);
    drawDC.LineTo(l, b - 10);
    drawDC.MoveTo(r, t + 10);
    drawDC.LineTo(r, b - 10);
    // Children that can be selected are marked along with the group, although SetSelectionFlag
    // keeps their own selection off.
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i); child && child->CanSelect())
            child->InternalSelectionDraw(&drawDC, &world, 2);
    if (GraphicEditorOptions().ShowFrameIcons)
        DrawIcon(drawDC, world, TBorlexCopyMode::cmSrcAnd, QPoint(ExtR.Left, ExtR.Top));
}

// Draws the group's own marks and its children under separate conditions. The result tells only
// whether the group's layer is visible, not whether anything was drawn.
bool TWClass_GraphicGroup::CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    const bool visible = ElementInVisibleLayer();
    const TWRect& clip = drawOpt.ClipRect;
    // The comparisons are strict, so a group that merely touches the edge of the clip rectangle is
    // not drawn.
    const bool meetsClip =
        ExtR.Left < clip.Right && clip.Left < ExtR.Right && ExtR.Top < clip.Bottom && clip.Top < ExtR.Bottom;
    if (visible && drawOpt.DrawGroup && (drawOpt.OnlyLayer == -1 || drawOpt.OnlyLayer == basic->Layer()) &&
        (basic->Layer() == drawOpt.ActLayer || AllLayerEnabled()) && meetsClip)
        DrawToDevice(drawDC, parentClass, world, drawOpt);
    // The children do not depend on the group's layer or on the clip test above. They are left out
    // only when the frame has no data and empty frames are not wanted.
    if (drawOpt.DrawEmptyFrames || DATA_HasData()) {
        auto* exportParent = static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, QString()));
        // If no export block was opened for this group, the children go into the parent's block.
        TWClass_GrfExpGroup* childParent = exportParent ? exportParent : parentClass;
        if (TWClass_GraphicObjects* children = Children())
            children->DrawAll(drawDC, childParent, drawOpt, world);
    }
    return visible;
}

// --- Selection -------------------------------------------------------------------------------------------

int32_t TWClass_GraphicGroup::CountSelected(uint8_t actLayer, bool useAllLayer,
                                            std::vector<TWClass_GraphicElementar*>* holder)
{
    // A selected group counts as one element and its children are not asked. If three children are
    // selected and the group is not, the result is 3 and the holder gets the three children.
    if (IsSelected(actLayer, useAllLayer)) {
        if (holder)
            holder->push_back(this);
        return 1;
    }
    int32_t count = 0;
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            count += child->CountSelected(actLayer, useAllLayer, holder);
    return count;
}

void TWClass_GraphicGroup::SetSelectionFlag(bool setIt)
{
    // The children are switched off in either case, so that a group and its parts are not marked
    // at the same time and counted or moved twice.
    TWClass_GraphicElementar::SetSelectionFlag(setIt);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->SetSelectionFlag(false);
}

void TWClass_GraphicGroup::SetSelection(TWO_DeviceContext* drawDC, const TWO_System* world, uint8_t actLayer,
                                        bool useAllLayer, bool setIt)
{
    // The children are deselected first, so their marks are gone before the group draws its own.
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->SetSelection(drawDC, world, actLayer, useAllLayer, false);
    TWClass_GraphicElementar::SetSelection(drawDC, world, actLayer, useAllLayer, setIt);
    if (!setIt || (Basic() && Basic()->Selected()))
        return;
    // The group cannot be selected on its layer: its children are.
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->SetSelection(drawDC, world, actLayer, useAllLayer, true);
}

void TWClass_GraphicGroup::DrawSelection(TWO_DeviceContext* drawDC, const TWO_System* world, uint8_t actLayer,
                                         bool useAllLayer)
{
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->DrawSelection(drawDC, world, actLayer, useAllLayer);
    TWClass_GraphicElementar::DrawSelection(drawDC, world, actLayer, useAllLayer);
}

// --- Moving, sizing, layers, styles ------------------------------------------------------------------------

void TWClass_GraphicGroup::MoveBy(int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::MoveBy(byX, byY);
    // The children report their moves to the group; without the guard each report would align and
    // grow the layout while part of the children still stand at the old place.
    TParentUpdateGuard guard(FInParentUpdate);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->MoveBy(byX, byY);
}

void TWClass_GraphicGroup::ResetMoveStatus()
{
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->WasVertMoved = false;
}

// Resizes the group by one of its corners. With the control key the children are scaled to the new
// size in any case, without it only if they no longer fit. The layout is then calculated again.
void TWClass_GraphicGroup::CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed,
                                      int32_t byX, int32_t byY, int32_t world2)
{
    // The area must be reported before the corner moves, or the old outline would stay on the
    // screen.
    AddRectToUpdOld(ScreenRefreshRectangle);
    IntDoCornerMove(actCorner, byX, byY, world2);
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const TWRect newRect{basic->XPos(), basic->YPos(), int32_t(int64_t(basic->XPos()) + basic->XWide()),
                         int32_t(int64_t(basic->YPos()) + basic->YWide())};
    bool scale = ctrlPressed;
    if (!scale) {
        // The children keep their place while the group still holds them; frame-height children
        // follow the group anyway.
        TWRect u;
        bool first = true;
        for (qsizetype i = 0; i < ChildCount(); ++i) {
            const TWClass_GraphicElementar* child = ChildAt(i);
            if (!child || TWGraphicGroupDetail::IsFrameHeightKind(TWGraphicGroupDetail::KindOf(child)))
                continue;
            const TWRect& r = child->ExtR;
            if (first) {
                u = r;
                first = false;
            } else {
                u = TWRect{std::min(u.Left, r.Left), std::min(u.Top, r.Top), std::max(u.Right, r.Right),
                           std::max(u.Bottom, r.Bottom)};
            }
        }
        // One side sticking out is enough: children reaching to 450 in a group that now ends at
        // 400 are all scaled, not just the one outside.
        scale = u.Left < newRect.Left || u.Top < newRect.Top || u.Right > newRect.Right ||
                u.Bottom > newRect.Bottom;
    }
    if (scale) {
        // Scaled children report their change, and the guard keeps the group from growing back
        // around them before all are done.
        TParentUpdateGuard guard(FInParentUpdate);
        for (qsizetype i = 0; i < ChildCount(); ++i)
            if (TWClass_GraphicElementar* child = ChildAt(i))
                child->ScaleToNewGroupSize(newRect);
    }
    CalcWorldCoord();
    CalcDraw(calcDC);
}

void TWClass_GraphicGroup::ChangeLayer(uint8_t newLayer, bool onlyIfSelected)
{
    // The group's selection is read before the base class changes anything. The children of a
    // selected group then follow to the new layer without being selected themselves; otherwise
    // each child is judged by its own selection.
    const bool groupSelected = Basic() && Basic()->Selected();
    TWClass_GraphicElementar::ChangeLayer(newLayer, onlyIfSelected);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->ChangeLayer(newLayer, onlyIfSelected && !groupSelected);
}

void TWClass_GraphicGroup::AddStyleIncludeChilds(uint16_t style)
{
    AddStyle(style);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->AddStyle(style);
}

void TWClass_GraphicGroup::RemoveStyleIncludeChilds(uint16_t style)
{
    RemoveStyle(style);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->RemoveStyle(style);
}

bool TWClass_GraphicGroup::PageSizeCanChange(int32_t oldPageX, int32_t oldPageY, int32_t newPageX,
                                             int32_t newPageY) const
{
    if (!TWClass_GraphicElementar::PageSizeCanChange(oldPageX, oldPageY, newPageX, newPageY))
        return false;
    // Every child has to agree to the new page size, and the first refusal ends the search.
    // PageSizeChanged then passes the same sizes to all of them.
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (const TWClass_GraphicElementar* child = ChildAt(i);
            child && !child->PageSizeCanChange(oldPageX, oldPageY, newPageX, newPageY))
            return false;
    return true;
}

void TWClass_GraphicGroup::PageSizeChanged(int32_t oldPageX, int32_t oldPageY, int32_t newPageX,
                                           int32_t newPageY)
{
    TWClass_GraphicElementar::PageSizeChanged(oldPageX, oldPageY, newPageX, newPageY);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->PageSizeChanged(oldPageX, oldPageY, newPageX, newPageY);
}

// --- Portal ---------------------------------------------------------------------------------------------

void TWClass_GraphicGroup::PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items)
{
    TWClass_GraphicElementar::PORTAL_GetLinkMap(world, items);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->PORTAL_GetLinkMap(world, items);
}

QString TWClass_GraphicGroup::PORTAL_RenderDiv(const TWO_System& world)
{
    // The group adds no markup of its own; the pieces of the children are joined in list order.
    QString html;
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            html += child->PORTAL_RenderDiv(world);
    return html;
}

// Compares the data sources on offer with those the children use and adds a line for each
// mismatch. With the sources A, B, C and the names B, D in use, C is listed as unused and D as
// missing. The checks of the base class and the children follow.
void TWClass_GraphicGroup::PORTAL_CheckGraphic(QStringList& protocol)
{
    using namespace TWGraphicGroupDetail;
    QStringList sources;
    DATA_GetFrameQueryDataSources(sources);
    // The text in the last brackets is what the children refer to, so the names are cut down to it
    // before the comparison.
    for (QString& source : sources)
        source = Ext_LastBracketContent(source, u'[', u']');
    QStringList used;
    DATA_HandleFrameQueryNames(QString(), QString(), used);
    used.removeDuplicates();
    used.sort();
    if (sources.size() > 1) {
        // Starts at 1, so the first source is not listed even if no child uses it. With one source
        // or none the whole comparison is skipped.
        for (qsizetype i = 1; i < sources.size(); ++i)
            if (!used.contains(sources[i]))
                protocol.append(u"- "_s + LocalizedStringFmt(TextFrameQueryNotUsed, {sources[i]}));
        for (const QString& name : used)
            if (!sources.contains(name))
                protocol.append(u"- "_s + LocalizedStringFmt(TextDataSourceMissing, {name}));
    }
    TWClass_GraphicElementar::PORTAL_CheckGraphic(protocol);
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->PORTAL_CheckGraphic(protocol);
}

// --- Embedded layouts -----------------------------------------------------------------------------------

void TWClass_GraphicGroup::EMDLAYOUTS_SaveToBuffer()
{
    // First of three steps: the order of children and queries is noted here,
    // EMDLAYOUTS_TakeOutLayer moves items into the buffers, and EMDLAYOUTS_RestoreFromBuffer puts
    // them back. A second call before restoring would replace the buffers and destroy the items in
    // them.
    if (TWClass_GraphicObjects* children = Children()) {
        FObjectsBuffer = std::make_unique<TEmbeddedLayoutBuffer>();
        FObjectsBuffer->Order = TWGraphicGroupDetail::ItemOrder(*children);
    }
    if (TWClass_WQSingleQueries* queries = FrameSingleQueries()) {
        FQueriesBuffer = std::make_unique<TEmbeddedLayoutBuffer>();
        FQueriesBuffer->Order = TWGraphicGroupDetail::ItemOrder(*queries);
    }
}

void TWClass_GraphicGroup::EMDLAYOUTS_TakeOutLayer(uint8_t layer)
{
    // Nothing is taken out without a buffer from the first step. The loops run backwards because
    // removal shifts the items behind; the items therefore arrive in reverse order, which does no
    // harm, as the noted order decides when they return.
    if (TWClass_GraphicObjects* children = Children(); children && FObjectsBuffer) {
        for (qsizetype i = children->Count() - 1; i >= 0; --i) {
            const TWClass_GraphicElementar* child = children->ElementAt(i);
            if (child && child->Basic() && child->Basic()->Layer() == layer)
                FObjectsBuffer->TakenOut.push_back(children->AtDelete(i));
        }
    }
    if (TWClass_WQSingleQueries* queries = FrameSingleQueries(); queries && FQueriesBuffer) {
        for (qsizetype i = queries->Count() - 1; i >= 0; --i)
            if (const TWClass_WQSingleQuery* query = queries->Item(i); query && query->IsInEmbeddedLayout())
                FQueriesBuffer->TakenOut.push_back(queries->AtDelete(i));
    }
}

void TWClass_GraphicGroup::EMDLAYOUTS_RestoreFromBuffer()
{
    // Items go back to the place they had, and those added in between follow behind them. The
    // buffers are dropped afterwards, so a second call changes nothing.
    if (TWClass_GraphicObjects* children = Children(); children && FObjectsBuffer)
        TWGraphicGroupDetail::RefillInOrder(*children, FObjectsBuffer->Order, FObjectsBuffer->TakenOut);
    FObjectsBuffer.reset();
    if (TWClass_WQSingleQueries* queries = FrameSingleQueries(); queries && FQueriesBuffer)
        TWGraphicGroupDetail::RefillInOrder(*queries, FQueriesBuffer->Order, FQueriesBuffer->TakenOut);
    FQueriesBuffer.reset();
}

// --- Collectors ------------------------------------------------------------------------------------------

void TWClass_GraphicGroup::DoCopyToClipBoard(bool copyAll, TW_Borlex* gObjects)
{
    if (!gObjects)
        return;
    bool anyChild = false;
    // The children are checked before the copy is made, so a group without anything to copy costs
    // no copy and leaves no empty group on the clipboard.
    for (qsizetype i = 0; i < ChildCount() && !anyChild; ++i)
        anyChild = ChildAt(i) && TWGraphicGroupDetail::Qualifies(*ChildAt(i), copyAll);
    if (!anyChild && !TWGraphicGroupDetail::Qualifies(*this, copyAll))
        return;
    const bool groupSelected = Basic() && Basic()->Selected();
    std::unique_ptr<TW_Borlex> copy = CreateCopy();
    // The filtering asks the layers of the graphic, which the copy reaches through the group's parent.
    copy->SetParentBorlex(ParentBorlex());
    auto* copyGroup = static_cast<TWClass_GraphicGroup*>(copy.get());
    if (TWClass_GraphicObjects* children = copyGroup->Children()) {
        // The whole group is copied and the unwanted children are then removed from the copy, from
        // the end because freeing shifts the rest. In a selected group the children on visible
        // layers stay, selected or not; otherwise each child must qualify by itself.
        for (qsizetype i = children->Count() - 1; i >= 0; --i) {
            const TWClass_GraphicElementar* child = children->ElementAt(i);
            if (!child)
                continue;
            const bool keep = groupSelected ? child->ElementInVisibleLayer()
                                            : TWGraphicGroupDetail::Qualifies(*child, copyAll);
            if (!keep)
                children->AtFree(i);
        }
    }
    // The temporary parent is replaced before the collection takes the copy over.
    copy->SetParentBorlex(gObjects);
    gObjects->Insert(std::move(copy));
}

void TWClass_GraphicGroup::CreateOutPutCollection(const TWL_DrawOptions& drawOpt,
                                                  std::vector<TWClass_GraphicElementar*>& outPutCollection)
{
    const TWL_DrawOptions childOptions = drawOpt;
    // The group does not enter itself; what is collected comes from its children.
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->CreateOutPutCollection(childOptions, outPutCollection);
}

bool TWClass_GraphicGroup::ADCDataChanged(TW_Borlex* database)
{
    bool changed = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        // Every picture is asked, also after one reported a change.
        if (child && TWGraphicGroupDetail::KindOf(child) == WLOT_DrawVarPicture &&
            child->DOCUMENTS_ADCDataChanged(database))
            changed = true;
    }
    return changed;
}

bool TWClass_GraphicGroup::RedrawAllMFrameDataSequences()
{
    bool any = false;
    for (qsizetype i = 0; i < ChildCount(); ++i) {
        TWClass_GraphicElementar* child = ChildAt(i);
        // Each child that draws all series of the frame is redrawn, and the result tells whether
        // there was one.
        if (child && child->INFO_ElementDrawAllMFrameSeries()) {
            child->PropertyChangeRedraw(child);
            any = true;
        }
    }
    return any;
}

void TWClass_GraphicGroup::FindElementsByName(const QString& aName,
                                              std::vector<TWClass_GraphicElementar*>& collection)
{
    // The name of the group itself is not compared here; matches come from the children, which add
    // themselves to the collection.
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->FindElementsByName(aName, collection);
}
