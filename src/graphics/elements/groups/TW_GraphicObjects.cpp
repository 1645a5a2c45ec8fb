/*
 * Holds the elements of a graphic or group in drawing order and serves drawing, searching, hit
 * testing, layer changes and the element tree from that one list. Nearly all methods go through
 * ElementAt, which turns an item into an element or null, and GroupChildren, which turns a group
 * into its own list; callers therefore test for null at each step. Kind, name and layer come from
 * an element's Basic through the small helpers at the top, which supply neutral values when there
 * is none. Drawing walks forward and hit testing walks backward, so a click finds the topmost
 * element first. FInDrawToDevice is the one piece of state kept here, and it lasts just as long as
 * a DrawAll call.
 */
#include "graphics/elements/groups/TW_GraphicObjects.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"

BORLEX_CLASS_IMPL(TWClass_GraphicObjects, TW_Borlex)

namespace TWGraphicObjectsDetail {

constexpr uint16_t ClassNumberGraphicGroup = 117;
// Numbers of localized texts: the first two go to LocalizedString, the other two to MessageBoxRes
// when a deletion is refused.
constexpr uint16_t TextGroupElement = 3094;
constexpr uint16_t TextGraphicElement = 3096;
constexpr uint16_t TextCannotDelete = 2059;
constexpr uint16_t TextDelete = 1086;
constexpr int32_t HelpGraphicObjects = 1904;

// WLOT_Null is the answer both for no element and for an element without Basic, so callers that
// search for a kind also test the element pointer itself.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : uint16_t(WLOT_Null);
}

// Without an element or its Basic the answer is 0, which a caller can't tell from a real layer 0.
uint8_t LayerOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Layer() : 0;
}

// An element without Basic has the empty name, so a search for an empty name finds it too.
QString NameOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->ElementName() : QString();
}

// Names compare without regard to case; an empty name only matches an empty one.
bool SameName(const TWClass_GraphicElementar* element, const QString& name)
{
    return NameOf(element).compare(name, Qt::CaseInsensitive) == 0;
}

bool IsFrameKind(uint16_t kind)
{
    return kind == WLOT_SObjectFrame || kind == WLOT_MObjectFrame;
}

// Left and top edges inside, right and bottom outside.
bool RectContains(const TWRect& r, const QPoint& p)
{
    // With Left 10 and Right 20, x from 10 to 19 is inside. A rectangle whose edges have crossed
    // contains no point, which GetSelectableGroupByMouse relies on for narrow groups.
    return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom;
}

// A negative amount shrinks the rectangle. Nothing stops the edges from crossing: a width of 4
// shrunk by 3 gives Left 103 and Right 101 from 100 and 104.
TWRect Grown(const TWRect& r, int32_t by)
{
    return TWRect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by};
}

} // namespace TWGraphicObjectsDetail

// --- Enumerators -------------------------------------------------------------------------------------

bool TAllElementsEnumerator::MoveNext()
{
    // True while a group or one of its children is current; the step then tries the next child
    // before the outer list moves on. For A, a group G with children x and y, and B, the pairs of
    // element and group index run (0,-2), (1,-1), (1,0), (1,1), (2,-2), giving A, G, x, y, B.
    if (FGroupIndex >= -1) {
        ++FGroupIndex;
        const TWClass_GraphicObjects* children =
            TWClass_GraphicObjects::GroupChildren(FObjects.ElementAt(FElementIndex));
        if (children && FGroupIndex <= children->Count() - 1)
            return true;
        // The children are used up, or the group is empty, so the walk leaves the group and falls
        // through to the next outer element.
        FGroupIndex = -2;
    }
    ++FElementIndex;
    if (FElementIndex >= FObjects.Count())
        return false;
    // Marks the group itself as current; its first child follows on the next call. Children are
    // not checked for being groups, which keeps the walk to one level.
    if (TWClass_GraphicObjects::GroupChildren(FObjects.ElementAt(FElementIndex)))
        FGroupIndex = -1;
    // Also true for an item that is no element, so GetCurrent can give null in the middle of a
    // walk.
    return true;
}

// Null before the first MoveNext, after the end, and for an item that is no element. Loops must
// therefore end on MoveNext and not on a null result.
TWClass_GraphicElementar* TAllElementsEnumerator::GetCurrent() const
{
    if (FElementIndex < 0 || FElementIndex >= FObjects.Count())
        return nullptr;
    TWClass_GraphicElementar* element = FObjects.ElementAt(FElementIndex);
    if (FGroupIndex >= 0) {
        if (const TWClass_GraphicObjects* children = TWClass_GraphicObjects::GroupChildren(element))
            return children->ElementAt(FGroupIndex);
    }
    return element;
}

