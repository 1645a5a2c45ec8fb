/*
 * Runs a graphic group whose child elements draw data of several objects. The lists of objects and
 * projects sit in FrameElements; DATA_ConnectDataClass fills them, and DATA_ConnectToDrawElements
 * then works out the common elevation and prepares the elements. LoadFrameObject fetches single
 * objects on demand into the LoadedSVs cache, with FLoadedIndex as a quick way into it.
 * DATA_Clear, DATA_Refresh and the relinking of a project drop that cache through UnloadFrameData.
 * While a layout is stored, a guard takes the frame's data out and puts it back afterwards.
 */
#include "graphics/documents/document/TW_MultiObjectFrame.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_MObjectFrameProperties.h"
#include "graphics/documents/document/TW_ObjectFrameLinkOptions.h"
#include "graphics/documents/quickview/TW_QVC_MFrameStartElevation.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <algorithm>
#include <limits>
#include <vector>

BORLEX_CLASS_IMPL(TWClass_MObjectFrame, TWClass_GraphicGroup)

namespace TWMultiObjectFrameDetail {
constexpr uint16_t TextNoObject = 1059;
constexpr uint16_t TextCurrent = 3134;
constexpr uint16_t TextMultiObjectFrame = 2998;
constexpr uint16_t TextAllObjects = 3317;
// Items of the project-relinking information.
constexpr uint8_t ChangeDatabaseName = 1;
constexpr uint8_t ChangeOldProjectID = 2;
constexpr uint8_t ChangeNewProjectID = 3;
// Length of the project id at the start of an object ident.
constexpr qsizetype ProjectIDLength = 6;
// Items of a project entry of a result.
constexpr uint8_t ProjectIDItem = 1;
constexpr uint8_t ProjectDatabaseItem = 7;

// Null when there is no application object, so callers test the result before they search in it.
TWClass_Databases* RegisteredDatabases()
{
    TWClass_BorlexApplication* application = BorlexApplication();
    return application ? application->Databases() : nullptr;
}
} // namespace TWMultiObjectFrameDetail

TWClass_MObjectFrame::TWClass_MObjectFrame() = default;

// In the base destructor this class's overrides and members would already be gone, so the children
// are freed while the frame is still whole.
TWClass_MObjectFrame::~TWClass_MObjectFrame()
{
    // The children ask the frame while they go; they go first.
    FreeAll();
}

// --- Object model ----------------------------------------------------------------------------------------

void TWClass_MObjectFrame::InitProperties()
{
    TWClass_GraphicGroup::InitProperties();
    InitBorlexClass<TWClass_MObjectFrameProperties>(PropFrameProperties, 2);
}

void TWClass_MObjectFrame::InitRuntimeFields()
{
    TWClass_GraphicGroup::InitRuntimeFields();
    // Until CalcFrameElevation has run, DATA_FrameElevation can report nothing but a start
    // elevation given by the user.
    FElevationFound = false;
    FMaxElevation = 0;
}

void TWClass_MObjectFrame::DoneRuntimeFields()
{
    // A guard still held writes its objects back into the settings, so it has to go before the
    // base class takes its fields down.
    FStoreGuard.reset();
    TWClass_GraphicGroup::DoneRuntimeFields();
}

void TWClass_MObjectFrame::CheckPropertyValues()
{
    TWClass_GraphicGroup::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_MObjectFrame);
    // The settings come before the elements in trees.
    if (TW_Borlex* elements = Children())
        elements->SortID = 3;
}

// Empties the data source while the guard lives. The project settings are kept as a copy, the
// object and project entries as the items themselves. In that time the frame reads as an
// unconnected one without objects. The params must have their project settings and result, and
// must outlive the guard, which holds a reference to them.
TWClass_MObjectFrame::TLayoutStoreGuard::TLayoutStoreGuard(TWClass_MObjectFrameParams& params)
    : FParams(params), FProjectParams(params.ProjectParams()->CreateCopy()), FConnectionType(params.ConnectionType())
{
    // The objects themselves step aside and come back: whatever shows them (the object list page)
    // keeps showing the same objects after the write.
    TWClass_WQResult* result = FParams.FrameElements();
    FObjects = result->Objects()->DeleteAll();
    FProjects = result->Projects()->DeleteAll();
    // The entries have left the list, so an index built over them no longer holds.
    result->Objects()->InvalidateIndex();
    FParams.ProjectParams()->ClearProperties();
    FParams.SetConnectionType(WLMCon_ResultObjects);
}

