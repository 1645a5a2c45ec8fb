/*
 * Keeps signs as the items of a model collection and hands them out by position. The set-up, the
 * options and the look-up all rely on the one item class.
 */
#include "graphics/elements/symbols/TW_BasicSigns.h"

#include "graphics/elements/symbols/TW_BasicSign.h"

BORLEX_CLASS_IMPL(TWClass_BasicSigns, TW_Borlex)

void TWClass_BasicSigns::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BasicSign::StaticClass());
}

void TWClass_BasicSigns::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BasicSign::StaticClass();
}

TWClass_BasicSign* TWClass_BasicSigns::AddSign()
{
    return AddClassToCollection<TWClass_BasicSign>();
}

// The index is a position in the collection, not the sign number; an item of another class gives
// null.
TWClass_BasicSign* TWClass_BasicSigns::Sign(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BasicSign::StaticClass())
               ? static_cast<TWClass_BasicSign*>(item)
               : nullptr;
}