// Advances past items that don't match, so after a true result GetCurrent gives a real element.
// Just the outer list is searched: a group or frame inside a group is not reported.
bool TKindElementsEnumerator::MoveNext()
{
    while (++FElementIndex < FObjects.Count()) {
        const TWClass_GraphicElementar* element = FObjects.ElementAt(FElementIndex);
        if (!element)
            continue;
        // A group is recognised by having a child list, not by its kind number, while a frame is
        // recognised by its kind.
        const bool hit = FKind == Groups
                             ? TWClass_GraphicObjects::GroupChildren(element) != nullptr
                             : TWGraphicObjectsDetail::IsFrameKind(TWGraphicObjectsDetail::KindOf(element));
        if (hit)
            return true;
    }
    return false;
}

TWClass_GraphicElementar* TKindElementsEnumerator::GetCurrent() const
{
    return FElementIndex >= 0 && FElementIndex < FObjects.Count() ? FObjects.ElementAt(FElementIndex)
                                                                  : nullptr;
}

// --- Collection ----------------------------------------------------------------------------------------

void TWClass_GraphicObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    // Items of any element class, each stored with its class number.
    LoadClassCollection(TW_Borlex::StaticClass());
}

void TWClass_GraphicObjects::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWGraphicObjectsDetail::HelpGraphicObjects;
}

QString TWClass_GraphicObjects::GetUserClassName() const
{
    using namespace TWGraphicObjectsDetail;
    return LocalizedString(HasAsParent(ClassNumberGraphicGroup) ? TextGroupElement : TextGraphicElement);
}

// The range test comes before the conversion to size_t, as a negative index would otherwise become
// a huge one. The class is checked before the static_cast because the collection accepts items of
// any class, so a caller must expect null even for a valid index.
TWClass_GraphicElementar* TWClass_GraphicObjects::ElementAt(qsizetype index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    TW_Borlex* item = Items()[size_t(index)]->AsBorlex();
    return item && item->InheritsFrom(TWClass_GraphicElementar::StaticClass())
               ? static_cast<TWClass_GraphicElementar*>(item)
               : nullptr;
}

// The cast goes through dynamic_cast because the group interface is separate from the element
// class; a null element simply gives null. The list found is also checked for its class before it
// is cast down. An empty group still returns its list, so null means "not a group" and not "no
// children".
TWClass_GraphicObjects* TWClass_GraphicObjects::GroupChildren(const TWClass_GraphicElementar* element)
{
    const auto* group = dynamic_cast<const IBorlexGraphicGroup*>(element);
    TW_Borlex* children = group ? group->GroupObjects() : nullptr;
    return children && children->InheritsFrom(StaticClass()) ? static_cast<TWClass_GraphicObjects*>(children)
                                                             : nullptr;
}

// Recurses through GroupChildren, and the null it gives for a plain element ends the recursion.
// The count is read again on each pass, so elements the visitor appends are visited as well.
void TWClass_GraphicObjects::ForEachDeep(const TWClass_GraphicObjects* objects,
                                         const std::function<void(TWClass_GraphicElementar&)>& visit)
{
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        // The element is used again right after this call to look up its children, so the visitor
        // must not free it.
        visit(*element);
        ForEachDeep(GroupChildren(element), visit);
    }
}

void TWClass_GraphicObjects::DrawAll(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                     const TWL_DrawOptions& drawOpt, const TWO_System& world)
{
    // A nested call leaves before the reset object exists, so it can't clear the flag that the
    // outer call still needs.
    if (FInDrawToDevice)
        return;
    FInDrawToDevice = true;
    // Clears the flag on every way out, including an exception from an element's CheckDraw;
    // otherwise the collection would refuse to draw from then on.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FInDrawToDevice};
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_GraphicElementar* element = ElementAt(i)) {
            const TWL_DrawOptions options = drawOpt;
            element->CheckDraw(drawDC, parentClass, world, options);
        }
    }
}

// Counts direct items and doesn't look into groups. The null test matters for WLOT_Null, which
// KindOf also gives for an item that is no element.
qsizetype TWClass_GraphicObjects::CountByType(TWL_OType whatType) const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        if (ElementAt(i) && TWGraphicObjectsDetail::KindOf(ElementAt(i)) == whatType)
            ++count;
    return count;
}