// Undoes the constructor: project settings and connection type return, then the items in the order
// they were taken out. The index is invalidated last, when the list is complete again.
TWClass_MObjectFrame::TLayoutStoreGuard::~TLayoutStoreGuard()
{
    FParams.ProjectParams()->AssignClass(FProjectParams.get());
    FParams.SetConnectionType(FConnectionType);
    TWClass_WQResult* result = FParams.FrameElements();
    for (auto& item : FObjects)
        result->Objects()->Insert(std::move(item));
    for (auto& item : FProjects)
        result->Projects()->Insert(std::move(item));
    result->Objects()->InvalidateIndex();
}

void TWClass_MObjectFrame::BeforeTGStore()
{
    TWClass_GraphicGroup::BeforeTGStore();
    const IBorlexGraphic* graphic = GetGraphicInterface();
    // A guard left from an earlier store must restore its data first. Assigning alone would build
    // the new guard while the lists are still empty, and it would then save that empty state.
    FStoreGuard.reset();
    if (graphic && graphic->IsLayout() && FrameParams())
        FStoreGuard = std::make_unique<TLayoutStoreGuard>(*FrameParams());
}

void TWClass_MObjectFrame::AfterTGStore()
{
    // The data is back before the base class does its own work after the store. For a graphic that
    // is no layout there is no guard, and nothing happens.
    FStoreGuard.reset();
    TWClass_GraphicGroup::AfterTGStore();
}

QString TWClass_MObjectFrame::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (basic && !basic->ElementName().isEmpty())
        return basic->ElementName();
    return LocalizedString(TWMultiObjectFrameDetail::TextMultiObjectFrame);
}

// The general name of the kind, whereas GetUserClassName prefers the element's own name when it
// has one.
QString TWClass_MObjectFrame::GetObjName() const
{
    return LocalizedString(TWMultiObjectFrameDetail::TextMultiObjectFrame);
}

TW_Borlex* TWClass_MObjectFrame::TreeViewUI_DefaultClass()
{
    return FrameParams();
}

// Moves the frame's references to another database or project. If either id is empty, every
// project entry just gets the new database name. With both ids, the entries and objects of the old
// project take the new id, and those of other projects stay as they are.
void TWClass_MObjectFrame::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    using namespace TWMultiObjectFrameDetail;
    TWClass_GraphicGroup::ChangeInternalDocumentLinks(changeInfo);
    TWClass_WQResult* result = FrameElements();
    if (!result)
        return;
    const QString databaseName = changeInfo.GetPVString(ChangeDatabaseName);
    const QString oldID = changeInfo.GetPVString(ChangeOldProjectID);
    const QString newID = changeInfo.GetPVString(ChangeNewProjectID);
    if (oldID.isEmpty() || newID.isEmpty()) {
        for (qsizetype i = 0; i < result->ProjectCount(); ++i)
            if (TW_Borlex* entry = result->ProjectAt(i))
                entry->SetPVString(ProjectDatabaseItem, databaseName);
        return;
    }
    TWClass_Databases* databases = RegisteredDatabases();
    for (qsizetype i = 0; i < result->ProjectCount(); ++i) {
        TW_Borlex* entry = result->ProjectAt(i);
        if (!entry || entry->GetPVString(ProjectIDItem) != oldID)
            continue;
        // An entry of the full project class is changed through the registered databases. A plain
        // entry, or any entry when no databases are registered, has just its name and id items
        // rewritten.
        if (auto* project = dynamic_cast<TWClass_ProjectParams*>(entry); project && databases) {
            databases->ChangeProjectParams(databaseName, newID, *project);
        } else {
            entry->SetPVString(ProjectDatabaseItem, databaseName);
            entry->SetPVString(ProjectIDItem, newID);
        }
    }
    TWClass_WQResultObjects* objects = result->Objects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_WQResultObject* object = objects->Item(i);
        // The ident begins with the six characters of the project id, and the rest is kept: with
        // old id ABCDEF and new id UVWXYZ, ABCDEF0012 becomes UVWXYZ0012.
        if (object && object->PRJID() == oldID)
            object->SetObjectIdent(newID + object->ObjectIdent().mid(ProjectIDLength));
    }
    // The idents have changed in place, so an index made from the old ones would miss the objects.
    objects->InvalidateIndex();
    // The loaded objects belong to the old project.
    UnloadFrameData();
}

