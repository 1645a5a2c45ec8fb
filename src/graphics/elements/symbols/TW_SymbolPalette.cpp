#include "graphics/elements/symbols/TW_SymbolPalette.h"

#include "foundation/resources/LocalizedString.h"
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
    SetSortIDsByOrder();
}

void TWClass_SymbolPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_NamedSymbol::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

QString TWClass_SymbolPalette::GetUserClassName() const
{
    return LocalizedString(2557);
}

TWClass_NamedSymbol* TWClass_SymbolPalette::AddSymbol(const QString& name)
{
    auto* entry = AddClassToCollection<TWClass_NamedSymbol>();
    entry->SetEntryName(name);
    return entry;
}

TWClass_NamedSymbol* TWClass_SymbolPalette::NamedSymbol(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_NamedSymbol::StaticClass())
               ? static_cast<TWClass_NamedSymbol*>(item)
               : nullptr;
}
