/*
 * Runs a map section of a graphic document: loads located objects from project databases, turns
 * them into symbols, labels and tag lines on the scenes' layers, and lays them out inside the map
 * limits. CheckSitePlanObjects drives this: it settles limits and scale, builds or drops elements,
 * then lets CheckSitePlanPositions place frame, symbols and labels before the legend is rebuilt.
 * Label and symbol sizes gathered while building feed the placement, so that order is fixed. The
 * graphic's list owns the elements; objects keep bare pointers, which must go whenever an element
 * is freed.
 */
#include "sections/siteplan/TW_SitePlan.h"

#include "sections/section/TSectionGenDataFields.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/model/TObjectLOCRegistry.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_GaussKrueger.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "sections/siteplan/TSitePlanGraphicOf.h"
#include "sections/siteplan/TSitePlanLabelPlacer.h"
#include "sections/siteplan/TW_SitePlanColorType.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/siteplan/TW_SitePlanSizeType.h"
#include "sections/siteplan/TW_SitePlanSymbol.h"
#include "sections/siteplan/TW_SitePlanSymbolParams.h"
#include "sections/siteplan/TW_SitePlanSymbolType.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlan, TW_Borlex)

namespace TWSitePlanDetail {

constexpr uint16_t TextSitePlan = 2397;
constexpr int32_t HelpSitePlan = 7432;
constexpr int LayerOptionSitePlan = 4;
constexpr uint16_t ActionReset = 245;
constexpr uint16_t ActionMoveStart = 246;
constexpr int32_t MaxZoom = 128;
// Edge length of a symbol whose template has no size type or whose data gives no usable size, and
// of its legend symbol when there is no size type.
constexpr int32_t NoSymbolSize = 20;
// Moves a copied plan to the right and down, so that it does not cover its source exactly.
constexpr int32_t DuplicateOffset = 100;

// Holds the busy cursor for one check cycle and gives it back also when an exception passes.
class TBusyScope
{
public:
    TBusyScope() { BeginBusyCursor(); }
    ~TBusyScope() { EndBusyCursor(); }
    // A copy would end the busy cursor a second time for a single begin.
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;
};

// BuildObjectElements compares this with a scene's kind to find elements to reuse, so the idents
// of the element classes and the Kind constants must share their numbers. An element without a
// basic part gives 0.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : 0;
}

// The scene's layer as a layer number; 0 for none.
uint8_t LayerOf(const TWClass_SitePlanScene& scene)
{
    const int16_t layer = scene.GraphicLayerID();
    // Layers are bytes: without the range test an id of 300 would turn into layer 44.
    return layer > 0 && layer <= 255 ? uint8_t(layer) : 0;
}

bool IsObjectScene(uint8_t kind)
{
    return kind == TWClass_SitePlanScene::KindText || kind == TWClass_SitePlanScene::KindLine ||
           kind == TWClass_SitePlanScene::KindSymbol;
}

// The rectangle grown to hold the other one; an empty rectangle takes the other as it is.
void Unite(TWRect& target, const TWRect& rect)
{
    // Only a rectangle still in its fresh state is replaced. Uniting with it instead would pull
    // the symbol extent towards the default corners, and the labels would then stand around a
    // rectangle that is too large.
    if (target.Left >= target.Right && target.Top >= target.Bottom && target == TWRect()) {
        target = rect;
        return;
    }
    target.Left = std::min(target.Left, rect.Left);
    target.Top = std::min(target.Top, rect.Top);
    target.Right = std::max(target.Right, rect.Right);
    target.Bottom = std::max(target.Bottom, rect.Bottom);
}

// The fill colour a field of the object's data names: the colour of the sign registry's default
// table at the 1-based index the field holds (an index beyond the table is the registry's answer).
uint32_t DataSymbolColor(int32_t index)
{
    const TSGN_SgnReg* registry = SignRegistry();
    return registry ? registry->GetColorByIndex(IBorlexSignLibraries::Current().DefaultSignTable(), qsizetype(index) - 1)
                    : 0;
}

// The symbol scene applied to its element: symbol, colours, pen, size; the object's symbol extent
// grows by the scene's rectangle.
void CheckSymbolScene(TWClass_SitePlanObject& object, TWClass_DrawSymbol& element, TWClass_SitePlanScene& scene,
                      TWO_DeviceContext& information)
{
    const auto* template_ = dynamic_cast<const TWClass_SitePlanSymbol*>(scene.SceneObject());
    TWClass_GraphicSymbol* symbol = element.GetSymbol();
    if (!template_ || !symbol)
        return;
    TWClass_BorlexObject* location = object.BorlexObject();
    const TWClass_SitePlanSymbolType* type = template_->SymbolType();
    if (TWClass_SingleSymbol* defs = symbol->SymbolDefs(); defs && type) {
        defs->SetSymbTab(type->SymbTab());
        defs->SetSymbolAngle(type->SymbolAngle());
        defs->SetScaleRotatedSymbol(false);
        int32_t number = type->Index();
        // The number from the object's data replaces the type's own index. Description and order
        // are kept at the scene under that number, where BuildLegendItems picks them up.
        if (type->MustReadFromData() && location) {
            QString description;
            int32_t order = 0;
            number = location->GENDATA_GetSitePlanSymbol(type->DataSource(), description, order);
            scene.SymbolLegendDescriptions.insert(number, description);
            scene.SymbolLegendOrders.insert(number, QString::number(order));
        }
        // SetIndex gets 16 bits: the clamp turns 70000 into 65535 and -1 into 0, where a bare cast
        // would wrap 70000 to 4464.
        defs->SetIndex(uint16_t(std::clamp(number, 0, 65535)));
    }
    const TWClass_SitePlanColorType* colorType = template_->ColorType();
    // Settled before sign and pen, as both may take it. A colour type that reads from data but
    // finds no location keeps its own colour.
    uint32_t fill = colorType ? uint32_t(colorType->Color()) : 0;
    if (colorType && colorType->MustReadFromData() && location)
        fill = DataSymbolColor(location->GENDATA_GetFieldContentInteger(colorType->DataSource()));
    TWClass_SignOutLine* signOutLine = symbol->SignOutLine();
    TWClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    if (TWClass_SignColors* colors = sign ? sign->Colors() : nullptr) {
        colors->SetSignColor(fill);
        colors->SetTransparent(colorType ? colorType->Transparent() : true);
    }
    const TWClass_SitePlanSymbolParams* params = template_->SymbolParams();
    if (TWClass_Line* pen = signOutLine ? signOutLine->OutLine() : nullptr; pen && params && params->Line()) {
        pen->AssignClass(params->Line());
        // Set after AssignClass, so that the fill colour has the last word over the assigned line.
        if (params->LineColorFromSymbol())
            pen->SetColor(int32_t(fill));
    }
    int32_t w = NoSymbolSize;
    int32_t h = NoSymbolSize;
    if (const TWClass_SitePlanSizeType* size = template_->SizeType()) {
        w = size->SizeX();
        h = size->SizeY();
        if (size->MustReadFromData()) {
            // The field's value counts ten times, so 2.5 gives 25 for both sides. No location, a
            // value that is not finite or a result of 1 or less gives NoSymbolSize.
            const double value = location ? location->GENDATA_GetFieldContentReal(size->DataSource()) : 0;
            const int32_t fromData = std::isfinite(value) ? Ext_RoundEven32(10 * value) : 0;
            w = h = fromData <= 1 ? NoSymbolSize : fromData;
        }
    }
    // Relative to the object's point, which is not known on paper yet. The halves are cut to whole
    // numbers: a width of 25 at offset 0 spans -12 to 12.
    Unite(object.SymbolDimension,
          {scene.OffsetX() - w / 2, scene.OffsetY() - h / 2, scene.OffsetX() + w / 2, scene.OffsetY() + h / 2});
    // Kept per element because PlaceObjectLabels adds it to the final paper position, where the
    // scene is no longer at hand.
    object.SymbolOffsets[&element] = QPoint(scene.OffsetX(), scene.OffsetY());
    element.Basic()->SetXWide(w);
    element.Basic()->SetYWide(h);
    element.CalcDraw(information);
}

