/*
 * Stores one editor choice as five properties without setting defaults of its own, and keeps the
 * registration type as a byte that is range-checked when read.
 */
#include "measurements/model/TW_MESEditInvType.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MESEditInvType, TW_Borlex)

void TWClass_MESEditInvType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropInvTypeDesc);
    InitProperty<TW_PropertyString>(PropInvTypeName);
    InitProperty<TW_PropertyByte>(PropInvTypeRegType);
    InitProperty<TW_PropertyString>(PropSampleTypeName);
    InitProperty<TW_PropertyInt32>(PropSampleTypeNumber);
}

TMesPointRegType TWClass_MESEditInvType::InvTypeRegType() const
{
    const uint8_t value = GetPropertyValueEnum(PropInvTypeRegType).ToByte();
    // A stored byte above mprt_PrbReg reads as mprt_Unknown, so it matches no search for a known
    // registration.
    return value <= mprt_PrbReg ? static_cast<TMesPointRegType>(value) : mprt_Unknown;
}

void TWClass_MESEditInvType::SetInvTypeRegType(TMesPointRegType regType)
{
    SetPropertyValueEnum(PropInvTypeRegType, TWVariant::FromByte(static_cast<uint8_t>(regType)));
}
