/*
 * Names TW_Borlex itself as the element class, both when the collection is loaded and in its
 * options, so the list is not tied to one kind of item.
 */
#include "editor/masks/TW_MaskItems.h"

#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_MaskItems, TW_Borlex)

void TWClass_MaskItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TW_Borlex::StaticClass());
}

void TWClass_MaskItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TW_Borlex::StaticClass();
}