// The label scene applied to its element: the template's text for the location, its font; the
// object's label size grows to hold it.
void CheckTextScene(TWClass_SitePlanObject& object, TWClass_DrawText& element, const TWClass_SitePlanScene& scene,
                    TWO_DeviceContext& information)
{
    const auto* template_ = dynamic_cast<const TWClass_TextOut*>(scene.SceneObject());
    if (!template_)
        return;
    const TWClass_TextParams* params = template_->TextParams();
    QString text = params ? params->Text() : QString();
    if (!text.isEmpty()) {
        if (TWClass_BorlexObject* location = object.BorlexObject())
            text = location->TRANSLATE_GeneralData(text, params->Translation(), {});
        // Runs after the translation, so that backslashes which end the translated text go as
        // well. A text made of nothing else ends up empty.
        while (text.endsWith(u'\\'))
            text.chop(1);
    }
    // Read back so that SetProperties leaves the element on the layer BuildObjectElements gave it.
    const uint8_t layer = element.Basic()->Layer();
    element.SetProperties(element.Basic()->XPos(), element.Basic()->YPos(), information, template_->Font(),
                          template_->Font() ? template_->Font()->TextAlign() : 0, text, layer);
    element.SitePlanSceneOffsetX = scene.OffsetX();
    element.SitePlanSceneOffsetY = scene.OffsetY();
    // The text scenes of an object share one label box. A text 80 wide at offset 30 needs 110, and
    // the widest scene decides.
    object.CurrentTextW = std::max(object.CurrentTextW, element.Basic()->XWide() + scene.OffsetX());
    object.CurrentTextH = std::max(object.CurrentTextH, element.Basic()->YWide() + scene.OffsetY());
}

// Sets just the pen; the line gets its ends in PlaceObjectLabels, once the label has its place.
void CheckLineScene(TWClass_DrawLine& element, const TWClass_SitePlanScene& scene)
{
    const auto* line = dynamic_cast<const TWClass_Line*>(scene.SceneObject());
    if (TWClass_Line* pen = element.GetOutLine(); pen && line)
        pen->AssignClass(line);
}

} // namespace TWSitePlanDetail

// --- Object model -----------------------------------------------------------------------------------

void TWClass_SitePlan::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SitePlanObjects>(PropSitePlanObjects);
    InitBorlexClass<TWClass_ProjectList>(PropProjectList);
    InitBorlexClass<TWClass_SitePlanParams>(PropSitePlanParams);
    InitBorlexClass<TWClass_SitePlanScenes>(PropSitePlanScenes);
    InitProperty<TW_PropertyString>(PropSitePlanName);
    InitProperty<TW_PropertyByte>(PropUseInLayoutOverview);
    InitBorlexClass<TWClass_LegendItems>(PropLegendItems);
}

void TWClass_SitePlan::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // SitePlanStartStop toggles this, so it must begin as false for the first call to start the
    // plan.
    WorkStarted = false;
    PrevShowGitt = false;
    PrevShowNames = true;
    MapScreenScale = 1.0;
    // Must stay at 1 or more: MapZoom divides by it.
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    PlanSize = TSitePlanSize();
    CreatedElements = 0;
}

void TWClass_SitePlan::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWSitePlanDetail::HelpSitePlan;
}

// CheckSitePlanLayers puts this in front of the scene names, so an unnamed plan still gets
// readable layer names from the localized text.
QString TWClass_SitePlan::GetUserClassName() const
{
    const QString name = SitePlanName();
    return name.isEmpty() ? LocalizedString(TWSitePlanDetail::TextSitePlan) : name;
}

void TWClass_SitePlan::AfterUserDuplicateCollectionItem()
{
    TW_Borlex::AfterUserDuplicateCollectionItem();
    TWClass_SitePlanParams* params = SitePlanParams();
    params->SetXPosition(params->XPosition() + TWSitePlanDetail::DuplicateOffset);
    params->SetYPosition(params->YPosition() + TWSitePlanDetail::DuplicateOffset);
    // The source's layers stay the source's: the copy's elements get layers of their own.
    SitePlanScenes()->ResetLayerIDs();
    // The copy may come from a running plan; with true left here the toggle below would stop it
    // instead of starting it.
    WorkStarted = false;
    SitePlanStartStop();
}

void TWClass_SitePlan::TreeViewUI_CreateChildNodes()
{
    if (!WorkStarted)
        return;
    TreeViewUI_AddChildClass(SitePlanObjects());
    TreeViewUI_AddChildClass(SitePlanParams());
    TreeViewUI_AddChildClass(SitePlanScenes());
}