TWClass_MObjectFrameProperties* TWClass_MObjectFrame::FrameProperties() const
{
    return ChildAs<TWClass_MObjectFrameProperties>(PropFrameProperties);
}

TWClass_MObjectFrameParams* TWClass_MObjectFrame::FrameParams() const
{
    const TWClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameParams() : nullptr;
}

TWClass_MObjectFrameElevation* TWClass_MObjectFrame::FrameElevation() const
{
    const TWClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameElevation() : nullptr;
}

// The way leads over the properties and the params, and a null at any step is passed on, so
// callers test only this result.
TWClass_WQResult* TWClass_MObjectFrame::FrameElements() const
{
    const TWClass_MObjectFrameParams* params = FrameParams();
    return params ? params->FrameElements() : nullptr;
}

// Indexes count from 0: with three objects 0 to 2 are valid, while -1 and 3 give null. Callers
// that want the first object can therefore ask for 0 in an empty frame too.
TWClass_WQResultObject* TWClass_MObjectFrame::FrameObject(int32_t objectIndex) const
{
    const TWClass_WQResult* result = FrameElements();
    if (!result || objectIndex < 0 || objectIndex >= result->Objects()->Count())
        return nullptr;
    return result->Objects()->Item(objectIndex);
}

// --- Data connection -------------------------------------------------------------------------------------

TW_Borlex* TWClass_MObjectFrame::DATA_FrameQueries() const
{
    const TWClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->FrameQueries() : nullptr;
}

TW_Borlex* TWClass_MObjectFrame::DATA_ProjectParams() const
{
    const TWClass_MObjectFrameParams* params = FrameParams();
    return params ? params->ProjectParams() : nullptr;
}

bool TWClass_MObjectFrame::DATA_DatabaseConnected() const
{
    const TWClass_MObjectFrameParams* params = FrameParams();
    return params && params->ConnectionType() == WLMCon_Database;
}

// One stored type holds the connection, so false means result objects whatever was set before:
// switching the database connection off also ends a project connection. The setter for the project
// connection works the same way.
void TWClass_MObjectFrame::SetDATA_DatabaseConnected(bool value)
{
    if (TWClass_MObjectFrameParams* params = FrameParams())
        params->SetConnectionType(value ? WLMCon_Database : WLMCon_ResultObjects);
}

bool TWClass_MObjectFrame::DATA_ProjectConnected() const
{
    const TWClass_MObjectFrameParams* params = FrameParams();
    return params && params->ConnectionType() == WLMCon_Project;
}

void TWClass_MObjectFrame::SetDATA_ProjectConnected(bool value)
{
    if (TWClass_MObjectFrameParams* params = FrameParams())
        params->SetConnectionType(value ? WLMCon_Project : WLMCon_ResultObjects);
}

bool TWClass_MObjectFrame::DATA_AllowDatabaseConnection() const
{
    const TWClass_MObjectFrameParams* params = FrameParams();
    return params && params->ObjectFrameLinkOptions()->LinkDatabase();
}

bool TWClass_MObjectFrame::DATA_AllowProjectConnection() const
{
    const TWClass_MObjectFrameParams* params = FrameParams();
    return params && params->ObjectFrameLinkOptions()->LinkProject();
}

void TWClass_MObjectFrame::DATA_AllowAllLinkTypes()
{
    if (TWClass_MObjectFrameParams* params = FrameParams()) {
        params->ObjectFrameLinkOptions()->SetLinkDatabase(true);
        params->ObjectFrameLinkOptions()->SetLinkProject(true);
    }
}

// The objects held decide first: locations only, measuring points only, or a mixture. The
// connection shows in the icon only while the list is empty, and the last value is for an empty
// frame without one.
int32_t TWClass_MObjectFrame::GetIconImageIndex() const
{
    const TWClass_WQResult* result = FrameElements();
    if (result && result->Objects()->Count() > 0) {
        if (result->Objects()->OnlyLocations())
            return 126;
        if (result->Objects()->OnlyMesPoints())
            return 158;
        return 240;
    }
    if (DATA_ProjectConnected())
        return 330;
    if (DATA_DatabaseConnected())
        return 147;
    return 248;
}

