/*
 * Stores a named text with its position, font and placement switches. The font child also takes
 * part in checking the loaded strings, and the name doubles as the caption in the user interface.
 */
#include "graphics/elements/text/TW_UserText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_UserText, TW_Borlex)

void TWClass_UserText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyReal>(PropRXPos);
    InitProperty<TW_PropertyReal>(PropRYPos);
    InitProperty<TW_PropertyString>(PropText);
    InitBorlexClass<TWClass_Font>(PropFont, 1);
    InitProperty<TW_PropertyByte>(PropAbsoluteCoords);
    InitProperty<TW_PropertyByte>(PropClipText);
    FHelpClassID = 1682;
    // Runs after InitBorlexClass has set the font up, and replaces the help topic for this font
    // object only.
    if (TWClass_Font* font = Font())
        font->SetHelpClassID(4143);
}

void TWClass_UserText::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (const TWClass_Font* font = Font()) {
        // Each string property is checked by its own call; a further text property would need one
        // as well.
        font->CheckCyrillicProperty(this, PropName);
        font->CheckCyrillicProperty(this, PropText);
    }
}

QString TWClass_UserText::GetUserClassName() const
{
    return TextOrLocalized(Name(), 1118);
}

TWClass_Font* TWClass_UserText::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
