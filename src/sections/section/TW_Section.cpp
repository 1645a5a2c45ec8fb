#include "sections/section/TW_Section.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "foundation/util/TW_Geometry.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjectScenePositions.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/section/TW_Sections.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Section, TW_Borlex)

namespace TWSectionDetail {

constexpr uint16_t TextCrossSection = 2382;
// Items of the change information of renamed databases and projects.
constexpr uint8_t ChangeDatabaseName = 1;
constexpr uint8_t ChangeOldProjectID = 2;
constexpr uint8_t ChangeNewProjectID = 3;
// The layer option of a section object's layer.
constexpr int LayerOptionSectionObject = 3;
// A duplicated section is moved on the page by this.
constexpr int32_t DuplicateOffset = 100;

// Round half to even, as the paper positions round.
int32_t RoundToPaper(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int32_t(std::clamp(std::nearbyint(value), double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

// The busy cursor and a silent progress window while a rebuild runs, also on failure.
class TRebuildScope
{
public:
    TRebuildScope() { BeginBusyCursor(); }
    ~TRebuildScope() { EndBusyCursor(); }
    TRebuildScope(const TRebuildScope&) = delete;
    TRebuildScope& operator=(const TRebuildScope&) = delete;

private:
    TProgressSilenceScope FSilence;
};

// One error of the lines of every conversion that failed, or nothing.
void RaiseCollected(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    EBorlexError error = EBorlexError::CreateList(lines);
    throw error;
}

bool IsConversionError(const EBorlexError& error)
{
    return error.WDError() == 10291 || error.WDError() == 10292;
}

} // namespace TWSectionDetail

// --- Object model -----------------------------------------------------------------------------------

void TWClass_Section::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SectionObjects>(PropSectionObjects);
    InitBorlexClass<TWClass_ProjectList>(PropProjectList);
    InitBorlexClass<TWClass_SectionParams>(PropSectionParams);
    InitBorlexClass<TWClass_SectionPoints>(PropSectionPoints);
    InitBorlexClass<TWClass_SectionScenes>(PropSectionScenes);
    InitProperty<TW_PropertyString>(PropSectionName);
    InitBorlexClass<TWClass_LegendItems>(PropLegendItems);
}

void TWClass_Section::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    MinSectionXCoord = MaxSectionXCoord = MinSectionYCoord = MaxSectionYCoord = 0;
    FMaxExtend = 0;
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    WorkStarted = false;
    ToolScreenRect = QRect();
    CoordinatesChanged = false;
}

void TWClass_Section::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (TWClass_SectionScenes* scenes = SectionScenes())
        scenes->CheckDefaultScenes();
}

void TWClass_Section::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7393;
}

QString TWClass_Section::GetUserClassName() const
{
    return SectionName().isEmpty() ? LocalizedString(TWSectionDetail::TextCrossSection) : SectionName();
}

void TWClass_Section::SetUserClassName(const QString& name)
{
    SetSectionName(name);
    CheckSectionLayerNames();
}

void TWClass_Section::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_Section::AfterUserDuplicateCollectionItem()
{
    TW_Borlex::AfterUserDuplicateCollectionItem();
    TWClass_Graphic* graphic = Graphic();
    if (graphic) {
        const TWSectionDetail::TRebuildScope scope;
        TWClass_SectionParams* params = SectionParams();
        params->SetXPosition(params->XPosition() + TWSectionDetail::DuplicateOffset);
        params->SetYPosition(params->YPosition() + TWSectionDetail::DuplicateOffset);
        ReleaseObjectLayers();
        // The layers and frames of the copy's objects come with the drawing of sections.
        graphic->RenumberElements();
        SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
    }
    SectionStart();
}

bool TWClass_Section::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    if (auto* scene = dynamic_cast<TWClass_SectionScene*>(item))
        SectionObjects()->DeleteSceneID(scene->ID());
    return true;
}