// Takes over the objects of a result, or of the result a query carries, and returns whether it
// did. Without frclco_AppendData the old content is cleared first, and frclco_KeepFrameQueryParams
// then spares the parameters of the frame queries. With it, the new objects join those already
// there.
bool TWClass_MObjectFrame::DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                                                 uint32_t connectOptions)
{
    const bool append = (connectOptions & frclco_AppendData) != 0;
    // DATA_CheckConnectWOMDB gets the first try at the source unless data is appended; if it
    // accepts, the result handling below is not reached.
    if (!append && DATA_CheckConnectWOMDB(dataClass)) {
        DATA_CheckExecuteMasterFrameQuery();
        return true;
    }
    const TWClass_WQResult* source = dynamic_cast<const TWClass_WQResult*>(dataClass);
    // A query is not itself a result, so its QueryResult becomes the source.
    if (const auto* query = dynamic_cast<const TWClass_WQQuery*>(dataClass))
        source = query->QueryResult();
    TWClass_WQResult* elements = FrameElements();
    // An empty result would leave the frame without objects: it is refused and nothing changes.
    if (!source || !elements || source->Objects()->Count() == 0)
        return false;
    if (!append) {
        // The clearing also empties the frame's own result, so it must come before the assignment,
        // and source must be a different result.
        DATA_Clear((connectOptions & frclco_KeepFrameQueryParams) == 0);
        elements->AssignClass(source);
    } else {
        TWClass_WQResultObjects* objects = elements->Objects();
        for (qsizetype i = 0; i < source->Objects()->Count(); ++i) {
            const TWClass_WQResultObject* object = source->Objects()->Item(i);
            // Type and ident together identify an object. Appending A and B to a frame that holds
            // A and C gives A, C, B.
            if (objects->FindObject(object->ObjectType(), object->ObjectIdent()))
                continue;
            std::unique_ptr<TW_Borlex> copy = object->CreateCopy();
            copy->SetParentBorlex(objects);
            objects->Insert(std::move(copy));
        }
        // LoadFrameObject finds an object's database through its project entry, so the projects
        // have to come along with the appended objects.
        for (qsizetype i = 0; i < source->ProjectCount(); ++i)
            if (const TW_Borlex* project = source->ProjectAt(i))
                elements->CheckAddProject(*project);
    }
    // Objects of a query result may come without a list place; the frame's list shows every one, in
    // the frame's order.
    elements->Objects()->SetSortIDsByOrder();
    // This has to follow DATA_Clear, which removes the stored query. When data is appended, the
    // frame keeps the query it had.
    if (womSingleQuery && !append) {
        std::unique_ptr<TW_Borlex> copy = womSingleQuery->CreateCopy();
        // The copy comes as a base pointer; release hands it to the typed pointer, so it has one
        // owner throughout.
        SetDATA_WOMQuery(
            std::unique_ptr<TWClass_WQSingleQuery>(static_cast<TWClass_WQSingleQuery*>(copy.release())));
    }
    return true;
}

// Drops what was loaded but leaves the object list alone, so the next LoadFrameObject can fetch
// the objects again.
void TWClass_MObjectFrame::UnloadFrameData()
{
    if (TWClass_MesdataInvidList* data = DATA_GetMesData())
        data->UnloadData();
    if (TWClass_LoadedBorlexObjects* loaded = LoadedSVs())
        loaded->FreeAll();
    // The index holds bare pointers to the entries just freed. No cache has -1 entries, so the
    // next FindLoaded builds the index afresh.
    FLoadedIndex.clear();
    FIndexedLoaded = -1;
}

// Loaded results go in either case, the parameters only on request.
void TWClass_MObjectFrame::ClearFrameQueries(bool clearParams)
{
    if (TWClass_WQSingleQueries* queries = FrameSingleQueries()) {
        queries->ClearLoadedResults();
        if (clearParams)
            queries->ClearParams();
    }
}

// Takes the frame back to result objects with an empty list, no selection and no query. The
// elevation options and the permitted link types are not touched here.
void TWClass_MObjectFrame::DATA_Clear(bool clearFrameQueryParams)
{
    UnloadFrameData();
    if (TWClass_MObjectFrameParams* params = FrameParams()) {
        params->FrameElements()->Clear();
        params->CurrentSelectedObjectINVID.clear();
        params->SetConnectionType(WLMCon_ResultObjects);
    }
    SetDATA_WOMQuery(nullptr);
    ClearFrameQueries(clearFrameQueryParams);
    ResetDataLayout();
}

// Unlike DATA_Clear this keeps the object list and the connection: only loaded data and query
// results are dropped, then everything is connected again.
void TWClass_MObjectFrame::DATA_Refresh(bool clearFrameQueryParams)
{
    UnloadFrameData();
    ClearFrameQueries(clearFrameQueryParams);
    DATA_ObjectsChanged();
}

