/*
 * Pairs an entry name with a fill held as a child object, and supplies replacement texts for an
 * empty name on reading and on writing.
 */
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"

BORLEX_CLASS_IMPL(TWClass_NamedGraphicSign, TW_Borlex)

void TWClass_NamedGraphicSign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEntryName);
    InitBorlexClass<TWClass_GraphicSign>(PropGraphicSign);
    FHelpClassID = 3231;
}

QString TWClass_NamedGraphicSign::GetUserClassName() const
{
    return TextOrLocalized(EntryName(), 1561);
}

void TWClass_NamedGraphicSign::SetUserClassName(const QString& name)
{
    // Text 1042 is really stored in the entry, while text 1561 above is only returned for display.
    SetEntryName(TextOrLocalized(name, 1042));
}

TWClass_GraphicSign* TWClass_NamedGraphicSign::GraphicSign() const
{
    return ChildAs<TWClass_GraphicSign>(PropGraphicSign);
}
