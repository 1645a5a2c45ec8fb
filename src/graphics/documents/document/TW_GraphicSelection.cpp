// The selection of the graphic document: what is selected, what the status bar shows of it, what
// the window is told, and the commands on the selection (groups, frames, layers, moves).
#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_Math.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWGraphicSelectionDetail {

// Numbers of localized texts. The first two make the status text for no object and for several;
// the others name the steps passed to StoreToBackStream.
constexpr uint16_t TextNoObject = 1059;
constexpr uint16_t TextObjects = 1060;
constexpr uint16_t TextGroup = 1529;
constexpr uint16_t TextUngroup = 1530;
constexpr uint16_t TextMergeGroups = 1574;
constexpr uint16_t TextMoveToLayer = 1610;
constexpr uint16_t TextConvertFrame = 4003;
// Registry numbers of the two frame classes, used by ChangeFrame to create the counterpart of a
// frame. The kind of an existing element is compared with the WLOT_ constants instead.
constexpr uint16_t ClassSObjectFrame = 137;
constexpr uint16_t ClassMObjectFrame = 321;

// Gives 0 for a null element and for one without Basic(), so it can be called on list entries
// unchecked.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->Ident() : uint16_t(0);
}

// The size is tested first because test() throws for a position outside the set. A kind beyond the
// set simply does not belong to it.
bool InKinds(const TWL_OTypes& kinds, uint16_t kind)
{
    return kind < kinds.size() && kinds.test(kind);
}

// Extends target to cover rect. The flag any says whether target already holds a rectangle; the
// first one is copied, since a union with an empty rectangle at 0 would stretch the result to the
// origin. From 10..20 and 15..40 this makes 10..40, not 0..40. A caller whose target is already
// filled starts with any set to true.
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

// Accepts classes derived from the group too, which includes the object frames. Callers that want
// plain groups only have to compare the kind as well.
TWClass_GraphicGroup* AsGroup(TWClass_GraphicElementar* element)
{
    return element && element->InheritsFrom(TWClass_GraphicGroup::StaticClass())
               ? static_cast<TWClass_GraphicGroup*>(element)
               : nullptr;
}

// Sets SortID to the position in the list, counted from 1. Elements that change lists bring along
// the number of the old one, so both lists are renumbered after such a move.
void RenumberSortIDs(TW_Borlex* list)
{
    if (!list)
        return;
    for (qsizetype i = 0; i < list->Count(); ++i)
        if (TW_Borlex* item = list->Items()[size_t(i)]->AsBorlex())
            item->SortID = int32_t(i + 1);
}

// The element leaves its list for the end of the target list.
void MoveElementTo(TWClass_GraphicElementar& element, TW_Borlex& target)
{
    // Delete() takes the element out of its list and hands back the ownership, which item holds
    // until the target takes over. An element without a parent, or one its parent does not give
    // up, stays where it is and the target is not changed.
    TW_Borlex* from = element.ParentBorlex();
    std::unique_ptr<TW_Object> item = from ? from->Delete(&element) : nullptr;
    if (!item)
        return;
    // The parent has to follow the move, because the next move finds the list to take the element
    // from through ParentBorlex().
    element.SetParentBorlex(&target);
    target.Insert(std::move(item));
}

} // namespace TWGraphicSelectionDetail

// --- Selection -----------------------------------------------------------------------------------------

bool TWClass_Graphic::SetSelectionToThis(TWClass_GraphicElementar* element)
{
    // An element that is already selected changes nothing. A plain click on one of several
    // selected elements therefore keeps the others selected too.
    if (!element || element->IsSelected(ActLayer(), LAYER_AllEnabled()))
        return false;
    // Clears the old selection, selects the one element and then lets the stored state be derived
    // from the flags. The last step must come after both changes, as it counts what is selected at
    // that moment.
    SetFullSelection(UIScreenDC, &UIScreenWorld, false);
    element->SetSelection(UIScreenDC, &UIScreenWorld, ActLayer(), LAYER_AllEnabled(), true);
    W4_SelectionChangedSelectUnknown();
    return true;
}

