/*
 * Creates the five text options and gives them their starting values: depths and data texts are
 * on, absolute depths and the object angle are off, and the coded text type is 0.
 */
#include "logs/params/TW_WellTextOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_WellTextOptions, TW_Borlex)

void TWClass_WellTextOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropTextTRC))
        SetTextTRC(0);
    if (InitProperty<TW_PropertyByte>(PropDrawDepth))
        SetDrawDepth(true);
    if (InitProperty<TW_PropertyByte>(PropAbsoluteDepth))
        SetAbsoluteDepth(false);
    if (InitProperty<TW_PropertyByte>(PropDrawData))
        SetDrawData(true);
    if (InitProperty<TW_PropertyByte>(PropUseObjectAngle))
        SetUseObjectAngle(false);
}