void TWClass_Section::TreeViewUI_CreateChildNodes()
{
    if (!WorkStarted)
        return;
    for (TW_Borlex* child : std::initializer_list<TW_Borlex*>{SectionObjects(), SectionPoints(),
                                                              SectionParams(), SectionScenes()})
        if (child)
            TreeViewUI_AddChildClass(child);
}

void TWClass_Section::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    using namespace TWSectionDetail;
    const QString databaseName = changeInfo.GetPVString(ChangeDatabaseName);
    const QString oldID = changeInfo.GetPVString(ChangeOldProjectID);
    const QString newID = changeInfo.GetPVString(ChangeNewProjectID);
    TWClass_ProjectList* projects = ProjectList();
    if (oldID.isEmpty() || newID.isEmpty()) {
        for (qsizetype i = 0; i < projects->Count(); ++i)
            if (auto* entry = dynamic_cast<TWClass_ProjectParams*>(projects->CollectionItemClass(i)))
                entry->SetPrjDatabaseName(databaseName);
        return;
    }
    TWClass_Databases* databases = ApplicationDatabases();
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        auto* entry = dynamic_cast<TWClass_ProjectParams*>(projects->CollectionItemClass(i));
        if (!entry || entry->PrjID() != oldID)
            continue;
        if (databases) {
            databases->ChangeProjectParams(databaseName, newID, *entry);
        } else {
            entry->SetPrjDatabaseName(databaseName);
            entry->SetPrjID(newID);
        }
    }
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i); object && object->ProjectID() == oldID)
            object->SetProjectID(newID);
    // The vertices name their objects by project too.
    TWClass_SectionPoints* points = SectionPoints();
    for (qsizetype i = 0; i < points->Count(); ++i)
        if (TWClass_SectionPoint* point = points->Point(i); point && point->ProjectID() == oldID)
            point->SetProjectID(newID);
}

void TWClass_Section::AssignFreeSceneID(TWClass_SectionScene& scene)
{
    const int32_t id = SectionScenes()->GetFreeSceneID();
    if (id < 0)
        TWClass_SectionScenes::RaiseNoFreeSceneID();
    scene.SetID(uint8_t(id));
    SectionObjects()->AddSceneID(uint32_t(id));
}

TWClass_SectionObjects* TWClass_Section::SectionObjects() const
{
    return ChildAs<TWClass_SectionObjects>(PropSectionObjects);
}

TWClass_ProjectList* TWClass_Section::ProjectList() const
{
    return ChildAs<TWClass_ProjectList>(PropProjectList);
}

TWClass_SectionParams* TWClass_Section::SectionParams() const
{
    return ChildAs<TWClass_SectionParams>(PropSectionParams);
}

TWClass_SectionPoints* TWClass_Section::SectionPoints() const
{
    return ChildAs<TWClass_SectionPoints>(PropSectionPoints);
}

TWClass_SectionScenes* TWClass_Section::SectionScenes() const
{
    return ChildAs<TWClass_SectionScenes>(PropSectionScenes);
}

TWClass_LegendItems* TWClass_Section::LegendItems() const
{
    return ChildAs<TWClass_LegendItems>(PropLegendItems);
}

TWClass_Graphic* TWClass_Section::Graphic() const
{
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* graphic = dynamic_cast<TWClass_Graphic*>(parent))
            return graphic;
    return nullptr;
}

// --- Life cycle and changes -----------------------------------------------------------------------------

void TWClass_Section::DropMissingSceneIDs()
{
    TWClass_SectionScenes* scenes = SectionScenes();
    TWClass_SectionObjects* objects = SectionObjects();
    std::vector<uint32_t> missing;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        const TWClass_IDList* ids = object ? object->SceneIDs() : nullptr;
        for (qsizetype k = 0; ids && k < ids->Count(); ++k) {
            const uint32_t id = ids->GetID(k);
            if (!scenes->FindSceneByID(id) && std::find(missing.begin(), missing.end(), id) == missing.end())
                missing.push_back(id);
        }
    }
    for (const uint32_t id : missing)
        objects->DeleteSceneID(id);
}

