#include "foundation/model/TW_ListCompareOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_ListCompareOptions, TW_Borlex)

void TWClass_ListCompareOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDatTyp);
    InitProperty<TW_PropertyString>(PropGroupName);
    InitProperty<TW_PropertyString>(PropListName);
    InitProperty<TW_PropertyWord16>(PropSensib);
    InitProperty<TW_PropertyWord32>(PropCalcAll);
}

void TWClass_ListCompareOptions::SetSensib(uint16_t value)
{
    SetPVWord16(PropSensib, value);
}

void TWClass_ListCompareOptions::SetCalcAll(bool value)
{
    SetPVWord32(PropCalcAll, value ? 1u : 0u);
}
