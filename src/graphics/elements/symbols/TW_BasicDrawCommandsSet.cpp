/*
 * Keeps command lists as the items of a model collection, addressed by position. As in the other
 * collections here, the set-up, the options, the adding method and the checked look-up must all
 * name the same item class.
 */
#include "graphics/elements/symbols/TW_BasicDrawCommandsSet.h"

#include "graphics/elements/symbols/TW_BasicDrawCommands.h"

BORLEX_CLASS_IMPL(TWClass_BasicDrawCommandsSet, TW_Borlex)

void TWClass_BasicDrawCommandsSet::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BasicDrawCommands::StaticClass());
}

void TWClass_BasicDrawCommandsSet::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BasicDrawCommands::StaticClass();
}

// The new list's index becomes its part number, so lists have to be added in part order.
TWClass_BasicDrawCommands* TWClass_BasicDrawCommandsSet::AddCommands()
{
    return AddClassToCollection<TWClass_BasicDrawCommands>();
}

TWClass_BasicDrawCommands* TWClass_BasicDrawCommandsSet::Commands(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // An item of another class is answered with null and not cast.
    return item && item->InheritsFrom(TWClass_BasicDrawCommands::StaticClass())
               ? static_cast<TWClass_BasicDrawCommands*>(item)
               : nullptr;
}