// Looks for a group under the mouse first and for a single element after that. Without shift the
// hit becomes the whole selection; with shift its own state is switched and the rest stays. A
// click on empty ground clears the selection whether or not shift is pressed.
void TWClass_Graphic::SelectByClick(const QPoint& position, int32_t selWide, bool shiftPressed,
                                    bool ctrlPressed)
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    TWClass_GraphicElementar* found = objects->GetSelectableGroupByMouse(ctrlPressed, position, selWide);
    if (!found)
        found = objects->GetSelectableElementByMouse(position, selWide, false);
    if (!found) {
        UI_UnselectAll();
        return;
    }
    if (!shiftPressed) {
        SetSelectionToThis(found);
        return;
    }
    // A member of a selected group is not switched on its own, since the group already stands for
    // it in the selection.
    const auto* group = dynamic_cast<const TWClass_GraphicElementar*>(found->GetParentGraphicElementar());
    if (group && group->IsSelected(ActLayer(), LAYER_AllEnabled()))
        return;
    // Passes the opposite of the present state: a second click with shift takes the element out
    // again.
    found->SetSelection(UIScreenDC, &UIScreenWorld, ActLayer(), LAYER_AllEnabled(),
                        !found->IsSelected(ActLayer(), LAYER_AllEnabled()));
    W4_SelectionChangedSelectUnknown();
}

void TWClass_Graphic::UI_UnselectAll()
{
    SetFullSelection(UIScreenDC, &UIScreenWorld, false);
    W4_SelectionChangedUnselectAll();
}

// Clears the flags without the screen context that UI_UnselectAll hands over. The stored state and
// the notices afterwards are the same.
void TWClass_Graphic::W4_ResetAllSelection()
{
    SetAllSelectionFlag(false);
    W4_SelectionChangedUnselectAll();
}

// Two different cases give null: no selected group, and more than one. The search ends at the
// second group, because the answer is settled by then.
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
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.IsSelected(actLayer, allLayers)) {
            found = &element;
            ++count;
        }
    });
    // With several hits found holds merely the last one visited, so it counts only if there was
    // exactly one.
    return count == 1 ? found : nullptr;
}

// Not a mere query: it refills the list in FMultiSelected, on which the group commands and the
// panel texts rely. The elements add themselves and return how many they counted.
int32_t TWClass_Graphic::W4_CountSelectedObjects()
{
    std::vector<TWClass_GraphicElementar*>& list = FMultiSelected->SelectedObjects();
    // Emptied before the early return, so that no pointers of an earlier selection remain when
    // there is no element list.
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

// Tests the one selected element. With several selected the stored element is null and the answer
// is false, even if all of them have this kind.
bool TWClass_Graphic::W4_SelectedElementHasType(uint16_t kind) const
{
    return W4_SelectedElement && TWGraphicSelectionDetail::KindOf(W4_SelectedElement) == kind;
}

// Counts top-level elements alone; a selected element of this kind inside a group is not included.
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

// Goes from the front of the top-level list, while GetLastUnselectedObject goes from the back.
// Null means that all of them are selected or that there are none.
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
    // Without a list the start is -1, so the loop does not run.
    for (qsizetype i = objects ? objects->Count() - 1 : -1; i >= 0; --i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i);
            element && !element->IsSelected(ActLayer(), LAYER_AllEnabled()))
            return element;
    return nullptr;
}

// An empty set of kinds stands for every kind. If nothing matches, the result is false and rect is
// an empty rectangle, so callers must look at the result before using it.
bool TWClass_Graphic::GetExtRForSelectedTypes(const TWL_OTypes& kinds, TWRect& rect) const
{
    using namespace TWGraphicSelectionDetail;
    rect = TWRect();
    bool any = false;
    // Layer and mode are read once before the walk, so each element is judged by the same values.
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.IsSelected(actLayer, allLayers) && (kinds.none() || InKinds(kinds, KindOf(&element))))
            Unite(rect, any, element.ExtR);
    });
    return any;
}

// Takes the elements of the layer whether selected or not. An element without Basic() has no layer
// and is left out.
bool TWClass_Graphic::GetExtRForLayerElements(uint8_t layer, TWRect& rect) const
{
    using namespace TWGraphicSelectionDetail;
    rect = TWRect();
    bool any = false;
    TWClass_GraphicObjects::ForEachDeep(GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.Basic() && element.Basic()->Layer() == layer)
            Unite(rect, any, element.ExtR);
    });
    return any;
}

// Adds to the collection without clearing it, so results of several searches can be gathered in
// one.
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

