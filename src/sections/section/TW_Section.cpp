/*
 * Keeps a cross section in step with its objects, line and scenes, and lays it out on the page.
 * The main path is SectionObjectsChanged: CheckSectionObjects sorts the objects along the line and
 * builds one layer and one frame for each positioned object, then CalculateSection works out
 * lengths, elevations and paper positions. Its steps pass results on through shared fields such as
 * StartDistance, MaxElevation, FSectionInnerHeight and FMinElementY, so their order matters. The
 * plan map, TIN loading and 3-D conversion are separate paths over the same line and objects.
 */
#include "sections/section/TW_Section.h"

#include "sections/section/TSectionGenDataFields.h"
#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "foundation/util/TW_Geometry.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/portal/TW_WorldPoint3D.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/tables/TW_Record.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjectScenePositions.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/section/TW_Sections.h"
#include "sections/section/TW_World3DObject.h"
#include "sections/section/TW_World3DObjects.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_DrawSectionHorScale.h"
#include "sections/section/TW_DrawSectionObjectInfo.h"
#include "sections/section/TW_SectionGroundLevel.h"
#include "sections/section/TW_SectionHorScale.h"
#include "sections/section/TW_SectionHorScaleGraphic.h"
#include "sections/section/TW_SectionHorScalePosition.h"
#include "sections/section/TW_SectionObjectInfo.h"
#include "sections/section/TW_SectionObjectInfoOptions.h"
#include "sections/section/TW_SectionObjectScenePosition.h"
#include "sections/section/TW_SectionObjectTexts.h"
#include "sections/section/TW_SectionSymbol.h"

#include <QPainter>
#include <QPoint>
#include <QSize>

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
    // A value that is not finite has no position and becomes 0. Large values are clamped before
    // the cast, which would be undefined outside the integer range: 5e9 becomes the largest
    // int32_t.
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
    // A copy would end the busy cursor a second time for a single start.
    TRebuildScope(const TRebuildScope&) = delete;
    TRebuildScope& operator=(const TRebuildScope&) = delete;

private:
    // As a member it is set up before the constructor shows the busy cursor and released after the
    // destructor has ended it.
    TProgressSilenceScope FSilence;
};

// One error of the lines of every conversion that failed, or nothing.
void RaiseCollected(const QStringList& lines)
{
    // Callers collect the messages of all failed objects and call this last, so the objects that
    // succeeded are already in place when the error is thrown.
    if (lines.isEmpty())
        return;
    EBorlexError error = EBorlexError::CreateList(lines);
    throw error;
}

// In AddQueryResultObjects these two codes concern one object alone, so the loop goes on with the
// next one. Any other error is passed on at once.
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
    // The extents hold no map yet; CalcMap sets them once the objects have coordinates.
    MinSectionXCoord = MaxSectionXCoord = MinSectionYCoord = MaxSectionYCoord = 0;
    FMaxExtend = 0;
    // Starts at 1 and not at 0, because the map methods divide by it and refuse to draw while it
    // is not positive.
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    // A new section is dormant: it shows no child nodes in the tree until SectionStart sets this
    // flag.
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
    // ObjectLayerName puts this text in front of each object's name, so the fallback also shows up
    // in the layer names of an unnamed section.
    return SectionName().isEmpty() ? LocalizedString(TWSectionDetail::TextCrossSection) : SectionName();
}

// The layer names contain the section's name, so they have to be written again after the new name
// is stored.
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
        // Moves the copy 100 units right and down, so that it does not cover the original.
        const TWSectionDetail::TRebuildScope scope;
        TWClass_SectionParams* params = SectionParams();
        params->SetXPosition(params->XPosition() + TWSectionDetail::DuplicateOffset);
        params->SetYPosition(params->YPosition() + TWSectionDetail::DuplicateOffset);
        // A layer number taken over from the original would make the copy work on the original's
        // frames. Forgetting the numbers here lets AssignObjectLayer request layers for the copy.
        ReleaseObjectLayers();
        // The layers and frames of the copy's objects come with the drawing of sections.
        graphic->RenumberElements();
        SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
    }
    // Runs with or without a graphic. For a copy that has not been started it performs the full
    // build, layers and frames included.
    SectionStart();
}

// The objects name their scenes by ID, so the ID is taken out of their lists while the scene can
// still be asked for it. The result is true for each item, so this method does not stop a
// deletion.
bool TWClass_Section::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    if (auto* scene = dynamic_cast<TWClass_SectionScene*>(item))
        SectionObjects()->DeleteSceneID(scene->ID());
    return true;
}

// The tree stays empty until work has started. SectionStart and SectionStop change the flag first
// and refresh the tree afterwards, because this method reads it.
void TWClass_Section::TreeViewUI_CreateChildNodes()
{
    if (!WorkStarted)
        return;
    for (TW_Borlex* child : std::initializer_list<TW_Borlex*>{SectionObjects(), SectionPoints(),
                                                              SectionParams(), SectionScenes()})
        if (child)
            TreeViewUI_AddChildClass(child);
}

// Carries the renaming of a database or project into the section. If either project ID is empty,
// just the database name is replaced. Otherwise the entries with the old ID are changed, and then
// the objects and the line's vertices that use this ID.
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
        // The databases adjust the whole project entry; without them the name and the ID are set
        // by hand.
        if (databases) {
            databases->ChangeProjectParams(databaseName, newID, *entry);
        } else {
            entry->SetPrjDatabaseName(databaseName);
            entry->SetPrjID(newID);
        }
    }
    // Objects find their project entry by this ID, and vertices find their object by it. If one of
    // the three lists kept the old ID, BuildObjectFrame would find no project or VertexCoordinates
    // no object.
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

// A negative number means that no ID is free, which is raised as an error before the cast to
// uint8_t. The new ID is also handed to the section's objects, because a scene with user selection
// appears only at objects that list its ID.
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

// Walks up to the nearest graphic that holds the section. The result is null for a section outside
// a graphic, so the methods test it before they draw or change layers.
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
    // The IDs are gathered first and deleted in a second loop, so no ID list changes while it is
    // being read. An ID used by several objects is gathered once.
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
    // A second call does nothing, so the frames are not built again for a section already at work.
    if (WorkStarted)
        return;
    // Set before the refresh, because TreeViewUI_CreateChildNodes adds the child nodes only when
    // the flag is on.
    WorkStarted = true;
    TreeViewUI_RefreshChildNodes(false);
    // IDs of scenes that no longer exist go before the build, which reads the objects' scene
    // lists.
    DropMissingSceneIDs();
    // This flag lets the whole build run without marking the document as changed.
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_SectionStart);
}

// Returns false only when FinishSection does, which happens when its dialog is cancelled; the
// section then stays at work. A section that is not at work counts as stopped.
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

// The question is needed only when the section is about to close without a link to its objects
// although its scenes or its table data depend on one.
bool TWClass_Section::MustShowFinishSectionDialog() const
{
    return WorkStarted && SectionObjects()->SchnittBrgC() > 0 && !SectionParams()->LinkToObjects() &&
           RequiresObjectLink();
}

bool TWClass_Section::RequiresObjectLink() const
{
    return SectionScenes()->RequiresObjectLink() || SectionObjects()->HasObjectsWithTableClassData();
}

// Settles whether the frames stay linked to their objects or keep their data. A required link is
// switched on before the dialog opens, and the dialog is told by its second argument whether the
// user has a choice. Without a dialog the current or required setting simply stands. False means
// cancelled.
bool TWClass_Section::FinishSection(bool userCallOptions, const TSectionFinishDialog& dialog)
{
    TWClass_SectionParams* params = SectionParams();
    const bool remembered = params->LinkToObjects();
    const bool required = RequiresObjectLink();
    if (required)
        params->SetLinkToObjects(true);
    // Starts with the stored or required setting; what it holds after the dialog is written back.
    bool link = params->LinkToObjects();
    if (dialog && !dialog(*this, !required, link)) {
        // A cancelled dialog changes nothing, not even the forced link.
        params->SetLinkToObjects(remembered);
        return false;
    }
    params->SetLinkToObjects(link);
    // Compared with the setting from before the call, not with the forced one: if the outcome is
    // the same as before, the frames and the document stay untouched.
    if (link == remembered)
        return true;
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        // Only positioned objects have a frame whose connection type could follow the new setting.
        if (!object || !object->Positioned())
            continue;
        if (TWClass_SObjectFrame* frame = FindObjectFrame(*object))
            if (TWClass_SObjectFrameParams* frameParams = frame->FrameParams())
                frameParams->SetConnectionType(link ? WLSCon_Link : WLSCon_Data);
    }
    if (TWClass_Graphic* graphic = Graphic())
        graphic->MarkChanged();
    // Linked objects are read again at once when the user opened the options; when the section is
    // merely being stopped, the setting alone changes.
    if (userCallOptions && link)
        SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    return true;
}

// The opposite state to SectionStop's: a section can be broken off only while it is not at work.
bool TWClass_Section::CanBreakoff() const
{
    return !WorkStarted && SectionObjects()->SchnittBrgC() > 0;
}

// The frames have to exist before the dimensions are calculated, because the elevations and
// positions are read from the objects' frames.
void TWClass_Section::SectionObjectsChanged(TSectionObjectsChangeFlag changeFlag)
{
    CheckSectionObjects(changeFlag);
    SectionDimensionChanged(changeFlag);
}

// Brings layers, frames and scene elements in line with the objects. Without a graphic or a page
// only the sorting and the reset of the scenes take place.
void TWClass_Section::CheckSectionObjects(TSectionObjectsChangeFlag changeFlag)
{
    const TWSectionDetail::TRebuildScope scope;
    // BuildObjectFrame fills the handler of a scene only when it is empty, so the reset lets the
    // first element of this build take the role.
    SectionScenes()->ResetFrameInfoHandler();
    // Comes before the frames, because ObjectShowsScene decides by the left, middle or right
    // position that the sorting assigns.
    SortObjectsAlongLine();
    TWClass_Graphic* graphic = Graphic();
    if (!graphic || !graphic->GraphicObjects() || !graphic->Page())
        return;
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        // An object that has left the line loses its layer with all its elements, but stays in the
        // section's list.
        if (!object->Positioned()) {
            CheckRemoveGraphicObjects(*object);
            continue;
        }
        // Newly loaded scenes do not reuse the elements built from the former ones. The removal
        // sets the layer number to 0, and AssignObjectLayer then requests a layer again.
        if (changeFlag == TSectionObjectsChangeFlag::socfl_ScenesLoaded)
            CheckRemoveGraphicObjects(*object);
        AssignObjectLayer(*object);
        BuildObjectFrame(*object, changeFlag);
    }
    // Renumbered once after the last frame has changed; the legend items are collected afterwards
    // from the finished elements.
    graphic->RenumberElements();
    CollectLegendItems();
}

// Rebuilds the legend's content from the scene elements in the frames. Each pass gathers one item
// type from visible scenes of one or two kinds, and the order of the passes is the order of the
// items in the legend.
void TWClass_Section::CollectLegendItems()
{
    using namespace SectionSceneKinds;
    TWClass_LegendItems* items = LegendItems();
    if (!items)
        return;
    items->FreeAll();
    // Both kinds are the same where a single scene kind supplies the type; the consistency pass
    // alone names two.
    struct TPass
    {
        TLegendItemType Type;
        uint8_t Kind;
        uint8_t OtherKind;
    };
    static constexpr TPass Passes[] = {
        {legit_LayerMainSign, KindLog, KindLog},
        {legit_LayerSubSign, KindLog, KindLog},
        {legit_LayerComponent, KindLog, KindLog},
        {legit_Consistency, KindLog, KindSymbolLog},
        {legit_MeasurementPoint, KindLog, KindLog},
        {legit_Samples, KindSamples, KindSamples},
        {legit_Groundwater, KindGroundwater, KindGroundwater},
    };
    const TWClass_SectionScenes* scenes = SectionScenes();
    const TWClass_SectionObjects* objects = SectionObjects();
    for (const TPass& pass : Passes) {
        // Each pass has its own list, so Compact works on items of one type and does not mix them
        // with those of earlier passes.
        auto collected = CreateRoot<TWClass_LegendItems>();
        for (qsizetype s = 0; s < scenes->Count(); ++s) {
            const TWClass_SectionScene* scene = scenes->Scene(s);
            if (!scene || !scene->Visible())
                continue;
            const uint8_t kind = scene->SceneObjectType();
            if (kind != pass.Kind && kind != pass.OtherKind)
                continue;
            for (qsizetype i = 0; i < objects->Count(); ++i) {
                const TWClass_SectionObject* object = objects->Object(i);
                // This test stands before the uses of ObjectFrame in the section's loops, which
                // then dereference the frame without a check of their own.
                if (!object || !object->CanUsedForConstruction())
                    continue;
                if (TWClass_GraphicElementar* element = FrameSceneElement(*object->ObjectFrame, *scene))
                    element->LEGEND_CollectItems(LegendItemTypeBit(pass.Type), *collected);
            }
        }
        collected->Compact(u"\r\n"_s);
        // The items are copied, because the pass's own list is gone at the end of the pass.
        for (qsizetype i = 0; i < collected->Count(); ++i)
            items->AddClassCopyToCollection(collected->Item(i));
    }
}

