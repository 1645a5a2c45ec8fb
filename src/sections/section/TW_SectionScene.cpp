/*
 * Holds one drawing element of a cross section: a scene object whose class decides the kind, plus
 * the common settings for size, offset and placement. The kind is not stored but derived from the
 * scene object on each request, and it steers the tree nodes, page, image, help topic and
 * clipboard rules. PrepareScene builds the scene object for a kind number and gives it its section
 * defaults. The node for choosing objects is a runtime child that comes and goes with the runtime
 * fields.
 */
#include "sections/section/TW_SectionScene.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextOptions.h"
#include "reports/definition/TW_ReportParams.h"
#include "sections/section/IBorlexSceneProducer.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TWFrame_SectionScenePages.h"
#include "sections/section/TW_SectionHorScale.h"
#include "sections/section/TW_SectionObjectInfo.h"
#include "sections/section/TW_SectionSceneObjects.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/section/TW_SectionSymbol.h"

#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SectionScene, TW_Borlex)

namespace TWSectionSceneDetail {

using namespace SectionSceneKinds;

constexpr uint16_t TextCrossSectionScene = 4314;
constexpr uint16_t ChangeRecalculatePictures = 203;
constexpr int32_t HelpScene = 7406;
constexpr int32_t HelpHorizontalScale = 10728;
constexpr int32_t HelpDistanceRuler = 10724;
constexpr int32_t HelpParamsOfVarText = 2267;
constexpr int32_t HelpFontOfVarText = 2268;
// The symbol a new symbol scene shows.
constexpr uint16_t DefaultSymbolIndex = 69;
// Centred above its point: bits 1 and 2 of the alignment word.
constexpr uint16_t TextAlignTopCentre = 6;

// The child idents of a scene object that its scene shows in the property tree, in order.
std::vector<uint8_t> TreeChildren(uint8_t kind)
{
    // The bare numbers are child idents in the scene object's own class, so renumbering them there
    // means changing them here as well. An ident without a child adds no node, so a mismatch shows
    // only as a missing or different part in the tree.
    switch (kind) {
    case KindLog:
        return {TWClass_Log::PropLogDataSource, TWClass_Log::PropLogGraphic, TWClass_Log::PropLogText};
    case KindVariableText:
    case KindDepthScale:
        return {1, 2, 3};
    case KindSymbolLog:
        return {1, 2};
    case KindSamples:
        return {2, 3, 4};
    case KindGroundwater:
        return {1, 2, 3};
    case KindWell:
        return {2, 3, 4, 5, 6};
    case KindGroundLevel:
        return {2, 3};
    case KindLegend:
        return {1, 2, 3};
    case KindHorizontalScale:
        // The bar's look; its place is the scene's own page.
        return {TWClass_SectionHorScale::PropSectionHorScaleGraphic};
    case KindDistanceRuler:
        return {TWClass_SectionObjectInfo::PropSectionObjectInfoOptions, TWClass_SectionObjectInfo::PropObjectsFont,
                TWClass_SectionObjectInfo::PropFrameStyle};
    case KindDataSequence:
        // Draw series, value axis, depth axis, layout.
        return {2, 3, 4, 5};
    case KindReport:
        return {1};
    // Symbol and chart scenes have no case because TreeViewUI_CreateChildNodes handles them before
    // it asks for this list.
    default:
        return {};
    }
}

// Which parts of a chart are shown follows its chart type, which only the chart's own classes
// know: the chart settings build their child nodes below the scene's node, as if it were theirs.
void AddChartPartsBelow(TW_Borlex& scene, TW_Borlex& chartParams)
{
    // The chart settings borrow the scene's handler and node for one call. Their own values are
    // kept and put back afterwards, since otherwise later tree work on the settings would act on
    // the scene's node.
    TWE_CustomTreeViewHandler* const keptHandler = chartParams.TreeViewUI_Handler();
    TWE_TreeNode* const keptNode = chartParams.TreeViewUI_TreeNode();
    chartParams.SetTreeViewUI_Handler(scene.TreeViewUI_Handler());
    chartParams.SetTreeViewUI_TreeNode(scene.TreeViewUI_TreeNode());
    chartParams.TreeViewUI_CreateChildNodes();
    chartParams.SetTreeViewUI_Handler(keptHandler);
    chartParams.SetTreeViewUI_TreeNode(keptNode);
}

} // namespace TWSectionSceneDetail