// Works only for a single selected polyline. The selection is drawn once in either case;
// drawPoints decides whether that happens before or after the node marks.
void TWClass_Graphic::ShowPolyPoints(TWO_DeviceContext& drawDC, const TWO_System& world, bool drawPoints)
{
    TWClass_GraphicElementar* element = W4_SelectedElement;
    if (!element || !element->InheritsFrom(TWClass_DrawPolyLine::StaticClass()))
        return;
    auto* polyLine = static_cast<TWClass_DrawPolyLine*>(element);
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    // The node marks are left to this method only while the option to show all points is off.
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
    // The status text has two parts split by a tab, the name and the layer, as
    // W4_RefreshSelectedObjName writes them. Without an object the second part stays empty, but
    // the tab is still there.
    CurrentElementName = LocalizedString(TWGraphicSelectionDetail::TextNoObject) + u'\t';
    Notify(IBorlexGraphicNotify::SelectionChanged, 0);
    // The number tells how much is selected: 0 for nothing, 1 for one object, 3 for several.
    Notify(IBorlexGraphicNotify::CoordinatesChanged, 0);
}

void TWClass_Graphic::W4_OneObjectMessage()
{
    if (!W4_SelectedElement)
        return;
    // Brings the page's position record up to the element's present place before the window is
    // told to read the coordinates.
    W4_SelectedElement->SetPosPoint(1, 0, 0, 0);
    W4_RefreshSelectedObjName();
    Notify(IBorlexGraphicNotify::CoordinatesChanged, 1);
}

// Puts W4_CountSelected into the text, so the count must be up to date before the call.
void TWClass_Graphic::W4_MoreThenOneObjectMessage()
{
    CurrentElementName =
        LocalizedStringFmt(TWGraphicSelectionDetail::TextObjects, {TWVariant(W4_CountSelected)}) + u'\t';
    Notify(IBorlexGraphicNotify::SelectionChanged, 0);
    Notify(IBorlexGraphicNotify::CoordinatesChanged, 3);
}

// The short form of W4_OneObjectMessage for moves and size changes: name and layer are the same as
// before, so only the coordinates are announced.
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
    // An element without Basic() is shown with the name of layer 0.
    const uint8_t layer = W4_SelectedElement->Basic() ? W4_SelectedElement->Basic()->Layer() : 0;
    CurrentElementName = W4_SelectedElement->GetObjName() + u'\t' + LAYER_GetName(layer);
    Notify(IBorlexGraphicNotify::SelectionChanged, 0);
}

// Rebuilds the text from the stored count and element without counting the selection anew. A count
// of 1 with no element stored is shown as nothing selected.
void TWClass_Graphic::RefreshStatusBarText()
{
    if (W4_CountSelected <= 0 || (W4_CountSelected == 1 && !W4_SelectedElement))
        W4_NoObjectMessage();
    else if (W4_CountSelected == 1)
        W4_OneObjectMessage();
    else
        W4_MoreThenOneObjectMessage();
}

// The caller sets W4_SelectedElement first, as the group and frame commands do; this method adds
// the matching count and empties the list of several objects. With no element stored the count
// would still become 1, but no notice would go out.
void TWClass_Graphic::W4_SelectionChangedToOne()
{
    FMultiSelected->SelectedObjects().clear();
    W4_CountSelected = 1;
    W4_OneObjectMessage();
}

// Resets the stored state alone. The flags of the elements are not touched, so the callers clear
// them beforehand.
void TWClass_Graphic::W4_SelectionChangedUnselectAll()
{
    W4_CountSelected = 0;
    W4_SelectedElement = nullptr;
    W4_SingleSelectedGroup = nullptr;
    FMultiSelected->SelectedObjects().clear();
    W4_NoObjectMessage();
}

