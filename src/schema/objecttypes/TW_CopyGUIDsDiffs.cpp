/*
 * Declares the list's item class and hands out its rows as typed pointers.
 */
#include "schema/objecttypes/TW_CopyGUIDsDiffs.h"

#include "schema/objecttypes/TW_CopyGUIDsDiff.h"

BORLEX_CLASS_IMPL(TWClass_CopyGUIDsDiffs, TW_Borlex)

void TWClass_CopyGUIDsDiffs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CopyGUIDsDiff::StaticClass());
}

void TWClass_CopyGUIDsDiffs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_CopyGUIDsDiff::StaticClass();
    // An empty list is valid: two tables need not share a GUID.
    options.MinItemCount = 0;
}

TWClass_CopyGUIDsDiff* TWClass_CopyGUIDsDiffs::Diff(qsizetype index) const
{
    // The class is checked before the cast, so an item of another class gives null, just like a
    // missing one.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_CopyGUIDsDiff::StaticClass())
               ? static_cast<TWClass_CopyGUIDsDiff*>(item)
               : nullptr;
}