void TWClass_MObjectFrame::DATA_ObjectsChanged()
{
    // Objects may have been removed from the list, so the projects are tidied before the elements
    // are connected.
    if (TWClass_WQResult* result = FrameElements())
        result->DeleteUnUsedProjects();
    DATA_ConnectAndCalcDrawElements();
}

void TWClass_MObjectFrame::DATA_ConnectToDrawElements()
{
    if (DATA_ObjectCount() > 0) {
        // Asked for on its own because CalcFrameElevation swallows loading errors and loads
        // nothing without alignment. Here a failing first object is noticed: it is recorded during
        // the primary calculation and otherwise thrown to the caller.
        LoadFrameObject(0);
        double elevation = 0;
        // The return value is not needed, since elevation is 0 whenever there is no alignment.
        CalcFrameElevation(elevation);
        FMaxElevation = elevation;
    }
    ResetStartOnDataSequence();
    CALC_CheckScaleField();
    DATA_CheckPrepareGroupMessData();
    SetGroupElementParams();
    CALC_MaxYBaseOffset();
}

bool TWClass_MObjectFrame::CheckFrameElevationChange()
{
    double elevation = 0;
    // The comparison can be exact: FMaxElevation comes from the same calculation, so unchanged
    // objects give the identical number. If the highest elevation goes from 12.5 to 14, the
    // elements are connected again.
    if (!CalcFrameElevation(elevation) || elevation == FMaxElevation)
        return false;
    DATA_ObjectsChanged();
    return true;
}

// The common test of the three quick-view methods below: the setting counts only while alignment
// and the user's start elevation are both switched on. A result other than null also proves that
// FrameElevation exists, so they use it without a further test.
TWClass_QVC_MFrameStartElevation* TWClass_MObjectFrame::StartElevationSetting(TW_Borlex* config) const
{
    auto* setting = dynamic_cast<TWClass_QVC_MFrameStartElevation*>(config);
    const TWClass_MObjectFrameElevation* elevation = FrameElevation();
    return setting && elevation && elevation->CanSetStartElevation() ? setting : nullptr;
}

TWClass_GraphicElementar* TWClass_MObjectFrame::QView_IAmQVClassHandler(TW_Borlex* config)
{
    // The group is asked first, and the frame offers itself only for a setting nobody there
    // handles.
    if (TWClass_GraphicElementar* handler = TWClass_GraphicGroup::QView_IAmQVClassHandler(config))
        return handler;
    return StartElevationSetting(config) ? this : nullptr;
}

bool TWClass_MObjectFrame::QView_PrepareConfigClass(TW_Borlex* config)
{
    if (TWClass_GraphicGroup::QView_PrepareConfigClass(config))
        return true;
    TWClass_QVC_MFrameStartElevation* setting = StartElevationSetting(config);
    if (!setting)
        return false;
    // The frame's value goes into the setting here; QView_DoPropChange brings it back after the
    // user's change.
    setting->SetStartElevation(FrameElevation()->StartElevation());
    return true;
}

void TWClass_MObjectFrame::QView_DoPropChange(TW_Borlex* config, int32_t theAction)
{
    TWClass_GraphicGroup::QView_DoPropChange(config, theAction);
    TWClass_QVC_MFrameStartElevation* setting = StartElevationSetting(config);
    if (!setting)
        return;
    FrameElevation()->SetStartElevation(setting->StartElevation());
    // The start elevation shifts the elements, so they have to be connected and calculated again.
    DATA_ObjectsChanged();
}

// Gives null for a database that is registered but not open, so DATA_Database and DATA_PJODatabase
// do not open one as a side effect.
TWClass_Database* TWClass_MObjectFrame::DatabaseNamed(const QString& databaseName) const
{
    TWClass_Databases* databases = TWMultiObjectFrameDetail::RegisteredDatabases();
    TWClass_Database* database = databases ? databases->FindDataBaseItem(databaseName) : nullptr;
    if (!database || !database->WDODatabase() || !database->WDODatabase()->IsOpen())
        return nullptr;
    return database;
}