// Recalculates and repaints without rebuilding the frames. Starting a section is no edit, so that
// flag alone leaves the document unmarked. Without a graphic the calculation still runs.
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

// Works out the whole layout in a fixed order: line lengths, elevations, the objects' frames, then
// the elements that span the section, and last the page size. Each step reads fields written by an
// earlier one.
void TWClass_Section::CalculateSection()
{
    BeginBusyCursor();
    // Its destructor ends the busy cursor on each way out, also when a step throws.
    struct TBusyEnd
    {
        ~TBusyEnd() { EndBusyCursor(); }
    } busyEnd;
    CalcSectionLineLengths();
    // Replaces unknown elevations by the mean before the range is taken; otherwise the marker
    // value would become the highest elevation.
    CalcMeanElevation();
    CalcElevationRange();
    const TWClass_SectionParams* params = SectionParams();
    // An absolute cut takes the place of the lowest elevation, but stays below the highest. With a
    // highest elevation of 120, a cut at 95 gives 95, while a cut at 130 gives 119.9, so the range
    // does not become empty.
    if (params->CutAbsolute())
        MinElevation =
            params->CutAbsoluteValue() < MaxElevation ? params->CutAbsoluteValue() : MaxElevation - 0.1;
    // PlaceObjectFrame only raises these extents, so without the reset a section that has shrunk
    // would keep its former size.
    SchnittLCMM = 0;
    SchnittHCMM = 0;
    FSectionInnerHeight = 0;
    // Starts at the largest value, because placing the objects only lowers it to the topmost
    // element edge.
    FMinElementY = std::numeric_limits<int32_t>::max();
    const double factor = params->CoordFactor();
    bool placed = false;
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        if (!object->Positioned()) {
            // Marks an object off the line, as SortObjectsAlongLine does; a real distance is not
            // negative.
            object->StartDistance = -1;
            continue;
        }
        // GetObjectLineDistance returns coordinate units; the factor converts them to the unit
        // used for the scales.
        object->StartDistance = GetObjectLineDistance(*object) * factor;
        if (object->CanUsedForConstruction()) {
            PlaceObjectFrame(*object);
            placed = true;
        }
    }
    // From here on the elements spanning the whole section are placed. They need the paper
    // positions, the inner height and the topmost edge that PlaceObjectFrame has just collected.
    BuildGroundLevelLines();
    BuildObjectInfoTexts();
    PlaceHorScales();
    PlaceLegends();
    // Counted and fitted only now, after ruler, scale bar and legend have reached their new
    // places.
    CountSectionWideElements();
    FitFramesToSectionWideElements();
    // The page is adapted only when at least one frame was placed and the section may decide about
    // the page.
    if (TWClass_Graphic* graphic = Graphic(); graphic && placed && AllowPreparePage())
        graphic->SECTION_AdaptPageSize();
}

// Leaves the drawing behind as ordinary elements and empties the section. The rebuild has to come
// first, because it still needs the objects, projects and line. ReleaseObjectLayers then only
// forgets the layer numbers, so the drawn elements stay in the document.
void TWClass_Section::BreakOff()
{
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_BreakOff);
    ReleaseObjectLayers();
    SectionObjects()->FreeAll();
    ProjectList()->FreeAll();
    SectionPoints()->FreeAll();
    WorkStarted = false;
}

// Cuts the link between objects and their layers without deleting anything, unlike
// CheckRemoveGraphicObjects, which deletes the elements and the layer too.
void TWClass_Section::ReleaseObjectLayers()
{
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i)) {
            object->SetGraphicLayerID(0);
            object->ObjectFrame = nullptr;
        }
}

QStringList TWClass_Section::GetGenDataFieldNames() const
{
    return SectionGenDataFields::FieldLines(*ProjectList());
}

// With the line cleared, the objects have no position type any more, so the rebuild that follows
// removes their layers and elements from the graphic.
void TWClass_Section::BeforeDelete()
{
    ClearSchnittLine();
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
}

// Deletes the object's elements and its layer. Number 0 means that the object has no layer;
// numbers outside 1 to 255 are just reset, as the graphic addresses layers by one byte.
void TWClass_Section::CheckRemoveGraphicObjects(TWClass_SectionObject& object)
{
    // The frame lies on the layer that is deleted below, so the pointer is dropped first and
    // cannot outlive it.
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

// Finds the frame by the object's layer and not through the stored pointer. Exactly one frame
// counts: with none or several the result is null, and BuildObjectFrame then clears the layer and
// makes a new frame.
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
    // A missing database is reported by an exception and not by an empty row, so callers need no
    // extra test before they use the row.
    TWClass_Databases* databases = ApplicationDatabases();
    if (!databases)
        throw EBorlexError::CreateResFmt(2354, {project.PrjDatabaseName()});
    TWClass_Database* database = databases->DataBaseNeed(project.PrjDatabaseName());
    if (!database || !database->WDODatabase())
        throw EBorlexError::CreateResFmt(2354, {project.PrjDatabaseName()});
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    access.OBJECT_ReadLOCREG(project.PrjID(), locationID, row);
}

// Adds one object of a query result. Null is no error: the object is already in the section, its
// project is not part of the result, or it has no coordinates. Failures to read or to convert are
// thrown.
TWClass_SectionObject* TWClass_Section::AddQueryResult(const TWClass_WQResult& result,
                                                       const TWClass_WQResultObject& resultObject)
{
    const QString projectID = resultObject.PRJID();
    const int32_t locationID = resultObject.LocationID();
    TWClass_SectionObjects* objects = SectionObjects();
    // An object is identified by project and location together, so a repeated query does not add
    // it twice.
    if (objects->ReturnBrg(projectID, locationID))
        return nullptr;
    const TW_Borlex* entry = result.FindProject(projectID);
    if (!entry)
        return nullptr;
    const std::unique_ptr<TWClass_ProjectParams> project = TWClass_ProjectParams::FromProjectEntry(*entry);
    // Read before the object is created, so a failing database leaves nothing behind in the list.
    TObjectLOCRegistry row;
    ReadRegistryRow(*project, locationID, row);
    // Objects without a position never enter a section.
    if (!row.HasCoordinates())
        return nullptr;
    auto* object = objects->AddClassToCollection<TWClass_SectionObject>();
    // Converting the coordinates can throw. The half-filled object is then taken out again before
    // the error goes on to the caller.
    try {
        object->SetProjectID(projectID);
        object->SetLocationID(int16_t(locationID));
        SetObjectCoordinates(*object, row.XCOORD, row.YCOORD, row.ZCOORDB, row.ZCOORDE, uint32_t(row.EPSG));
    } catch (...) {
        objects->FreeI(object);
        throw;
    }
    object->SetShortName(row.SHORTNAME);
    // The name shown in the query result goes before the one in the registry.
    object->SetLongName(resultObject.VisName().isEmpty() ? row.LONGNAME : resultObject.VisName());
    // A new object starts with all scenes selected.
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (const TWClass_SectionScene* scene = scenes->Scene(i))
            object->SceneIDs()->AddID(scene->ID());
    // The project is registered only after the object has been accepted, so rejected objects leave
    // no project entry.
    ProjectList()->CheckAddProjectParams(*project);
    return object;
}

// Adds the objects of a result one by one. A failed conversion costs only the object concerned:
// its messages are collected and the loop goes on. If there are any, one error is thrown at the
// end, and the caller gets it instead of the count.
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
    // One rebuild serves all added objects, and it runs before the collected error is raised, so
    // the good objects are visible even then.
    if (added > 0)
        SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_NewObject);
    TWSectionDetail::RaiseCollected(failed);
    return added;
}

void TWClass_Section::LoadSectionLine(const TW_Borlex& polylines)
{
    // Takes all objects off the old line first. Input whose first element is no polyline therefore
    // leaves the section without a line.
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
        // A vertex that hits an object is tied to it by project and location, and the object
        // counts as lying directly on the line. Other vertices get location -1 and stand for
        // themselves.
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
    // A file without a single point is no line: the old line stays.
    if (result.PntC <= 0)
        throw EBorlexError::CreateResFmt(1686, {TWVariant(fileName)});
    // The other overload clears the old line, so it is called only after the file has been read
    // and checked.
    LoadSectionLine(*read);
    if (result.PntC > 0) {
        // The map extents grow to hold the new line; they do not shrink here. CalcMap works them
        // out afresh.
        MinSectionXCoord = std::min(MinSectionXCoord, result.MinX);
        MaxSectionXCoord = std::max(MaxSectionXCoord, result.MaxX);
        MinSectionYCoord = std::min(MinSectionYCoord, result.MinY);
        MaxSectionYCoord = std::max(MaxSectionYCoord, result.MaxY);
    }
}

// The objects stay in the section but lose their place, because a position is valid only for the
// line it was worked out on.
void TWClass_Section::ClearSchnittLine()
{
    SectionPoints()->FreeAll();
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i))
            object->SetPositionType(TSectionPositionType::spt_none);
}

// Projects an object onto the line: among the segments that contain the foot of its perpendicular
// it takes the nearest. Distances of 12, 5 and 5 choose the second segment. On success the foot,
// the segment index and the projected position are stored; without a foot on any segment the
// object stays unchanged and the result is false.
bool TWClass_Section::CheckVerticalIntersection(TWClass_SectionObject& object) const
{
    const TWClass_SectionPoints* line = SectionPoints();
    if (line->Count() < 2)
        return false;
    const double px = object.XCalcCoord();
    const double py = object.YCalcCoord();
    // Stays -1 until a segment with a foot is found, so the first one is accepted whatever its
    // distance.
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
    // The index of the vertex at which the segment starts; GetObjectLineDistance adds up the line
    // to this vertex and then goes on to the foot.
    object.SetLineSection(best);
    object.SetPositionType(TSectionPositionType::spt_projection);
    return true;
}

// Projects the projected objects again after coordinates have moved. One that no longer finds a
// foot is taken off the line, and the result true tells the caller that frames have to be removed.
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

// The lists are emptied before the existing scenes are entered, so no ID of a former scene
// survives.
void TWClass_Section::SetFullSceneUsing()
{
    TWClass_SectionObjects* objects = SectionObjects();
    objects->ResetSceneIDs();
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (const TWClass_SectionScene* scene = scenes->Scene(i))
            objects->AddSceneID(scene->ID());
}

// Reads the registry again for objects off the line. Positioned objects are skipped in this loop,
// because the rebuild with the refresh flag releases and reloads their data through the frames.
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
    // Cleared right before the rebuild, so that the test below reacts only to coordinates that
    // moved during it.
    CoordinatesChanged = false;
    SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
    if (CoordinatesChanged)
        AfterCoordinatesMoved();
}

// Projections depend on the coordinates and are checked first. If an object loses its place, a
// rebuild removes its layer; the dimensions are calculated in either case.
void TWClass_Section::AfterCoordinatesMoved()
{
    if (SectionObjects()->HasProjectedObjects() && CheckProjectedObjects())
        SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DeleteObject);
    SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_RefreshObjectData);
}