void TWClass_SitePlan::Store(TSWriter& writer)
{
    const TWClass_Graphic* graphic = Graphic();
    // A layout's overview plan gets its objects from a query result in ObjectsFromLayoutOverview,
    // so objects and projects stay out of what is written. Plans of other kinds are stored whole.
    if (!graphic || !graphic->IsLayout() || !UseInLayoutOverview()) {
        TW_Borlex::Store(writer);
        return;
    }
    // Out of the list while it is written, back in their places afterwards, also on failure.
    const qsizetype objectsAt = IndexOf(SitePlanObjects());
    std::unique_ptr<TW_Object> objects = DeleteChildObject(PropSitePlanObjects);
    // Looked up after the objects are out, so restore must run in reverse. With objects at 0 and
    // projects at 1, projects are found at 0 here; putting projects back at 0 and then objects at
    // 0 gives the old order.
    const qsizetype projectsAt = IndexOf(ProjectList());
    std::unique_ptr<TW_Object> projects = DeleteChildObject(PropProjectList);
    auto restore = [&]() {
        if (projects) {
            AtInsert(std::clamp<qsizetype>(projectsAt, 0, Count()), std::move(projects));
        }
        if (objects) {
            AtInsert(std::clamp<qsizetype>(objectsAt, 0, Count()), std::move(objects));
        }
    };
    try {
        TW_Borlex::Store(writer);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

TWClass_SitePlanObjects* TWClass_SitePlan::SitePlanObjects() const
{
    return ChildAs<TWClass_SitePlanObjects>(PropSitePlanObjects);
}

TWClass_ProjectList* TWClass_SitePlan::ProjectList() const
{
    return ChildAs<TWClass_ProjectList>(PropProjectList);
}

TWClass_SitePlanParams* TWClass_SitePlan::SitePlanParams() const
{
    return ChildAs<TWClass_SitePlanParams>(PropSitePlanParams);
}

TWClass_SitePlanScenes* TWClass_SitePlan::SitePlanScenes() const
{
    return ChildAs<TWClass_SitePlanScenes>(PropSitePlanScenes);
}

TWClass_LegendItems* TWClass_SitePlan::LegendItems() const
{
    return ChildAs<TWClass_LegendItems>(PropLegendItems);
}

TWClass_Graphic* TWClass_SitePlan::Graphic() const
{
    return SitePlanGraphicOf(*this);
}

bool TWClass_SitePlan::IsMasterSitePlan() const
{
    const TWClass_Graphic* graphic = Graphic();
    return graphic && graphic->MasterSitePlan() == this;
}

// --- Life cycle -------------------------------------------------------------------------------------

bool TWClass_SitePlan::HasObjects() const
{
    const TWClass_SitePlanObjects* objects = SitePlanObjects();
    return objects && objects->Count() > 0;
}

bool TWClass_SitePlan::CanBreakoff() const
{
    return !WorkStarted && HasObjects();
}

void TWClass_SitePlan::SitePlanStartStop()
{
    // Set before CheckSitePlanLayers, which does nothing while the plan is not running.
    WorkStarted = !WorkStarted;
    TreeViewUI_RefreshChildNodes(false);
    if (!WorkStarted)
        return;
    // Layers come before the elements, which are filed under their scene's layer number.
    CheckSitePlanLayers(nullptr);
    QStringList failed;
    try {
        LoadObjectData();
    } catch (const EBorlexError& error) {
        // The plan still shows what loaded; the failures are reported once it is drawn.
        GetErrorMessages(error, failed);
    }
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SitePlanStart);
    if (!failed.isEmpty())
        throw EBorlexError::CreateList(failed);
}

void TWClass_SitePlan::LoadObject(TWClass_SitePlanObject& object)
{
    const TWClass_ProjectParams* project = ProjectList()->FindProjectParams(object.ProjectID());
    // Without an entry for the project there is no database name to open. The object stays without
    // data and no error is raised.
    if (!project)
        return;
    TWClass_Databases* databases = ApplicationDatabases();
    TWClass_Database* database = databases ? databases->DataBaseNeed(project->PrjDatabaseName()) : nullptr;
    if (!database || !database->WDODatabase())
        throw EBorlexError::CreateResFmt(2354, {project->PrjDatabaseName()});
    // Filled as a local first and handed over after the load, so a failed read leaves the object's
    // present data alone.
    auto location = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    access.OBJECT_LoadData(*location, object.ProjectID(), object.LocationID());
    object.SetBorlexObject(std::move(location));
    const TWClass_SitePlanParams* params = SitePlanParams();
    object.RefreshDataFromLocation(params->Meridian(), params->XCoordFieldName(), params->YCoordFieldName());
}

void TWClass_SitePlan::LoadObjectData()
{
    TWClass_SitePlanObjects* objects = SitePlanObjects();
    QStringList failed;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SitePlanObject* object = objects->Object(i);
        // Loaded objects are kept, so a restart reads just those still missing.
        if (!object || object->BorlexObject())
            continue;
        try {
            LoadObject(*object);
        } catch (const EBorlexError& error) {
            // Should LoadObject fail after handing the location over, dropping it here keeps the
            // object marked as not loaded, so the next start tries again.
            object->SetBorlexObject(nullptr);
            QStringList lines;
            GetErrorMessages(error, lines);
            failed.append(lines);
        }
    }
    objects->HandleObjectsChange();
    if (!failed.isEmpty())
        throw EBorlexError::CreateList(failed);
}

// Gives null for a location that is unknown or has no coordinates, and throws when the database
// cannot be opened or read. On success the plan's list owns the object.
TWClass_SitePlanObject* TWClass_SitePlan::AddSitePlanObject(const TWClass_ProjectParams& project, int32_t locationID)
{
    TWClass_Databases* databases = ApplicationDatabases();
    TWClass_Database* database = databases ? databases->DataBaseNeed(project.PrjDatabaseName()) : nullptr;
    if (!database || !database->WDODatabase())
        throw EBorlexError::CreateResFmt(2354, {project.PrjDatabaseName()});
    TObjectLOCRegistry row;
    {
        TObjectDatabaseAccess access(*database->WDODatabase(), database);
        try {
            access.OBJECT_ReadLOCREG(project.PrjID(), locationID, row);
        } catch (const EBorlexError& error) {
            // A location the registry does not hold is no object of the plan.
            if (error.WDError() == 2025)
                return nullptr;
            throw;
        }
    }
    if (row.LOCID != locationID)
        return nullptr;
    // An object without a position has no place on the map (it would stretch the limits to the
    // origin).
    if (!row.HasCoordinates())
        return nullptr;
    // Comes after the checks, so a rejected location leaves no project entry, and before
    // LoadObject, which looks the entry up.
    ProjectList()->CheckAddProjectParams(project);
    TWClass_SitePlanObjects* objects = SitePlanObjects();
    auto* object = objects->AddClassToCollection<TWClass_SitePlanObject>();
    object->SetProjectID(project.PrjID());
    object->SetLocationID(int16_t(locationID));
    try {
        LoadObject(*object);
    } catch (...) {
        // Takes the half-made object out before the error goes on. Its project entry stays, as
        // other objects may use it.
        objects->FreeI(object);
        throw;
    }
    return object;
}

void TWClass_SitePlan::ClearSitePlan()
{
    using namespace TWSitePlanDetail;
    if (TWClass_Graphic* graphic = Graphic()) {
        const TWClass_SitePlanScenes* scenes = SitePlanScenes();
        for (qsizetype i = 0; i < scenes->Count(); ++i) {
            const TWClass_SitePlanScene* scene = scenes->Scene(i);
            // Layer 0 means the scene has none yet, and nothing of the graphic may be deleted for
            // it. Frame layers are left to BuildFrameElements, which empties them itself.
            if (scene && IsObjectScene(scene->SceneType()) && LayerOf(*scene) != 0)
                graphic->OBJECTS_DeleteByLayer(LayerOf(*scene));
        }
    }
    SitePlanObjects()->FreeAll();
    ProjectList()->FreeAll();
}

void TWClass_SitePlan::ObjectsFromTable(TWClass_Database& database, const TWClass_Table& objects)
{
    ClearSitePlan();
    QStringList failed;
    for (int32_t i = 0; i < objects.RecordCount(); ++i) {
        const TWClass_Record* record = objects.GetRecord(i);
        if (!record)
            continue;
        // The records share the table's fields: without both, nothing is added.
        const qsizetype projectField = record->FindFieldIndex(u"PRJ_ID"_s);
        const qsizetype locationField = record->FindFieldIndex(u"LOCID"_s);
        if (projectField < 0 || locationField < 0)
            return;
        const QString projectID = record->GetValue(projectField);
        const int32_t locationID = record->GetValue(locationField).toInt();
        // The same project and location in a second row adds nothing; the plan holds one object
        // per pair.
        if (SitePlanObjects()->ReturnBrg(projectID, locationID))
            continue;
        auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
        project->SetPrjID(projectID);
        project->SetPrjDatabaseName(database.DatabaseName());
        try {
            // A null answer passes silently, while an error is collected, so one unreachable
            // database does not keep the remaining records out.
            AddSitePlanObject(*project, locationID);
        } catch (const EBorlexError& error) {
            QStringList lines;
            GetErrorMessages(error, lines);
            failed.append(lines);
        }
    }
    SitePlanObjects()->HandleObjectsChange();
    if (!failed.isEmpty())
        throw EBorlexError::CreateList(failed);
}