// Returns the object from the cache or loads it through the entry of its project. Null means an
// index outside the list, an unknown project or no database for it. During the primary calculation
// an exception is recorded with the graphic and null returned; at other times it reaches the
// caller.
TWClass_LoadedBorlexObject* TWClass_MObjectFrame::LoadFrameObject(int32_t objectIndex) const
{
    const TWClass_WQResultObject* object = FrameObject(objectIndex);
    TWClass_LoadedBorlexObjects* loaded = LoadedSVs();
    const TWClass_WQResult* result = FrameElements();
    if (!object || !loaded)
        return nullptr;
    const auto load = [&]() -> TWClass_LoadedBorlexObject* {
        if (TWClass_LoadedBorlexObject* found = FindLoaded(object->SVObjectID()))
            return found;
        TW_Borlex* entry = result->FindProject(object->PRJID());
        TWClass_Databases* databases = TWMultiObjectFrameDetail::RegisteredDatabases();
        if (!entry || !databases)
            return nullptr;
        auto* project = dynamic_cast<TWClass_ProjectParams*>(entry);
        std::unique_ptr<TWClass_ProjectParams> standIn;
        // The database lookup takes project params. For an entry of another class a temporary one
        // is built from its id and database name, and it lives until the load is done.
        if (!project) {
            standIn = CreateRoot<TWClass_ProjectParams>();
            standIn->SetPrjID(entry->GetPVString(TWMultiObjectFrameDetail::ProjectIDItem));
            standIn->SetPrjDatabaseName(entry->GetPVString(TWMultiObjectFrameDetail::ProjectDatabaseItem));
            project = standIn.get();
        }
        const int32_t locationID = object->LocationID();
        TWClass_Database* database = databases->ProjectDatabaseNeeded(*project, 0);
        if (!database)
            return nullptr;
        if (project->DatabaseNameChanged)
            SetGraphBad();
        TWClass_LoadedBorlexObject* added =
            loaded->LoadBorlexObjectToGraphic(*database, *project, locationID, INFO_UnitSystem());
        // If the index was complete before the load, the new entry is simply added: 4 indexed and
        // 5 now in the cache. Otherwise the two counts stay different and the next FindLoaded
        // rebuilds the index.
        if (added && FIndexedLoaded == loaded->Count() - 1) {
            FLoadedIndex.insert(object->SVObjectID(), added);
            FIndexedLoaded = loaded->Count();
        }
        return added;
    };
    if (!InPrimaryCalc())
        return load();
    try {
        return load();
    } catch (const std::exception& error) {
        INFO_AddGraphicException(error);
        return nullptr;
    }
}

// Finds a loaded object by project id plus object number, padded with zeros to four digits:
// project ABCDEF and object 12 make ABCDEF0012. The index is rebuilt whenever its count differs
// from that of the cache.
TWClass_LoadedBorlexObject* TWClass_MObjectFrame::FindLoaded(const QString& svObjectID) const
{
    const TWClass_LoadedBorlexObjects* loaded = LoadedSVs();
    if (!loaded)
        return nullptr;
    if (FIndexedLoaded != loaded->Count()) {
        // Others changed the cache: the index is made again from what it holds.
        FLoadedIndex.clear();
        for (qsizetype i = 0; i < loaded->Count(); ++i) {
            TWClass_LoadedBorlexObject* entry = loaded->LoadedBorlexObject(i);
            const TWClass_BorlexObject* object = entry ? entry->LoadedObject() : nullptr;
            if (object)
                FLoadedIndex.insert(
                    object->ProjectID() + QString::number(object->ObjectID()).rightJustified(4, u'0'), entry);
        }
        FIndexedLoaded = loaded->Count();
    }
    TWClass_LoadedBorlexObject* found = FLoadedIndex.value(svObjectID);
    // An entry freed and replaced since keeps the count: the hit is checked against the cache.
    // The index holds every entry of the cache: a miss is no loaded object.
    if (!found)
        return nullptr;
    // The entry may have been freed, so its pointer must be found in the cache before anything is
    // read through it.
    if (loaded->IndexOf(found) < 0)
        return loaded->FindLBorlexObject(svObjectID);
    // A new entry can lie at the address of a freed one, so the key is compared as well; if it
    // differs, the cache itself is searched.
    const TWClass_BorlexObject* object = found->LoadedObject();
    const bool same =
        object &&
        object->ProjectID() + QString::number(object->ObjectID()).rightJustified(4, u'0') == svObjectID;
    return same ? found : loaded->FindLBorlexObject(svObjectID);
}