// Constructor and destructor are defined here because the header only forward-declares
// TWClass_SectionSceneObjects, and the unique_ptr member needs the complete type to delete it.
TWClass_SectionScene::TWClass_SectionScene() = default;
TWClass_SectionScene::~TWClass_SectionScene() = default;

void TWClass_SectionScene::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropID);
    // A variant, because the class of the scene object differs from kind to kind: a log, a text, a
    // depth scale and so on.
    InitVariantBorlexClass(PropSceneObject);
    InitProperty<TW_PropertyString>(PropSceneName);
    // Here and below, a default is written only when InitProperty returns true; the properties
    // without such a test get no value here.
    if (InitProperty<TW_PropertyInt16>(PropUserWide))
        SetUserWide(-1);
    InitProperty<TW_PropertyInt16>(PropOffsetX);
    InitProperty<TW_PropertyInt16>(PropOffsetY);
    if (InitProperty<TW_PropertyByte>(PropVisible))
        SetVisible(true);
    InitProperty<TW_PropertyByte>(PropSceneObjectsType);
    if (InitProperty<TW_PropertyInt16>(PropUserHeight))
        SetUserHeight(400);
    if (InitProperty<TW_PropertyByte>(PropSectionSceneYPosition))
        SetSectionSceneYPosition(TSectionSceneYPosition::ssyp_bottom);
}

void TWClass_SectionScene::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // A borrowed pointer: it has to be cleared before the element is freed, which
    // TWClass_SectionScenes::ResetFrameInfoHandler does for a whole list.
    FrameInfoHandler = nullptr;
    DefaultUserWide = 400;
    // CreateRuntime returns an owner of the base type. The release hands that ownership straight
    // to the typed member, and the static_cast holds because exactly this class was requested.
    FSectionSceneObjects.reset(static_cast<TWClass_SectionSceneObjects*>(
        CreateRuntime(TWClass_SectionSceneObjects::StaticClass(), this).release()));
}

void TWClass_SectionScene::DoneRuntimeFields()
{
    // The reverse order of InitRuntimeFields: the child built on top of the base fields is freed
    // before the base class takes those down.
    FrameInfoHandler = nullptr;
    FSectionSceneObjects.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_SectionScene::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    LoadSgnSymTabs();
}

void TWClass_SectionScene::AfterComplete()
{
    using namespace TWSectionSceneDetail;
    TW_Borlex::AfterComplete();
    const uint8_t kind = SceneObjectType();
    FHelpClassID = kind == KindHorizontalScale ? HelpHorizontalScale
                   : kind == KindDistanceRuler ? HelpDistanceRuler
                                               : HelpScene;
    // The parameters and the font of a variable text get help topics of their own. These ids go on
    // the child objects, because their pages open for the children and not for the scene.
    if (kind == KindVariableText) {
        if (TW_Borlex* params = SceneObject()->GetChildObject(TWClass_TextOut::PropTextParams))
            params->SetHelpClassID(HelpParamsOfVarText);
        if (TW_Borlex* font = SceneObject()->GetChildObject(TWClass_TextOut::PropFont))
            font->SetHelpClassID(HelpFontOfVarText);
    }
}

int32_t TWClass_SectionScene::ClassImageIndex() const
{
    const TSectionSceneKind* kind = SectionSceneKinds::Find(SceneObjectType());
    return kind ? kind->ImageIndex : 1;
}

