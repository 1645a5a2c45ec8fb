/*
 * Creates the properties for drawing a sample and writes their defaults where InitProperty answers
 * true: colours, ticks and the legend entry on, the interval and its height off.
 */
#include "logs/params/TW_SampleGraphic.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SampleGraphic, TW_Borlex)

void TWClass_SampleGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropSampleTRC))
        SetSampleTRC(0);
    if (InitProperty<TW_PropertyByte>(PropDrawColors))
        SetDrawColors(true);
    if (InitProperty<TW_PropertyByte>(PropDrawTicks))
        SetDrawTicks(true);
    if (InitProperty<TW_PropertyByte>(PropDrawIntervall))
        SetDrawIntervall(false);
    // Width and height are 16-bit properties, matching the Word16 accessors in the header; the
    // flags and small choices around them are bytes.
    if (InitProperty<TW_PropertyWord16>(PropRectangleWidth))
        SetRectangleWidth(20);
    if (InitProperty<TW_PropertyWord16>(PropRectangleHeight))
        SetRectangleHeight(25);
    if (InitProperty<TW_PropertyByte>(PropUseIntervallHeight))
        SetUseIntervallHeight(false);
    // The symbol field gets no default of its own here, unlike the other properties.
    InitProperty<TW_PropertyString>(PropSymbolField);
    if (InitProperty<TW_PropertyByte>(PropSymbolPosition))
        SetSymbolPosition(0);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetShowInLegend(true);
}