void TWClass_Section::SectionStart()
{
    if (WorkStarted)
        return;
    WorkStarted = true;
    TreeViewUI_RefreshChildNodes(false);
    DropMissingSceneIDs();
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_SectionStart);
}

bool TWClass_Section::SectionStop(const TSectionFinishDialog& dialog)
{
    if (!WorkStarted)
        return true;
    if (MustShowFinishSectionDialog() && !FinishSection(false, dialog))
        return false;
    WorkStarted = false;
    TreeViewUI_RefreshChildNodes(false);
    return true;
}

bool TWClass_Section::MustShowFinishSectionDialog() const
{
    return WorkStarted && SectionObjects()->SchnittBrgC() > 0 && !SectionParams()->LinkToObjects() &&
           RequiresObjectLink();
}

bool TWClass_Section::RequiresObjectLink() const
{
    return SectionScenes()->RequiresObjectLink() || SectionObjects()->HasObjectsWithTableClassData();
}

bool TWClass_Section::FinishSection(bool userCallOptions, const TSectionFinishDialog& dialog)
{
    TWClass_SectionParams* params = SectionParams();
    const bool remembered = params->LinkToObjects();
    const bool required = RequiresObjectLink();
    if (required)
        params->SetLinkToObjects(true);
    bool link = params->LinkToObjects();
    if (dialog && !dialog(*this, !required, link)) {
        // A cancelled dialog changes nothing, not even the forced link.
        params->SetLinkToObjects(remembered);
        return false;
    }
    params->SetLinkToObjects(link);
    if (link == remembered)
        return true;
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object || !object->Positioned())
            continue;
        if (TWClass_SObjectFrame* frame = FindObjectFrame(*object))
            if (TWClass_SObjectFrameParams* frameParams = frame->FrameParams())
                frameParams->SetConnectionType(link ? WLSCon_Link : WLSCon_Data);
    }
    if (TWClass_Graphic* graphic = Graphic())
        graphic->MarkChanged();
    if (userCallOptions && link)
        SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    return true;
}

bool TWClass_Section::CanBreakoff() const
{
    return !WorkStarted && SectionObjects()->SchnittBrgC() > 0;
}

void TWClass_Section::SectionObjectsChanged(TSectionObjectsChangeFlag changeFlag)
{
    CheckSectionObjects(changeFlag);
    SectionDimensionChanged(changeFlag);
}

void TWClass_Section::CheckSectionObjects(TSectionObjectsChangeFlag)
{
    const TWSectionDetail::TRebuildScope scope;
    SectionScenes()->ResetFrameInfoHandler();
    SortObjectsAlongLine();
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (object && !object->Positioned())
            CheckRemoveGraphicObjects(*object);
        // The frames of positioned objects are built with the drawing of sections.
    }
    graphic->RenumberElements();
}

void TWClass_Section::SectionDimensionChanged(TSectionObjectsChangeFlag changeFlag)
{
    CalculateSection();
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    if (changeFlag != TSectionObjectsChangeFlag::socfl_SectionStart)
        graphic->MarkChanged();
    graphic->RequestRedraw();
}

void TWClass_Section::CalculateSection()
{
    BeginBusyCursor();
    struct TBusyEnd
    {
        ~TBusyEnd() { EndBusyCursor(); }
    } busyEnd;
    CalcSectionLineLengths();
    const double factor = SectionParams()->CoordFactor();
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i))
            object->StartDistance = object->Positioned() ? GetObjectLineDistance(*object) * factor : -1;
}

void TWClass_Section::BreakOff()
{
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_BreakOff);
    ReleaseObjectLayers();
    SectionObjects()->FreeAll();
    ProjectList()->FreeAll();
    SectionPoints()->FreeAll();
    WorkStarted = false;
}

void TWClass_Section::ReleaseObjectLayers()
{
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i)) {
            object->SetGraphicLayerID(0);
            object->ObjectFrame = nullptr;
        }
}

void TWClass_Section::BeforeDelete()
{
    ClearSchnittLine();
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}

