/*
 * Keeps dash and gap pairs as a collection of pen style items, whose order is the order of the
 * pattern. AddItem creates an entry inside the collection and fills in both lengths before handing
 * it out.
 */
#include "graphics/elements/symbols/TW_UserPenStyleItems.h"

#include "graphics/elements/symbols/TW_UserPenStyleItem.h"

BORLEX_CLASS_IMPL(TWClass_UserPenStyleItems, TW_Borlex)

void TWClass_UserPenStyleItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UserPenStyleItem::StaticClass());
}

void TWClass_UserPenStyleItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_UserPenStyleItem::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    // An empty pattern is allowed, so callers must cope with a collection that has no items.
    options.MinItemCount = 0;
}

TWClass_UserPenStyleItem* TWClass_UserPenStyleItems::AddItem(uint32_t dashLen, uint32_t spaceLen)
{
    auto* item = AddClassToCollection<TWClass_UserPenStyleItem>();
    item->SetDashLen(dashLen);
    item->SetSpaceLen(spaceLen);
    return item;
}

// The class is tested before the cast, so an entry of another class gives null just as a missing
// one does.
TWClass_UserPenStyleItem* TWClass_UserPenStyleItems::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_UserPenStyleItem::StaticClass())
               ? static_cast<TWClass_UserPenStyleItem*>(item)
               : nullptr;
}
