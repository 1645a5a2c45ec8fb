/*
 * Creates the item list at the first call of Items(); until then LEGEND_GetItems() returns null.
 */
#include "TTestLegendChild.h"

#include "graphics/elements/legends/TW_LegendItems.h"

BORLEX_CLASS_IMPL(TTestLegendChild, TWClass_GraphicElementar)

TTestLegendChild::TTestLegendChild() = default;
// Defined here because the header only declares the item class, and unique_ptr needs the full type
// to delete it.
TTestLegendChild::~TTestLegendChild() = default;

TWClass_LegendItems& TTestLegendChild::Items()
{
    if (!FItems)
        FItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    return *FItems;
}

TWClass_LegendItems* TTestLegendChild::LEGEND_GetItems()
{
    return FItems.get();
}