TWClass_GraphicElementar* TWClass_GraphicObjects::ELEMENTS_FindMostLeft(const TWL_OTypes& types,
                                                                        bool onlySelected) const
{
    TWClass_GraphicElementar* best = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        // Basic is required here because the positions are compared through it below.
        if (!element || !element->Basic())
            continue;
        const uint16_t kind = TWGraphicObjectsDetail::KindOf(element);
        // The size is checked first so that test() is asked just for positions the set has.
        if (kind >= types.size() || !types.test(kind) || (onlySelected && !element->IsSelected()))
            continue;
        // The strict comparison keeps the earlier element: of XPos 30, 10 and 10 the second one is
        // returned.
        if (!best || element->Basic()->XPos() < best->Basic()->XPos())
            best = element;
    }
    return best;
}

// Returns the first match from the back of the drawing order, that is the lowest one, and doesn't
// enter groups. Other elements of the same kind and name stay hidden behind it; CollectObjects
// gives them all.
TWClass_GraphicElementar* TWClass_GraphicObjects::FindByName(TWL_OType whatType, const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (element && TWGraphicObjectsDetail::KindOf(element) == whatType &&
            TWGraphicObjectsDetail::SameName(element, name))
            return element;
    }
    return nullptr;
}

// The same search with the layer as a further condition, for names that repeat across layers.
TWClass_GraphicElementar* TWClass_GraphicObjects::FindByNameAndLayer(TWL_OType whatType, const QString& name,
                                                                     uint8_t layer) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (element && TWGraphicObjectsDetail::KindOf(element) == whatType &&
            TWGraphicObjectsDetail::LayerOf(element) == layer &&
            TWGraphicObjectsDetail::SameName(element, name))
            return element;
    }
    return nullptr;
}

// Like the other collectors, this appends and never clears the destination, so several calls can
// gather into one vector. The pointers stay owned by the collection and are invalid once their
// elements are freed.
void TWClass_GraphicObjects::CollectObjects(std::vector<TWClass_GraphicElementar*>& destination,
                                            TWL_OType objectType, uint8_t objectLayer) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (element && TWGraphicObjectsDetail::KindOf(element) == objectType &&
            TWGraphicObjectsDetail::LayerOf(element) == objectLayer)
            destination.push_back(element);
    }
}

void TWClass_GraphicObjects::CollectObjects(std::vector<TWClass_GraphicElementar*>& destination,
                                            const TWL_OTypes& objectTypes) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        const uint16_t kind = TWGraphicObjectsDetail::KindOf(element);
        // An item that is no element reports WLOT_Null, which the set may contain, so the pointer
        // is tested before it is added.
        if (element && kind < objectTypes.size() && objectTypes.test(kind))
            destination.push_back(element);
    }
}

// Kind and layer play no part here. An empty name collects the elements without a name, including
// those without Basic.
void TWClass_GraphicObjects::CollectObjects(std::vector<TWClass_GraphicElementar*>& destination,
                                            const QString& objectName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (element && TWGraphicObjectsDetail::SameName(element, objectName))
            destination.push_back(element);
    }
}

void TWClass_GraphicObjects::CollectObjects(std::vector<TWClass_GraphicElementar*>& destination,
                                            const QString& objectName, const QString& layerIDList) const
{
    auto layers = TW_Borlex::CreateRoot<TWClass_IDList>();
    // The list is parsed once, ahead of the loop; each element's layer number is then just looked
    // up in it.
    layers->SetSeparatedIDs(layerIDList, u',', false, true);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (element && layers->HasID(TWGraphicObjectsDetail::LayerOf(element)) &&
            TWGraphicObjectsDetail::SameName(element, objectName))
            destination.push_back(element);
    }
}

void TWClass_GraphicObjects::ChangeLayer(uint8_t newLayer)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_GraphicElementar* element = ElementAt(i))
            element->ChangeLayer(newLayer, false);
}

void TWClass_GraphicObjects::DeleteGraphicSubElements()
{
    // Runs from the back so that freeing an item doesn't shift the ones still to be checked.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TW_Borlex* item = Items()[size_t(i)]->AsBorlex();
        // The parent tells the two sorts of item apart: the list's own elements have this
        // collection as parent and stay. The item is not required to be an element, so other
        // foreign items are freed too.
        if (item && item->ParentBorlex() != this)
            AtFree(i);
    }
}