// Applies the coordinate setting to all objects. An object that cannot be converted keeps its
// calculated coordinates and its messages are collected, while the others go on.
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
        // The vertex has to be looked up before the conversion, because it is found by the
        // object's old coordinates.
        TWClass_SectionPoint* vertex = points->FindSectionPoint(oldX, oldY);
        try {
            TransformObjectCoordinates(*object);
        } catch (const EBorlexError& error) {
            QStringList lines;
            GetErrorMessages(error, lines);
            failed.append(lines);
            continue;
        }
        // An object that has not moved needs no further work, and if none has moved there is no
        // recalculation at all.
        if (object->XCalcCoord() == oldX && object->YCalcCoord() == oldY)
            continue;
        moved = true;
        // Only a vertex that belongs to an object lying directly on the line moves along with it.
        if (vertex && object->PositionType() == TSectionPositionType::spt_direct) {
            vertex->SetXCoord(object->XCalcCoord());
            vertex->SetYCoord(object->YCalcCoord());
        }
    }
    // The moved objects are laid out first and the error comes afterwards, so a failure of one
    // does not hide the others.
    if (moved)
        AfterCoordinatesMoved();
    TWSectionDetail::RaiseCollected(failed);
}

// --- Coordinates ----------------------------------------------------------------------------------------

void TWClass_Section::TransformObjectCoordinates(TWClass_SectionObject& object) const
{
    // The conversion starts from the original coordinates and not from the calculated ones, so
    // repeated calls do not add up. The results are stored at the end, so an exception leaves the
    // object's calculated coordinates as they were.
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
        // Converted only when both systems are known and different; otherwise the original
        // coordinates are used unchanged.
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

// Sets position, elevations and coordinate system together. The result tells whether the original
// x or y changed; a new elevation or coordinate system alone gives false.
bool TWClass_Section::SetObjectCoordinates(TWClass_SectionObject& object, double x, double y, double zCoordB,
                                           double zCoordE, uint32_t epsg) const
{
    // The conversion runs on a copy first: a failure leaves the object as it was.
    auto trial = CreateRoot<TWClass_SectionObject>();
    trial->SetXCoord(x);
    trial->SetYCoord(y);
    trial->SetEPSG(epsg);
    TransformObjectCoordinates(*trial);
    // Compared before the setters below overwrite the old values.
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

// The stored coordinates are the fallback. A vertex tied to an object follows that object's
// calculated coordinates as long as the object is still in the section.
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

// StartDistance of a vertex is the length of the segment that ends there, not the distance from
// the start of the line; the first vertex has 0. Vertices at (0, 0), (3, 4) and (3, 10) get 0, 5
// and 6. GetObjectLineDistance and SectionToWorld3D rely on these values, so this has to run
// first.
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

// The distance of an object from the start of the line, in coordinate units. With segment lengths
// 0, 5 and 6, an object at the third vertex lies at 11. An object projected onto segment 1 with
// its foot 2 behind the segment's start lies at 5 + 2 = 7. An object without a position gives 0.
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
            // The vertex is recognised by its object and not by coordinates; its own segment has
            // been added before the loop ends.
            if (point->ProjectID() == object.ProjectID() && point->LocationID() == object.LocationID())
                break;
        }
        return distance;
    case TSectionPositionType::spt_projection: {
        const qsizetype section = object.LineSection();
        // Begins at 1, because the first vertex has no segment before it.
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

// Orders the objects by their distance on the line and marks them as left, middle or right. These
// marks decide in ObjectShowsScene which objects carry the scenes meant for one end of the
// section.
void TWClass_Section::SortObjectsAlongLine()
{
    CalcSectionLineLengths();
    const double factor = SectionParams()->CoordFactor();
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i))
            object->StartDistance = object->Positioned() ? GetObjectLineDistance(*object) * factor : -1;
    // Objects off the line carry -1 and so have the smallest values. The loop below relies on
    // this: the right mark goes to the last object of the list.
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
            // The first positioned object is the left one, and with a single object there is no
            // right one. Two unplaced and three placed objects become none, none, left, middle,
            // right.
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
    // The flag tells a failure apart from a genuine position, since both can be 0. It is set only
    // after the point has found a foot on the line.
    calculateOK = false;
    TWClass_Graphic* graphic = Graphic();
    const TWClass_GraphicPage* page = graphic ? graphic->Page() : nullptr;
    const TWClass_ProjectionParams* projection = page ? page->GetProjectionParams() : nullptr;
    if (!projection)
        return 0;
    CalcSectionLineLengths();
    // A temporary object carries the point, so the projection used for real objects serves here
    // too and the section's list is not touched.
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

// Checks one prerequisite after the other and returns the code of the first that is missing:
// frame, elevation, log, section object. The given parameters are written only after all have been
// found, so a failure leaves them as they were.
uint8_t TWClass_Section::SectionProjectionOK(TWClass_ProjectionParams& adjusted)
{
    TWClass_Graphic* graphic = Graphic();
    const TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    if (!elements || !graphic->Page())
        return spc_NoFrame;
    CalcSectionLineLengths();
    TWL_OTypes frames;
    frames.set(WLOT_SObjectFrame);
    // The leftmost frame is the reference; its object's distance ties the horizontal axis to the
    // paper.
    auto* frame = dynamic_cast<TWClass_SObjectFrame*>(elements->ELEMENTS_FindMostLeft(frames, false));
    if (!frame)
        return spc_NoFrame;
    double elevation = 0;
    int32_t paperYStart = 0;
    if (!frame->DATA_GetElevationInfo(elevation, paperYStart))
        return spc_NoElevation;
    TWClass_GraphicElementar* log = nullptr;
    // The first log among the frame's elements is enough; the loop ends as soon as it is found.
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
    // Combines the object's distance along the line with the frame's own paper position, so the
    // projection fits the drawing where it stands now.
    adjusted.SetPaperPosX(
        TWSectionDetail::RoundToPaper(GetObjectLineDistance(*object) / (params->HorizontalScale() / 10000)) +
        frame->Basic()->XPos());
    adjusted.SetPaperPosY(paperYStart);
    // The vertical world position is kept as a hundred times the elevation; LoadTin divides it by
    // 100 again.
    adjusted.SetWorldPosY(elevation * 100);
    return spc_Adjusted;
}

// A section inside a collection of sections does not set the page size, and neither does one whose
// graphic holds sub-section objects. Without a graphic nothing speaks against it.
bool TWClass_Section::AllowPreparePage() const
{
    if (dynamic_cast<const TWClass_Sections*>(ParentBorlex()))
        return false;
    const TWClass_Graphic* graphic = Graphic();
    return !graphic || !graphic->SECTION_HasSubSectionObjects();
}

// The switch is stored in either case. The result is true only when it is on and the line has at
// least two points.
bool TWClass_Section::SetAutomaticPageLayout(bool on)
{
    SectionParams()->SetKonfigurePage(on);
    return on && SectionPoints()->Count() > 1;
}

std::vector<uint8_t> TWClass_Section::GetLayerNumbers() const
{
    std::vector<uint8_t> layers;
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        // Numbers outside 1 to 255 cannot name a layer, so they are left out before the cast to
        // one byte.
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

// The name is written only when the layer belongs to an object of this section and the scene
// exists; otherwise the caller's text stays as it was.
bool TWClass_Section::FindSectionSceneName(int32_t elementLayer, uint32_t sectionSceneID,
                                           QString& sceneName) const
{
    const TWClass_SectionScene* scene = SectionScenes()->FindSceneByID(sectionSceneID);
    if (!SectionObjects()->FindSectionObjectByLayer(elementLayer) || !scene)
        return false;
    sceneName = scene->SceneName();
    return true;
}

// --- Plan view, TIN and 3-D -----------------------------------------------------------------------------

namespace TWSectionDetail {

// The map's frame keeps this margin (pixels) to the paint box.
constexpr int32_t MapMargin = 20;
// MapZoom doubles the factor, so seven steps lead from 1 to this limit.
constexpr int32_t MaxMapScaleFactor = 128;

// A map position; the largest integer when it cannot be computed, so it lies outside every map.
int32_t MapPosition(double value)
{
    // DrawMapObjectsLine recognises this value and skips such vertices; for objects it fails the
    // test in InsideMap.
    if (!std::isfinite(value) || std::abs(value) >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return RoundToPaper(value);
}

bool InsideMap(int32_t x, int32_t y, const QSize& map)
{
    // The edges themselves count as outside, at 0 as well as at the full width and height.
    return x > 0 && y > 0 && x < map.width() && y < map.height();
}

// The attribute record of a line or polyline; none when it has no values.
const TWClass_Record* AttributeRecordOf(const TWClass_GraphicElementar& element)
{
    const auto* attributes = dynamic_cast<const TWClass_GraphicElementAttributes*>(element.Attributes());
    return attributes && !attributes->IsEmpty() ? attributes->AttributeRecord() : nullptr;
}

} // namespace TWSectionDetail

// Works out the world extents of the plan map from the objects and the line. Without usable object
// coordinates the former extents stay in force.
void TWClass_Section::CalcMap()
{
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    if (!SectionObjects()->CalcMinMax(minX, minY, maxX, maxY))
        return;
    MinSectionXCoord = minX;
    MinSectionYCoord = minY;
    MaxSectionXCoord = maxX;
    MaxSectionYCoord = maxY;
    // Taken before the line is included, so it covers the spread of the objects alone.
    FMaxExtend = std::max(MaxSectionYCoord - MinSectionYCoord, MaxSectionXCoord - MinSectionXCoord);
    const TWClass_SectionPoints* line = SectionPoints();
    for (qsizetype i = 0; i < line->Count(); ++i)
        if (const TWClass_SectionPoint* point = line->Point(i)) {
            MinSectionXCoord = std::min(MinSectionXCoord, point->XCoord());
            MaxSectionXCoord = std::max(MaxSectionXCoord, point->XCoord());
            MinSectionYCoord = std::min(MinSectionYCoord, point->YCoord());
            MaxSectionYCoord = std::max(MaxSectionYCoord, point->YCoord());
        }
    // A tenth of the width, rounded to whole units, goes on all four sides. Extents from 1000 to
    // 1500 across get a margin of 50 and become 950 to 1550.
    const double margin = TWSectionDetail::RoundToPaper((MaxSectionXCoord - MinSectionXCoord) / 10);
    MinSectionXCoord -= margin;
    MaxSectionXCoord += margin;
    MinSectionYCoord -= margin;
    MaxSectionYCoord += margin;
}

void TWClass_Section::ClearMap(QPainter& painter, const QSize& map) const
{
    painter.fillRect(0, 0, map.width(), map.height(), Qt::white);
}

// Sets MapScreenScale, the world units per pixel, and draws the frame of the map. The other map
// drawings read this scale, so the frame has to come first.
void TWClass_Section::DrawMapFrame(int32_t vx, int32_t vy, QPainter& painter, const QSize& map)
{
    using namespace TWSectionDetail;
    const double rangeX = MaxSectionXCoord - MinSectionXCoord;
    const double rangeY = MaxSectionYCoord - MinSectionYCoord;
    // The margin is taken off on both sides; the lower limit of 1 keeps the divisor positive when
    // the paint box is smaller than the margins.
    const double byHeight = rangeY / std::max(1, map.height() - 2 * MapMargin);
    const double byWidth = rangeX / std::max(1, map.width() - 2 * MapMargin);
    // The larger ratio wins, so the map fits in both directions. A range of 1000 by 500 in a box
    // of 540 by 340 gives 1000 / 500 = 2 and 500 / 300 = 1.67, so 2 units per pixel; zoom factor 2
    // halves it to 1.
    MapScreenScale = std::max(byHeight, byWidth) / std::max(1, MapScaleFactor);
    // Extents without any size give a scale of 0. It stays stored, and the drawing of objects and
    // line returns on it as well.
    if (!(MapScreenScale > 0))
        return;
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(vx, vy, RoundToPaper(rangeX / MapScreenScale), RoundToPaper(rangeY / MapScreenScale));
}

// Stores pixel positions in the objects and vertices for the drawing that follows. They are
// relative to the map's corner; the drawing methods add the offset.
void TWClass_Section::CalcMapObjectsCoords(double minX, double minY, double maxX, double maxY, double scale)
{
    using TWSectionDetail::MapPosition;
    (void)maxX;
    const bool southern = SectionParams()->SouthernHemisphere();
    // Pixel rows grow downwards, so y is normally measured from the upper extent: maximum 500, y
    // 300 and scale 2 give row 100. On the southern hemisphere it is measured from the lower
    // extent, which turns the picture over.
    auto mapY = [&](double y) { return MapPosition((southern ? y - minY : maxY - y) / scale); };
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        object->MapPapX = MapPosition((object->XCalcCoord() - minX) / scale);
        object->MapPapY = mapY(object->YCalcCoord());
        // Only a projected object has a foot on the line; for the others these two fields are not
        // updated and must not be read.
        if (object->PositionType() == TSectionPositionType::spt_projection) {
            object->MapVIX = MapPosition((object->XIntersectCoord() - minX) / scale);
            object->MapVIY = mapY(object->YIntersectCoord());
        }
    }
    TWClass_SectionPoints* line = SectionPoints();
    for (qsizetype i = 0; i < line->Count(); ++i)
        if (TWClass_SectionPoint* point = line->Point(i)) {
            point->PapX = MapPosition((point->XCoord() - minX) / scale);
            point->PapY = mapY(point->YCoord());
        }
}

void TWClass_Section::DrawMapObjects(int32_t vx, int32_t vy, QPainter& painter, const QSize& map,
                                     const std::vector<const TWClass_SectionObject*>& selected)
{
    if (!(MapScreenScale > 0))
        return;
    // Recalculated for each drawing, because zooming changes the scale and with it all pixel
    // positions.
    CalcMapObjectsCoords(MinSectionXCoord, MinSectionYCoord, MaxSectionXCoord, MaxSectionYCoord,
                         MapScreenScale);
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        // Added in 64 bits, because a position may be the largest int32_t and the offset would
        // make it overflow.
        const int64_t x = int64_t(vx) + object->MapPapX;
        const int64_t y = int64_t(vy) + object->MapPapY;
        // Clamping before the cast keeps a position outside the map outside: values below 0 become
        // -1, and huge ones stay the largest integer.
        if (!TWSectionDetail::InsideMap(int32_t(std::clamp<int64_t>(x, -1, INT32_MAX)),
                                        int32_t(std::clamp<int64_t>(y, -1, INT32_MAX)), map))
            continue;
        // The selection is matched by address, so the list has to point at the objects of this
        // section and not at copies.
        const bool isSelected = std::find(selected.begin(), selected.end(), object) != selected.end();
        painter.setPen(isSelected ? Qt::red : Qt::black);
        painter.drawEllipse(QPoint(int(x), int(y)), 3, 3);
        if (!object->LongName().isEmpty())
            painter.drawText(int(x) - 7, int(y) - 16 + painter.fontMetrics().ascent(), object->LongName());
    }
    painter.setPen(Qt::black);
}

// Draws the objects by their relation to the line and then the line itself. Objects outside the
// map are skipped; vertices outside it are kept, so that the line still runs to the map's edge.
void TWClass_Section::DrawMapObjectsLine(int32_t vx, int32_t vy, QPainter& painter, const QSize& map)
{
    if (!(MapScreenScale > 0))
        return;
    CalcMapObjectsCoords(MinSectionXCoord, MinSectionYCoord, MaxSectionXCoord, MaxSectionYCoord,
                         MapScreenScale);
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        if (!object)
            continue;
        const int64_t x = int64_t(vx) + object->MapPapX;
        const int64_t y = int64_t(vy) + object->MapPapY;
        if (!TWSectionDetail::InsideMap(int32_t(std::clamp<int64_t>(x, -1, INT32_MAX)),
                                        int32_t(std::clamp<int64_t>(y, -1, INT32_MAX)), map))
            continue;
        // Black means off the line, red directly on it, purple projected. A projected object also
        // gets a line to its foot.
        QColor colour = Qt::black;
        if (object->PositionType() == TSectionPositionType::spt_direct)
            colour = Qt::red;
        else if (object->PositionType() == TSectionPositionType::spt_projection)
            colour = QColor(128, 0, 128);
        painter.setPen(colour);
        painter.drawEllipse(QPoint(int(x), int(y)), 3, 3);
        if (object->PositionType() == TSectionPositionType::spt_projection)
            painter.drawLine(int(x), int(y), int(int64_t(vx) + object->MapVIX),
                             int(int64_t(vy) + object->MapVIY));
        if (!object->LongName().isEmpty())
            painter.drawText(int(x) - 7, int(y) - 16 + painter.fontMetrics().ascent(), object->LongName());
    }
    const TWClass_SectionPoints* line = SectionPoints();
    painter.setPen(Qt::green);
    std::vector<QPoint> vertices;
    for (qsizetype i = 0; i < line->Count(); ++i) {
        const TWClass_SectionPoint* point = line->Point(i);
        // A vertex without a computable position is left out, and its neighbours are joined
        // directly.
        if (!point || point->PapX == std::numeric_limits<int32_t>::max() ||
            point->PapY == std::numeric_limits<int32_t>::max())
            continue;
        const QPoint p(int(int64_t(vx) + point->PapX), int(int64_t(vy) + point->PapY));
        vertices.push_back(p);
        // Location -1 marks a vertex of its own; one tied to an object is already shown by the
        // object's circle.
        if (point->LocationID() == -1)
            painter.drawRect(p.x() - 3, p.y() - 3, 6, 6);
    }
    painter.setPen(Qt::blue);
    // The line is drawn after the loop, when all vertices are known; a single vertex makes no
    // line.
    if (vertices.size() > 1)
        painter.drawPolyline(vertices.data(), int(vertices.size()));
    painter.setPen(Qt::black);
}

