#include "foundation/model/TW_BorlexObjectPathItems.h"

#include "foundation/model/TW_BorlexObjectPathItem.h"

BORLEX_CLASS_IMPL(TWClass_BorlexObjectPathItems, TW_Borlex)

void TWClass_BorlexObjectPathItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexObjectPathItem::StaticClass());
}

void TWClass_BorlexObjectPathItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BorlexObjectPathItem::StaticClass();
}

TWClass_BorlexObjectPathItem* TWClass_BorlexObjectPathItems::PathItem(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BorlexObjectPathItem::StaticClass())
               ? static_cast<TWClass_BorlexObjectPathItem*>(item)
               : nullptr;
}
