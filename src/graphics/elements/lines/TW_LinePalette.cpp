/*
 * Keeps a collection of named lines that gets a first entry whenever a property check finds it
 * empty; shared named-entry helpers do the adding and the typed lookup.
 */
#include "graphics/elements/lines/TW_LinePalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_NamedEntryPalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"

BORLEX_CLASS_IMPL(TWClass_LinePalette, TW_Borlex)

void TWClass_LinePalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedLine::StaticClass());
}

void TWClass_LinePalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Filling an empty palette comes before the numbering, so that the entry added here gets its
    // order number in the same pass.
    CheckMinOneLine();
    SetSortIDsByOrder();
}

void TWClass_LinePalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    SetNamedEntryCollection(options, TWClass_NamedLine::StaticClass());
}

QString TWClass_LinePalette::GetUserClassName() const
{
    return LocalizedString(1164);
}

TWClass_NamedLine* TWClass_LinePalette::AddLine(const QString& name)
{
    return AddNamedEntry<TWClass_NamedLine>(*this, name);
}

TWClass_NamedLine* TWClass_LinePalette::NamedLine(qsizetype index) const
{
    return NamedEntryAt<TWClass_NamedLine>(*this, index);
}

void TWClass_LinePalette::CheckMinOneLine()
{
    // A palette with entries is left alone, so repeated checks do not add more.
    if (Count() == 0)
        AddLine(LocalizedString(1042));
}
