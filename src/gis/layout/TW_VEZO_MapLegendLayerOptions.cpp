/*
 * Supplies the defaults for layer headlines and their separator line. Plain values are set as soon
 * as InitProperties reports them new, while the font and line children are only flagged there and
 * get their size and colour in CheckPropertyValues, after the base class has done its own check.
 */
#include "gis/layout/TW_VEZO_MapLegendLayerOptions.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapLegend_LayerOptions, TW_Borlex)

void TWClass_VEZO_MapLegend_LayerOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawSeparatorLine))
        SetDrawSeparatorLine(true);
    FFontCreated = InitBorlexClass<TWClass_Font>(PropFont);
    FLineCreated = InitBorlexClass<TWClass_Line>(PropLine);
    if (InitProperty<TW_PropertyInt16>(PropXShift))
        SetPVInt16(PropXShift, 20);
    if (InitProperty<TW_PropertyByte>(PropShowLayerNames))
        SetShowLayerNames(true);
}

void TWClass_VEZO_MapLegend_LayerOptions::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (FFontCreated && Font())
        Font()->SetFontSize(10);
    // With colours stored as 0x00BBGGRR this is a blue of 238 with no red or green.
    if (FLineCreated && Line())
        Line()->SetColor(0xEE0000);
    // Later checks then keep a size or colour changed since.
    FFontCreated = false;
    FLineCreated = false;
}

QString TWClass_VEZO_MapLegend_LayerOptions::GetUserClassName() const
{
    return LocalizedString(10185);
}

TWClass_Font* TWClass_VEZO_MapLegend_LayerOptions::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_Line* TWClass_VEZO_MapLegend_LayerOptions::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}