// Derives the stored state from the flags of the elements, for callers that do not know what the
// selection has become. W4_SelectedElement is set for exactly one object and is null otherwise,
// which other methods use to tell one from several.
void TWClass_Graphic::W4_SelectionChangedSelectUnknown()
{
    W4_CountSelected = W4_CountSelectedObjects();
    W4_SingleSelectedGroup = nullptr;
    if (W4_CountSelected == 0) {
        W4_SelectedElement = nullptr;
        W4_NoObjectMessage();
    } else if (W4_CountSelected == 1) {
        // W4_CountSelectedObjects has just filled this list, and a count of 1 means that the
        // element stands at its front.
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

// For several objects it shows the upper left corner of their common extents. For one or none the
// page's own position texts serve, as they do when the common extents cannot be had.
QString TWClass_Graphic::GetStatusPanelPosText() const
{
    const TWClass_GraphicPage* page = Page();
    if (!page)
        return QString();
    TWRect extent;
    // GetExtRSumme is asked last, so extent has been filled whenever the code below uses it.
    if (W4_SelectedElement || W4_CountSelected < 2 || !FMultiSelected->GetExtRSumme(extent))
        return page->GetPosXTxt() + u'\t' + page->GetPosYTxt();
    // The offset of a running drag is added, so the numbers follow the mouse before the elements
    // have really moved: a left edge of 200 dragged by 35 shows 235. The saturated sum stops at
    // the 32-bit limit instead of overflowing.
    return page->GetPagePosXTxt(Ext_AddSaturated32(extent.Left, W4_DragOffset.x())) + u'\t' +
           page->GetPagePosYTxt(Ext_AddSaturated32(extent.Top, W4_DragOffset.y()));
}

// Empty when nothing is selected, where the position text still shows something. The drag offset
// plays no part, since moving does not change a size.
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

// --- Groups, frames, layers and moves ------------------------------------------------------------------

bool TWClass_Graphic::CanCreateGroup() const
{
    // The check wants a variable for its count; the answer here depends on the returned bool
    // alone.
    int32_t count = 0;
    return CanEdit() && W4_CountSelected > 1 && FMultiSelected->CanCreateGroup(count);
}

// Puts the selected top-level elements into a new group on the active layer, which then becomes
// the selection. The group takes the common extents of the selection, and the same rectangle is
// returned as the area to redraw. With an empty selection invalidRect keeps its value.
void TWClass_Graphic::CreateGroup(TWRect& invalidRect)
{
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    // A copy, so that the moves below do not depend on the shared list, which the notices at the
    // end clear.
    const std::vector<TWClass_GraphicElementar*> selected = FMultiSelected->SelectedObjects();
    if (!objects || selected.empty())
        return;
    TWRect extent;
    FMultiSelected->GetExtRSumme(extent);
    invalidRect = extent;
    auto* group = objects->AddClassToCollection<TWClass_GraphicGroup>();
    group->SetElementPosition(extent);
    group->Basic()->SetLayer(ActLayer());
    TWClass_GraphicObjects* members = group->Children();
    // The top-level elements of the selection, in their order in the list.
    std::vector<TWClass_GraphicElementar*> moving;
    // Collected first and moved afterwards: taking elements out during this loop would shift the
    // ones behind them, and the loop would skip them. Selected elements inside other groups are
    // not in this list and stay where they are.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (element && element != group &&
            std::find(selected.begin(), selected.end(), element) != selected.end())
            moving.push_back(element);
    }
    for (TWClass_GraphicElementar* element : moving) {
        MoveElementTo(*element, *members);
        element->SetSelectionFlag(false);
        // While it belongs to the group a member cannot be selected by itself. DestroyGroup takes
        // this style off again.
        element->AddStyle(TWClass_GraphicElementar::StyleNotSelectable);
    }
    RenumberSortIDs(members);
    RenumberSortIDs(objects);
    // The group's own extents and world coordinates are worked out now that it holds its members.
    group->SetSelectionFlag(true);
    group->SetExtention();
    group->CalcWorldCoord();
    IsBadGraph = true;
    StoreToBackStream(QString(), TextGroup, false);
    // Must be stored before W4_SelectionChangedToOne, which builds its message from it.
    W4_SelectedElement = group;
    W4_SelectionChangedToOne();
}

bool TWClass_Graphic::CanDestroyGroup() const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!CanEdit() || !objects)
        return false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        // Frames are groups as well but have other kinds, so they do not make the command
        // available.
        if (TWGraphicSelectionDetail::KindOf(element) == WLOT_GraphicGroup &&
            element->IsSelected(ActLayer(), LAYER_AllEnabled()))
            return true;
    }
    return false;
}