// Doubles or halves the zoom factor within 1 and 128 and moves the scroll bars so that the chosen
// map point stays under the mouse. At a limit the factor does not change, and the bars keep their
// position within their range.
void TWClass_Section::MapZoom(TSectionMapToolType tool, const QPoint& mapPoint, TSectionMapScroll& horizontal,
                              TSectionMapScroll& vertical)
{
    using namespace TWSectionDetail;
    const int32_t old = std::max(1, MapScaleFactor);
    MapScaleFactor =
        tool == TSectionMapToolType::ZoomIn ? std::min(MaxMapScaleFactor, old * 2) : std::max(1, old / 2);
    auto scrollTo = [&](TSectionMapScroll& bar, int32_t point) {
        // Going from factor 2 to 4 with map point 150 and bar position 100 gives 300 + 100 - 150 =
        // 250. The point now lies at 300 and, as before, 50 pixels beyond the bar's position.
        const double position = std::nearbyint(double(MapScaleFactor) * point / old) + bar.Position - point;
        bar.Position = int32_t(std::clamp(position, 0.0, double(std::max(0, bar.Maximum))));
    };
    scrollTo(horizontal, mapPoint.x());
    scrollTo(vertical, mapPoint.y());
}

// Converts a mouse position into the coordinates MapZoom expects: client 70 at scroll position 100
// becomes 70 + 100 - 20 = 150. Points in the margin can come out negative.
QPoint TWClass_Section::ClientMousePosToMap(const QPoint& client, const TSectionMapScroll& horizontal,
                                            const TSectionMapScroll& vertical)
{
    return {client.x() + horizontal.Position - TWSectionDetail::MapMargin,
            client.y() + vertical.Position - TWSectionDetail::MapMargin};
}

// Projects terrain points onto the section line and adds them as paper points. Points without a
// foot on the line are left out, and the result tells whether at least one was added.
bool TWClass_Section::LoadTin(const TWClass_ProjectionParams& prjSystem, const TWClass_WorldPoints3D& points,
                              TWClass_PolyPoints& polyPoints)
{
    CalcSectionLineLengths();
    const double horizontal = SectionParams()->HorizontalScale() / 10000.0;
    const double vertical = prjSystem.ScaleY() / 100.0;
    // Both scales are divisors below; the negated test also rejects NaN.
    if (!(horizontal > 0) || !(vertical > 0))
        return false;
    // One object serves for all points. Its foot and segment are read only after a successful
    // projection, so values of an earlier point do not slip in.
    auto probe = CreateRoot<TWClass_SectionObject>();
    bool added = false;
    for (qsizetype i = 0; i < points.Count(); ++i) {
        const TWClass_WorldPoint3D* point = points.Point(i);
        if (!point)
            continue;
        probe->SetXCalcCoord(point->X());
        probe->SetYCalcCoord(point->Y());
        if (!CheckVerticalIntersection(*probe))
            continue;
        const double distance = GetObjectLineDistance(*probe);
        const int32_t x = TWSectionDetail::RoundToPaper(distance / horizontal) + prjSystem.PaperPosX();
        // Paper y grows downwards, so a height above the reference gives a smaller y. With a
        // reference of 12000, a height of 115 and a vertical scale of 0.1 the offset is (120 -
        // 115) / 0.1 = 50.
        const int32_t y =
            TWSectionDetail::RoundToPaper((prjSystem.WorldPosY() / 100 - point->Z()) / vertical) +
            prjSystem.PaperPosY();
        polyPoints.AddSimplePoint(x, y);
        added = true;
    }
    return added;
}

// Turns section coordinates back into world coordinates: rx is a hundred times the distance along
// the line, ry a hundred times the elevation. The method is const and relies on segment lengths
// that CalcSectionLineLengths has set before. False is returned for positions before the start and
// for a line without length.
bool TWClass_Section::SectionToWorld3D(double rx, double ry, double& x, double& y, double& z) const
{
    const TWClass_SectionPoints* line = SectionPoints();
    if (line->Count() < 2 || !std::isfinite(rx) || !std::isfinite(ry))
        return false;
    double d = rx / 100;
    z = ry / 100;
    if (d < 0)
        return false;
    // The segment whose end first lies beyond d; segments of no length never hold a point.
    qsizetype segment = -1;
    qsizetype lastWithLength = -1;
    double startOfSegment = 0;
    double startOfLast = 0;
    double sum = 0;
    for (qsizetype i = 1; i < line->Count(); ++i) {
        const TWClass_SectionPoint* end = line->Point(i);
        if (!end)
            continue;
        if (end->StartDistance > 0) {
            lastWithLength = i;
            startOfLast = sum;
        }
        // The comparison is strict, so a position exactly on a vertex belongs to the segment that
        // follows. With lengths 0, 5 and 6, rx = 700 means 7, which lies in segment 2 starting at
        // 5.
        if (segment < 0 && end->StartDistance > 0 && sum + end->StartDistance > d) {
            segment = i;
            startOfSegment = sum;
        }
        sum += end->StartDistance;
    }
    // The last segment is extended in its own direction: with lengths 5 and 6, a distance of 13
    // lies (13 - 5) / 6 of the last segment behind its start.
    if (segment < 0) {
        // At or beyond the end: along the last segment.
        segment = lastWithLength;
        startOfSegment = startOfLast;
    }
    // Still -1 when no segment has any length; there is then no direction to go in.
    if (segment < 1)
        return false;
    const TWClass_SectionPoint* from = line->Point(segment - 1);
    const TWClass_SectionPoint* to = line->Point(segment);
    if (!from || !to || !(to->StartDistance > 0))
        return false;
    d -= startOfSegment;
    // Above 1 for positions beyond the end of the line.
    const double share = d / to->StartDistance;
    x = from->XCoord() + share * (to->XCoord() - from->XCoord());
    y = from->YCoord() + share * (to->YCoord() - from->YCoord());
    return true;
}