void TWClass_Section::CheckRemoveGraphicObjects(TWClass_SectionObject& object)
{
    object.ObjectFrame = nullptr;
    const int16_t layer = object.GraphicLayerID();
    if (layer == 0)
        return;
    if (TWClass_Graphic* graphic = Graphic(); graphic && layer > 0 && layer <= 255) {
        graphic->OBJECTS_DeleteByLayer(uint8_t(layer));
        graphic->LAYER_Delete(uint8_t(layer));
    }
    object.SetGraphicLayerID(0);
}

TWClass_SObjectFrame* TWClass_Section::FindObjectFrame(const TWClass_SectionObject& object) const
{
    TWClass_Graphic* graphic = Graphic();
    const TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    const int16_t layer = object.GraphicLayerID();
    if (!elements || layer <= 0 || layer > 255)
        return nullptr;
    std::vector<TWClass_GraphicElementar*> frames;
    elements->CollectObjects(frames, WLOT_SObjectFrame, uint8_t(layer));
    return frames.size() == 1 ? dynamic_cast<TWClass_SObjectFrame*>(frames.front()) : nullptr;
}

// --- Building -------------------------------------------------------------------------------------------

void TWClass_Section::ReadRegistryRow(const TWClass_ProjectParams& project, int32_t locationID,
                                      TObjectLOCRegistry& row) const
{
    TWClass_Databases* databases = ApplicationDatabases();
    if (!databases)
        throw EBorlexError::CreateResFmt(2354, {project.PrjDatabaseName()});
    TWClass_Database* database = databases->DataBaseNeed(project.PrjDatabaseName());
    if (!database || !database->WDODatabase())
        throw EBorlexError::CreateResFmt(2354, {project.PrjDatabaseName()});
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    access.OBJECT_ReadLOCREG(project.PrjID(), locationID, row);
}

TWClass_SectionObject* TWClass_Section::AddQueryResult(const TWClass_WQResult& result,
                                                       const TWClass_WQResultObject& resultObject)
{
    const QString projectID = resultObject.PRJID();
    const int32_t locationID = resultObject.LocationID();
    TWClass_SectionObjects* objects = SectionObjects();
    if (objects->ReturnBrg(projectID, locationID))
        return nullptr;
    const TW_Borlex* entry = result.FindProject(projectID);
    if (!entry)
        return nullptr;
    const std::unique_ptr<TWClass_ProjectParams> project = TWClass_ProjectParams::FromProjectEntry(*entry);
    TObjectLOCRegistry row;
    ReadRegistryRow(*project, locationID, row);
    // Objects without a position never enter a section.
    if (!row.HasCoordinates())
        return nullptr;
    auto* object = objects->AddClassToCollection<TWClass_SectionObject>();
    try {
        object->SetProjectID(projectID);
        object->SetLocationID(int16_t(locationID));
        SetObjectCoordinates(*object, row.XCOORD, row.YCOORD, row.ZCOORDB, row.ZCOORDE, uint32_t(row.EPSG));
    } catch (...) {
        objects->FreeI(object);
        throw;
    }
    object->SetShortName(row.SHORTNAME);
    object->SetLongName(resultObject.VisName().isEmpty() ? row.LONGNAME : resultObject.VisName());
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (const TWClass_SectionScene* scene = scenes->Scene(i))
            object->SceneIDs()->AddID(scene->ID());
    ProjectList()->CheckAddProjectParams(*project);
    return object;
}

int32_t TWClass_Section::AddQueryResultObjects(const TWClass_WQResult& result)
{
    QStringList failed;
    int32_t added = 0;
    const TWClass_WQResultObjects* resultObjects = result.Objects();
    for (qsizetype i = 0; resultObjects && i < resultObjects->Count(); ++i) {
        const TWClass_WQResultObject* resultObject = resultObjects->Item(i);
        if (!resultObject)
            continue;
        try {
            if (AddQueryResult(result, *resultObject))
                ++added;
        } catch (const EBorlexError& error) {
            if (!TWSectionDetail::IsConversionError(error))
                throw;
            QStringList lines;
            GetErrorMessages(error, lines);
            failed.append(lines);
        }
    }
    if (added > 0)
        SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_NewObject);
    TWSectionDetail::RaiseCollected(failed);
    return added;
}

