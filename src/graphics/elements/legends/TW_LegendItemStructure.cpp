/*
 * Creates the properties that describe a legend cell, with their start values, and gives typed
 * access to the font and text frame held as children.
 */
#include "graphics/elements/legends/TW_LegendItemStructure.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_TextFrame.h"

BORLEX_CLASS_IMPL(TWClass_LegendItemStructure, TW_Borlex)

void TWClass_LegendItemStructure::InitProperties()
{
    TW_Borlex::InitProperties();
    // The start value is set only when InitProperty returns true; otherwise the value stays as it
    // is. 1 puts the symbol left of the text.
    if (InitProperty<TW_PropertyByte>(PropTextAlign))
        SetTextAlign(1);
    if (InitProperty<TW_PropertyInt32>(PropSymbolWidth))
        SetSymbolWidth(100);
    if (InitProperty<TW_PropertyInt32>(PropSymbolHeight))
        SetSymbolHeight(50);
    InitBorlexClass<TWClass_Font>(PropFont, 1);
    InitBorlexClass<TWClass_TextFrame>(PropTextFrame, 2);
}

QString TWClass_LegendItemStructure::GetUserClassName() const
{
    return LocalizedString(3866);
}

TWClass_Font* TWClass_LegendItemStructure::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_TextFrame* TWClass_LegendItemStructure::TextFrame() const
{
    return ChildAs<TWClass_TextFrame>(PropTextFrame);
}
