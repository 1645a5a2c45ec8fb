/*
 * Registers the layout properties of the series and gives some of them a default, set just when
 * InitProperty returns true for that property.
 */
#include "logs/params/TW_DataSeqSeriesOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqSeriesOptions, TW_Borlex)

void TWClass_DataSeqSeriesOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropArangeHorizontal);
    if (InitProperty<TW_PropertyByte>(PropDrawEmptySeries))
        SetDrawEmptySeries(true);
    InitProperty<TW_PropertyByte>(PropDrawStapel);
    InitProperty<TW_PropertyByte>(PropStapel100);
    if (InitProperty<TW_PropertyByte>(PropAutoHorizontalWide))
        SetAutoHorizontalWide(true);
    // A column width of 400 tenths of a millimetre is 40 mm. It is set alongside the automatic
    // width, which also starts switched on.
    if (InitProperty<TW_PropertyInt16>(PropUserHorizontalWide))
        SetUserHorizontalWide(400);
    if (InitProperty<TW_PropertyByte>(PropAutoHorizontalDistance))
        SetAutoHorizontalDistance(true);
    if (InitProperty<TW_PropertyInt16>(PropUserHorizontalDistance))
        SetUserHorizontalDistance(100);
    InitProperty<TW_PropertyByte>(PropParameterAxisEachSerie);
}
