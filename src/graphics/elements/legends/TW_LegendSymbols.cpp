/*
 * Holds the symbols of one legend entry in a list of mixed classes and can search it for a given
 * symbol.
 */
#include "graphics/elements/legends/TW_LegendSymbols.h"

#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"

BORLEX_CLASS_IMPL(TWClass_LegendSymbols, TW_Borlex)

void TWClass_LegendSymbols::InitProperties()
{
    TW_Borlex::InitProperties();
    // Lines and sign outlines share this list with data symbols, so the class of an entry must be
    // checked before a cast.
    LoadClassCollection(TW_Borlex::StaticClass());
}

bool TWClass_LegendSymbols::HasSymbol(const TWClass_SingleSymbol& searchSymbol) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TW_Borlex* item = CollectionItemClass(i);
        if (!item || !item->InheritsFrom(TWClass_DataSeqSymbol::StaticClass()))
            continue;
        const TWClass_GraphicSymbol* symbol = static_cast<const TWClass_DataSeqSymbol*>(item)->Symbol();
        const TWClass_SingleSymbol* defs = symbol ? symbol->SymbolDefs() : nullptr;
        // Index and table must both match; the table name is compared without regard to letter
        // case.
        if (defs && defs->Index() == searchSymbol.Index() &&
            defs->SymbTab().compare(searchSymbol.SymbTab(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
