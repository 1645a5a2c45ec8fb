/*
 * Registers four byte properties for sample texts and gives each a default through its setter, but
 * only when InitProperty returns true, so a property for which it returns false is left alone.
 */
#include "logs/params/TW_SampleTextOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SampleTextOptions, TW_Borlex)

void TWClass_SampleTextOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropTextTRC))
        SetTextTRC(0);
    if (InitProperty<TW_PropertyByte>(PropDrawData))
        SetDrawData(true);
    if (InitProperty<TW_PropertyByte>(PropTextAlignTRC))
        SetTextAlignTRC(3);
    if (InitProperty<TW_PropertyByte>(PropAllowOverlapping))
        SetAllowOverlapping(false);
}
