// The legend operations of the element base.
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/legends/TW_LegendItems.h"

// Without items of its own the element leaves the work to LEGEND_AddItems. Otherwise each non-null
// item whose type bit is set in itemTypes goes to the destination as a class copy.
void TWClass_GraphicElementar::LEGEND_CollectItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems)
{
    const TWClass_LegendItems* items = LEGEND_GetItems();
    if (!items) {
        LEGEND_AddItems(itemTypes, destinationItems);
        return;
    }
    for (qsizetype i = 0; i < items->Count(); ++i)
        if (const TWClass_LegendItem* item = items->Item(i);
            item && (itemTypes & LegendItemTypeBit(item->ItemType())))
            destinationItems.AddClassCopyToCollection(item);
}
