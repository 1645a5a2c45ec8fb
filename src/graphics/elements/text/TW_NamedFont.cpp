/*
 * Pairs a stored entry name with a child font, with a localized fallback text whenever the name is
 * shown or set through the user class name.
 */
#include "graphics/elements/text/TW_NamedFont.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_NamedFont, TW_Borlex)

void TWClass_NamedFont::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEntryName);
    InitBorlexClass<TWClass_Font>(PropFont);
    FHelpClassID = 3231;
}

QString TWClass_NamedFont::GetUserClassName() const
{
    return TextOrLocalized(EntryName(), 1022);
}

void TWClass_NamedFont::SetUserClassName(const QString& name)
{
    // SetEntryName called directly skips this fallback, so the stored name can still be empty and
    // GetUserClassName needs a fallback of its own.
    SetEntryName(TextOrLocalized(name, 1042));
}

TWClass_Font* TWClass_NamedFont::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
