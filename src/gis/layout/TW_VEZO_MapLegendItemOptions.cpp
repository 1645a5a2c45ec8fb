/*
 * Sets up the font, indentation and picture side of legend items; the size for a new font waits on
 * FFontCreated from InitProperties until CheckPropertyValues.
 */
#include "gis/layout/TW_VEZO_MapLegendItemOptions.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapLegend_ItemOptions, TW_Borlex)

void TWClass_VEZO_MapLegend_ItemOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    FFontCreated = InitBorlexClass<TWClass_Font>(PropFont);
    if (InitProperty<TW_PropertyInt16>(PropXShift))
        SetPVInt16(PropXShift, 30);
    if (InitProperty<TW_PropertyInt16>(PropImageSize))
        SetImageSize(70);
}

void TWClass_VEZO_MapLegend_ItemOptions::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (FFontCreated && Font())
        Font()->SetFontSize(8);
    // Cleared so that a later check leaves a font size set in the meantime alone.
    FFontCreated = false;
}

QString TWClass_VEZO_MapLegend_ItemOptions::GetUserClassName() const
{
    return LocalizedString(10186);
}

TWClass_Font* TWClass_VEZO_MapLegend_ItemOptions::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