// Converts the lines and polylines of a section into spatial objects and counts them, with and
// without attributes. Elements of other types are passed over, and a section line with fewer than
// two points gives no objects.
void TWClass_Section::Create3DObjects(const std::vector<TWClass_GraphicElementar*>& graphicObjects,
                                      TWClass_World3DObjects& objects3D)
{
    objects3D.PolyLineObjectCount = 0;
    objects3D.LineObjectCount = 0;
    objects3D.AttrPolyLineObjectCount = 0;
    objects3D.AttrLineObjectCount = 0;
    if (SectionPoints()->Count() < 2)
        return;
    // SectionToWorld3D, which convert calls for each point, needs the current segment lengths.
    CalcSectionLineLengths();
    auto addObject = [&](TWClass_GraphicElementar& element, uint8_t type,
                         const std::vector<std::array<double, 3>>& points) {
        // Points that lie before the line's start are left out; too few left make no object.
        if (points.size() < 2)
            return;
        auto* object = objects3D.AddClassToCollection<TWClass_World3DObject>();
        object->SetObjectType(type);
        // Refers back to the source element, so the result must not be used after that element is
        // gone.
        object->GraphicDrawElement = &element;
        for (const auto& p : points)
            object->WorldPoints3D()->AddPoint(p[0], p[1], p[2]);
        const TWClass_Record* record = TWSectionDetail::AttributeRecordOf(element);
        // The values are copied only when the element really has some; the same test decides about
        // the two attribute counters.
        if (record && object->AttributeRecord())
            object->AttributeRecord()->AssignClass(record);
        const bool attributed = record != nullptr;
        if (type == WLOT_DrawPolyLine) {
            ++objects3D.PolyLineObjectCount;
            objects3D.AttrPolyLineObjectCount += attributed ? 1 : 0;
        } else {
            ++objects3D.LineObjectCount;
            objects3D.AttrLineObjectCount += attributed ? 1 : 0;
        }
    };
    auto convert = [&](double rx, double ry, std::vector<std::array<double, 3>>& points) {
        std::array<double, 3> p{};
        // A position that cannot be converted is dropped, and the points before and after it
        // become neighbours.
        if (SectionToWorld3D(rx, ry, p[0], p[1], p[2]))
            points.push_back(p);
    };
    for (TWClass_GraphicElementar* element : graphicObjects) {
        if (auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(element)) {
            const TWClass_PolyPoints* source = polyline->PolyPoints();
            if (!source || source->Count() < 2)
                continue;
            polyline->ATTRIBUTES_CheckType();
            std::vector<std::array<double, 3>> points;
            for (qsizetype i = 0; i < source->Count(); ++i)
                if (const TWClass_PolyPoint* point = source->PointAt(i))
                    convert(point->RX(), point->RY(), points);
            // Only a closed polyline keeps the polyline type; an open one is stored and counted as
            // a line.
            addObject(*polyline, polyline->IsClosed() ? uint8_t(WLOT_DrawPolyLine) : uint8_t(WLOT_DrawLine),
                      points);
        } else if (auto* single = dynamic_cast<TWClass_DrawLine*>(element)) {
            const TWClass_GraphicBasic* basic = single->Basic();
            if (!basic)
                continue;
            std::vector<std::array<double, 3>> points;
            convert(basic->RXPos(), basic->RYPos(), points);
            // If the start does not convert, the line is dropped whole, since its end alone would
            // not make an object.
            if (points.empty())
                continue;
            // The element stores its start and its size, so the end is the sum of both.
            convert(basic->RXPos() + basic->RXWide(), basic->RYPos() + basic->RYWide(), points);
            addObject(*single, uint8_t(WLOT_DrawLine), points);
        }
    }
}

// Writes the line with its running length in place of a height: vertices at distances 0, 5 and 11
// get 0, 500 and 1100. A section without points writes no file.
void TWClass_Section::SaveSectionLineAsUngenerateTin(const QString& fileName)
{
    const TWClass_SectionPoints* line = SectionPoints();
    if (line->Count() < 1)
        return;
    CalcSectionLineLengths();
    auto points = CreateRoot<TWClass_WorldPoints3D>();
    double distance = 0;
    for (qsizetype i = 0; i < line->Count(); ++i)
        if (const TWClass_SectionPoint* point = line->Point(i)) {
            // StartDistance is the length of one segment, so it has to be added up for the
            // distance from the start.
            distance += point->StartDistance;
            points->AddPoint(point->XCoord(), point->YCoord(), TWSectionDetail::RoundToPaper(distance * 100));
        }
    QStringList lines;
    points->SaveToUngenerateTin(lines, true);
    QByteArray bytes;
    // Each line is closed by carriage return and line feed, the last one too.
    for (const QString& text : lines) {
        bytes += text.toUtf8();
        bytes += "\r\n";
    }
    TSafeFileWriter::WriteFile(fileName, bytes);
}

// --- Drawing: object frames and placing ------------------------------------------------------------------

namespace TWSectionDetail {

constexpr uint16_t TextObjectNotLoaded = 4300;
// Style bit of elements a section keeps for itself.
constexpr uint16_t StyleSectionElement = 32;
// Marks an elevation that is not known. CalcMeanElevation leaves it out of the mean and then
// replaces it by the mean.
constexpr double NoElevation = 9999;
// The run-time variables of the distance ruler's macro.
constexpr int32_t VarDistance = 74;
constexpr int32_t VarObjectDistance = 78;

// The element's child of the class of the scene object, which its parameters are copied into.
TW_Borlex* ParameterChildOf(TWClass_GraphicElementar& element, const TW_Borlex& sceneObject)
{
    // The class has to match exactly: a child of a derived class does not count, as it may hold
    // parts the scene object lacks. The first match is taken.
    for (const auto& item : element)
        if (auto* child = dynamic_cast<TW_Borlex*>(item.get());
            child && &child->ClassType() == &sceneObject.ClassType())
            return child;
    return nullptr;
}

// The scene object's parameters into the element.
void AssignSceneParameters(TWClass_GraphicElementar& element, const TWClass_SectionScene& scene)
{
    const TW_Borlex* sceneObject = scene.SceneObject();
    if (!sceneObject)
        return;
    // A ground level takes only line style and curve from its scene. Its points come from the
    // objects' positions and are set in BuildGroundLevelLines.
    if (auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(&element)) {
        if (const auto* ground = dynamic_cast<const TWClass_SectionGroundLevel*>(sceneObject)) {
            if (polyline->GetOutLine() && ground->LineStyle())
                polyline->GetOutLine()->AssignClass(ground->LineStyle());
            if (polyline->PolyCurve() && ground->PolyCurve())
                polyline->PolyCurve()->AssignClass(ground->PolyCurve());
        }
        return;
    }
    // The scene wraps the symbol's settings in an object of its own, so the inner symbol is what
    // is matched and copied.
    if (const auto* symbol = dynamic_cast<const TWClass_SectionSymbol*>(sceneObject)) {
        if (symbol->GraphicSymbol())
            if (TW_Borlex* target = ParameterChildOf(element, *symbol->GraphicSymbol()))
                target->AssignClass(symbol->GraphicSymbol());
        return;
    }
    if (TW_Borlex* target = ParameterChildOf(element, *sceneObject))
        target->AssignClass(sceneObject);
}

bool IsKind(const TWClass_GraphicElementar& element, uint8_t kind)
{
    const TWClass_GraphicBasic* basic = element.Basic();
    // The scene kinds are compared directly with the graphic ident, so both have to use the same
    // numbers.
    return basic && basic->Ident() == kind;
}

} // namespace TWSectionDetail

// Keeps a stored number from 1 to 255 and passes 0 otherwise; the number that comes back is stored
// in the object. The name is written anew each time, so it follows the names of the section and
// the object.
void TWClass_Section::AssignObjectLayer(TWClass_SectionObject& object)
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    const int16_t stored = object.GraphicLayerID();
    const int32_t layer =
        graphic->LAYER_SetOrAdd(stored > 0 && stored <= 255 ? uint8_t(stored) : 0, ObjectLayerName(object),
                                TWSectionDetail::LayerOptionSectionObject);
    object.SetGraphicLayerID(int16_t(std::clamp(layer, 0, 255)));
}

// Decides which objects carry a scene: those that list its ID, or the left or right end of the
// section. The ends are known only after SortObjectsAlongLine has run.
bool TWClass_Section::ObjectShowsScene(const TWClass_SectionObject& object,
                                       const TWClass_SectionScene& scene) const
{
    switch (scene.SceneObjectsType()) {
    case TSectionSceneObjectsType::ssot_user:
        return object.SceneIDs() && object.SceneIDs()->HasID(scene.ID());
    case TSectionSceneObjectsType::ssot_left:
        return object.ObjectHorPosition == TSectionObjectHorPosition::sohp_left;
    // A lone object is marked as left, so scenes meant for the right end would appear nowhere;
    // with at most one object they are shown at it too.
    case TSectionSceneObjectsType::ssot_right:
        return object.ObjectHorPosition == TSectionObjectHorPosition::sohp_right ||
               SectionObjects()->SchnittBrgC() <= 1;
    }
    return false;
}

// An element belongs to a scene when kind and name both match, so two scenes of the same kind stay
// apart. The name is the one BuildObjectFrame gives a new element; upper and lower case do not
// matter.
TWClass_GraphicElementar* TWClass_Section::FrameSceneElement(const TWClass_SObjectFrame& frame,
                                                             const TWClass_SectionScene& scene)
{
    const QString name = scene.SceneElementNameIdent();
    for (qsizetype i = 0; i < frame.ChildCount(); ++i) {
        TWClass_GraphicElementar* element = frame.ChildAt(i);
        if (element && TWSectionDetail::IsKind(*element, scene.SceneObjectType()) &&
            element->Basic()->ElementName().compare(name, Qt::CaseInsensitive) == 0)
            return element;
    }
    return nullptr;
}

// Searches from the last object backwards, so an element that exists in several frames is taken
// from the rightmost one. Null means that no frame shows the scene.
TWClass_GraphicElementar* TWClass_Section::FindSceneElement(const TWClass_SectionScene& scene) const
{
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        const TWClass_SectionObject* object = objects->Object(i);
        if (object && object->CanUsedForConstruction())
            if (TWClass_GraphicElementar* element = FrameSceneElement(*object->ObjectFrame, scene))
                return element;
    }
    return nullptr;
}