// Takes the selected plain groups apart. Their members go to the end of the top-level list in
// their old order and become the new selection.
void TWClass_Graphic::DestroyGroup(TWRect& invalidRect)
{
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    // The groups are noted before the first one is taken apart, because the work below appends to
    // the list being searched and frees entries of it.
    std::vector<TWClass_GraphicGroup*> groups;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (KindOf(element) == WLOT_GraphicGroup && element->IsSelected(ActLayer(), LAYER_AllEnabled()))
            if (TWClass_GraphicGroup* group = AsGroup(element))
                groups.push_back(group);
    }
    if (groups.empty())
        return;
    invalidRect = TWRect();
    bool any = false;
    for (TWClass_GraphicGroup* group : groups) {
        Unite(invalidRect, any, group->ExtR);
        TWClass_GraphicObjects* members = group->Children();
        // Each round takes the first member out, so the list shrinks until it is empty and no
        // index has to be kept.
        while (members && members->Count() > 0) {
            TWClass_GraphicElementar* member = members->ElementAt(0);
            if (!member) {
                // An empty entry has to be removed here, or it would stay at the front and the
                // loop would not end.
                members->AtFree(0);
                continue;
            }
            MoveElementTo(*member, *objects);
            member->RemoveStyle(TWClass_GraphicElementar::StyleNotSelectable);
            member->SetSelectionFlag(true);
        }
        // Freed only when it is empty; members still inside would be lost with it.
        objects->FreeI(group);
    }
    RenumberSortIDs(objects);
    IsBadGraph = true;
    StoreToBackStream(QString(), TextUngroup, false);
    W4_SelectionChangedSelectUnknown();
}

bool TWClass_Graphic::CanJoinGroups() const
{
    int32_t count = 0;
    return CanEdit() && W4_CountSelected > 1 && FMultiSelected->CanJoinGroups(count);
}

// Merges the selected groups and frames into one of them, which grows to their common extents and
// stays as the only selected element. The members of the others are moved over and the emptied
// groups are freed.
void TWClass_Graphic::JoinGroups(TWRect& invalidRect)
{
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    TWL_OTypes frames;
    frames.set(WLOT_SObjectFrame);
    frames.set(WLOT_MObjectFrame);
    TWL_OTypes plain;
    plain.set(WLOT_GraphicGroup);
    // A frame takes precedence over a plain group, even if the group lies farther to the left;
    // only among elements of the same sort does the position decide.
    TWClass_GraphicGroup* target = AsGroup(objects->ELEMENTS_FindMostLeft(frames, true));
    if (!target)
        target = AsGroup(objects->ELEMENTS_FindMostLeft(plain, true));
    if (!target || !target->IsSelected(ActLayer(), LAYER_AllEnabled()))
        return;
    const TWL_OTypes joined = frames | plain;
    invalidRect = target->ExtR;
    // Starts as true because invalidRect already holds the target's old extents, which must stay
    // in the area to redraw.
    bool any = true;
    TWRect extent;
    // Measured while the other groups still exist. The target is selected and of a joined kind, so
    // its own extents are part of the result.
    if (GetExtRForSelectedTypes(joined, extent))
        target->SetElementPosition(extent);
    target->SetExtention();
    Unite(invalidRect, any, target->ExtR);
    // Gathered before the merge, as freeing groups would disturb a loop over the same list.
    std::vector<TWClass_GraphicGroup*> others;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (element != target && InKinds(joined, KindOf(element)) &&
            element->IsSelected(ActLayer(), LAYER_AllEnabled()))
            if (TWClass_GraphicGroup* group = AsGroup(element))
                others.push_back(group);
    }
    for (TWClass_GraphicGroup* group : others) {
        Unite(invalidRect, any, group->ExtR);
        TWClass_GraphicObjects* members = group->Children();
        while (members && members->Count() > 0) {
            TWClass_GraphicElementar* member = members->ElementAt(0);
            if (!member) {
                members->AtFree(0);
                continue;
            }
            MoveElementTo(*member, *target->Children());
            // Called after the move, when the member already has the target's list as its parent.
            target->SetUpNewElementar(member);
        }
        objects->FreeI(group);
    }
    {
        // A context without a device is enough for the calculation. The inner block ends its life
        // before the new state is stored.
        TWO_DeviceContext information(nullptr);
        target->CalcDraw(information);
    }
    RenumberSortIDs(target->Children());
    RenumberSortIDs(objects);
    IsBadGraph = true;
    StoreToBackStream(QString(), TextMergeGroups, false);
    // The moved members may still carry a selection flag from before. All flags are cleared, and
    // then the target alone is selected.
    SetAllSelectionFlag(false);
    target->SetSelectionFlag(true);
    W4_SelectedElement = target;
    W4_SelectionChangedToOne();
}

