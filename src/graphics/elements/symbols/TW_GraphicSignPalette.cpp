/*
 * Keeps a list of named fills. Naming, lookup and the collection setup go through the shared
 * named-entry helpers, and the property check keeps the list from staying empty.
 */
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_NamedEntryPalette.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"

BORLEX_CLASS_IMPL(TWClass_GraphicSignPalette, TW_Borlex)

void TWClass_GraphicSignPalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedGraphicSign::StaticClass());
}

void TWClass_GraphicSignPalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Only an empty list gets the entry with the default name; existing entries are left alone.
    if (Count() == 0)
        AddSign(LocalizedString(1042));
    // Numbering comes after the possible insertion, so that the new entry gets its sort ID too.
    SetSortIDsByOrder();
}

void TWClass_GraphicSignPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    SetNamedEntryCollection(options, TWClass_NamedGraphicSign::StaticClass());
}

QString TWClass_GraphicSignPalette::GetUserClassName() const
{
    return LocalizedString(1172);
}

TWClass_NamedGraphicSign* TWClass_GraphicSignPalette::AddSign(const QString& name)
{
    return AddNamedEntry<TWClass_NamedGraphicSign>(*this, name);
}

TWClass_NamedGraphicSign* TWClass_GraphicSignPalette::Sign(qsizetype index) const
{
    return NamedEntryAt<TWClass_NamedGraphicSign>(*this, index);
}
