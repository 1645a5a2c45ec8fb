/*
 * Makes TWClass_MesImportParam the item class of this collection, for loading as well as in the
 * collection options, and gives typed access to the items by index.
 */
#include "measurements/import/TW_MesImportParams.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurements/import/TW_MesImportParam.h"

BORLEX_CLASS_IMPL(TWClass_MesImportParams, TW_Borlex)

void TWClass_MesImportParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesImportParam::StaticClass());
}

void TWClass_MesImportParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MesImportParam::StaticClass();
}

TWClass_MesImportParam* TWClass_MesImportParams::Param(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // InheritsFrom guards the static_cast; a null item or one of a different class is answered
    // with nullptr.
    return item && item->InheritsFrom(TWClass_MesImportParam::StaticClass())
               ? static_cast<TWClass_MesImportParam*>(item)
               : nullptr;
}