// Replaces a frame by one of the other kind at the same place in the list and hands over its basic
// properties, members and frame queries. All checks come before the first change, so false means
// that nothing was altered.
bool TWClass_Graphic::ChangeFrame(TWClass_GraphicElementar* sourceFrame, TWRect& invalidRect)
{
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    TWClass_GraphicGroup* source = AsGroup(sourceFrame);
    const uint16_t kind = KindOf(source);
    if (!objects || !source || (kind != WLOT_SObjectFrame && kind != WLOT_MObjectFrame))
        return false;
    const qsizetype index = objects->IndexOf(source);
    const uint16_t newKind = kind == WLOT_MObjectFrame ? WLOT_SObjectFrame : WLOT_MObjectFrame;
    // The frame of the other kind comes from its registered class; without one nothing changes.
    const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(
        newKind == WLOT_SObjectFrame ? ClassSObjectFrame : ClassMObjectFrame);
    if (index < 0 || !cls || !cls->InheritsFrom(TWClass_GraphicGroup::StaticClass()))
        return false;
    // The new frame belongs to made until AtInsert() takes it over. The raw pointer remains valid
    // after that, because the list then holds the frame.
    std::unique_ptr<TW_Borlex> made = TW_Borlex::CreateChild(*cls, objects);
    auto* frame = static_cast<TWClass_GraphicGroup*>(made.get());
    frame->Basic()->AssignProperties(source->Basic());
    // Has to follow AssignProperties, which copies from a frame of the old kind; the new frame
    // must end up with its own kind whatever was copied.
    frame->Basic()->SetIdent(newKind);
    while (source->ChildCount() > 0) {
        TWClass_GraphicElementar* member = source->ChildAt(0);
        if (!member) {
            source->Children()->AtFree(0);
            continue;
        }
        // Both frames exist side by side during the move, so the members change hands without
        // being copied.
        MoveElementTo(*member, *frame->Children());
    }
    if (source->DATA_FrameQueries() && frame->DATA_FrameQueries())
        frame->DATA_FrameQueries()->AssignClass(source->DATA_FrameQueries());
    // The extents and the sort number are read while the old frame still exists.
    invalidRect = source->ExtR;
    made->SortID = source->SortID;
    // With the old frame at index 2, the new one goes in at 2 and pushes the old one to 3, where
    // it is freed. The order of the other elements stays, and with the copied SortID no
    // renumbering is needed.
    objects->AtInsert(index, std::move(made));
    objects->FreeI(source);
    frame->SetExtention();
    frame->CalcWorldCoord();
    IsBadGraph = true;
    StoreToBackStream(QString(), TextConvertFrame, false);
    SetAllSelectionFlag(false);
    frame->SetSelectionFlag(true);
    W4_SelectedElement = frame;
    W4_SelectionChangedToOne();
    return true;
}

// Expects the target layer in ChgLayer, so that has to be set before the call.
void TWClass_Graphic::SetNewLayerForSelectedObjects()
{
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    const TWClass_Layers* layers = Layers();
    if (!objects || !layers)
        return;
    const uint8_t layer = layers->ChgLayer;
    const bool allLayers = LAYER_AllEnabled();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        element->ChangeLayer(layer, true);
        // Off the active layer it can no longer stay selected.
        if (!allLayers)
            element->SetSelectionFlag(false);
    }
    IsBadGraph = true;
    StoreToBackStream(QString(), TextMoveToLayer, false);
    // The flags may have changed in the loop, so count, stored element and status text are worked
    // out again.
    W4_SelectionChangedSelectUnknown();
}

