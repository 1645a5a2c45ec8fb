/*
 * Declares TWClass_MesImportInvid as the item class of this collection, both when the properties
 * are set up and when collection options are asked for, and hands items out by index under that
 * type.
 */
#include "measurements/import/TW_MesImportInvidlist.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurements/import/TW_MesImportInvid.h"

BORLEX_CLASS_IMPL(TWClass_MesImportInvidlist, TW_Borlex)

void TWClass_MesImportInvidlist::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesImportInvid::StaticClass());
}

void TWClass_MesImportInvidlist::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MesImportInvid::StaticClass();
}

TWClass_MesImportInvid* TWClass_MesImportInvidlist::Invid(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class is tested before the cast, so an absent item or one of another class gives
    // nullptr.
    return item && item->InheritsFrom(TWClass_MesImportInvid::StaticClass())
               ? static_cast<TWClass_MesImportInvid*>(item)
               : nullptr;
}
