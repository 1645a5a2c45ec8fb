#include "editor/grid/TW_BorlexCxFilters.h"

#include "editor/grid/TW_BorlexCxFilter.h"

BORLEX_CLASS_IMPL(TWClass_BorlexCxFilters, TW_Borlex)

void TWClass_BorlexCxFilters::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexCxFilter::StaticClass());
}

void TWClass_BorlexCxFilters::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BorlexCxFilter::StaticClass();
}

TWClass_BorlexCxFilter* TWClass_BorlexCxFilters::Filter(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BorlexCxFilter::StaticClass())
               ? static_cast<TWClass_BorlexCxFilter*>(item)
               : nullptr;
}
