/*
 * Registers a sign's number and intensity and brings an intensity outside 1 to 5 back to 1, so
 * that 0 and 6 both end as 1.
 */
#include "graphics/elements/symbols/TW_SingleSign.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SingleSign, TW_Borlex)

void TWClass_SingleSign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropIndex);
    if (InitProperty<TW_PropertyByte>(PropIntensity))
        SetIntensity(1);
}

void TWClass_SingleSign::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Intensity() == 0 || Intensity() > 5)
        SetIntensity(1);
}
