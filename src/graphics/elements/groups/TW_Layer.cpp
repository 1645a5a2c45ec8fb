/*
 * Holds a layer's settings and derives its icon, its DXF name and its presence on a page from
 * them. The name serves as both compare id and sort key, so renaming a layer changes how it is
 * found and where it sorts.
 */
#include "graphics/elements/groups/TW_Layer.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_Layer, TW_Borlex)

void TWClass_Layer::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropNumber);
    InitProperty<TW_PropertyString>(PropName);
    // A new layer is visible; a loaded one keeps what it was stored with.
    if (InitProperty<TW_PropertyInt32>(PropOptions))
        SetOptions(1 << BitVisible);
    if (InitProperty<TW_PropertyByte>(PropPageVisibility))
        SetPageVisibility(AllPages);
}

bool TWClass_Layer::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(Name());
    return true;
}

TWVariant TWClass_Layer::GetSortValue() const
{
    return TWVariant(Name());
}

int32_t TWClass_Layer::ClassImageIndex() const
{
    // The order is a priority: a section object layer that is also hidden on screen still gets
    // 167. With no match the result is -1.
    if (SectionObjectLayer())
        return 167;
    if (SitePlanLayer())
        return 94;
    if (EmbeddedLayoutLayer())
        return 482;
    if (NoScreen())
        return 195;
    if (NoPrinter())
        return 354;
    return -1;
}

TLayerPageVisibility TWClass_Layer::PageVisibility() const
{
    const uint8_t value = GetPVByte(PropPageVisibility);
    // A stored byte above 5 reads as AllPages, so ShownOnPage meets only values its switch lists.
    return value <= LastPageOnly ? static_cast<TLayerPageVisibility>(value) : AllPages;
}

QString TWClass_Layer::DXFName() const
{
    return Ext_MakeSafeName(Name());
}

bool TWClass_Layer::ShownOnPage(int32_t page, int32_t pageCount) const
{
    // In a one-page output page 1 is both first and last: the three Except rules hide the layer,
    // and FirstPageOnly and LastPageOnly both show it.
    const bool first = page == 1;
    const bool last = page == pageCount;
    switch (PageVisibility()) {
    case ExceptFirstPage:
        return !first;
    case ExceptLastPage:
        return !last;
    case ExceptFirstLastPage:
        return !first && !last;
    case FirstPageOnly:
        return first;
    case LastPageOnly:
        return last;
    case AllPages:
        break;
    }
    return true;
}