void TWClass_SectionScene::GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const
{
    using namespace TWSectionSceneDetail;
    // The info is reset first, so each early return below leaves it in its default state rather
    // than with the caller's old content.
    info = TTW_ClipboardInfo();
    const TW_Borlex* sceneObject = SceneObject();
    if (!clipboardClass || SceneObjectType() == KindNone || &sceneObject->ClassType() != clipboardClass)
        return;
    info.ClipboardInfo = TClipInsertOption::tclpo_PasteClass;
    info.ClassChangeMsg = ChangeRecalculatePictures;
    info.ItemClassName = LocalizedString(TextCrossSectionScene);
}

void TWClass_SectionScene::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                     TClipInsertOption insertOption)
{
    TW_Borlex* sceneObject = SceneObject();
    // The conditions of GetClipboardInfo are tested again, so a call that did not ask there first
    // cannot assign an object of a different class.
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass || SceneObjectType() == 0 ||
        &sceneObject->ClassType() != &clipClass->ClassType())
        return;
    // The existing scene object takes over the content and is not replaced, so the scene's id,
    // name, size and offsets stay as they were.
    sceneObject->AssignClass(clipClass);
}

void TWClass_SectionScene::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // A parent that supports IBorlexSceneProducer decides on the id alone; the list's own search
    // below is used only without one.
    if (auto* producer = ParentSupports<IBorlexSceneProducer>()) {
        producer->AssignFreeSceneID(*this);
        return;
    }
    if (auto* scenes = dynamic_cast<TWClass_SectionScenes*>(ParentBorlex())) {
        const int32_t id = scenes->GetFreeSceneID();
        // GetFreeSceneID returns -1 when all ids are taken. The test keeps the old id in that
        // case, as the cast to a byte would turn -1 into 255.
        if (id > 0)
            SetID(uint8_t(id));
    }
}

void TWClass_SectionScene::TreeViewUI_CreateChildNodes()
{
    using namespace SectionSceneKinds;
    const uint8_t kind = SceneObjectType();
    if (kind == KindNone)
        return;
    TW_Borlex* sceneObject = SceneObject();
    // The static_cast below rests on the kind: KindOfObject must report KindSymbol only for a
    // TWClass_SectionSymbol.
    if (kind == KindSymbol) {
        // The symbol's definition and its sign outline stand directly below the scene.
        if (const TWClass_GraphicSymbol* symbol =
                static_cast<TWClass_SectionSymbol*>(sceneObject)->GraphicSymbol())
            for (uint8_t ident :
                 {TWClass_GraphicSymbol::PropSymbolDefs, TWClass_GraphicSymbol::PropSignOutLine})
                if (TW_Borlex* part = symbol->GetChildObject(ident))
                    TreeViewUI_AddChildClass(part);
    } else if (kind == KindChart) {
        // Without a tree connection the scene has no handler and node to lend to the chart
        // settings.
        if (TreeViewUI_HasConnection())
            TWSectionSceneDetail::AddChartPartsBelow(*this, *sceneObject);
    } else {
        // The order of the idents becomes the order of the nodes, and a part the object does not
        // have is passed over.
        for (uint8_t ident : TWSectionSceneDetail::TreeChildren(kind))
            if (TW_Borlex* part = sceneObject->GetChildObject(ident))
                TreeViewUI_AddChildClass(part);
    }
    // A scene of KindNone has returned above, so it does not get this node even when its type is
    // ssot_user.
    if (SceneObjectsType() == TSectionSceneObjectsType::ssot_user && FSectionSceneObjects)
        TreeViewUI_AddChildClass(FSectionSceneObjects.get());
}

const TW_MetaClass& TWClass_SectionScene::GetFrameClass(const TW_Borlex* referenceType) const
{
    using namespace SectionSceneKinds;
    switch (SceneObjectType()) {
    case KindDistanceRuler:
        return TWFrame_SectionSceneObjectInfo::StaticClass();
    case KindHorizontalScale:
        return TWFrame_SectionSceneHorScale::StaticClass();
    case KindLegend:
        return TWFrame_SectionSceneLegend::StaticClass();
    default:
        return TW_Borlex::GetFrameClass(referenceType);
    }
}