void TWClass_SitePlan::ObjectsFromLayoutOverview(const TWClass_WQResult* result)
{
    TWClass_SitePlanParams* params = SitePlanParams();
    // Scale and start chosen in the quick view belong to the former objects. With the scale flag
    // still set, CalculateAutoScale would not fit the scale to the new ones. Both are dropped even
    // if the plan is not used in the overview.
    params->QVScaleSetting = false;
    params->QVStartSetting = false;
    if (!UseInLayoutOverview())
        return;
    ClearSitePlan();
    QStringList failed;
    const TWClass_WQResultObjects* resultObjects = result ? result->Objects() : nullptr;
    for (qsizetype i = 0; resultObjects && i < resultObjects->Count(); ++i) {
        const TWClass_WQResultObject* resultObject = resultObjects->Item(i);
        if (!resultObject || SitePlanObjects()->ReturnBrg(resultObject->PRJID(), resultObject->LocationID()))
            continue;
        const TW_Borlex* entry = result->FindProject(resultObject->PRJID());
        if (!entry)
            continue;
        const std::unique_ptr<TWClass_ProjectParams> project = TWClass_ProjectParams::FromProjectEntry(*entry);
        try {
            AddSitePlanObject(*project, resultObject->LocationID());
        } catch (const EBorlexError& error) {
            QStringList lines;
            GetErrorMessages(error, lines);
            failed.append(lines);
        }
    }
    SitePlanObjects()->HandleObjectsChange();
    // The limits must follow the new objects before the check cycle lays the plan out within them.
    SetFrameToObjectMax();
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_AddObjects);
    if (!failed.isEmpty())
        throw EBorlexError::CreateList(failed);
}

void TWClass_SitePlan::RemoveScene(TWClass_SitePlanScene& scene)
{
    using namespace TWSitePlanDetail;
    // Hidden first, so that the check cycle builds nothing more for this scene.
    scene.SetVisible(false);
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SceneAddDelete);
    TWClass_Graphic* graphic = Graphic();
    // Read before the id is reset below; the elements go before the layer that holds them.
    if (const uint8_t layer = LayerOf(scene); graphic && layer != 0) {
        graphic->OBJECTS_DeleteByLayer(layer);
        graphic->LAYER_Delete(layer);
    }
    // With 0 the scene has no layer, and ClearSitePlan and GetLayerNumbers pass it over.
    scene.SetGraphicLayerID(0);
    // The object's lists no longer hold what the graphic freed.
    TWClass_SitePlanObjects* objects = SitePlanObjects();
    const TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SitePlanObject* object = objects->Object(i))
            std::erase_if(object->GraphicObjects, [elements](TWClass_GraphicElementar* element) {
                // The pointer is just looked up in the list, because the element behind it may be
                // gone. Without a graphic there is no list, and the pointers all go.
                return !elements || elements->IndexOf(element) < 0;
            });
}

void TWClass_SitePlan::BeforeDelete()
{
    // Layers and elements live in the graphic and would stay there after the plan. RemoveScene
    // hides a scene but leaves it in the list, so the index loop holds.
    TWClass_SitePlanScenes* scenes = SitePlanScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (TWClass_SitePlanScene* scene = scenes->Scene(i))
            RemoveScene(*scene);
}

// A null scene means all scenes. Nothing happens until the plan is running.
void TWClass_SitePlan::CheckSitePlanLayers(TWClass_SitePlanScene* only)
{
    TWClass_Graphic* graphic = Graphic();
    if (!WorkStarted || !graphic)
        return;
    TWClass_SitePlanScenes* scenes = SitePlanScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TWClass_SitePlanScene* scene = scenes->Scene(i);
        if (!scene || (only && scene != only))
            continue;
        const int16_t current = scene->GraphicLayerID();
        // The number that comes back is stored, since a scene without a layer passes 0 and gets
        // its number here. A plan North with a scene Labels names the layer North: Labels.
        const int32_t layer =
            graphic->LAYER_SetOrAdd(current > 0 && current <= 255 ? uint8_t(current) : 0,
                                    GetUserClassName() + u": "_s + scene->SceneName(),
                                    TWSitePlanDetail::LayerOptionSitePlan);
        scene->SetGraphicLayerID(int16_t(layer));
    }
}

// --- Map ----------------------------------------------------------------------------------------------

void TWClass_SitePlan::CalculateAutoScale()
{
    TWClass_SitePlanParams* params = SitePlanParams();
    if (params->CalcFinalLimits(SitePlanScenes()->MinGridStepCount(), HasObjects()))
        QView_ParametersChanged();
    // A fit has chosen its scale already, and a scale chosen in the quick view stands.
    if (params->DefineMapSize() && !params->FinalValuesFited && !params->QVScaleSetting)
        params->SetMapScale(params->CalculateMinScale(params->Final));
}

void TWClass_SitePlan::FrameChanged()
{
    CalculateAutoScale();
    SitePlanParams()->CalcFinalFrame(SitePlanScenes()->MinGridStepCount(), HasObjects());
}

void TWClass_SitePlan::SetFrameToObjectMax()
{
    TWClass_SitePlanObjects* objects = SitePlanObjects();
    // Without objects to measure, limits made of 0 and 1000 stand in, so that the scale still has
    // an area to work on.
    if (objects->CalcObjectsMinMax())
        SitePlanParams()->SetUserLimits(objects->ObjectsExtent);
    else
        SitePlanParams()->SetUserLimits({0, 1000, 0, 1000});
    FrameChanged();
}

// The page size is shared by the plans of a graphic, so just the master plan may set it, and not
// while a sub plan has objects. A plan outside a graphic is free to.
bool TWClass_SitePlan::AllowPreparePage() const
{
    const TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return true;
    return IsMasterSitePlan() && !graphic->SITEPLAN_HasSubSitePlanObjects();
}

bool TWClass_SitePlan::SetAutomaticPageLayout(bool on)
{
    SitePlanParams()->SetKonfigurePage(on);
    return on && HasObjects();
}

bool TWClass_SitePlan::AllowRoundCorners() const
{
    return !SitePlanParams()->FitsToGridCells(SitePlanScenes()->MinGridStepCount());
}

QStringList TWClass_SitePlan::GetGenDataFieldNames() const
{
    return SectionGenDataFields::FieldLines(*ProjectList());
}

void TWClass_SitePlan::TransGauss()
{
    const double meridian = SitePlanParams()->Meridian();
    TWClass_SitePlanObjects* objects = SitePlanObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SitePlanObject* object = objects->Object(i);
        if (!object)
            continue;
        double r = object->XCoord();
        double h = object->YCoord();
        // A meridian of 0 means no conversion, and the coordinates are taken over unchanged. The
        // start is the stored pair and not the last result, so repeated calls do not add up.
        if (meridian != 0)
            GaussKruegerToMeridian(object->XCoord(), object->YCoord(), meridian, r, h);
        object->SetXCalcCoord(r);
        object->SetYCalcCoord(h);
    }
    objects->CalcObjectsMinMax();
}

