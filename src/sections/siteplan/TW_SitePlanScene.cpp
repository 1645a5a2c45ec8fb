/*
 * Wraps one template of a site plan, a frame, text, line or symbol, with its display settings. The
 * kind is not stored but derived by SceneType from the class of the template, and the tree nodes,
 * the image and the clipboard checks follow from it. PrepareScene creates or replaces the
 * template. A scene added to a collection has its layer cleared and asks the nearest producer
 * above it to check the layers.
 */
#include "sections/siteplan/TW_SitePlanScene.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "sections/section/IBorlexSceneProducer.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanSymbol.h"

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanScene, TW_Borlex)

namespace TWSitePlanSceneDetail {
constexpr int32_t HelpScene = 7440;
constexpr int32_t HelpSymbolScene = 7456;
constexpr int32_t HelpLabelScene = 7458;
constexpr int32_t HelpFrameScene = 7460;
constexpr int32_t HelpTagLineScene = 7462;
constexpr uint16_t TextSitePlanScene = 4496;
constexpr uint16_t ChangeRecalculatePictures = 203;
} // namespace TWSitePlanSceneDetail

void TWClass_SitePlanScene::InitProperties()
{
    TW_Borlex::InitProperties();
    InitVariantBorlexClass(PropSceneObject);
    InitProperty<TW_PropertyString>(PropSceneName);
    if (InitProperty<TW_PropertyInt16>(PropUserWide))
        SetUserWide(-1);
    InitProperty<TW_PropertyInt16>(PropOffsetX);
    InitProperty<TW_PropertyInt16>(PropOffsetY);
    if (InitProperty<TW_PropertyByte>(PropVisible))
        SetVisible(true);
    InitProperty<TW_PropertyInt16>(PropGraphicLayerID);
}

void TWClass_SitePlanScene::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    SymbolLegendDescriptions.clear();
    SymbolLegendOrders.clear();
}

void TWClass_SitePlanScene::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWSitePlanSceneDetail::HelpScene;
}

int32_t TWClass_SitePlanScene::ClassImageIndex() const
{
    switch (SceneType()) {
    case KindFrame:
        return 94;
    case KindText:
        return 50;
    case KindLine:
        return 12;
    case KindSymbol:
        return 19;
    default:
        return 1;
    }
}

void TWClass_SitePlanScene::TreeViewUI_CreateChildNodes()
{
    using namespace TWSitePlanSceneDetail;
    // Text, symbol and frame templates show only their parts, in the order listed here, while a
    // line is shown as a whole. A part that does not exist is skipped.
    TW_Borlex* object = SceneObject();
    if (!object)
        return;
    const auto show = [this](TW_Borlex* part, int32_t helpId) {
        if (!part)
            return;
        part->SetHelpClassID(helpId);
        TreeViewUI_AddChildClass(part);
    };
    switch (SceneType()) {
    case KindText:
        for (uint8_t ident : {TWClass_TextOut::PropTextParams, TWClass_TextOut::PropFont})
            show(object->GetChildObject(ident), HelpLabelScene);
        break;
    case KindSymbol:
        for (uint8_t ident : {TWClass_SitePlanSymbol::PropSymbolType, TWClass_SitePlanSymbol::PropColorType,
                              TWClass_SitePlanSymbol::PropSizeType, TWClass_SitePlanSymbol::PropSymbolParams})
            show(object->GetChildObject(ident), HelpSymbolScene);
        break;
    case KindFrame:
        for (uint8_t ident : {TWClass_SitePlanFrame::PropBorders, TWClass_SitePlanFrame::PropGrid,
                              TWClass_SitePlanFrame::PropGridText})
            show(object->GetChildObject(ident), HelpFrameScene);
        break;
    case KindLine:
        show(object, HelpTagLineScene);
        break;
    default:
        break;
    }
}

