/*
 * Registers the name and colour value of a palette entry and supplies replacement texts for an
 * empty name.
 */
#include "graphics/elements/symbols/TW_NamedColor.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_NamedColor, TW_Borlex)

void TWClass_NamedColor::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEntryName);
    InitProperty<TW_PropertyInt32>(PropColor);
    FHelpClassID = 3231;
}

QString TWClass_NamedColor::GetUserClassName() const
{
    // SetEntryName writes a name unchanged, even an empty one, so reading needs a replacement too.
    return TextOrLocalized(EntryName(), 1031);
}

void TWClass_NamedColor::SetUserClassName(const QString& name)
{
    SetEntryName(TextOrLocalized(name, 1042));
}