void TWClass_SitePlan::GetLayerNumbers(std::vector<uint8_t>& layers) const
{
    const TWClass_SitePlanScenes* scenes = SitePlanScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i)
        if (const TWClass_SitePlanScene* scene = scenes->Scene(i))
            if (const uint8_t layer = TWSitePlanDetail::LayerOf(*scene))
                layers.push_back(layer);
}

void TWClass_SitePlan::CalcPlanSize()
{
    const TWClass_SitePlanParams* params = SitePlanParams();
    // BuildFrameElements and PlaceObjectLabels read this stored size, so it must be renewed
    // whenever limits, scale or coordinate factor change and before either of them runs.
    PlanSize = SitePlanGeometry::PlanSize(params->Final, params->MapScale(), params->CoordFactor());
}

bool TWClass_SitePlan::PageRequest(TSitePlanPageRequest& request) const
{
    const TWClass_SitePlanParams* params = SitePlanParams();
    if (!params)
        return false;
    // The page and projection options are passed on just where this plan may shape the page; a sub
    // plan reports them as off.
    request.KonfigurePage = params->KonfigurePage() && AllowPreparePage();
    request.KonfigureProjection = params->KonfigureProjection() && AllowPreparePage();
    request.XPosition = params->XPosition();
    request.YPosition = params->YPosition();
    // Worked out afresh, since PlanSize holds the state of the last CalcPlanSize and this method
    // may not change it.
    const TSitePlanSize size = SitePlanGeometry::PlanSize(params->Final, params->MapScale(), params->CoordFactor());
    request.PlanLength = size.Width;
    request.PlanHeight = size.Height;
    request.MapScale = params->MapScale();
    request.FinalMinX = params->Final.MinR;
    request.FinalMinY = params->Final.MinH;
    request.FinalMaxY = params->Final.MaxH;
    request.StartStep = Ext_RoundEven32(params->FitStepWide);
    return true;
}

void TWClass_SitePlan::PreparePage()
{
    TWClass_Graphic* graphic = Graphic();
    if (graphic && AllowPreparePage())
        graphic->SITEPLAN_AdaptPageSize();
}

void TWClass_SitePlan::SetSitePlanPosition(int32_t x, int32_t y)
{
    TWClass_SitePlanParams* params = SitePlanParams();
    // Taken before the new position overwrites the old one: from (100, 50) to (130, 40) the shift
    // is 30 and -10.
    const int32_t dx = x - params->XPosition();
    const int32_t dy = y - params->YPosition();
    params->SetXPosition(x);
    params->SetYPosition(y);
    PreparePage();
    BuildFrameElements();
    // The objects get the shift alone, without the element build and label search of a check
    // cycle.
    SitePlanObjects()->ChangeSitePlanPosition(dx, dy);
    if (TWClass_Graphic* graphic = Graphic()) {
        graphic->MarkChanged();
        graphic->RequestRedraw();
    }
}

// --- Check cycle ----------------------------------------------------------------------------------

std::vector<TWClass_GraphicElementar*> TWClass_SitePlan::SceneElementsOf(const QString& name) const
{
    std::vector<TWClass_GraphicElementar*> found;
    const TWClass_Graphic* graphic = Graphic();
    // Name and layers must both match: another plan of the same graphic can show the same location
    // under the same name on layers of its own.
    if (const TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr)
        elements->CollectObjects(found, name, SitePlanScenes()->GetLayersIDs());
    return found;
}

void TWClass_SitePlan::CheckRemoveSceneGraphicObjects(TWClass_SitePlanObject& object)
{
    TWClass_Graphic* graphic = Graphic();
    TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    TWClass_BorlexObject* location = object.BorlexObject();
    if (!elements || !location)
        return;
    for (TWClass_GraphicElementar* element : SceneElementsOf(u"$"_s + location->INVID_GetLocationINVID())) {
        // The pointer leaves the object's list before the element is freed, so the list does not
        // name a dead element.
        std::erase(object.GraphicObjects, element);
        elements->FreeI(element);
    }
    object.GraphicObjects.clear();
    // The offsets are keyed by element address; kept, they could be taken for those of a new
    // element that lands at the same address.
    object.SymbolOffsets.clear();
}

void TWClass_SitePlan::BuildObjectElements(TWClass_SitePlanObject& object, TWO_DeviceContext& information)
{
    using namespace TWSitePlanDetail;
    TWClass_Graphic* graphic = Graphic();
    TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    TWClass_BorlexObject* location = object.BorlexObject();
    if (!elements || !location)
        return;
    const QString name = u"$"_s + location->INVID_GetLocationINVID();
    // The extents grow only from here on. Without the reset a label that became shorter would keep
    // its old, larger box.
    object.SymbolDimension = TWRect();
    object.CurrentTextW = 0;
    object.CurrentTextH = 0;
    // The elements already present for this object. Those a scene can use are taken out; whatever
    // remains at the end is no longer wanted and is freed.
    std::vector<TWClass_GraphicElementar*> left = SceneElementsOf(name);
    bool lineMade = false;
    TWClass_SitePlanScenes* scenes = SitePlanScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TWClass_SitePlanScene* scene = scenes->Scene(i);
        const uint8_t kind = scene ? scene->SceneType() : 0;
        // An object gets one tag line, from the first visible line scene; further line scenes are
        // passed over.
        if (!IsObjectScene(kind) || !scene->Visible() || (kind == TWClass_SitePlanScene::KindLine && lineMade))
            continue;
        const uint8_t layer = LayerOf(*scene);
        // Kind and layer together tie an element to its scene, so a changed scene updates its
        // element instead of replacing it.
        const auto found = std::find_if(left.begin(), left.end(), [&](TWClass_GraphicElementar* element) {
            return KindOf(element) == kind && element->Basic()->Layer() == layer;
        });
        TWClass_GraphicElementar* element = nullptr;
        if (found != left.end()) {
            element = *found;
            // Taken out so that a second scene of the same kind and layer cannot claim the same
            // element.
            left.erase(found);
        } else {
            if (kind == TWClass_SitePlanScene::KindText)
                element = elements->AddClassToCollection<TWClass_DrawText>();
            else if (kind == TWClass_SitePlanScene::KindLine)
                element = elements->AddClassToCollection<TWClass_DrawLine>();
            else
                element = elements->AddClassToCollection<TWClass_DrawSymbol>();
            ++CreatedElements;
        }
        element->Basic()->SetElementName(name);
        // Set before the scene is applied, because CheckTextScene reads the layer back from the
        // element.
        element->Basic()->SetLayer(layer);
        if (auto* text = dynamic_cast<TWClass_DrawText*>(element))
            CheckTextScene(object, *text, *scene, information);
        else if (auto* line = dynamic_cast<TWClass_DrawLine*>(element)) {
            CheckLineScene(*line, *scene);
            lineMade = true;
        } else if (auto* symbol = dynamic_cast<TWClass_DrawSymbol*>(element))
            CheckSymbolScene(object, *symbol, *scene, information);
        element->AddStyle(TWClass_GraphicElementar::StyleFixed);
        // A reused element may be listed already. A second entry would make PlaceObjectLabels free
        // the same label twice.
        if (std::find(object.GraphicObjects.begin(), object.GraphicObjects.end(), element) ==
            object.GraphicObjects.end())
            object.GraphicObjects.push_back(element);
    }
    for (TWClass_GraphicElementar* element : left) {
        std::erase(object.GraphicObjects, element);
        object.SymbolOffsets.erase(element);
        elements->FreeI(element);
    }
}

