#include "objects/TW_BorlexObjectParams.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_BorlexObjectParams, TW_Borlex)

void TWClass_BorlexObjectParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropProjectID);
    InitProperty<TW_PropertyWord32>(PropLocationID);
    InitProperty<TW_PropertyString>(PropINVID);
    // A stored value stays as it was stored; only a new property starts metric.
    if (InitProperty<TW_PropertyByte>(PropObjectTypeUnits))
        SetObjectTypeUnits(twotu_metric);
}