void TWClass_Section::LoadSectionLine(const TW_Borlex& polylines)
{
    ClearSchnittLine();
    const auto* elements = dynamic_cast<const TWClass_GraphicObjects*>(&polylines);
    const auto* polyline = elements && elements->Count() > 0
                               ? dynamic_cast<const TWClass_DrawPolyLine*>(elements->ElementAt(0))
                               : nullptr;
    const TWClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr;
    if (!points)
        return;
    TWClass_SectionPoints* line = SectionPoints();
    const TWClass_SectionObjects* objects = SectionObjects();
    for (const TWPolyPointValue& value : points->Values()) {
        if (TWClass_SectionObject* object = objects->FirstOnPnt(value.RX, value.RY)) {
            object->SetPositionType(TSectionPositionType::spt_direct);
            line->AddPoint(value.RX, value.RY, 0, 0, object->ProjectID(), object->LocationID());
        } else {
            line->AddPoint(value.RX, value.RY, 0, 0, QString(), -1);
        }
    }
}

void TWClass_Section::LoadSectionLine(const QString& fileName)
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    // Read whole before the old line goes.
    auto read = CreateRoot<TWClass_GraphicObjects>();
    TWLU_UngResult result;
    graphic->OBJECTS_LoadUngenerateLin(read.get(), fileName, result, graphic->ActLayer());
    LoadSectionLine(*read);
    if (result.PntC > 0) {
        MinSectionXCoord = std::min(MinSectionXCoord, result.MinX);
        MaxSectionXCoord = std::max(MaxSectionXCoord, result.MaxX);
        MinSectionYCoord = std::min(MinSectionYCoord, result.MinY);
        MaxSectionYCoord = std::max(MaxSectionYCoord, result.MaxY);
    }
}

void TWClass_Section::ClearSchnittLine()
{
    SectionPoints()->FreeAll();
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i))
            object->SetPositionType(TSectionPositionType::spt_none);
}

bool TWClass_Section::CheckVerticalIntersection(TWClass_SectionObject& object) const
{
    const TWClass_SectionPoints* line = SectionPoints();
    if (line->Count() < 2)
        return false;
    const double px = object.XCalcCoord();
    const double py = object.YCalcCoord();
    int16_t best = -1;
    double bestDistance = 0;
    double bestX = 0;
    double bestY = 0;
    for (qsizetype i = 0; i + 1 < line->Count(); ++i) {
        const TWClass_SectionPoint* from = line->Point(i);
        const TWClass_SectionPoint* to = line->Point(i + 1);
        if (!from || !to)
            continue;
        double fx = 0;
        double fy = 0;
        if (!PerpendicularFootOnSegment(fx, fy, from->XCoord(), from->YCoord(), to->XCoord(), to->YCoord(),
                                        px, py))
            continue;
        const double distance = std::hypot(px - fx, py - fy);
        // A later segment wins only when it is strictly closer.
        if (best < 0 || distance < bestDistance) {
            best = int16_t(i);
            bestDistance = distance;
            bestX = fx;
            bestY = fy;
        }
    }
    if (best < 0)
        return false;
    object.SetXIntersectCoord(bestX);
    object.SetYIntersectCoord(bestY);
    object.SetLineSection(best);
    object.SetPositionType(TSectionPositionType::spt_projection);
    return true;
}

bool TWClass_Section::CheckProjectedObjects()
{
    bool lost = false;
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object || object->PositionType() != TSectionPositionType::spt_projection)
            continue;
        if (!CheckVerticalIntersection(*object)) {
            object->SetPositionType(TSectionPositionType::spt_none);
            lost = true;
        }
    }
    return lost;
}

void TWClass_Section::SetFullSceneUsing()
{
    TWClass_SectionObjects* objects = SectionObjects();
    objects->ResetSceneIDs();
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (const TWClass_SectionScene* scene = scenes->Scene(i))
            objects->AddSceneID(scene->ID());
}

