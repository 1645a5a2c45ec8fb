// How elements refer to each other by name within their group and draw the temporary
// sub-elements they generate.
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphic.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"

#include <algorithm>

namespace TWGraphicElementarLinksDetail {

constexpr uint16_t TextObjectFrame = 1032;
constexpr uint16_t ClassDrawLog = 178;
constexpr uint16_t ClassSObjectFrame = 137;
constexpr uint16_t ClassMObjectFrame = 321;

// Yields WLOT_Null for a null element and for one without a Basic, so callers can compare the
// result without checking either pointer first.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    return basic ? basic->Ident() : uint16_t(WLOT_Null);
}

// The size test comes first because kind is a plain number that may lie beyond the set, and test
// must not be asked for a bit it does not have.
bool InSet(const TWL_OTypes& types, uint16_t kind)
{
    return kind < types.size() && types.test(kind);
}

// The class is checked before the static_cast; null and objects of other classes both become
// nullptr, which lets the loops in this file filter and cast in one step.
TWClass_GraphicElementar* AsElement(TW_Borlex* object)
{
    return object && object->InheritsFrom(TWClass_GraphicElementar::StaticClass())
               ? static_cast<TWClass_GraphicElementar*>(object)
               : nullptr;
}

} // namespace TWGraphicElementarLinksDetail

// The result holds borrowed pointers in the order of the group's children. Children that are not
// elements are dropped, this element is not filtered out, and without a group the list is empty.
std::vector<TWClass_GraphicElementar*> TWClass_GraphicElementar::GroupElements() const
{
    std::vector<TWClass_GraphicElementar*> elements;
    IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    const TW_Borlex* children = group ? group->GroupObjects() : nullptr;
    if (!children)
        return elements;
    for (const auto& item : *children)
        if (TWClass_GraphicElementar* element = TWGraphicElementarLinksDetail::AsElement(item->AsBorlex()))
            elements.push_back(element);
    return elements;
}

// Offers what a link may point at: the parent, named elements of the group and site plan names,
// each only if its kind is in elementTypes.
void TWClass_GraphicElementar::Link_GetLinkToList(QStringList& items, const TWL_OTypes& elementTypes) const
{
    using namespace TWGraphicElementarLinksDetail;
    QStringList names;
    // The parent is listed under a localized text instead of its own name, and it needs no name to
    // be offered.
    if (const TWClass_GraphicElementar* parent = AsElement(GetParentGraphicElementar());
        parent && InSet(elementTypes, KindOf(parent)))
        names.append(LocalizedString(TextObjectFrame));
    for (const TWClass_GraphicElementar* element : GroupElements())
        if (InSet(elementTypes, KindOf(element)) && !element->Basic()->ElementName().isEmpty())
            names.append(element->Link_CompareName());
    if (InSet(elementTypes, WLOT_SitePlan))
        if (const IBorlexGraphic* graphic = GetGraphicInterface())
            graphic->LINK_AddSitePlanNames(names);
    // Sorting happens in a separate list, so entries the caller already had in items keep their
    // order and stay in front.
    names.sort();
    items.append(names);
}

// Resolves the link from near to far: parent, then group, then the whole graphic. Names are
// compared without regard to case and the first match wins, so a parent hides a group element of
// the same name. The result is null when the element has no link name.
TW_Borlex* TWClass_GraphicElementar::Link_GetLinkTo() const
{
    using namespace TWGraphicElementarLinksDetail;
    const IBorlexGraphic* graphic = GetGraphicInterface();
    // A legend in the section layer belongs to the section of its layer, so its link name is not
    // consulted at all.
    if (KindOf(this) == WLOT_DrawGraphicLegend && ElementInSectionObjectLayer())
        return graphic ? graphic->LINK_SectionOfLayer(Basic()->Layer()) : nullptr;
    const QString name = Link_LinkToName();
    if (name.isEmpty())
        return nullptr;
    if (TWClass_GraphicElementar* parent = AsElement(GetParentGraphicElementar());
        parent && parent->Link_CompareName().compare(name, Qt::CaseInsensitive) == 0)
        return parent;
    for (TWClass_GraphicElementar* element : GroupElements())
        if (element->Link_CompareName().compare(name, Qt::CaseInsensitive) == 0)
            return element;
    return graphic ? graphic->LINK_FindNamedObject(name) : nullptr;
}

TWClass_GraphicElementar* TWClass_GraphicElementar::Link_GetLinkToElementar() const
{
    return TWGraphicElementarLinksDetail::AsElement(Link_GetLinkTo());
}

