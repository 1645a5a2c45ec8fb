/*
 * Holds a collection of named fonts and hands its entries out by index. InitProperties loads the
 * collection and GetCollectionClassInfo describes it with the same entry class, so the two must
 * stay in step. CheckPropertyValues guarantees that there is something to hand out.
 */
#include "graphics/elements/text/TW_FontPalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_NamedEntryPalette.h"
#include "graphics/elements/text/TW_NamedFont.h"

BORLEX_CLASS_IMPL(TWClass_FontPalette, TW_Borlex)

void TWClass_FontPalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedFont::StaticClass());
}

void TWClass_FontPalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Count() == 0)
        AddFont(LocalizedString(1042));
    // Numbering comes last so that an entry added just above gets its number too.
    SetSortIDsByOrder();
}

void TWClass_FontPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    SetNamedEntryCollection(options, TWClass_NamedFont::StaticClass());
}

QString TWClass_FontPalette::GetUserClassName() const
{
    return LocalizedString(3261);
}

TWClass_NamedFont* TWClass_FontPalette::AddFont(const QString& name)
{
    return AddNamedEntry<TWClass_NamedFont>(*this, name);
}

TWClass_NamedFont* TWClass_FontPalette::NamedFont(qsizetype index) const
{
    return NamedEntryAt<TWClass_NamedFont>(*this, index);
}