void TWClass_Section::RefreshSectionObjects()
{
    TWClass_Graphic* graphic = Graphic();
    TWClass_SectionObjects* objects = SectionObjects();
    const TWClass_ProjectList* projects = ProjectList();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object || object->Positioned())
            continue;
        const TWClass_ProjectParams* project = projects->FindProjectParams(object->ProjectID());
        if (!project)
            continue;
        try {
            TObjectLOCRegistry row;
            ReadRegistryRow(*project, object->LocationID(), row);
            SetObjectCoordinates(*object, row.XCOORD, row.YCOORD, row.ZCOORDB, row.ZCOORDE,
                                 uint32_t(row.EPSG));
        } catch (const std::exception& error) {
            // The object keeps its values; the document says which could not be read.
            if (graphic)
                graphic->AddGraphicExceptions({object->LongName() + u": "_s + GetErrorTextSingleLine(error)});
        }
    }
    CoordinatesChanged = false;
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    if (CoordinatesChanged)
        AfterCoordinatesMoved();
}

void TWClass_Section::AfterCoordinatesMoved()
{
    if (SectionObjects()->HasProjectedObjects() && CheckProjectedObjects())
        SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DeleteObject);
    SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
}

void TWClass_Section::TransformCoordinates()
{
    QStringList failed;
    bool moved = false;
    TWClass_SectionObjects* objects = SectionObjects();
    TWClass_SectionPoints* points = SectionPoints();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        const double oldX = object->XCalcCoord();
        const double oldY = object->YCalcCoord();
        TWClass_SectionPoint* vertex = points->FindSectionPoint(oldX, oldY);
        try {
            TransformObjectCoordinates(*object);
        } catch (const EBorlexError& error) {
            QStringList lines;
            GetErrorMessages(error, lines);
            failed.append(lines);
            continue;
        }
        if (object->XCalcCoord() == oldX && object->YCalcCoord() == oldY)
            continue;
        moved = true;
        if (vertex && object->PositionType() == TSectionPositionType::spt_direct) {
            vertex->SetXCoord(object->XCalcCoord());
            vertex->SetYCoord(object->YCalcCoord());
        }
    }
    if (moved)
        AfterCoordinatesMoved();
    TWSectionDetail::RaiseCollected(failed);
}

// --- Coordinates ----------------------------------------------------------------------------------------

void TWClass_Section::TransformObjectCoordinates(TWClass_SectionObject& object) const
{
    const TWClass_SectionParams* params = SectionParams();
    double x = object.XCoord();
    double y = object.YCoord();
    switch (params->CoordinateHandlingMode()) {
    case TCoordinateHandlingMode::chm_Meridian6:
    case TCoordinateHandlingMode::chm_Meridian9:
    case TCoordinateHandlingMode::chm_Meridian12:
    case TCoordinateHandlingMode::chm_Meridian15:
        GaussKruegerToMeridian(object.XCoord(), object.YCoord(), params->Meridian(), x, y);
        break;
    case TCoordinateHandlingMode::chm_UseEPSG:
        if (params->EPSG() != 0 && object.EPSG() != 0 && params->EPSG() != object.EPSG())
            VEZOCoordConvert2D(int32_t(object.EPSG()), int32_t(params->EPSG()), object.XCoord(),
                               object.YCoord(), x, y);
        break;
    case TCoordinateHandlingMode::chm_None:
        break;
    }
    object.SetXCalcCoord(x);
    object.SetYCalcCoord(y);
}

bool TWClass_Section::SetObjectCoordinates(TWClass_SectionObject& object, double x, double y, double zCoordB,
                                           double zCoordE, uint32_t epsg) const
{
    // The conversion runs on a copy first: a failure leaves the object as it was.
    auto trial = CreateRoot<TWClass_SectionObject>();
    trial->SetXCoord(x);
    trial->SetYCoord(y);
    trial->SetEPSG(epsg);
    TransformObjectCoordinates(*trial);
    const bool changed = object.XCoord() != x || object.YCoord() != y;
    object.SetXCoord(x);
    object.SetYCoord(y);
    object.SetZCoordB(zCoordB);
    object.SetZCoordE(zCoordE);
    object.SetEPSG(epsg);
    object.SetXCalcCoord(trial->XCalcCoord());
    object.SetYCalcCoord(trial->YCalcCoord());
    return changed;
}