TW_Borlex* TWClass_SectionScene::GetFrameInfoHandler()
{
    return FrameInfoHandler;
}

TSectionSceneObjectsType TWClass_SectionScene::SceneObjectsType() const
{
    return SectionEnumOf(GetPVByte(PropSceneObjectsType), TSectionSceneObjectsType::ssot_right);
}

TSectionSceneYPosition TWClass_SectionScene::SectionSceneYPosition() const
{
    return SectionEnumOf(GetPVByte(PropSectionSceneYPosition), TSectionSceneYPosition::ssyp_bottom);
}

uint8_t TWClass_SectionScene::SceneObjectType() const
{
    return SectionSceneKinds::KindOfObject(SceneObject());
}

const TW_MetaClass* TWClass_SectionScene::SceneElementClass() const
{
    // The kind is looked up once and KindNone is answered here, so the mouse editor is asked only
    // about a kind that an object really has.
    const uint8_t kind = SceneObjectType();
    return kind == SectionSceneKinds::KindNone ? nullptr : TGraphicMouseEditor::DefaultElementClass(kind);
}

void TWClass_SectionScene::PrepareScene(uint8_t type, TSectionSceneObjectsType objectsType)
{
    using namespace SectionSceneKinds;
    using namespace TWSectionSceneDetail;
    // The ground level, horizontal scale, legend and distance ruler overwrite this further down
    // with ssot_right, whatever the caller passed.
    SetSceneObjectsType(objectsType);
    const TSectionSceneKind* kind = Find(type);
    if (!kind)
        return;
    // The new object takes the place of the old one, so that a scene writes its items in the order
    // it reads them.
    const qsizetype place = IndexOf(GetObject(PropSceneObject));
    // The old object's index had to be taken before this call, because SetObject replaces that
    // object and it can no longer be looked up afterwards.
    TW_Borlex* sceneObject =
        SetObject(PropSceneObject, TW_ClassRegistry::Current().CreateClassByNumber(kind->ClassNumber));
    // The new object stands at the end. With ten items after the swap and the old object formerly
    // at index 1, it moves from 9 to 1. A negative place means no old object was found, and the
    // new one stays last.
    if (place >= 0)
        MoveItem(Count() - 1, place);
    switch (type) {
    case KindLog: {
        // A log starts without depths, data and plasticity in a section. Each step down to these
        // options is tested, so a missing part ends the chain and the remaining settings keep
        // their own defaults. The other cases test their casts and parts in the same way.
        auto* log = dynamic_cast<TWClass_Log*>(sceneObject);
        TWClass_LogText* text = log ? log->LogText() : nullptr;
        if (TWClass_LogTextOptions* options = text ? text->LogTextOptions() : nullptr) {
            options->SetDrawDepth(false);
            options->SetDrawData(false);
        }
        TWClass_LogGraphic* graphic = log ? log->LogGraphic() : nullptr;
        TWClass_LogSpecialElements* special = graphic ? graphic->LogSpecialElements() : nullptr;
        if (TWClass_LogPlasticity* plasticity = special ? special->LogPlasticity() : nullptr)
            plasticity->SetDrawPlasticity(false);
        break;
    }
    case KindDepthScale:
        if (auto* scale = dynamic_cast<TWClass_DepthScale*>(sceneObject)) {
            if (TWClass_DepthScaleGraphic* graphic = scale->Graphic())
                graphic->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
            if (TWClass_DepthScaleAxis* axis = scale->Axis()) {
                axis->SetCrossSectionHeight(true);
                axis->SetUserRange(true);
                axis->SetDirection(TDepthScaleDirection::dsc_absolute);
            }
            // The ticks follow the side the scale is meant for: ssot_right gives dsto_right, and
            // every other type, ssot_user included, gives dsto_left.
            if (TWClass_DepthScaleText* text = scale->Text())
                text->SetTickOrientation(objectsType == TSectionSceneObjectsType::ssot_right
                                             ? TDepthScaleTickOrientation::dsto_right
                                             : TDepthScaleTickOrientation::dsto_left);
        }
        // Page units of 0.1 mm, so 30 mm. A caller that wants another distance sets it after
        // PrepareScene, as CheckDefaultScenes does.
        SetOffsetX(-300);
        break;
    case KindVariableText:
        if (auto* text = dynamic_cast<TWClass_TextOut*>(sceneObject)) {
            if (TWClass_TextParams* params = text->TextParams())
                params->SetText(u"$LONGNAME$"_s);
            // Bits are counted from 0 here, so bits 1 and 2 give 2 + 4 = 6.
            if (TWClass_Font* font = text->Font())
                font->SetTextAlign(TextAlignTopCentre);
        }
        SetOffsetY(-50);
        break;
    case KindGroundLevel:
        SetSceneObjectsType(TSectionSceneObjectsType::ssot_right);
        break;
    case KindSymbol:
        if (auto* symbol = dynamic_cast<TWClass_SectionSymbol*>(sceneObject)) {
            TWClass_GraphicSymbol* graphicSymbol = symbol->GraphicSymbol();
            if (TWClass_SingleSymbol* definition = graphicSymbol ? graphicSymbol->SymbolDefs() : nullptr)
                definition->SetIndex(DefaultSymbolIndex);
        }
        // A square of 2 mm; the offset of -10 is half its height.
        SetUserWide(20);
        SetUserHeight(20);
        SetOffsetY(-10);
        break;
    case KindChart:
        // 60 mm wide and 50 mm high, in place of the -1 and 400 from InitProperties.
        SetUserWide(600);
        SetUserHeight(500);
        break;
    case KindHorizontalScale:
    case KindLegend:
    case KindDistanceRuler:
        SetSceneObjectsType(TSectionSceneObjectsType::ssot_right);
        // That makes 2 mm for the horizontal scale, 30 mm for the legend and 5 mm for the distance
        // ruler.
        SetUserHeight(type == KindHorizontalScale ? 20 : type == KindLegend ? 300 : 50);
        break;
    // A kind without a case keeps the size and offsets the scene already has; nothing resets them
    // when an existing scene is prepared again.
    default:
        break;
    }
    // The help ids were chosen for the previous scene object. Running this again, after the swap,
    // fits them to the new kind and reaches the new object's children.
    AfterComplete();
}