void TWClass_SitePlan::BuildFrameElements()
{
    using namespace TWSitePlanDetail;
    TWClass_Graphic* graphic = Graphic();
    TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    if (!elements)
        return;
    const TWClass_SitePlanParams* params = SitePlanParams();
    TWClass_SitePlanScenes* scenes = SitePlanScenes();
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TWClass_SitePlanScene* scene = scenes->Scene(i);
        if (!scene || scene->SceneType() != TWClass_SitePlanScene::KindFrame)
            continue;
        const uint8_t layer = LayerOf(*scene);
        // Emptied before the visibility test, so that a hidden frame disappears too and a visible
        // one is not drawn twice.
        graphic->OBJECTS_DeleteByLayer(layer);
        const auto* frame = dynamic_cast<const TWClass_SitePlanFrame*>(scene->SceneObject());
        if (!scene->Visible() || !frame)
            continue;
        TSitePlanFrameMap map;
        map.Limits = params->Final;
        map.MapScale = params->MapScale();
        map.CoordFactor = params->CoordFactor();
        map.SouthernHemisphere = params->SouthernHemisphere();
        map.X = params->XPosition();
        map.Y = params->YPosition();
        map.Width = PlanSize.Width;
        map.Height = PlanSize.Height;
        map.OffsetX = scene->OffsetX();
        map.OffsetY = scene->OffsetY();
        frame->GetElementList(elements, layer, map);
    }
    // A second pass, after the frames are complete: their elements were just added anew, and the
    // object layers must come in front of them.
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        const TWClass_SitePlanScene* scene = scenes->Scene(i);
        if (scene && scene->Visible() && IsObjectScene(scene->SceneType()) && LayerOf(*scene) != 0)
            graphic->OBJECTS_ArangeElementsForward(LayerOf(*scene));
    }
}

void TWClass_SitePlan::PlaceObjectLabels()
{
    const TWClass_SitePlanParams* params = SitePlanParams();
    TWClass_SitePlanObjects* objects = SitePlanObjects();
    TWClass_Graphic* graphic = Graphic();
    TWClass_GraphicObjects* elements = graphic ? graphic->GraphicObjects() : nullptr;
    // Labels and objects share their index, so a missing object or one outside the plan keeps its
    // slot and is marked InPlan false, which makes the placer ignore it.
    std::vector<TSiteLabelObject> labels(size_t(objects->Count()));
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SitePlanObject* object = objects->Object(i);
        TSiteLabelObject& label = labels[size_t(i)];
        label.InPlan = object && object->IsInFinalPlan;
        if (!label.InPlan)
            continue;
        label.SymbolRect = object->SymbolRect;
        label.TextWidth = object->CurrentTextW;
        label.TextHeight = object->CurrentTextH;
    }
    TSiteLabelSearch search;
    search.Map = {params->XPosition(), params->YPosition(), params->XPosition() + PlanSize.Width,
                  params->YPosition() + PlanSize.Height};
    search.IgnoreLimit = params->CTPIgnoreLimits();
    // The tick length parameter counts ten times: 15 allows distances below 150.
    search.MaxDistance = 10 * params->CTPMaxTickLen();
    TSitePlanLabelPlacer placer(labels, search);
    TWO_DeviceContext information(nullptr);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SitePlanObject* object = objects->Object(i);
        if (!object || !object->IsInFinalPlan)
            continue;
        for (TWClass_GraphicElementar* element : object->GraphicObjects)
            if (auto* symbol = dynamic_cast<TWClass_DrawSymbol*>(element)) {
                // Zero for a symbol without an entry, which then sits on the object's point
                // itself.
                const QPoint offset = object->SymbolOffsets[symbol];
                symbol->Basic()->SetXPos(object->FinalPapX + offset.x());
                symbol->Basic()->SetYPos(object->FinalPapY + offset.y());
                symbol->CalcDraw(information);
                symbol->Basic()->SetRXPos(100 * object->XCalcCoord());
                symbol->Basic()->SetRYPos(100 * object->YCalcCoord());
            }
        // Called in list order; with CTPIgnoreOverlapping set, a blocked label is kept at the
        // default place and still counts as an obstacle.
        const TSiteLabelPlace place = placer.Place(size_t(i), params->CTPIgnoreOverlapping());
        object->TextRect = place.TextRect;
        // Label and tag line go, the symbol stays. The flag lets a later, partial check cycle
        // build the label again and give it another try.
        if (!place.Found && !params->CTPIgnoreOverlapping()) {
            std::erase_if(object->GraphicObjects, [elements](TWClass_GraphicElementar* element) {
                // Decided before the element is freed, because the casts need it alive. A true
                // answer then drops the pointer from the list as well.
                const bool label = dynamic_cast<TWClass_DrawText*>(element) || dynamic_cast<TWClass_DrawLine*>(element);
                if (label && elements)
                    elements->FreeI(element);
                return label;
            });
            object->HasRemovedGraphicElements = true;
            continue;
        }
        object->TextPosCalculated = true;
        const int32_t w = place.TextRect.Right - place.TextRect.Left;
        for (TWClass_GraphicElementar* element : object->GraphicObjects) {
            if (auto* text = dynamic_cast<TWClass_DrawText*>(element)) {
                int32_t x = place.TextRect.Left + text->SitePlanSceneOffsetX;
                const int32_t y = place.TextRect.Top + text->SitePlanSceneOffsetY;
                if (params->CTPTextAlignToTick()) {
                    const uint16_t v = place.TextAlign;
                    // Bits 2 and 4 together centre a text in the shared box, bit 2 alone sets it
                    // to the right. In a box 101 wide a text of 60 moves by 20 or by 41.
                    if ((v & 2) && (v & 4))
                        x += (w - text->Basic()->XWide()) / 2;
                    else if (v & 2)
                        x += w - text->Basic()->XWide();
                }
                text->Basic()->SetXPos(x);
                text->Basic()->SetYPos(y);
                if (params->CTPTextAlignToTick() && text->Font())
                    text->Font()->SetTextAlign(place.TextAlign);
                text->CalcDraw(information);
            } else if (auto* line = dynamic_cast<TWClass_DrawLine*>(element)) {
                const QPoint end = params->CTPTickToSymbolCenter() ? QPoint(object->FinalPapX, object->FinalPapY)
                                                                   : place.LineEnd;
                // The last two values are distances from the start and not a corner, and may be
                // negative: a line from (50, 40) to (30, 60) gives -20 and 20.
                line->SetElementRectangle(TWRect{place.LineStart.x(), place.LineStart.y(),
                                                 end.x() - place.LineStart.x(), end.y() - place.LineStart.y()});
            }
        }
    }
}