uint8_t TWClass_SitePlanScene::SceneType() const
{
    // InheritsFrom also accepts derived classes. 0 stands for a missing template as well as for
    // one of another class, so any other result guarantees that SceneObject is not null.
    const TW_Borlex* object = SceneObject();
    if (!object)
        return 0;
    if (object->InheritsFrom(TWClass_Line::StaticClass()))
        return KindLine;
    if (object->InheritsFrom(TWClass_SitePlanSymbol::StaticClass()))
        return KindSymbol;
    if (object->InheritsFrom(TWClass_TextOut::StaticClass()))
        return KindText;
    if (object->InheritsFrom(TWClass_SitePlanFrame::StaticClass()))
        return KindFrame;
    return 0;
}

void TWClass_SitePlanScene::PrepareScene(uint8_t type)
{
    std::unique_ptr<TW_Borlex> object;
    switch (type) {
    case KindFrame:
        object = CreateRoot<TWClass_SitePlanFrame>();
        break;
    case KindText:
        object = CreateRoot<TWClass_TextOut>();
        break;
    case KindLine:
        object = CreateRoot<TWClass_Line>();
        break;
    case KindSymbol:
        object = CreateRoot<TWClass_SitePlanSymbol>();
        break;
    default:
        // Leaves before anything is replaced, so an unknown type keeps the present template.
        return;
    }
    // The new template takes the old one's place, so that the scene writes its items in the order
    // it reads them.
    const qsizetype place = IndexOf(GetObject(PropSceneObject));
    // The place has to be looked up before this call, while the old template is still in the list.
    // The move relies on the new one being the last item: with seven items and the old template at
    // 0, it goes from 6 to 0. Without an old place it stays where SetObject put it.
    TW_Borlex* sceneObject = SetObject(PropSceneObject, std::move(object));
    if (place >= 0)
        MoveItem(Count() - 1, place);
    // A new text template starts with a placeholder instead of empty text; the cast gives null for
    // the other kinds.
    if (auto* text = dynamic_cast<TWClass_TextOut*>(sceneObject))
        if (TWClass_TextParams* params = text->TextParams())
            params->SetText(u"$LONGNAME$"_s);
}

void TWClass_SitePlanScene::CheckSceneLayer()
{
    // Stops at the nearest producer, so one further up is not asked. A scene without a producer
    // among its parents is left unchanged.
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* producer = dynamic_cast<IBorlexSceneProducer*>(parent)) {
            producer->CheckSitePlanLayers(this);
            return;
        }
}

void TWClass_SitePlanScene::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // Cleared before the check, so that the producer does not see a layer number brought along
    // from elsewhere, for example by a copied scene.
    SetGraphicLayerID(0);
    CheckSceneLayer();
}

void TWClass_SitePlanScene::GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const
{
    using namespace TWSitePlanSceneDetail;
    // Reset first, so that every early return leaves the caller with default values instead of
    // those of an earlier query.
    info = TTW_ClipboardInfo();
    const TW_Borlex* sceneObject = SceneObject();
    // The order matters: SceneType must be tested before sceneObject is dereferenced, as it is 0
    // without a template. The classes must be identical here; a derived class that SceneType
    // accepts does not match its base.
    if (!clipboardClass || SceneType() == 0 || &sceneObject->ClassType() != clipboardClass)
        return;
    info.ClipboardInfo = TClipInsertOption::tclpo_PasteClass;
    info.ClassChangeMsg = ChangeRecalculatePictures;
    info.ItemClassName = LocalizedString(TextSitePlanScene);
}

void TWClass_SitePlanScene::ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption)
{
    TW_Borlex* sceneObject = SceneObject();
    // Repeats the conditions of GetClipboardInfo, since the template may have changed between the
    // query and the paste.
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass || SceneType() == 0 ||
        &sceneObject->ClassType() != &clipClass->ClassType())
        return;
    // Assigns into the existing template instead of replacing it, so its place among the items and
    // pointers to it remain valid.
    sceneObject->AssignClass(clipClass);
}