bool TWClass_SectionScene::RequiresObjectLink() const
{
    using namespace SectionSceneKinds;
    const uint8_t kind = SceneObjectType();
    if (kind == KindDataSequence) {
        // A data sequence needs the link only because of its measurement series, so a missing draw
        // series or series list counts as no need.
        const auto* dataSeq = dynamic_cast<const TWClass_DataSeq*>(SceneObject());
        const TWClass_DataSeqDrawSeries* drawSeries = dataSeq ? dataSeq->DrawSeries() : nullptr;
        return drawSeries && drawSeries->Series() && drawSeries->Series()->HasMeasurementSerie();
    }
    return kind == KindReport || kind == KindChart;
}

void TWClass_SectionScene::LoadSgnSymTabs() const
{
    // At most one branch runs, and a scene object of any other class loads nothing here.
    // CheckPropertyValues calls this, so it must cope with a scene that has no parameter object
    // yet; the casts then simply fail.
    if (const auto* log = dynamic_cast<const TWClass_Log*>(SceneObject()))
        log->LoadSgnSymTabs();
    else if (const auto* dataSeq = dynamic_cast<const TWClass_DataSeq*>(SceneObject()))
        dataSeq->LoadSgnSymTabs(QString());
    else if (const auto* report = dynamic_cast<const TWClass_ReportParams*>(SceneObject()))
        report->LoadSgnSymTabs(QString());
}
