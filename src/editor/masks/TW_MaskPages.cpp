/*
 * Fixes TWClass_MaskPage as the element class of the collection, for loading and in its options,
 * and gives typed access to the pages.
 */
#include "editor/masks/TW_MaskPages.h"

#include "editor/masks/TW_MaskPage.h"
#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_MaskPages, TW_Borlex)

void TWClass_MaskPages::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MaskPage::StaticClass());
}

void TWClass_MaskPages::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MaskPage::StaticClass();
}

TWClass_MaskPage* TWClass_MaskPages::Page(qsizetype index) const
{
    // The unchecked cast relies on the collection holding nothing but TWClass_MaskPage, as
    // declared in InitProperties and GetCollectionClassInfo.
    return static_cast<TWClass_MaskPage*>(CollectionItemClass(index));
}

TWClass_MaskPage* TWClass_MaskPages::AddPage()
{
    return AddClassToCollection<TWClass_MaskPage>();
}
