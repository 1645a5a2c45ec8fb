/*
 * Keeps the free symbols of a chart as a collection of one entry class and hands them out with
 * their type. New entries are created inside the collection by AddSymbol.
 */
#include "graphics/elements/symbols/TW_UserSymbols.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_UserSymbol.h"

BORLEX_CLASS_IMPL(TWClass_UserSymbols, TW_Borlex)

void TWClass_UserSymbols::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UserSymbol::StaticClass());
}

void TWClass_UserSymbols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Only the entry class is set; the other options stay as the base class left them.
    options.CollectionClass = &TWClass_UserSymbol::StaticClass();
}

QString TWClass_UserSymbols::GetUserClassName() const
{
    return LocalizedString(2557);
}

TWClass_UserSymbol* TWClass_UserSymbols::AddSymbol()
{
    return AddClassToCollection<TWClass_UserSymbol>();
}

// The class test guards the cast, so callers have to expect null for an entry of another class as
// well.
TWClass_UserSymbol* TWClass_UserSymbols::Symbol(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_UserSymbol::StaticClass())
               ? static_cast<TWClass_UserSymbol*>(item)
               : nullptr;
}