// Collects the object numbers the child elements use, where 1 is the first object and 0 stands for
// all. Nothing is sorted or made unique here.
std::vector<int32_t> TWClass_MObjectFrame::UsedObjectNumbers() const
{
    std::vector<int32_t> used;
    for (qsizetype i = 0; i < ChildCount(); ++i)
        if (TWClass_GraphicElementar* child = ChildAt(i))
            child->MFrameGetUsedObjects(used);
    return used;
}

// The result is the highest number used, not how many are used: 1 and 4 give 4. It is 0 when no
// number is used or when an element uses all objects.
int32_t TWClass_MObjectFrame::PageObjectCount() const
{
    const std::vector<int32_t> used = UsedObjectNumbers();
    if (used.empty() || std::find(used.begin(), used.end(), 0) != used.end())
        return 0;
    return *std::max_element(used.begin(), used.end());
}

// Finds the highest elevation among the objects in use: 12.5, 48 and 31 give 48. True means only
// that alignment is on and the frame has objects. Whether an elevation was found is kept in
// FElevationFound; if no object could be loaded, elevation is 0 and the result still true.
bool TWClass_MObjectFrame::CalcFrameElevation(double& elevation)
{
    elevation = 0;
    FElevationFound = false;
    const TWClass_MObjectFrameElevation* options = FrameElevation();
    const int32_t count = DATA_ObjectCount();
    if (count == 0 || !options || !options->AlignElevation())
        return false;
    const std::vector<int32_t> used = UsedObjectNumbers();
    std::vector<int32_t> indexes;
    // A single 0 brings in every object. Otherwise the numbers become indexes, 1 and 3 turning
    // into 0 and 2; a number beyond the list gets null from LoadFrameObject and is passed over.
    if (std::find(used.begin(), used.end(), 0) != used.end()) {
        for (int32_t i = 0; i < count; ++i)
            indexes.push_back(i);
    } else {
        for (const int32_t number : used)
            indexes.push_back(number - 1);
    }
    // The start lies far below real elevations, so the first object replaces it even at -5, where
    // a start of 0 would win. If no object is found it is not handed out.
    double highest = -1.7e38;
    for (const int32_t index : indexes) {
        const TWClass_LoadedBorlexObject* object = nullptr;
        try {
            object = LoadFrameObject(index);
        } catch (const std::exception&) {
            // An object that cannot be loaded takes no part in the alignment.
        }
        if (!object)
            continue;
        highest = std::max(highest, object->Elevation());
        FElevationFound = true;
    }
    elevation = FElevationFound ? highest : 0;
    return true;
}

TWClass_ScaleParams* TWClass_MObjectFrame::INFO_GetScaleParams()
{
    const TWClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->ScaleParams() : nullptr;
}

TWClass_ScaleParams* TWClass_MObjectFrame::INFO_GetScaleParams() const
{
    const TWClass_MObjectFrameProperties* properties = FrameProperties();
    return properties ? properties->ScaleParams() : nullptr;
}

void TWClass_MObjectFrame::CalcDraw(TWO_DeviceContext& calcDC)
{
    // Data is connected only in the primary calculation; other passes draw with what that one
    // prepared.
    if (InPrimaryCalc()) {
        try {
            const IBorlexGraphic* graphic = GetGraphicInterface();
            // A layout is calculated without objects. The clearing also resets the connection
            // type, so the test that follows opens no connection for it.
            if (graphic && graphic->IsLayout())
                DATA_Clear(true);
            if (DATA_ProjectConnected() || DATA_DatabaseConnected())
                if (auto* params = dynamic_cast<TWClass_ProjectParams*>(DATA_ProjectParams()))
                    DATA_TryOpenDataConnection(*params);
            // Any connection must be open by now, because this step loads objects. An exception is
            // recorded with the graphic, and the group is calculated all the same.
            DATA_ConnectToDrawElements();
        } catch (const std::exception& error) {
            INFO_AddGraphicException(error);
        }
    }
    TWClass_GraphicGroup::CalcDraw(calcDC);
}

const TW_MetaClass& TWClass_MObjectFrame::GetPositionFrameClass() const
{
    return TWFrame_ComplexGroupPos::StaticClass();
}

// --- IBorlexObjectFrame --------------------------------------------------------------------------------

TPJO_Database* TWClass_MObjectFrame::DATA_PJODatabase() const
{
    TWClass_Database* database = DATA_Database();
    return database ? database->WDODatabase() : nullptr;
}