void TWClass_Section::VertexCoordinates(const TWClass_SectionPoint& vertex, double& x, double& y) const
{
    x = vertex.XCoord();
    y = vertex.YCoord();
    if (vertex.LocationID() == -1)
        return;
    if (const TWClass_SectionObject* object =
            SectionObjects()->ReturnBrg(vertex.ProjectID(), vertex.LocationID())) {
        x = object->XCalcCoord();
        y = object->YCalcCoord();
    }
}

void TWClass_Section::CalcSectionLineLengths()
{
    TWClass_SectionPoints* points = SectionPoints();
    double previousX = 0;
    double previousY = 0;
    for (qsizetype i = 0; i < points->Count(); ++i) {
        TWClass_SectionPoint* point = points->Point(i);
        if (!point)
            continue;
        double x = 0;
        double y = 0;
        VertexCoordinates(*point, x, y);
        point->StartDistance = i == 0 ? 0 : std::hypot(x - previousX, y - previousY);
        previousX = x;
        previousY = y;
    }
}

double TWClass_Section::GetObjectLineDistance(const TWClass_SectionObject& object) const
{
    const TWClass_SectionPoints* points = SectionPoints();
    double distance = 0;
    switch (object.PositionType()) {
    case TSectionPositionType::spt_direct:
        for (qsizetype i = 0; i < points->Count(); ++i) {
            const TWClass_SectionPoint* point = points->Point(i);
            if (!point)
                continue;
            distance += point->StartDistance;
            if (point->ProjectID() == object.ProjectID() && point->LocationID() == object.LocationID())
                break;
        }
        return distance;
    case TSectionPositionType::spt_projection: {
        const qsizetype section = object.LineSection();
        for (qsizetype i = 1; i <= section && i < points->Count(); ++i)
            if (const TWClass_SectionPoint* point = points->Point(i))
                distance += point->StartDistance;
        if (const TWClass_SectionPoint* start = section >= 0 ? points->Point(section) : nullptr) {
            double x = 0;
            double y = 0;
            VertexCoordinates(*start, x, y);
            distance += std::hypot(object.XIntersectCoord() - x, object.YIntersectCoord() - y);
        }
        return distance;
    }
    case TSectionPositionType::spt_none:
        break;
    }
    return 0;
}

void TWClass_Section::SortObjectsAlongLine()
{
    CalcSectionLineLengths();
    const double factor = SectionParams()->CoordFactor();
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i))
            object->StartDistance = object->Positioned() ? GetObjectLineDistance(*object) * factor : -1;
    objects->SortUp(false);
    bool firstFound = false;
    const qsizetype last = objects->Count() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        if (!object->Positioned()) {
            object->ObjectHorPosition = TSectionObjectHorPosition::sohp_none;
        } else if (!firstFound) {
            object->ObjectHorPosition = TSectionObjectHorPosition::sohp_left;
            firstFound = true;
        } else {
            object->ObjectHorPosition =
                i == last ? TSectionObjectHorPosition::sohp_right : TSectionObjectHorPosition::sohp_middle;
        }
    }
}

// --- Queries --------------------------------------------------------------------------------------------

int32_t TWClass_Section::CalculatePaperX(double worldX, double worldY, bool& calculateOK)
{
    calculateOK = false;
    TWClass_Graphic* graphic = Graphic();
    const TWClass_GraphicPage* page = graphic ? graphic->Page() : nullptr;
    const TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr;
    if (!projection)
        return 0;
    CalcSectionLineLengths();
    auto point = CreateRoot<TWClass_SectionObject>();
    point->SetXCalcCoord(worldX);
    point->SetYCalcCoord(worldY);
    if (!CheckVerticalIntersection(*point))
        return 0;
    calculateOK = true;
    return TWSectionDetail::RoundToPaper(GetObjectLineDistance(*point) /
                                         (SectionParams()->HorizontalScale() / 10000)) +
           projection->PaperPosX();
}

