/*
 * Sets up a collection whose items are required layers, and gives typed access to them. The item
 * class is named both when the collection is loaded and in its options, and the two have to agree.
 */
#include "gis/query/TW_VEZO_MapSearchRequiredLayers.h"

#include "gis/query/TW_VEZO_MapSearchRequiredLayer.h"

#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapSearchRequiredLayers, TW_Borlex)

void TWClass_VEZO_MapSearchRequiredLayers::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_MapSearchRequiredLayer::StaticClass());
}

void TWClass_VEZO_MapSearchRequiredLayers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_MapSearchRequiredLayer::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 0;
}

// The index is checked before the item is fetched: with two items, -1 and 2 both give null. An
// item of another class gives null too, which keeps the static_cast valid.
TWClass_VEZO_MapSearchRequiredLayer* TWClass_VEZO_MapSearchRequiredLayers::RequiredLayer(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_MapSearchRequiredLayer::StaticClass())
               ? static_cast<TWClass_VEZO_MapSearchRequiredLayer*>(item)
               : nullptr;
}

TWClass_VEZO_MapSearchRequiredLayer* TWClass_VEZO_MapSearchRequiredLayers::AddRequiredLayer()
{
    return AddClassToCollection<TWClass_VEZO_MapSearchRequiredLayer>();
}