// Brings one object's frame up to date: frame, data, scene elements, order and cut depth. Existing
// elements are kept, so the user's changes to them survive. With the break-off flag nothing new is
// loaded or created; the elements are turned into what remains in the document.
void TWClass_Section::BuildObjectFrame(TWClass_SectionObject& object, TSectionObjectsChangeFlag changeFlag)
{
    using namespace TWSectionDetail;
    TWClass_Graphic* graphic = Graphic();
    TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    const int16_t layer = object.GraphicLayerID();
    if (!elements || !graphic->Page() || layer <= 0 || layer > 255)
        return;
    // Switches this method from building to leaving the section: loading and creating elements are
    // skipped, names are made final and elements for the section alone are removed.
    const bool breakOff = changeFlag == TSectionObjectsChangeFlag::socfl_BreakOff;
    TWClass_SectionParams* params = SectionParams();

    // Step 1: the one frame on the object's layer.
    TWClass_SObjectFrame* frame = FindObjectFrame(object);
    bool isNew = false;
    if (!frame) {
        // Reached with no frame or with several; clearing the layer first makes sure that exactly
        // one stands there afterwards.
        graphic->OBJECTS_DeleteByLayer(uint8_t(layer));
        frame = elements->AddClassToCollection<TWClass_SObjectFrame>();
        TWClass_GraphicBasic* basic = frame->Basic();
        basic->SetLayer(uint8_t(layer));
        basic->SetStyle(uint16_t(basic->Style() | StyleSectionElement));
        // As wide as the page and twice as high, to give the elements room; PlaceObjectFrame later
        // narrows the width to them.
        frame->SetElementPosition(0, 0, graphic->GetPageSizeX(), 2 * graphic->GetPageSizeY());
        isNew = true;
    }
    object.ObjectFrame = frame;
    TWClass_SObjectFrameParams* frameParams = frame->FrameParams();

    // Step 2: the object's data.
    if (!breakOff && frameParams) {
        const bool link = params->LinkToObjects();
        // Going from stored data to a link drops the stored objects, so the test below finds none
        // and loads them from the database. In the other direction the loaded data stay and only
        // the type changes.
        if (frameParams->ConnectionType() == WLSCon_Data && link)
            frame->DATA_ReleaseObjects();
        else if (frameParams->ConnectionType() != WLSCon_Data && !link)
            frameParams->SetConnectionType(WLSCon_Data);
        if (const TWClass_ProjectParams* project = ProjectList()->FindProjectParams(object.ProjectID())) {
            // Released on purpose, so that the count below no longer is 1 and the object is read
            // again.
            if (changeFlag == TSectionObjectsChangeFlag::socfl_RefreshObjectData)
                frame->DATA_ReleaseObjects();
            TWClass_LoadedBorlexObjects* loaded = frame->LoadedSVs();
            // Exactly one loaded object means that the data are there; otherwise the frame is
            // emptied and loaded.
            if (loaded && loaded->Count() != 1) {
                try {
                    frame->DATA_ReleaseObjects();
                    TWClass_Databases* databases = ApplicationDatabases();
                    TWClass_Database* database =
                        databases ? databases->FindDataBaseItem(project->PrjDatabaseName()) : nullptr;
                    if (!database)
                        throw EBorlexError::CreateRes(TextObjectNotLoaded);
                    loaded->LoadBorlexObjectToGraphic(*database, *project, object.LocationID(),
                                                      frame->INFO_UnitSystem());
                    // The connection, the project and the location are recorded only after loading
                    // has succeeded.
                    frameParams->SetConnectionType(link ? WLSCon_Link : WLSCon_Data);
                    if (frameParams->ProjectParams())
                        frameParams->ProjectParams()->AssignClass(project);
                    frameParams->SetLocationID(object.LocationID());
                    frame->DATA_ConnectToDrawElements();
                } catch (const EBorlexError& error) {
                    // A frame must not keep a half-loaded object. The error for a missing database
                    // goes on as it is; any other one gets the general message added, so that the
                    // cause stays readable.
                    frame->DATA_ReleaseObjects();
                    if (error.WDError() == TextObjectNotLoaded)
                        throw;
                    RaiseChainedErrorRes(error, 1, TextObjectNotLoaded);
                }
                isNew = true;
            }
        }
    }
    // These changes can affect the look of existing elements, so the group parameters are set
    // again even if nothing was created.
    if (changeFlag == TSectionObjectsChangeFlag::socfl_RecalcAllObjects ||
        changeFlag == TSectionObjectsChangeFlag::socfl_ScenesChanged ||
        changeFlag == TSectionObjectsChangeFlag::socfl_ScenesLoaded)
        isNew = true;

    // Step 3: the scene elements.
    if (TWClass_ScaleParams* frameScale = frame->INFO_GetScaleParams()) {
        // The section's scale settings replace those of the frame, and automatic scaling is off so
        // that all objects are drawn at the same scale.
        frameScale->AssignClass(params->ScaleParams());
        frameScale->SetAutoScale(false);
    }
    // Collects the elements that stay, in the order of the scenes. Whatever is not in it is
    // deleted below.
    std::vector<TWClass_GraphicElementar*> keep;
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TWClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible() || !ObjectShowsScene(object, *scene))
            continue;
        TWClass_GraphicElementar* element = FrameSceneElement(*frame, *scene);
        // A break-off only converts what exists, so it makes no elements for scenes that are
        // missing.
        if (!element && !breakOff) {
            const TW_MetaClass* cls = scene->SceneElementClass();
            if (!cls)
                continue;
            auto made = CreateRoot(*cls);
            auto* created = dynamic_cast<TWClass_GraphicElementar*>(made.get());
            if (!created)
                continue;
            // Ownership passes to the frame only after the cast has succeeded; until then the new
            // object is freed on its own when the scene is skipped.
            made.release();
            element = frame->AddElement(std::unique_ptr<TWClass_GraphicElementar>(created));
            AssignSceneParameters(*element, *scene);
            // This name is how FrameSceneElement finds the element again in the next build.
            element->Basic()->SetElementName(scene->SceneElementNameIdent());
            element->SetElementPosition(0, 0, 100, 100);
            if (IsKind(*element, SectionSceneKinds::KindLog))
                element->Basic()->SetBasePX(element->GetDefaultBasePX());
            isNew = true;
        }
        if (!element)
            continue;
        // The scene's plain name replaces the internal one, as the element no longer belongs to a
        // scene.
        if (breakOff)
            element->Basic()->SetElementName(scene->SceneName());
        // Two scenes that lead to the same element must not enter it twice, or the ordering below
        // would count it double.
        if (std::find(keep.begin(), keep.end(), element) == keep.end())
            keep.push_back(element);
        // The first element found for a scene fills this role; CheckSectionObjects empties it
        // before each build.
        if (!scene->FrameInfoHandler)
            scene->FrameInfoHandler = element;
    }
    // The others go; the kept ones stand in keep order.
    TWClass_GraphicObjects* children = frame->Children();
    // Runs backwards, because each deletion moves the later elements forward.
    for (qsizetype i = children->Count() - 1; i >= 0; --i) {
        TWClass_GraphicElementar* element = children->ElementAt(i);
        if (element && std::find(keep.begin(), keep.end(), element) == keep.end())
            children->FreeI(element);
    }
    if (breakOff) {
        // Only what stays in a break-off remains; the section-wide elements become plain elements
        // of the page on the current layer.
        using namespace SectionSceneKinds;
        std::vector<TWClass_GraphicElementar*> remaining;
        for (TWClass_GraphicElementar* element : keep) {
            const bool sectionWide = IsKind(*element, KindDistanceRuler) || IsKind(*element, KindLegend) ||
                                     IsKind(*element, KindHorizontalScale) ||
                                     IsKind(*element, KindGroundLevel);
            // The plain elements are taken before the original is deleted, and they go to the
            // current layer and not to the object's.
            if (sectionWide)
                element->DRAW_GetElementList(elements, TWO_System(), graphic->ActLayer());
            if (sectionWide || !element->KeepInSectionBreakOff())
                children->FreeI(element);
            else
                remaining.push_back(element);
        }
        keep = remaining;
    }
    // Moves the elements into scene order and numbers them from 1. Each pass settles one place, so
    // the elements already in order are not moved again.
    for (size_t k = 0; k < keep.size(); ++k) {
        const qsizetype at = children->IndexOf(keep[k]);
        if (at >= 0 && at != qsizetype(k))
            children->MoveItem(at, qsizetype(k));
        keep[k]->Basic()->SetLayer(uint8_t(layer));
        keep[k]->Basic()->SetStyle(uint16_t(keep[k]->Basic()->Style() | StyleSectionElement));
        keep[k]->SortID = int32_t(k) + 1;
    }

    // Cut depth.
    if (TWClass_ScaleParams* frameScale = frame->INFO_GetScaleParams()) {
        // A cut below ground counts only with a positive depth.
        const bool cutGOK = params->CutGOK() && params->CutGOKValue() > 0;
        // Without a cut, automatic range is switched back on, so an earlier cut depth does not
        // linger.
        if (!params->CutAbsolute() && !cutGOK) {
            frameScale->SetRangeTo(0);
            frameScale->SetAutoRange(true);
        } else if (TWClass_LoadedBorlexObject* loadedObject = frame->DATA_FirstObject()) {
            double rangeTo = cutGOK ? params->CutGOKValue() : 0;
            if (params->CutAbsolute()) {
                // The absolute cut is an elevation and becomes a depth at this object: ground at
                // 120 and cut at 95 give 25. If a depth cut of 20 is set as well, the smaller
                // value of 20 applies.
                const double d = GetObjectElevation(*loadedObject) - params->CutAbsoluteValue();
                rangeTo = rangeTo == 0 ? d : std::min(rangeTo, d);
            }
            // A cut above the start of the range would turn it round; it then keeps a minimum
            // length of 0.01.
            if (frameScale->RangeFrom() >= rangeTo)
                rangeTo = frameScale->RangeFrom() + 0.01;
            frameScale->SetRangeTo(rangeTo);
            frameScale->SetAutoRange(false);
        }
    }
    // Called after the scale and the range have received their final values.
    frame->CALC_CheckScaleField();
    if (isNew)
        frame->SetGroupElementParams();
    // The frame remains as a group in the document and takes over the name of its layer.
    if (breakOff)
        frame->Basic()->SetElementName(graphic->LAYER_GetName(uint8_t(layer)));
}

double TWClass_Section::GetObjectElevation(TWClass_LoadedBorlexObject& loaded) const
{
    TWClass_BorlexObject* object = loaded.LoadedObject();
    if (!object)
        return loaded.Elevation();
    double elevation = object->GENDATA_GetElevation();
    const QString field = SectionParams()->CalculateAbsoluteVar();
    if (field.isEmpty())
        return elevation;
    const QString content = object->GENDATA_GetFieldContent(field).trimmed();
    if (content.isEmpty())
        return elevation;
    double correction = 0.0;
    if (Ext_TryStrToFloat(content, correction))
        elevation += correction;
    return elevation;
}

// Reads the elevations and fills gaps with the mean of the known ones: 100, unknown and 110 become
// 100, 105 and 110. If none is known, all get 0. Two loops are needed, as the mean is complete
// only after the first.
void TWClass_Section::CalcMeanElevation()
{
    using TWSectionDetail::NoElevation;
    TWClass_SectionObjects* objects = SectionObjects();
    double sum = 0;
    int32_t count = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object || !object->CanUsedForConstruction())
            continue;
        object->Elevation = GetObjectElevation(*object->ObjectFrame->DATA_FirstObject());
        if (object->Elevation != NoElevation) {
            sum += object->Elevation;
            ++count;
        }
    }
    const double mean = count > 0 ? sum / count : 0;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i);
            object && object->CanUsedForConstruction() && object->Elevation == NoElevation)
            object->Elevation = mean;
}

// Finds the highest and lowest elevation of all elements and the depth range each object needs.
// CalcMeanElevation has to run before, because each depth is subtracted from the object's
// elevation.
void TWClass_Section::CalcElevationRange()
{
    // Start values beyond any real elevation, so the first object replaces both. They remain when
    // no object can be used.
    MaxElevation = -1e27;
    MinElevation = 1e27;
    const uint32_t scale = SectionParams()->ScaleParams() ? SectionParams()->ScaleParams()->Scale() : 0;
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object || !object->CanUsedForConstruction())
            continue;
        TWClass_SObjectFrame* frame = object->ObjectFrame;
        // The frame gets the section's scale before its elements are asked for their extents.
        if (TWClass_ScaleParams* frameScale = frame->INFO_GetScaleParams())
            frameScale->SetScale(scale);
        object->MaxYWide = 0;
        bool anyRange = false;
        for (qsizetype e = 0; e < frame->ChildCount(); ++e) {
            TWClass_GraphicElementar* element = frame->ChildAt(e);
            int32_t top = 0;
            int32_t bottom = 0;
            if (!element || !element->GetMinElWide(top, bottom))
                continue;
            const double topDepth = top;
            const double bottomDepth = bottom;
            anyRange = true;
            // An object at 100 with an element from depth 0 to 15 needs a height of 15 and
            // stretches the range to 100 at the top and 85 at the bottom.
            object->MaxYWide = std::max(object->MaxYWide, bottomDepth - topDepth);
            MaxElevation = std::max(MaxElevation, object->Elevation - topDepth);
            MinElevation = std::min(MinElevation, object->Elevation - bottomDepth);
        }
        // An object whose elements report no extent still counts with its ground level and a
        // height of 1, so it is placed like the others.
        if (!anyRange) {
            object->MaxYWide = 1;
            MaxElevation = std::max(MaxElevation, object->Elevation);
            MinElevation = std::min(MinElevation, object->Elevation);
        }
    }
}