// Moves the selected top-level elements, and selected children one level down in groups that are
// not selected themselves. The context is optional: without one the positions change but nothing
// is recalculated for drawing.
void TWClass_Graphic::IntMoveSelectedObjects(TWO_DeviceContext* information, int32_t byX, int32_t byY)
{
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    const uint8_t actLayer = ActLayer();
    const bool allLayers = LAYER_AllEnabled();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        element->ResetMoveStatus();
        // The else keeps the two cases apart: a selected group moves as a whole, and its children
        // are not visited here, or a selected child would be moved a second time.
        if (element->IsSelected(actLayer, allLayers)) {
            element->MoveBy(byX, byY);
            if (information)
                element->CalcDraw(*information);
        } else if (TWClass_GraphicGroup* group = AsGroup(element)) {
            for (qsizetype j = 0; j < group->ChildCount(); ++j) {
                TWClass_GraphicElementar* child = group->ChildAt(j);
                if (!child || !child->IsSelected(actLayer, allLayers))
                    continue;
                child->MoveBy(byX, byY);
                if (information)
                    child->CalcDraw(*information);
            }
        }
        element->ResetMoveStatus();
    }
}

// Brings an element to the proposed points and returns whether it changed. A line gets its end
// points directly; other elements are first moved by the difference of the first point and then
// resized by that of the second. If nothing changes, no notice goes out and invalidRect keeps its
// value.
bool TWClass_Graphic::ChangeObjKoord(const TWO_System& /*world*/, TWClass_GraphicElementar* element,
                                     TWRect& invalidRect, const TWL_ObjPKoord& proposed)
{
    // The proposal is often the page's own record, which SetPosPoint below overwrites with the
    // element's present place: it is read first.
    const TWL_ObjPKoord newPosition = proposed;
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicPage* page = GraphicPage();
    TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    if (!page || !basic)
        return false;
    // Writes the element's present place into the page's record, from which old is copied right
    // afterwards. The differences below are measured against it.
    element->SetPosPoint(1, 0, 0, 0);
    const TWL_ObjPKoord old = page->ObjPosPoint;
    const uint16_t kind = KindOf(element);
    TWO_DeviceContext information(nullptr);
    bool changed = false;
    if (kind == WLOT_DrawLine) {
        // The old extents must be noted before the line changes, so that its former place is
        // redrawn too.
        AddUpdRectOld(element->ExtR);
        int32_t x1 = newPosition.ObjPointX1;
        int32_t y1 = newPosition.ObjPointY1;
        int32_t x2 = newPosition.ObjPointX2;
        int32_t y2 = newPosition.ObjPointY2;
        // A line inside a group may not leave the group's rectangle. The std::max keeps the upper
        // limit from falling below the lower one, which std::clamp does not allow.
        if (TWRect group; element->GroupINFO_ExtRectangle(group)) {
            x1 = std::clamp(x1, group.Left, std::max(group.Left, group.Right));
            x2 = std::clamp(x2, group.Left, std::max(group.Left, group.Right));
            y1 = std::clamp(y1, group.Top, std::max(group.Top, group.Bottom));
            y2 = std::clamp(y2, group.Top, std::max(group.Top, group.Bottom));
        }
        basic->SetXPos(x1);
        basic->SetYPos(y1);
        // The width is the signed distance from the first point to the second: x1 = 100 and x2 =
        // 40 give -60. INT32_MIN has no positive counterpart in 32 bits, so INT32_MAX stands in
        // for its negation.
        basic->SetXWide(Ext_AddSaturated32(x2, x1 == INT32_MIN ? INT32_MAX : -x1));
        basic->SetYWide(Ext_AddSaturated32(y2, y1 == INT32_MIN ? INT32_MAX : -y1));
        static_cast<TWClass_DrawLine*>(element)->RotateWell();
        element->CalcDraw(information);
        changed = true;
    } else {
        int32_t byX = Ext_SubSaturated32(newPosition.ObjPointX1, old.ObjPointX1);
        int32_t byY = Ext_SubSaturated32(newPosition.ObjPointY1, old.ObjPointY1);
        if (byX != 0 || byY != 0) {
            // The check gets both distances as variables and may reduce them. They are tested
            // again after it, because a move may have shrunk to nothing.
            element->CheckByXByY(0, false, false, 1, byX, byY);
            if (byX != 0 || byY != 0) {
                element->MoveBy(byX, byY);
                changed = true;
            }
        }
        int32_t handle = 4;
        byX = Ext_SubSaturated32(newPosition.ObjPointX2, old.ObjPointX2);
        byY = Ext_SubSaturated32(newPosition.ObjPointY2, old.ObjPointY2);
        // A circle is resized through another handle and follows the horizontal difference alone:
        // a request of 10 and 7 becomes 10 and 0.
        if (kind == WLOT_DrawCircle) {
            byY = 0;
            handle = 2;
        } else if (kind == WLOT_DrawEllipse || kind == WLOT_DrawSymbol) {
            // Ellipses and symbols use half the difference. The division drops the remainder, so 9
            // gives 4 and a difference of 1 gives no change.
            byX /= 2;
            byY /= 2;
        }
        if (byX != 0 || byY != 0) {
            element->CheckByXByY(handle, false, false, 1, byX, byY);
            element->CornerMove(information, handle, false, byX, byY, 1);
            // Uses the distances as they are after the check, so a resize that was not permitted
            // does not count as a change. An earlier move is kept in the result.
            changed = changed || byX != 0 || byY != 0;
        }
    }
    if (!changed)
        return false;
    element->FrameCALC_ChildUpdated(WLPU_Move);
    // The old area joins in only if it has a width and a height. Otherwise any is false, and Unite
    // takes the element's new extents alone.
    bool any = W4_UpdRectOld.Left < W4_UpdRectOld.Right && W4_UpdRectOld.Top < W4_UpdRectOld.Bottom;
    invalidRect = W4_UpdRectOld;
    Unite(invalidRect, any, element->ExtR);
    IsBadGraph = true;
    W4_OneObjectKoordMessage();
    return true;
}

