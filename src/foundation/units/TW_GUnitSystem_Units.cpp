/*
 * Keeps a sorted list of units and looks them up by symbol. InitProperties loads the item class,
 * AfterComplete puts the items in order, and the lookups walk the list through Unit, which filters
 * out items of another class. The first match wins, so the sort order decides which of two units
 * with the same symbol is found.
 */
#include "foundation/units/TW_GUnitSystem_Units.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/units/TW_GUnitSystem_Unit.h"

BORLEX_CLASS_IMPL(TWClass_GUnitSystem_Units, TW_Borlex)

void TWClass_GUnitSystem_Units::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GUnitSystem_Unit::StaticClass());
}

void TWClass_GUnitSystem_Units::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SortUnits();
}

void TWClass_GUnitSystem_Units::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.CollectionClass = &TWClass_GUnitSystem_Unit::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

void TWClass_GUnitSystem_Units::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                 TTW_ClipboardInfo& info) const
{
    // Overwriting the whole struct also drops whatever the caller had put into it.
    info = TTW_ClipboardInfo();
}

QString TWClass_GUnitSystem_Units::GetUserClassName() const
{
    return LocalizedString(9414);
}

TWClass_GUnitSystem_Unit* TWClass_GUnitSystem_Units::Unit(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class check is what makes the static_cast valid; a missing item or one of another class
    // gives nullptr, so callers have to test the result.
    return item && item->InheritsFrom(TWClass_GUnitSystem_Unit::StaticClass())
               ? static_cast<TWClass_GUnitSystem_Unit*>(item)
               : nullptr;
}

void TWClass_GUnitSystem_Units::SortUnits()
{
    SortUp(false);
}

TWClass_GUnitSystem_Unit* TWClass_GUnitSystem_Units::SearchSymbol(const QString& symbol) const
{
    // An empty text would match every unit that lacks a symbol in the language.
    if (symbol.isEmpty())
        return nullptr;
    // The whole list is searched for a German match before any Russian symbol is looked at. If
    // unit 0 has the text as its Russian symbol and unit 3 as its German one, unit 3 is returned.
    for (const TResourceLanguage language : {gstr_german, gstr_russian}) {
        for (qsizetype i = 0; i < Count(); ++i) {
            TWClass_GUnitSystem_Unit* unit = Unit(i);
            if (unit && unit->SymbolInLanguage(language) == symbol)
                return unit;
        }
    }
    return nullptr;
}

void TWClass_GUnitSystem_Units::GetSymbolsAsList(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Items that are not units are skipped, so a position in the text list need not equal the
        // unit's index.
        if (const TWClass_GUnitSystem_Unit* unit = Unit(i))
            list.append(unit->SymbolShortName());
    }
}