// Places one object's frame and scene elements on the paper and widens the section's extents by
// them. It works in two passes: the first sets positions and sizes, the second corrects them by
// base points read after the frame has been calculated.
void TWClass_Section::PlaceObjectFrame(TWClass_SectionObject& object)
{
    using namespace TWSectionDetail;
    using namespace SectionSceneKinds;
    TWClass_Graphic* graphic = Graphic();
    if (!graphic || !graphic->Page() || !object.CanUsedForConstruction())
        return;
    TWClass_SObjectFrame* frame = object.ObjectFrame;
    const TWClass_SectionParams* params = SectionParams();
    const double s = params->ScaleParams() ? params->ScaleParams()->Scale() : 0;
    const double h = params->HorizontalScale();
    // The ground levels may have a vertical scale of their own; depths within an object still use
    // the section's scale.
    const double v = params->UseGroundLevelScale() ? params->GroundLevelScale() : s;
    // All three scales are divisors below, so nothing is placed while one of them is missing.
    if (!(s > 0) || !(h > 0) || !(v > 0))
        return;
    if (TWClass_ScaleParams* frameScale = frame->INFO_GetScaleParams())
        frameScale->SetScale(uint32_t(s));
    frame->CALC_CheckScaleField();
    // Converts a distance into paper units: 25 at a scale of 1000 gives 25 / 0.1 = 250, to which
    // the section's left edge is added.
    object.PapX = RoundToPaper(object.StartDistance / (h / 10000)) + params->XPosition();
    // The highest elevation lies at the section's upper edge and lower ones further down: 5 below
    // the highest at a scale of 100 gives 5 / 0.01 = 500.
    object.PapY = RoundToPaper((MaxElevation - object.Elevation) / (v / 10000)) + params->YPosition();
    object.PapYWide = RoundToPaper(object.MaxYWide / (s / 10000)) + 50;
    // Opened to full size again, because the fit of the last calculation narrowed it to its
    // elements.
    frame->SetElementPosition(0, 0, graphic->GetPageSizeX(), 2 * graphic->GetPageSizeY());

    struct TPlaced
    {
        TWClass_SectionScene* Scene;
        TWClass_GraphicElementar* Element;
        int32_t SY;
    };
    std::vector<TPlaced> placed;
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TWClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible() || !ObjectShowsScene(object, *scene))
            continue;
        const uint8_t kind = scene->SceneObjectType();
        // Ruler and ground level depend on all objects together; BuildObjectInfoTexts and
        // BuildGroundLevelLines place them once every frame has its position.
        if (kind == KindDistanceRuler || kind == KindGroundLevel)
            continue;
        TWClass_GraphicElementar* element = FrameSceneElement(*frame, *scene);
        if (!element)
            continue;
        // Asked with -1, the element gives the width it has without a user setting; the scene
        // keeps it next to the user's own.
        scene->DefaultUserWide = element->GetSceneWide(-1);
        const int32_t w = element->GetSceneWide(scene->UserWide());
        int32_t sx = 0;
        int32_t sy = 0;
        if (const TWClass_SectionObjectScenePositions* positions = object.ScenePositions())
            if (const TWClass_SectionObjectScenePosition* position = positions->FindPosition(scene->ID())) {
                sx = position->X();
                sy = position->Y();
            }
        // The shift stored for a single object applies across the paper to all kinds, but
        // downwards only to these. The others have to stay on the object's ground level to match
        // its depths.
        const bool shifted = kind == KindVariableText || kind == KindSymbol || kind == KindChart ||
                             kind == KindReport || kind == KindDistanceRuler;
        const int32_t x = scene->OffsetX() + object.PapX + sx;
        const int32_t y = scene->OffsetY() + object.PapY + (shifted ? sy : 0);
        // Twice the needed height, to leave room while the elements are laid out.
        const int32_t tall = 2 * object.PapYWide;
        switch (kind) {
        case KindLog:
        case KindWell:
        case KindDataSequence:
            // The base line of the element, not its left edge, has to stand at the object's
            // position.
            element->SetElementPosition(x - element->Basic()->BasePX(), y, w, tall);
            break;
        case KindVariableText:
            element->SetElementPosition(x, y, 0, 0);
            break;
        case KindChart:
        case KindSymbol:
            element->SetElementPosition(x, y, scene->UserWide(), scene->UserHeight());
            break;
        case KindDepthScale:
            // Its range has to be set before the element is placed and calculated.
            FitDepthScaleToSection(*scene, *element);
            element->SetElementPosition(x, y, w, tall);
            break;
        default:
            element->SetElementPosition(x, y, w, tall);
            break;
        }
        placed.push_back({scene, element, sy});
    }
    if (frame->ChildCount() > 0) {
        // The elements are calculated before the frame's width is fitted to their edges.
        frame->CalcDrawDC();
        frame->EDIT_FrameExplose(0);
        FitFrameWidthToElements(*frame);
    }
    for (const TPlaced& item : placed) {
        const uint8_t kind = item.Scene->SceneObjectType();
        TWClass_GraphicElementar* element = item.Element;
        TWClass_GraphicBasic* basic = element->Basic();
        // Now that the elements are calculated, their base point is brought to the object's ground
        // level; the first pass had placed the upper edge there.
        if (kind == KindLog || kind == KindWell || kind == KindSamples || kind == KindDataSequence) {
            element->SetElementPosition(basic->XPos(), item.Scene->OffsetY() + object.PapY - basic->BasePY(),
                                        basic->XWide(), basic->YWide());
        }
        // The section-wide elements are placed after the objects; they count where they stand then
        // (CountSectionWideElements), not where the last calculation left them.
        const bool sectionWide =
            kind == KindHorizontalScale || kind == KindLegend || kind == KindDistanceRuler;
        // Only elements that survive a break-off count for the size of the section.
        if (element->KeepInSectionBreakOff() && !sectionWide) {
            SchnittLCMM = std::max(SchnittLCMM, basic->XPos() + basic->XWide());
            // These two know their real height. The others were given double height, so the
            // object's own height is counted instead.
            const bool ownBottom = kind == KindVariableText || kind == KindChart;
            const int32_t bottom =
                ownBottom ? basic->YPos() + basic->YWide() : basic->YPos() + object.PapYWide;
            SchnittHCMM = std::max(SchnittHCMM, bottom);
            // The bottom of the objects alone. Ruler, scale bar and legend are placed below it and
            // do not raise it, or they would push each other down.
            FSectionInnerHeight = std::max(FSectionInnerHeight, bottom);
        }
        // Keeps the topmost edge of the elements, above which the section-wide elements with an
        // upper position are placed.
        if (kind == KindLog || kind == KindWell || kind == KindSamples || kind == KindVariableText ||
            kind == KindDataSequence || kind == KindSymbol || kind == KindChart || kind == KindReport)
            FMinElementY = std::min(FMinElementY, basic->YPos());
    }
}

// A depth scale of the section's height labels the elevations from the highest ground level down
// to the deepest bottom of all objects, the same range beside every object.
void TWClass_Section::FitDepthScaleToSection(TWClass_SectionScene& scene,
                                             TWClass_GraphicElementar& element) const
{
    auto* sceneScale = dynamic_cast<TWClass_DepthScale*>(scene.SceneObject());
    if (!sceneScale || !sceneScale->Axis() || !sceneScale->Axis()->CrossSectionHeight())
        return;
    // The scene's own axis is set together with the element's, so that both hold the same range.
    sceneScale->Axis()->CheckCrossSectionHeight(MinElevation, MaxElevation);
    if (auto* depthScale = dynamic_cast<TWClass_DrawDepthScale*>(&element))
        if (TWClass_DepthScale* own = depthScale->DrawParam(); own && own->Axis())
            own->Axis()->CheckCrossSectionHeight(MinElevation, MaxElevation);
}

// The frame starts as wide as the page so that its elements have room while they are laid out;
// afterwards it spans its elements from the leftmost to the rightmost edge, so its width follows
// the elements and not the paper the section happened to have at the time.
void TWClass_Section::FitFrameWidthToElements(TWClass_SObjectFrame& frame)
{
    TWClass_GraphicBasic* basic = frame.Basic();
    if (!basic)
        return;
    // Wide integers are used, since the difference of two 32-bit edges may not fit into 32 bits.
    int64_t left = std::numeric_limits<int64_t>::max();
    int64_t right = std::numeric_limits<int64_t>::min();
    for (qsizetype i = 0; i < frame.ChildCount(); ++i)
        if (const TWClass_GraphicElementar* child = frame.ChildAt(i)) {
            left = std::min<int64_t>(left, child->ExtR.Left);
            right = std::max<int64_t>(right, child->ExtR.Right);
        }
    // Still crossed when the frame has no elements; its position then stays as it is.
    if (left > right)
        return;
    const int32_t x = int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    const int32_t wide = int32_t(std::clamp<int64_t>(right - left, 0, INT32_MAX));
    // An unchanged frame needs neither a repaint nor new world coordinates.
    if (x == basic->XPos() && wide == basic->XWide())
        return;
    // The old area is marked before the move and the new one after it, so no trace of the former
    // frame remains.
    frame.AddRectToUpdNew(frame.ScreenRefreshRectangle);
    basic->SetXPos(x);
    basic->SetXWide(wide);
    frame.SetExtention();
    frame.AddRectToUpdNew(frame.ScreenRefreshRectangle);
    frame.CalcWorldCoord();
}

// A ruler, scale bar or legend below the drawing ends beneath the objects' elements: the paper the
// section asks for holds its whole rectangle.
void TWClass_Section::CountSectionWideElements()
{
    using namespace SectionSceneKinds;
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TWClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible())
            continue;
        const uint8_t kind = scene->SceneObjectType();
        if (kind != KindHorizontalScale && kind != KindLegend && kind != KindDistanceRuler)
            continue;
        TWClass_GraphicElementar* element = FindSceneElement(*scene);
        const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        // The same rule as for the objects: what does not survive a break-off takes no part in the
        // section's size.
        if (!basic || !element->KeepInSectionBreakOff())
            continue;
        // Only the outer extents grow here. FSectionInnerHeight stays, because it is the reference
        // for placing these elements.
        SchnittLCMM = std::max(SchnittLCMM, basic->XPos() + basic->XWide());
        SchnittHCMM = std::max(SchnittHCMM, basic->YPos() + basic->YWide());
    }
}

// The section-wide elements stand in the last object's frame and are placed after the frames:
// the frame that holds them spans their new place, not the one they had before.
void TWClass_Section::FitFramesToSectionWideElements()
{
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (object && object->CanUsedForConstruction() && object->ObjectFrame &&
            object->ObjectFrame->ChildCount() > 0)
            FitFrameWidthToElements(*object->ObjectFrame);
    }
}

// The paper positions of the first and last positioned object, which depends on the list being
// sorted along the line.
void TWClass_Section::SectionEnds(int32_t& x0, int32_t& x1) const
{
    x0 = 0;
    x1 = 0;
    bool first = true;
    const TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SectionObject* object = objects->Object(i);
        if (!object || !object->Positioned())
            continue;
        if (first)
            x0 = object->PapX;
        first = false;
        x1 = object->PapX;
    }
    // With one object or none both ends coincide. A length of 10 is assumed, so a lone object at
    // 300 gives 300 to 310 and the spanning elements get some width.
    if (x0 == x1)
        x1 = x0 + 10;
}

// At the bottom the element hangs below the objects. Otherwise it ends above their topmost edge:
// an edge of 400, an offset of -20 and a height of 60 give 320.
int32_t TWClass_Section::SectionWideY(const TWClass_SectionScene& scene, int32_t height) const
{
    if (scene.SectionSceneYPosition() == TSectionSceneYPosition::ssyp_bottom)
        return scene.OffsetY() + FSectionInnerHeight;
    return FMinElementY + scene.OffsetY() - height;
}

// Draws the ground level through the paper positions of the objects, so PlaceObjectFrame must have
// run for all of them. The points are built afresh each time, in the order of the objects along
// the line.
void TWClass_Section::BuildGroundLevelLines()
{
    TWClass_Graphic* graphic = Graphic();
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TWClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible() || scene->SceneObjectType() != SectionSceneKinds::KindGroundLevel)
            continue;
        auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(FindSceneElement(*scene));
        if (!polyline || !polyline->PolyPoints())
            continue;
        // The old area is marked for repainting before the points change.
        if (graphic)
            graphic->AddUpdRectNew(polyline->ScreenRefreshRectangle);
        TWClass_PolyPoints* points = polyline->PolyPoints();
        points->FreeAll();
        const TWClass_SectionObjects* objects = SectionObjects();
        for (qsizetype o = 0; o < objects->Count(); ++o)
            if (const TWClass_SectionObject* object = objects->Object(o);
                object && object->CanUsedForConstruction())
                points->AddSimplePoint(object->PapX, object->PapY);
        polyline->SetExtention();
        polyline->CalcDrawDC();
    }
}