// Limits the wished points in the page's record to what the element allows, without moving the
// element. The ObjPoint values must already hold its present place, since the differences are
// taken from them. The checks use the same handles as ChangeObjKoord.
void TWClass_Graphic::CorrectPosChanging(TWClass_GraphicElementar* element)
{
    using namespace TWGraphicSelectionDetail;
    TWClass_GraphicPage* page = GraphicPage();
    if (!page || !element || !element->Basic())
        return;
    TWL_ObjPKoord& p = page->ObjPosPoint;
    const uint16_t kind = KindOf(element);
    if (kind == WLOT_DrawLine) {
        TWRect group;
        // A line that lies in no group has no limits, so its wished points stay as they are.
        if (!element->GroupINFO_ExtRectangle(group))
            return;
        p.NewPointX1 = std::clamp(p.NewPointX1, group.Left, std::max(group.Left, group.Right));
        p.NewPointX2 = std::clamp(p.NewPointX2, group.Left, std::max(group.Left, group.Right));
        p.NewPointY1 = std::clamp(p.NewPointY1, group.Top, std::max(group.Top, group.Bottom));
        p.NewPointY2 = std::clamp(p.NewPointY2, group.Top, std::max(group.Top, group.Bottom));
        return;
    }
    int32_t byX = Ext_SubSaturated32(p.NewPointX1, p.ObjPointX1);
    int32_t byY = Ext_SubSaturated32(p.NewPointY1, p.ObjPointY1);
    if (byX != 0 || byY != 0) {
        element->CheckByXByY(0, false, false, 1, byX, byY);
        // The allowed distance is added to the present place: at 100 with a wish for 130 and 20
        // allowed, the record gets 120.
        p.NewPointX1 = Ext_AddSaturated32(p.ObjPointX1, byX);
        p.NewPointY1 = Ext_AddSaturated32(p.ObjPointY1, byY);
    }
    byX = Ext_SubSaturated32(p.NewPointX2, p.ObjPointX2);
    byY = Ext_SubSaturated32(p.NewPointY2, p.ObjPointY2);
    // The second point asks for no change, so what the first point wrote above is the final
    // result.
    if (byX == 0 && byY == 0)
        return;
    if (kind == WLOT_DrawCircle) {
        byY = 0;
        element->CheckByXByY(2, false, false, 1, byX, byY);
        p.NewPointX2 = byX;
    } else if (kind == WLOT_DrawEllipse || kind == WLOT_DrawSymbol) {
        byX /= 2;
        byY /= 2;
        element->CheckByXByY(4, false, false, 1, byX, byY);
        p.NewPointX2 = byX;
        p.NewPointY2 = byY;
    } else {
        element->CheckByXByY(4, false, false, 1, byX, byY);
        // Written back in the same way as the first point, as present place plus allowed distance,
        // with sums that stop at the 32-bit limits.
        p.NewPointX2 = Ext_AddSaturated32(p.ObjPointX2, byX);
        p.NewPointY2 = Ext_AddSaturated32(p.ObjPointY2, byY);
    }
}
