/*
 * Holds named symbols as a collection and leaves adding, access and the collection options to the
 * helpers shared by palettes of named entries. The value check fills an empty palette with one
 * default entry and then numbers the entries.
 */
#include "graphics/elements/symbols/TW_SymbolPalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_NamedEntryPalette.h"
#include "graphics/elements/symbols/TW_NamedSymbol.h"

BORLEX_CLASS_IMPL(TWClass_SymbolPalette, TW_Borlex)

void TWClass_SymbolPalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedSymbol::StaticClass());
}

void TWClass_SymbolPalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Count() == 0)
        AddSymbol(LocalizedString(1042));
    // This has to follow the insertion above, so that a default entry just added is numbered too.
    SetSortIDsByOrder();
}

void TWClass_SymbolPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    SetNamedEntryCollection(options, TWClass_NamedSymbol::StaticClass());
}

QString TWClass_SymbolPalette::GetUserClassName() const
{
    return LocalizedString(2557);
}

TWClass_NamedSymbol* TWClass_SymbolPalette::AddSymbol(const QString& name)
{
    return AddNamedEntry<TWClass_NamedSymbol>(*this, name);
}

// The cast to the entry type is left to the shared helper, which gets the index unchanged.
TWClass_NamedSymbol* TWClass_SymbolPalette::NamedSymbol(qsizetype index) const
{
    return NamedEntryAt<TWClass_NamedSymbol>(*this, index);
}