void TWClass_SitePlan::CheckSitePlanObjects(TSitePlanChangeFlag flag)
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    // Limits and scale are settled first, since the test of which objects lie in the plan depends
    // on them.
    FrameChanged();
    {
        TWSitePlanDetail::TBusyScope busy;
        TWO_DeviceContext information(nullptr);
        const TWClass_SitePlanParams* params = SitePlanParams();
        TWClass_SitePlanObjects* objects = SitePlanObjects();
        // The order of the enumeration counts: flags above sitecfl_DeleteObjects, and the start,
        // test every object. The others rebuild just those whose label was removed for lack of
        // room, so a new flag's position decides how much work it causes.
        const bool full = flag == TSitePlanChangeFlag::sitecfl_SitePlanStart ||
                          uint8_t(flag) > uint8_t(TSitePlanChangeFlag::sitecfl_DeleteObjects);
        CalcPlanSize();
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            TWClass_SitePlanObject* object = objects->Object(i);
            if (!object)
                continue;
            if (full) {
                if (object->CheckObjectInFinalPlan(params->Final, params->MapScale(), params->CoordFactor(),
                                                   params->XPosition(), params->YPosition(),
                                                   params->SouthernHemisphere()))
                    BuildObjectElements(*object, information);
                else
                    CheckRemoveSceneGraphicObjects(*object);
            } else if (object->IsInFinalPlan && object->HasRemovedGraphicElements) {
                BuildObjectElements(*object, information);
            }
        }
        graphic->RenumberElements();
    }
    CheckSitePlanPositions(flag);
    BuildLegendItems();
}

void TWClass_SitePlan::CheckSitePlanPositions(TSitePlanChangeFlag flag)
{
    TWSitePlanDetail::TBusyScope busy;
    CalcPlanSize();
    PreparePage();
    BuildFrameElements();
    // When just the frame is moved, symbols and labels keep their positions and the costly search
    // is left out.
    if (flag != TSitePlanChangeFlag::sitecfl_OffsetFrame) {
        const TWClass_SitePlanParams* params = SitePlanParams();
        SitePlanObjects()->CalcFinalPosition(params->Final, params->MapScale(), params->CoordFactor(),
                                             params->XPosition(), params->YPosition(), params->SouthernHemisphere());
        PlaceObjectLabels();
    }
    if (TWClass_Graphic* graphic = Graphic()) {
        // Starting a plan draws what the document already holds and does not mark it as changed.
        if (flag != TSitePlanChangeFlag::sitecfl_SitePlanStart)
            graphic->MarkChanged();
        graphic->RequestRedraw();
    }
}

// For changes that touch neither limits nor scale: the objects last found in the plan are rebuilt
// in place, without a new plan test or label search.
void TWClass_SitePlan::CheckSitePlanObjectsProperties()
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic)
        return;
    {
        TWSitePlanDetail::TBusyScope busy;
        TWO_DeviceContext information(nullptr);
        BuildFrameElements();
        TWClass_SitePlanObjects* objects = SitePlanObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (TWClass_SitePlanObject* object = objects->Object(i); object && object->IsInFinalPlan)
                BuildObjectElements(*object, information);
    }
    BuildLegendItems();
    graphic->MarkChanged();
    graphic->RequestRedraw();
}

void TWClass_SitePlan::BuildLegendItems()
{
    using namespace TWSitePlanDetail;
    TWClass_LegendItems* items = LegendItems();
    // Emptied first, so the old items go even when no legend is linked to the plan.
    items->FreeAll();
    TWClass_Graphic* graphic = Graphic();
    TWClass_GraphicElementar* legend = graphic ? graphic->FindLinkedLegend(SitePlanName()) : nullptr;
    if (!legend)
        return;
    const TWClass_SitePlanScenes* scenes = SitePlanScenes();
    const TWClass_SitePlanScene* symbolScene = nullptr;
    // The legend follows the first visible symbol scene; symbols of further scenes are not listed.
    for (qsizetype i = 0; i < scenes->Count() && !symbolScene; ++i)
        if (const TWClass_SitePlanScene* scene = scenes->Scene(i);
            scene && scene->Visible() && scene->SceneType() == TWClass_SitePlanScene::KindSymbol)
            symbolScene = scene;
    if (symbolScene) {
        const auto* template_ = dynamic_cast<const TWClass_SitePlanSymbol*>(symbolScene->SceneObject());
        const TWClass_SitePlanSizeType* size = template_ ? template_->SizeType() : nullptr;
        std::vector<TWClass_GraphicElementar*> symbols;
        // Reads the finished symbols from the graphic, so this must run after the elements are
        // built. HasSymbol keeps a symbol shared by many objects to one entry.
        graphic->GraphicObjects()->CollectObjects(symbols, WLOT_DrawSymbol, LayerOf(*symbolScene));
        for (TWClass_GraphicElementar* element : symbols) {
            const auto* drawSymbol = dynamic_cast<const TWClass_DrawSymbol*>(element);
            const TWClass_GraphicSymbol* symbol = drawSymbol ? drawSymbol->GetSymbol() : nullptr;
            if (!symbol || !symbol->SymbolDefs() || items->HasSymbol(*symbol->SymbolDefs()))
                continue;
            const int32_t number = symbol->SymbolDefs()->Index();
            // Numbers read from data find the description CheckSymbolScene stored; a number that
            // did not come from data finds none and gets an empty text.
            TWClass_LegendItem* item =
                items->AddItem(symbolScene->SymbolLegendDescriptions.value(number), legit_NotSpecified);
            // The size type's own measures are used even where the objects read theirs from data,
            // so legend symbols come out alike.
            item->AddLegendSymbol(*symbol, int16_t(size ? size->SizeX() : NoSymbolSize),
                                  int16_t(size ? size->SizeY() : NoSymbolSize));
            bool isNumber = false;
            const uint32_t order = symbolScene->SymbolLegendOrders.value(number).toUInt(&isNumber);
            // An order that is missing or negative does not convert, and the item keeps its
            // DrawOrder.
            if (isNumber)
                item->DrawOrder = order;
        }
    }
    items->SortUp(false);
    legend->CreateElementPicturesCalcDrawDC();
}

// --- Quick view -------------------------------------------------------------------------------------

bool TWClass_SitePlan::QView_IAmQVClassHandler(const TWClass_QVC_Elementar& selector) const
{
    return dynamic_cast<const TWClass_QVC_SiteplanScale*>(&selector) && IsMasterSitePlan() && UseInLayoutOverview();
}

bool TWClass_SitePlan::QView_PrepareConfigClass(TWClass_QVC_Elementar& selector) const
{
    auto* scale = dynamic_cast<TWClass_QVC_SiteplanScale*>(&selector);
    if (!scale)
        return false;
    const TWClass_SitePlanParams* params = SitePlanParams();
    scale->SetMapScale(params->MapScale());
    scale->SetMinX(params->Final.MinR);
    scale->SetMinY(params->Final.MinH);
    scale->StartStep = params->FitStepWide;
    return true;
}

void TWClass_SitePlan::QView_DoPropChange(TWClass_QVC_Elementar& selector, int32_t action)
{
    using namespace TWSitePlanDetail;
    auto* scale = dynamic_cast<TWClass_QVC_SiteplanScale*>(&selector);
    if (!scale)
        return;
    TWClass_SitePlanParams* params = SitePlanParams();
    if (action == ActionReset) {
        // With both flags off, FrameChanged is free to work out limits and scale again.
        params->QVScaleSetting = false;
        params->QVStartSetting = false;
        FrameChanged();
    } else if (action == ActionMoveStart) {
        params->SetQVCMapStart(scale->MinX(), scale->MinY());
    } else {
        if (!params->SetQVCMapScale(scale->MapScale()))
            return;
        QView_ParametersChanged();
    }
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
    CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_ScaleChanged);
}

