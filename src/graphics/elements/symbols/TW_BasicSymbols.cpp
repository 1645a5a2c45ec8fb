/*
 * Keeps symbols as the items of a model collection, in the order they were added. Look-up here
 * goes by position alone; the set-up, the options and the cast in Symbol all depend on the same
 * item class.
 */
#include "graphics/elements/symbols/TW_BasicSymbols.h"

#include "graphics/elements/symbols/TW_BasicSymbol.h"

BORLEX_CLASS_IMPL(TWClass_BasicSymbols, TW_Borlex)

void TWClass_BasicSymbols::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BasicSymbol::StaticClass());
}

void TWClass_BasicSymbols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BasicSymbol::StaticClass();
}

TWClass_BasicSymbol* TWClass_BasicSymbols::AddSymbol()
{
    return AddClassToCollection<TWClass_BasicSymbol>();
}

// The index is not the symbol number; an item of another class gives null.
TWClass_BasicSymbol* TWClass_BasicSymbols::Symbol(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BasicSymbol::StaticClass())
               ? static_cast<TWClass_BasicSymbol*>(item)
               : nullptr;
}
