// The selection of the graphic document: what is selected, what the status bar shows of it and
// what the window is told.
#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_Math.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWGraphicSelectionDetail {

constexpr uint16_t TextNoObject = 1059;
constexpr uint16_t TextObjects = 1060;

uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->Ident() : uint16_t(0);
}

bool InKinds(const TWL_OTypes& kinds, uint16_t kind)
{
    return kind < kinds.size() && kinds.test(kind);
}

void ForEachDeep(const TWClass_GraphicObjects* objects,
                 const std::function<void(TWClass_GraphicElementar&)>& visit)
{
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        visit(*element);
        ForEachDeep(TWClass_GraphicObjects::GroupChildren(element), visit);
    }
}

void Unite(TWRect& target, bool& any, const TWRect& rect)
{
    if (!any) {
        target = rect;
        any = true;
        return;
    }
    target.Left = std::min(target.Left, rect.Left);
    target.Top = std::min(target.Top, rect.Top);
    target.Right = std::max(target.Right, rect.Right);
    target.Bottom = std::max(target.Bottom, rect.Bottom);
}

} // namespace TWGraphicSelectionDetail

// --- Selection -----------------------------------------------------------------------------------------

bool TWClass_Graphic::SetSelectionToThis(TWClass_GraphicElementar* element)
{
    if (!element || element->IsSelected(ActLayer(), LAYER_AllEnabled()))
        return false;
    SetFullSelection(UIScreenDC, &UIScreenWorld, false);
    element->SetSelection(UIScreenDC, &UIScreenWorld, ActLayer(), LAYER_AllEnabled(), true);
    W4_SelectionChangedSelectUnknown();
    return true;
}

void TWClass_Graphic::UI_UnselectAll()
{
    SetFullSelection(UIScreenDC, &UIScreenWorld, false);
    W4_SelectionChangedUnselectAll();
}

void TWClass_Graphic::W4_ResetAllSelection()
{
    SetAllSelectionFlag(false);
    W4_SelectionChangedUnselectAll();
}

TWClass_GraphicElementar* TWClass_Graphic::W4_GetSingleSelectedGroup() const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return nullptr;
    TWClass_GraphicElementar* found = nullptr;
    auto groups = objects->GroupElements();
    while (groups->MoveNext()) {
        TWClass_GraphicElementar* group = groups->GetCurrent();
        if (!group->IsSelected(ActLayer(), LAYER_AllEnabled()))
            continue;
        if (found)
            return nullptr;
        found = group;
    }
    return found;
}

TWClass_GraphicElementar* TWClass_Graphic::W4_GetSingleSelectedObject() const
{
    TWClass_GraphicElementar* found = nullptr;
    int32_t count = 0;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    TWGraphicSelectionDetail::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.IsSelected(actLayer, allLayers)) {
            found = &element;
            ++count;
        }
    });
    return count == 1 ? found : nullptr;
}

int32_t TWClass_Graphic::W4_CountSelectedObjects()
{
    std::vector<TWClass_GraphicElementar*>& list = FMultiSelected->SelectedObjects();
    list.clear();
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return 0;
    int32_t count = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            count += element->CountSelected(ActLayer(), LAYER_AllEnabled(), &list);
    return count;
}

bool TWClass_Graphic::W4_SelectedElementHasType(uint16_t kind) const
{
    return W4_SelectedElement && TWGraphicSelectionDetail::KindOf(W4_SelectedElement) == kind;
}

int32_t TWClass_Graphic::W4_CountSelectedGroupsByType(uint16_t kind) const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return 0;
    int32_t count = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        count += element && TWGraphicSelectionDetail::KindOf(element) == kind &&
                         element->IsSelected(ActLayer(), LAYER_AllEnabled())
                     ? 1
                     : 0;
    }
    return count;
}

TWClass_GraphicElementar* TWClass_Graphic::GetFirstUnselectedObject() const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i);
            element && !element->IsSelected(ActLayer(), LAYER_AllEnabled()))
            return element;
    return nullptr;
}

TWClass_GraphicElementar* TWClass_Graphic::GetLastUnselectedObject() const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = objects ? objects->Count() - 1 : -1; i >= 0; --i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i);
            element && !element->IsSelected(ActLayer(), LAYER_AllEnabled()))
            return element;
    return nullptr;
}

bool TWClass_Graphic::GetExtRForSelectedTypes(const TWL_OTypes& kinds, TWRect& rect) const
{
    using namespace TWGraphicSelectionDetail;
    rect = TWRect();
    bool any = false;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.IsSelected(actLayer, allLayers) && (kinds.none() || InKinds(kinds, KindOf(&element))))
            Unite(rect, any, element.ExtR);
    });
    return any;
}

bool TWClass_Graphic::GetExtRForLayerElements(uint8_t layer, TWRect& rect) const
{
    using namespace TWGraphicSelectionDetail;
    rect = TWRect();
    bool any = false;
    ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.Basic() && element.Basic()->Layer() == layer)
            Unite(rect, any, element.ExtR);
    });
    return any;
}

void TWClass_Graphic::FindElementsByName(const QString& name,
                                         std::vector<TWClass_GraphicElementar*>& collection) const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->FindElementsByName(name, collection);
}

void TWClass_Graphic::DrawTheSelection(TWO_DeviceContext* drawDC, const TWO_System* world)
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->DrawSelection(drawDC, world, ActLayer(), LAYER_AllEnabled());
}