// Works in two modes. With a null elementList the first element linked to this name answers the
// question; with a list the whole group is walked and linked elements are appended, after which
// frame legends may join them.
bool TWClass_GraphicElementar::Link_HasDependingElements(
    std::vector<TWClass_GraphicElementar*>* elementList) const
{
    if (!GetGraphicGroupInterface())
        return false;
    const QString name = Link_CompareName();
    bool result = false;
    bool dataElementSeen = false;
    for (TWClass_GraphicElementar* element : GroupElements()) {
        const uint16_t kind = TWGraphicElementarLinksDetail::KindOf(element);
        // The flag stays set once one of these kinds has been met, and it is updated before the
        // link test so that elements not linked here count too.
        dataElementSeen = dataElementSeen || kind == WLOT_DrawLog || kind == WLOT_DrawGWater ||
                          kind == WLOT_DrawSamples || kind == WLOT_DrawSymbolLog;
        if (!element->Link_IsLinkedTo(name))
            continue;
        result = true;
        if (!elementList)
            return true;
        elementList->push_back(element);
    }
    // Legends are linked by their target and may be missing from the name search, so this step can
    // turn the answer to true although no element matched by name.
    if (dataElementSeen && elementList && Link_AddLinkedFrameLegends(*elementList)) {
        LEGEND_RecalculateFrameLegends();
        return true;
    }
    return result;
}

// Returns whether a fitting legend exists, not whether one was added: a legend already in the
// collection still counts.
bool TWClass_GraphicElementar::Link_AddLinkedFrameLegends(
    std::vector<TWClass_GraphicElementar*>& collection) const
{
    using namespace TWGraphicElementarLinksDetail;
    bool any = false;
    for (TWClass_GraphicElementar* element : GroupElements()) {
        if (KindOf(element) != WLOT_DrawGraphicLegend)
            continue;
        const TW_Borlex* target = element->Link_GetLinkTo();
        if (!target || !(target->IsClassType(ClassDrawLog) || target->IsClassType(ClassSObjectFrame) ||
                         target->IsClassType(ClassMObjectFrame)))
            continue;
        any = true;
        // The name search of Link_HasDependingElements may have collected this legend before; a
        // second entry would make Link_RefreshDependingElements recalculate it twice.
        if (std::find(collection.begin(), collection.end(), element) == collection.end())
            collection.push_back(element);
    }
    return any;
}

// Although const, this changes other elements: first the logs of the group run their final legend
// calculation, then the parent, if there is one.
void TWClass_GraphicElementar::LEGEND_RecalculateFrameLegends() const
{
    for (TWClass_GraphicElementar* element : GroupElements())
        if (TWGraphicElementarLinksDetail::KindOf(element) == WLOT_DrawLog)
            element->LEGEND_FinalCalculation();
    if (TWClass_GraphicElementar* parent =
            TWGraphicElementarLinksDetail::AsElement(GetParentGraphicElementar()))
        parent->LEGEND_FinalCalculation();
}

// Recalculates the elements that depend on this one. Kinds other than data sequences and graphic
// legends are passed over without adding an update rectangle.
void TWClass_GraphicElementar::Link_RefreshDependingElements()
{
    std::vector<TWClass_GraphicElementar*> depending;
    if (!Link_HasDependingElements(&depending))
        return;
    for (TWClass_GraphicElementar* element : depending) {
        const uint16_t kind = TWGraphicElementarLinksDetail::KindOf(element);
        if (kind == WLOT_DrawDataSequence)
            element->PropertyChangeCalcDrawPictDC();
        else if (kind == WLOT_DrawGraphicLegend)
            element->CalcDrawDC();
        else
            continue;
        // The rectangle is read after the recalculation above, so it is the one belonging to the
        // new drawing.
        AddRectToUpdNew(element->ScreenRefreshRectangle);
    }
}

// The collection lives only for this call: it is filled by DRAW_GetElementList, drawn and then
// released, so nothing may keep pointers to the sub-elements. An element without a Basic generates
// them on layer 0.
void TWClass_GraphicElementar::DRAW_DrawElementList(TWO_DeviceContext* drawDC,
                                                    TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                                                    const TWL_DrawOptions& drawOpt)
{
    // The sub-elements find the graphic through the collection's parent.
    auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    elements->SetParentBorlex(dynamic_cast<TW_Borlex*>(GetGraphicInterface()));
    DRAW_GetElementList(elements.get(), world, Basic() ? Basic()->Layer() : 0);
    DRAW_RenderElementList(*elements, drawDC, drawOpt, world, parentClass);
}

void TWClass_GraphicElementar::DRAW_RenderElementList(TW_Borlex& elementList, TWO_DeviceContext* drawDC,
                                                      const TWL_DrawOptions& drawOpt, const TWO_System& world,
                                                      TWClass_GrfExpGroup* parentClass)
{
    TWL_DrawOptions options = drawOpt;
    // Sub-elements are never selected themselves.
    options.DrawOnlySelected = false;
    // An export block is opened only when there is a parent group; otherwise CheckDraw receives a
    // null group.
    auto* exportGroup =
        parentClass ? static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, QString())) : nullptr;
    for (const auto& item : elementList)
        if (TWClass_GraphicElementar* element = TWGraphicElementarLinksDetail::AsElement(item->AsBorlex()))
            element->CheckDraw(drawDC, exportGroup, world, options);
}