TWClass_GraphicElementar* TWClass_GraphicObjects::GetSelectableGroupByMouse(bool ctrlPress,
                                                                            const QPoint& mousePos,
                                                                            int32_t selWide) const
{
    using namespace TWGraphicObjectsDetail;
    // Topmost group first. Items that are not groups, and groups outside the work layer, are
    // passed over without hiding what lies below them.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (!element || !GroupChildren(element) || !element->ElementInWorkLayer())
            continue;
        const TWRect& r = element->ExtR;
        // The border band is the grown rectangle minus the shrunk one. For edges at 100 and 200
        // and selWide 3, the point hits at x 97 to 102 and 197 to 202 within the height of the
        // group. A group narrower than twice selWide has no inner part left, so its whole grown
        // area counts.
        const bool hit = ctrlPress ? RectContains(r, mousePos)
                                   : RectContains(Grown(r, selWide), mousePos) &&
                                         !RectContains(Grown(r, -selWide), mousePos);
        if (hit)
            return element;
    }
    return nullptr;
}

TWClass_GraphicElementar* TWClass_GraphicObjects::GetSelectableElementByMouse(const QPoint& mousePos,
                                                                              int32_t selWide,
                                                                              bool onlySubElements) const
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (!element)
            continue;
        if (onlySubElements) {
            // Elements with this collection as parent are ignored in this mode, and groups are not
            // entered.
            if (element->ParentBorlex() != this && element->IsSelectableOnPoint(mousePos, selWide))
                return element;
            continue;
        }
        // A group is never the result itself; GetSelectableGroupByMouse does that. Its children
        // are tested topmost first, and if none is hit the search goes on with the elements below
        // the group.
        if (const TWClass_GraphicObjects* children = GroupChildren(element)) {
            for (qsizetype c = children->Count() - 1; c >= 0; --c) {
                TWClass_GraphicElementar* child = children->ElementAt(c);
                if (child && child->IsSelectableOnPoint(mousePos, selWide))
                    return child;
            }
            continue;
        }
        if (element->IsSelectableOnPoint(mousePos, selWide))
            return element;
    }
    return nullptr;
}

bool TWClass_GraphicObjects::IsEditableElement(const TWClass_GraphicElementar* element) const
{
    if (!element)
        return false;
    if (element->ElementInSectionObjectLayer() || element->ElementInSitePlanLayer() ||
        element->ElementInEmbeddedLayoutLayer())
        return false;
    // The second condition keeps an element whose own layer is hidden reachable as long as
    // something in it can be seen.
    return element->ElementInVisibleLayer() || element->ElementHasVisibleChilds();
}

// Anything that is not an element, null included, ends up as a null element and is refused like a
// generated one. The user is told by a message before false is returned.
bool TWClass_GraphicObjects::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    const TWClass_GraphicElementar* element =
        item && item->InheritsFrom(TWClass_GraphicElementar::StaticClass())
            ? static_cast<const TWClass_GraphicElementar*>(item)
            : nullptr;
    if (IsEditableElement(element))
        return true;
    MessageBoxRes(TWGraphicObjectsDetail::TextCannotDelete, TWGraphicObjectsDetail::TextDelete,
                  mtInformation);
    return false;
}

// Builds the nodes for this list and one level of group children. Outside compare mode a group
// that isn't editable is left out together with its children, while an editable group may still
// have some of its children missing.
void TWClass_GraphicObjects::TreeViewUI_CreateChildNodes()
{
    // Compare mode lists all elements, so that differences in generated or hidden ones show up as
    // well.
    const bool compareMode = Compare_CompareInfo() != nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GraphicElementar* element = ElementAt(i);
        if (!element || (!compareMode && !IsEditableElement(element)))
            continue;
        TreeViewUI_AddChildNode(element);
        const TWClass_GraphicObjects* children = GroupChildren(element);
        if (!children)
            continue;
        for (qsizetype c = 0; c < children->Count(); ++c) {
            TWClass_GraphicElementar* child = children->ElementAt(c);
            if (!child)
                continue;
            // In compare mode the group element adds the child's node itself; otherwise this
            // collection adds it and names the group as the parent node.
            if (compareMode)
                element->TreeViewUI_AddChildClass(child);
            else if (IsEditableElement(child))
                TreeViewUI_AddChildNode(child, element);
        }
    }
}