void TWClass_Graphic::ShowPolyPoints(TWO_DeviceContext& drawDC, const TWO_System& world, bool drawPoints)
{
    TWClass_GraphicElementar* element = W4_SelectedElement;
    if (!element || !element->InheritsFrom(TWClass_DrawPolyLine::StaticClass()))
        return;
    auto* polyLine = static_cast<TWClass_DrawPolyLine*>(element);
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    const bool nodeMarks = !options.ShowAllPolyPoints;
    const TWL_DrawOptions drawOpt;
    if (drawPoints)
        polyLine->InternalSelectionDraw(&drawDC, &world, options.MarkerWide);
    if (nodeMarks)
        polyLine->DrawSelKnoten(drawDC, world, drawOpt);
    if (!drawPoints)
        polyLine->InternalSelectionDraw(&drawDC, &world, options.MarkerWide);
}

// --- Status and notifications ------------------------------------------------------------------------

void TWClass_Graphic::W4_NoObjectMessage()
{
    CurrentElementName = LocalizedString(TWGraphicSelectionDetail::TextNoObject) + u'\t';
    Notify(IBorlexGraphicNotify::SelectionChanged, 0);
    Notify(IBorlexGraphicNotify::CoordinatesChanged, 0);
}

void TWClass_Graphic::W4_OneObjectMessage()
{
    if (!W4_SelectedElement)
        return;
    W4_SelectedElement->SetPosPoint(1, 0, 0, 0);
    W4_RefreshSelectedObjName();
    Notify(IBorlexGraphicNotify::CoordinatesChanged, 1);
}

void TWClass_Graphic::W4_MoreThenOneObjectMessage()
{
    CurrentElementName =
        LocalizedStringFmt(TWGraphicSelectionDetail::TextObjects, {TWVariant(W4_CountSelected)}) + u'\t';
    Notify(IBorlexGraphicNotify::SelectionChanged, 0);
    Notify(IBorlexGraphicNotify::CoordinatesChanged, 3);
}

void TWClass_Graphic::W4_OneObjectKoordMessage()
{
    if (!W4_SelectedElement)
        return;
    W4_SelectedElement->SetPosPoint(1, 0, 0, 0);
    Notify(IBorlexGraphicNotify::CoordinatesChanged, 1);
}

void TWClass_Graphic::W4_RefreshSelectedObjName()
{
    if (!W4_SelectedElement)
        return;
    const uint8_t layer = W4_SelectedElement->Basic() ? W4_SelectedElement->Basic()->Layer() : 0;
    CurrentElementName = W4_SelectedElement->GetObjName() + u'\t' + LAYER_GetName(layer);
    Notify(IBorlexGraphicNotify::SelectionChanged, 0);
}

void TWClass_Graphic::RefreshStatusBarText()
{
    if (W4_CountSelected <= 0 || (W4_CountSelected == 1 && !W4_SelectedElement))
        W4_NoObjectMessage();
    else if (W4_CountSelected == 1)
        W4_OneObjectMessage();
    else
        W4_MoreThenOneObjectMessage();
}

void TWClass_Graphic::W4_SelectionChangedToOne()
{
    FMultiSelected->SelectedObjects().clear();
    W4_CountSelected = 1;
    W4_OneObjectMessage();
}

void TWClass_Graphic::W4_SelectionChangedUnselectAll()
{
    W4_CountSelected = 0;
    W4_SelectedElement = nullptr;
    W4_SingleSelectedGroup = nullptr;
    FMultiSelected->SelectedObjects().clear();
    W4_NoObjectMessage();
}

void TWClass_Graphic::W4_SelectionChangedSelectUnknown()
{
    W4_CountSelected = W4_CountSelectedObjects();
    W4_SingleSelectedGroup = nullptr;
    if (W4_CountSelected == 0) {
        W4_SelectedElement = nullptr;
        W4_NoObjectMessage();
    } else if (W4_CountSelected == 1) {
        W4_SelectedElement = FMultiSelected->SelectedObjects().front();
        W4_OneObjectMessage();
    } else {
        W4_SelectedElement = nullptr;
        W4_MoreThenOneObjectMessage();
    }
}

void TWClass_Graphic::W4_CoordChangedUnknown()
{
    if (W4_CountSelected == 1 && W4_SelectedElement)
        W4_OneObjectKoordMessage();
    else
        Notify(IBorlexGraphicNotify::CoordinatesChanged, 3);
}

void TWClass_Graphic::W4_ShowActLayer()
{
    Notify(IBorlexGraphicNotify::ActiveLayerShown, 0);
}

QString TWClass_Graphic::GetStatusPanelPosText() const
{
    const TWClass_GraphicPage* page = Page();
    if (!page)
        return QString();
    TWRect extent;
    if (W4_SelectedElement || W4_CountSelected < 2 || !FMultiSelected->GetExtRSumme(extent))
        return page->GetPosXTxt() + u'\t' + page->GetPosYTxt();
    return page->GetPagePosXTxt(Ext_AddSaturated32(extent.Left, W4_DragOffset.x())) + u'\t' +
           page->GetPagePosYTxt(Ext_AddSaturated32(extent.Top, W4_DragOffset.y()));
}

QString TWClass_Graphic::GetStatusPanelSizeText() const
{
    const TWClass_GraphicPage* page = Page();
    if (!page)
        return QString();
    if (W4_SelectedElement)
        return page->GetWideXTxt() + u'\t' + page->GetWideYTxt();
    TWRect extent;
    if (W4_CountSelected < 2 || !FMultiSelected->GetExtRSumme(extent))
        return QString();
    return page->GetPageSizeXTxt(extent.Right - extent.Left) + u'\t' +
           page->GetPageSizeYTxt(extent.Bottom - extent.Top);
}