// A connected frame takes the database named in its project params. Otherwise the project of the
// first object decides, even if later objects belong to other databases. The result is null for an
// empty frame.
TWClass_Database* TWClass_MObjectFrame::DATA_Database() const
{
    if (DATA_ProjectConnected() || DATA_DatabaseConnected()) {
        const auto* params = dynamic_cast<const TWClass_ProjectParams*>(DATA_ProjectParams());
        return params ? DatabaseNamed(params->PrjDatabaseName()) : nullptr;
    }
    const TWClass_WQResultObject* first = FrameObject(0);
    const TW_Borlex* project = first ? FrameElements()->FindProject(first->PRJID()) : nullptr;
    return project ? DatabaseNamed(project->GetPVString(TWMultiObjectFrameDetail::ProjectDatabaseItem))
                   : nullptr;
}

QString TWClass_MObjectFrame::DATA_GetFirstINVID() const
{
    const TWClass_WQResultObject* first = FrameObject(0);
    return first ? first->INVID() : QString();
}

QString TWClass_MObjectFrame::DATA_GetFirstObjectIdent() const
{
    const TWClass_WQResultObject* first = FrameObject(0);
    return first ? first->ObjectIdent() : QString();
}

void TWClass_MObjectFrame::DATA_GetObjectIDs(QStringList& list) const
{
    if (const TWClass_WQResult* result = FrameElements())
        result->Objects()->GetObjectIDs(list);
}

QString TWClass_MObjectFrame::DATA_GetSelectedObjectINVID() const
{
    const TWClass_MObjectFrameParams* params = FrameParams();
    return params ? params->CurrentSelectedObjectINVID : QString();
}

int32_t TWClass_MObjectFrame::DATA_ObjectCount() const
{
    const TWClass_WQResult* result = FrameElements();
    return result ? static_cast<int32_t>(result->Objects()->Count()) : 0;
}

// What cannot be found out is left as the caller passed it: everything for an index outside the
// list, mesPointINVID for an object that is no measuring point, and invid if such an object cannot
// be loaded. A measuring point has its identifier in its entry and needs no loading.
void TWClass_MObjectFrame::DATA_GetObjectInvidInfo(int32_t objectIndex, bool& isMesPoint,
                                                   QString& mesPointINVID, QString& invid) const
{
    const TWClass_WQResultObject* object = FrameObject(objectIndex);
    if (!object)
        return;
    isMesPoint = object->ObjectType() == tmofot_mespoint;
    if (isMesPoint) {
        mesPointINVID = object->ObjectIdent();
        invid = object->ObjectIdent();
    } else if (const TWClass_LoadedBorlexObject* loaded = LoadFrameObject(objectIndex)) {
        invid = loaded->ObjectINVID();
    }
}

// Here 0 means all objects and the objects count from 1, one more than in FrameObject. With two
// objects, 1 and 2 give their names and 3 the text for no object.
QString TWClass_MObjectFrame::DATA_GetObjectName(int32_t objectIndex) const
{
    using namespace TWMultiObjectFrameDetail;
    if (objectIndex == 0)
        return LocalizedString(TextAllObjects);
    const TWClass_WQResultObject* object = FrameObject(objectIndex - 1);
    return object ? object->VisName() : LocalizedString(TextNoObject);
}

QString TWClass_MObjectFrame::DATA_GetMessPointNameHint(int32_t /*dataSourceType*/, int32_t objectIndex,
                                                        int32_t /*mesPointIndex*/) const
{
    using namespace TWMultiObjectFrameDetail;
    // Unlike in DATA_GetObjectName, the index counts from 0 here.
    const TWClass_WQResultObject* object = FrameObject(objectIndex);
    if (!object)
        return LocalizedString(TextNoObject);
    // The measuring points' long names come with the measurement graphics.
    return LocalizedStringUpperFirstColon(TextCurrent) + u' ' + object->VisName();
}

TWClass_LoadedBorlexObject* TWClass_MObjectFrame::DATA_GetObject(int32_t objectIndex) const
{
    return LoadFrameObject(objectIndex);
}

// A start elevation from the user wins and needs no loaded object. Otherwise the value of the last
// connection is given, and the result is true only if an object supplied an elevation. Without
// alignment maxElevation stays untouched.
bool TWClass_MObjectFrame::DATA_FrameElevation(double& maxElevation) const
{
    const TWClass_MObjectFrameElevation* options = FrameElevation();
    if (!options || !options->AlignElevation())
        return false;
    if (options->UserStartElevation()) {
        maxElevation = options->StartElevation();
        return true;
    }
    maxElevation = FMaxElevation;
    return FElevationFound;
}