// Places the distance rulers and works out the text of each object. It needs the objects' paper
// positions and, for an upper or lower place, the edges collected while the frames were placed.
void TWClass_Section::BuildObjectInfoTexts()
{
    using namespace TWSectionDetail;
    TWClass_Graphic* graphic = Graphic();
    int32_t x0 = 0;
    int32_t x1 = 0;
    SectionEnds(x0, x1);
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TWClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible() || scene->SceneObjectType() != SectionSceneKinds::KindDistanceRuler)
            continue;
        auto* ruler = dynamic_cast<TWClass_DrawSectionObjectInfo*>(FindSceneElement(*scene));
        TWClass_SectionObjectInfo* info = ruler ? ruler->SectionObjectInfo() : nullptr;
        TWClass_SectionObjectInfoOptions* options = info ? info->SectionObjectInfoOptions() : nullptr;
        if (!options)
            continue;
        if (graphic)
            graphic->AddUpdRectNew(ruler->ScreenRefreshRectangle);
        TWClass_SectionObjectTexts* texts = info->SectionObjectTexts();
        // The texts are made anew from the current objects, so entries of removed objects
        // disappear.
        texts->FreeAll();
        const int32_t left = x0 + options->TextLineStartOffsetX();
        const int32_t right = x1 + options->TextLineEndOffsetX();
        ruler->SetElementPosition(left, SectionWideY(*scene, scene->UserHeight()), right - left,
                                  scene->UserHeight());
        // The usable objects are listed first, so that the next one in the loop is the next drawn
        // object and not one that is skipped.
        std::vector<const TWClass_SectionObject*> constructible;
        const TWClass_SectionObjects* objects = SectionObjects();
        for (qsizetype o = 0; o < objects->Count(); ++o)
            if (const TWClass_SectionObject* object = objects->Object(o);
                object && object->CanUsedForConstruction())
                constructible.push_back(object);
        for (size_t o = 0; o < constructible.size(); ++o) {
            const TWClass_SectionObject* object = constructible[o];
            const TWClass_SectionObject* next = o + 1 < constructible.size() ? constructible[o + 1] : nullptr;
            QString text;
            TWClass_LoadedBorlexObject* loaded = object->ObjectFrame->DATA_FirstObject();
            if (TWClass_BorlexObject* data = loaded ? loaded->LoadedObject() : nullptr) {
                // The variables must be known to the definitions before the macro that names them
                // is translated.
                TWClass_DrawSectionObjectInfo::CheckRulerVariables(*data);
                TLTO_CalculatedLocTypeVars values;
                auto* distance = new TLTO_CalculatedLocTypeVar(VarDistance);
                auto* objectDistance = new TLTO_CalculatedLocTypeVar(VarObjectDistance);
                // Objects at 40 and 65.5 on the line give a distance of 25.5. The second value
                // comes from CalcDistanceBetween for the two objects and can differ where the line
                // bends.
                if (next) {
                    distance->Value = Ext_FloatToStrGeneralDot(next->StartDistance - object->StartDistance);
                    objectDistance->Value = Ext_FloatToStrGeneralDot(object->CalcDistanceBetween(*next));
                }
                values.Insert(distance);
                values.Insert(objectDistance);
                // A language chosen for the ruler goes before the language of the object's data.
                const int32_t language =
                    options->TranslateTRC() != 0 ? options->TranslateTRC() : loaded->GetLanguageID();
                // The last object's distances are empty; its fields still give its text.
                text = data->TRANSLATE_GeneralData(options->TextMacro(), language, &values, QString(),
                                                   TSVO_TransOpts());
            }
            // Added even when the text is empty, because the ruler draws its separators from these
            // entries.
            texts->AddText(object->PapX, text);
        }
        // The ruler is calculated once, after its text list is complete.
        ruler->CalcDrawDC();
    }
}

// Places the scale bars and gives them the section's current scale and unit. It needs the objects'
// paper positions and the edges collected by PlaceObjectFrame.
void TWClass_Section::PlaceHorScales()
{
    TWClass_Graphic* graphic = Graphic();
    int32_t x0 = 0;
    int32_t x1 = 0;
    SectionEnds(x0, x1);
    const TWClass_SectionParams* params = SectionParams();
    // Stays empty unless the section uses a known coordinate system; the unit is then left to the
    // user.
    QString unit;
    if (params->CoordinateHandlingMode() == TCoordinateHandlingMode::chm_UseEPSG && params->EPSG() != 0)
        unit = EPSGUnitSymbol(int32_t(params->EPSG()));
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TWClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible() || scene->SceneObjectType() != SectionSceneKinds::KindHorizontalScale)
            continue;
        auto* bar = dynamic_cast<TWClass_DrawSectionHorScale*>(FindSceneElement(*scene));
        TWClass_SectionHorScale* scale = bar ? bar->SectionHorScale() : nullptr;
        if (!scale || !scale->SectionHorScalePosition() || !scale->SectionHorScaleGraphic())
            continue;
        if (graphic)
            graphic->AddUpdRectNew(bar->ScreenRefreshRectangle);
        // Handed over before the bar is calculated below, since its length follows from this
        // scale.
        scale->SectionHorScalePosition()->SetSectionHorScale(params->HorizontalScale());
        auto* sceneScale = dynamic_cast<TWClass_SectionHorScale*>(scene->SceneObject());
        TWClass_SectionHorScaleGraphic* sceneGraphic =
            sceneScale ? sceneScale->SectionHorScaleGraphic() : nullptr;
        TWClass_SectionHorScaleGraphic* look = scale->SectionHorScaleGraphic();
        if (unit.isEmpty()) {
            look->SetUnitType(TSectionHorScaleUnitType::shscalelu_manual);
            if (sceneGraphic)
                sceneGraphic->SetUnitType(TSectionHorScaleUnitType::shscalelu_manual);
        } else {
            // The element and the scene's settings are changed together, so the settings show the
            // unit that is drawn.
            for (TWClass_SectionHorScaleGraphic* target : {look, sceneGraphic})
                if (target) {
                    target->SetUnitType(TSectionHorScaleUnitType::shscalelu_auto);
                    target->SetUnitSymbol(unit);
                }
            if (sceneGraphic)
                sceneGraphic->SectionEPSG = int32_t(params->EPSG());
        }
        const int32_t left = x0 + scale->SectionHorScalePosition()->StartOffsetX();
        const int32_t right = x1 + scale->SectionHorScalePosition()->EndOffsetX();
        // The band, the tick and 45 units for the labels: a band of 20 and a tick of 10 give a
        // height of 75.
        const int32_t height = look->RectangleHeight() + look->TickLength() + 45;
        const int32_t y = scene->SectionSceneYPosition() == TSectionSceneYPosition::ssyp_bottom
                              ? scene->OffsetY() + FSectionInnerHeight
                              : scene->OffsetY() + FMinElementY - height;
        bar->SetElementPosition(left, y, right - left, height);
        bar->CalcDrawDC();
    }
}

// Places the legends between the two ends of the section. The offsets are read from the scene's
// settings, not from the element.
void TWClass_Section::PlaceLegends()
{
    TWClass_Graphic* graphic = Graphic();
    int32_t x0 = 0;
    int32_t x1 = 0;
    SectionEnds(x0, x1);
    const TWClass_SectionScenes* scenes = SectionScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TWClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->Visible() || scene->SceneObjectType() != SectionSceneKinds::KindLegend)
            continue;
        TWClass_GraphicElementar* legend = FindSceneElement(*scene);
        const auto* parameters = dynamic_cast<const TWClass_GraphicLegend*>(scene->SceneObject());
        if (!legend || !parameters)
            continue;
        if (graphic)
            graphic->AddUpdRectNew(legend->ScreenRefreshRectangle);
        const int32_t left = x0 + parameters->LegendStartOffsetX();
        const int32_t right = x1 + parameters->LegendEndOffsetX();
        legend->SetElementPosition(left, SectionWideY(*scene, scene->UserHeight()), right - left,
                                   scene->UserHeight());
        legend->CalcDrawDC();
    }
}

// Takes note only of the action codes that concern scenes, then walks up from the sender to the
// scene it belongs to. Other codes and senders outside a scene have no effect.
void TWClass_Section::SectionPropChange(TW_Borlex* sender, int32_t action)
{
    const bool sceneCode = (action >= 201 && action <= 204) || (action >= 209 && action <= 213) ||
                           action == 233 || action == 234;
    if (!sceneCode || !sender)
        return;
    for (TW_Borlex* item = sender; item; item = item->ParentBorlex())
        if (auto* scene = dynamic_cast<TWClass_SectionScene*>(item)) {
            ApplySceneChange(*scene, action);
            return;
        }
}

// Carries changed settings of one scene into its elements in the frames, without rebuilding the
// frames. The action code decides how much of an element is calculated again.
void TWClass_Section::ApplySceneChange(TWClass_SectionScene& scene, int32_t action)
{
    using namespace SectionSceneKinds;
    const uint8_t kind = scene.SceneObjectType();
    TWClass_Graphic* graphic = Graphic();
    TWClass_SectionObjects* objects = SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SectionObject* object = objects->Object(i);
        if (!object || !object->CanUsedForConstruction())
            continue;
        TWClass_GraphicElementar* element = FrameSceneElement(*object->ObjectFrame, scene);
        if (!element)
            continue;
        // A chart or data sequence keeps its own parts unless the change is one of its structure:
        // otherwise it takes the property values alone.
        const bool valuesOnly =
            (kind == KindChart || kind == KindDataSequence) && action != 203 && action != 204;
        if (!valuesOnly) {
            TWSectionDetail::AssignSceneParameters(*element, scene);
        } else if (const TW_Borlex* sceneObject = scene.SceneObject()) {
            // The element keeps the parts it has, and the axis change is announced afterwards so
            // that a data sequence follows the new values.
            if (TW_Borlex* target = TWSectionDetail::ParameterChildOf(*element, *sceneObject))
                target->AssignProperties(sceneObject);
            if (auto* dataSeq = dynamic_cast<TWClass_DrawDataSequence*>(element))
                dataSeq->ParamAxisChange();
        }
        // These elements span the section and are placed by their own methods for all scenes of
        // the kind at once. The frames are then fitted to the new place, and the loop can end.
        if (kind == KindDistanceRuler || kind == KindHorizontalScale || kind == KindLegend) {
            if (kind == KindDistanceRuler)
                BuildObjectInfoTexts();
            else if (kind == KindHorizontalScale)
                PlaceHorScales();
            else
                PlaceLegends();
            FitFramesToSectionWideElements();
            return;
        }
        // Marked before the change and again after placing, so both the old and the new area are
        // repainted.
        if (graphic)
            graphic->AddUpdRectNew(element->ScreenRefreshRectangle);
        // Some changes need the element's pictures made anew, codes 201 and 209 need just the new
        // place, and all others a normal calculation.
        switch (action) {
        case 203:
        case 204:
        case 212:
            element->CreateElementPicturesCalcDrawDC();
            break;
        case 201:
        case 209:
            break;
        default:
            element->CalcDrawDC();
            break;
        }
        // Placed again in each case, because width, offset or base point may have changed.
        PlaceObjectFrame(*object);
        if (graphic)
            graphic->AddUpdRectNew(element->ScreenRefreshRectangle);
    }
    // Legend items are collected from scenes of these kinds, so a change there renews the items
    // and then the legends that show them.
    if (kind == KindLog || kind == KindGroundwater || kind == KindSamples || kind == KindSymbolLog) {
        CollectLegendItems();
        PlaceLegends();
    }
}
