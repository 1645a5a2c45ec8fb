/*
 * Finds the legend entry for a result value, or the sign to draw it with, by asking the entries in
 * collection order. The first match wins, so the order decides where ranges overlap.
 */
#include "queries/layerqueries/TW_RangeLegendItems.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_RangeLegendItem.h"

BORLEX_CLASS_IMPL(TWClass_RangeLegendItems, TW_Borlex)

void TWClass_RangeLegendItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_RangeLegendItem::StaticClass());
}

void TWClass_RangeLegendItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_RangeLegendItem::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    // The legend may be empty; every lookup then returns null.
    options.MinItemCount = 0;
}

QString TWClass_RangeLegendItems::GetUserClassName() const
{
    // "Legend".
    return LocalizedString(1335);
}

TWClass_RangeLegendItem* TWClass_RangeLegendItems::Item(qsizetype index) const
{
    // The index is checked before the collection is asked, and the class check below makes the
    // cast valid; anything else gives null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_RangeLegendItem::StaticClass())
               ? static_cast<TWClass_RangeLegendItem*>(item)
               : nullptr;
}

TWClass_RangeLegendItem* TWClass_RangeLegendItems::FindLegendItem(double value) const
{
    // With 0..10 before 5..20, the value 7 gets the first entry. Entries that Item returns as null
    // are passed over.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_RangeLegendItem* item = Item(i);
        if (item && item->Contains(value))
            return item;
    }
    return nullptr;
}

TW_Borlex* TWClass_RangeLegendItems::FindLegendSign(double value) const
{
    const TWClass_RangeLegendItem* item = FindLegendItem(value);
    return item ? item->Sign() : nullptr;
}