uint8_t TWClass_Section::SectionProjectionOK(TWClass_ProjectionParams& adjusted)
{
    TWClass_Graphic* graphic = Graphic();
    const TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    if (!elements || !graphic->Page())
        return spc_NoFrame;
    CalcSectionLineLengths();
    TWL_OTypes frames;
    frames.set(WLOT_SObjectFrame);
    auto* frame = dynamic_cast<TWClass_SObjectFrame*>(elements->ELEMENTS_FindMostLeft(frames, false));
    if (!frame)
        return spc_NoFrame;
    double elevation = 0;
    int32_t paperYStart = 0;
    if (!frame->DATA_GetElevationInfo(elevation, paperYStart))
        return spc_NoElevation;
    TWClass_GraphicElementar* log = nullptr;
    for (qsizetype i = 0; i < frame->ChildCount() && !log; ++i)
        if (TWClass_GraphicElementar* child = frame->ChildAt(i);
            child && child->Basic() && child->Basic()->Ident() == WLOT_DrawLog)
            log = child;
    if (!log)
        return spc_NoLog;
    const TWClass_SObjectFrameParams* frameParams = frame->FrameParams();
    const TWClass_SectionObject* object =
        frameParams && frameParams->ProjectParams()
            ? SectionObjects()->ReturnBrg(frameParams->ProjectParams()->PrjID(), frameParams->LocationID())
            : nullptr;
    if (!object)
        return spc_NoSectionObject;
    const TWClass_SectionParams* params = SectionParams();
    params->PrepareProjectionParams(adjusted, 0);
    adjusted.SetPaperPosX(
        TWSectionDetail::RoundToPaper(GetObjectLineDistance(*object) / (params->HorizontalScale() / 10000)) +
        frame->Basic()->XPos());
    adjusted.SetPaperPosY(paperYStart);
    adjusted.SetWorldPosY(elevation * 100);
    return spc_Adjusted;
}

bool TWClass_Section::AllowPreparePage() const
{
    if (dynamic_cast<const TWClass_Sections*>(ParentBorlex()))
        return false;
    const TWClass_Graphic* graphic = Graphic();
    return !graphic || !graphic->SECTION_HasSubSectionObjects();
}

std::vector<uint8_t> TWClass_Section::GetLayerNumbers() const
{
    std::vector<uint8_t> layers;
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        if (object && object->Positioned() && object->GraphicLayerID() > 0 && object->GraphicLayerID() <= 255)
            layers.push_back(uint8_t(object->GraphicLayerID()));
    }
    return layers;
}

QString TWClass_Section::ObjectLayerName(const TWClass_SectionObject& object) const
{
    return GetUserClassName() + u": "_s + object.LongName();
}

void TWClass_Section::CheckSectionLayerNames()
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        if (!object || !object->Positioned() || object->GraphicLayerID() <= 0 ||
            object->GraphicLayerID() > 255)
            continue;
        // Only a layer the document has is renamed; none is made here.
        if (graphic->LAYER_GetName(uint8_t(object->GraphicLayerID())).isEmpty())
            continue;
        graphic->LAYER_SetOrAdd(uint8_t(object->GraphicLayerID()), ObjectLayerName(*object),
                                TWSectionDetail::LayerOptionSectionObject);
    }
}

bool TWClass_Section::FindSectionSceneName(int32_t elementLayer, uint32_t sectionSceneID,
                                           QString& sceneName) const
{
    const TWClass_SectionScene* scene = SectionScenes()->FindSceneByID(sectionSceneID);
    if (!SectionObjects()->FindSectionObjectByLayer(elementLayer) || !scene)
        return false;
    sceneName = scene->SceneName();
    return true;
}