void TWClass_SitePlan::QView_ParametersChanged()
{
    if (TWClass_Graphic* graphic = Graphic())
        graphic->SITEPLAN_AssignScaleSelector(*this);
}

// --- Preview map ------------------------------------------------------------------------------------

void TWClass_SitePlan::ClearMap(QPainter& painter, const QRect& map) const
{
    painter.fillRect(map, Qt::white);
}

void TWClass_SitePlan::DrawMapFrame(QPainter& painter, int32_t vx, int32_t vy, const QRect& map)
{
    const TWClass_SitePlanParams* params = SitePlanParams();
    TWClass_SitePlanObjects* objects = SitePlanObjects();
    objects->CalcObjectsMinMax();
    const TSitePlanLimits& extent = objects->ObjectsExtent;
    const bool hasObjects = objects->Count() > 0;
    double left = params->Final.MinR;
    double right = params->Final.MaxR;
    double bottom = params->Final.MinH;
    double top = params->Final.MaxH;
    if (hasObjects) {
        left = std::min(left, extent.MinR);
        right = std::max(right, extent.MaxR);
        bottom = std::min(bottom, extent.MinH);
        top = std::max(top, extent.MaxH);
    }
    // A twentieth of the width, rounded to a whole number and used for the height as well: 1000
    // gives 50, a width below 10 gives none.
    const double margin = std::round((right - left) / 20);
    left -= margin;
    right += margin;
    bottom -= margin;
    top += margin;
    // Map units per pixel. The larger ratio wins so that both directions fit, with 40 pixels kept
    // free. Where the width decides, 1100 units on a map 590 wide give 2, and 0.5 at a zoom factor
    // of 4.
    const double scale = std::max((top - bottom) / (map.height() - 40), (right - left) / (map.width() - 40)) /
                         std::max(1, MapScaleFactor);
    // The negated test also catches NaN. A map just 40 pixels wide or an area without extent ends
    // here, and the earlier MapScreenScale and object positions stay.
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    MapScreenScale = scale;
    auto px = [&](double r) { return vx + int(std::lround((r - left) / scale)); };
    // A larger h lies higher on the screen with pyTop and lower with pyBottom, which serves plans
    // on the southern hemisphere.
    auto pyTop = [&](double h) { return vy + int(std::lround((top - h) / scale)); };
    auto pyBottom = [&](double h) { return vy + int(std::lround((h - bottom) / scale)); };
    if (hasObjects) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        const int y1 = params->SouthernHemisphere() ? pyBottom(extent.MinH) : pyTop(extent.MaxH);
        const int y2 = params->SouthernHemisphere() ? pyBottom(extent.MaxH) : pyTop(extent.MinH);
        painter.drawRect(QRect(QPoint(px(extent.MinR), y1), QPoint(px(extent.MaxR), y2)));
    }
    const QRect limits(QPoint(px(params->Final.MinR), pyTop(params->Final.MaxH)),
                       QPoint(px(params->Final.MaxR), pyTop(params->Final.MinH)));
    painter.setPen(Qt::red);
    painter.drawRect(limits);
    const double step = params->RoundStep();
    if (PrevShowGitt && step > 0) {
        const double across = (params->Final.MaxR - params->Final.MinR) / step;
        const double down = (params->Final.MaxH - params->Final.MinH) / step;
        // A very small step would ask for endless lines. The finite test also guards the
        // conversions to int below.
        if (std::isfinite(across) && std::isfinite(down) && across < 10000 && down < 10000) {
            // Cutting the fraction needs the extra round: 2.5 steps give i from 0 to 3, and the
            // edge test drops the line that falls outside.
            for (int i = 0; i <= int(across) + 1; ++i)
                if (const int x = px(params->Final.MinR + i * step); x < limits.right())
                    painter.drawLine(x, limits.top(), x, limits.bottom());
            for (int i = 0; i <= int(down) + 1; ++i)
                if (const int y = pyTop(params->Final.MaxH - i * step); y < limits.bottom())
                    painter.drawLine(limits.left(), y, limits.right(), y);
        }
    }
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_SitePlanObject* object = objects->Object(i);
        if (!object)
            continue;
        const double x = (object->XCalcCoord() - left) / scale;
        const double y = params->SouthernHemisphere() ? (object->YCalcCoord() - bottom) / scale
                                                      : (top - object->YCalcCoord()) / scale;
        // Relative to vx and vy, at the current zoom. DrawMapObjects uses these positions, so this
        // method must have run for the same zoom before it.
        object->MapPapX = std::isfinite(x) ? Ext_RoundEven32(x) : 0;
        object->MapPapY = std::isfinite(y) ? Ext_RoundEven32(y) : 0;
    }
}

void TWClass_SitePlan::DrawMapObjects(QPainter& painter, int32_t vx, int32_t vy, const QRect& map,
                                      const std::vector<bool>& selected) const
{
    const TWClass_SitePlanObjects* objects = SitePlanObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_SitePlanObject* object = objects->Object(i);
        if (!object)
            continue;
        const QPoint point(vx + object->MapPapX, vy + object->MapPapY);
        if (point.x() <= map.left() || point.x() >= map.right() || point.y() <= map.top() ||
            point.y() >= map.bottom())
            continue;
        // The selection may be shorter than the object list; what it does not cover is not
        // selected.
        const bool isSelected = size_t(i) < selected.size() && selected[size_t(i)];
        painter.setPen(isSelected ? Qt::red : Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(point, 3, 3);
        if (PrevShowNames && !object->LongName().isEmpty())
            painter.drawText(QRect(point.x() - 7, point.y() - 16, 1000, 16), Qt::AlignLeft | Qt::AlignTop,
                             object->LongName());
    }
}

void TWClass_SitePlan::MapZoom(bool zoomIn, const QPoint& point, int32_t& scrollX, int32_t maxScrollX,
                               int32_t& scrollY, int32_t maxScrollY)
{
    using TWSitePlanDetail::MaxZoom;
    const int32_t old = MapScaleFactor;
    // Doubles or halves between 1 and 128. At either end the factor stays as it was and the scroll
    // position keeps its value apart from the clamp.
    MapScaleFactor = zoomIn ? std::min(MaxZoom, old * 2) : std::max(1, old / 2);
    // Keeps the point under the cursor in place; it counts from the map's origin, not from the
    // visible part. From factor 2 to 4 with scroll 100 and point 300 this gives 100 + 600 - 300 =
    // 400. Multiplying comes first, because the new factor divided by the old would be 0 when
    // zooming out.
    scrollX = std::clamp(scrollX + point.x() * MapScaleFactor / old - point.x(), 0, std::max(0, maxScrollX));
    scrollY = std::clamp(scrollY + point.y() * MapScaleFactor / old - point.y(), 0, std::max(0, maxScrollY));
    MapScrollX = scrollX;
    MapScrollY = scrollY;
}
