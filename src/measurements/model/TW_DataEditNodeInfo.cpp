/*
 * Keeps a node's editing hints as stored properties and translates between the raw bytes in them
 * and the unit enums. InitProperties sets up the storage and its defaults; after that the setters
 * write the given enum as a byte, and the getters check the byte's range before casting it back. A
 * stored value beyond the accepted range therefore reads as a fixed fallback and isn't handed to
 * the caller.
 */
#include "measurements/model/TW_DataEditNodeInfo.h"

#include "foundation/model/TW_Property.h"
#include "measurements/model/TW_MESEditInvTypes.h"

BORLEX_CLASS_IMPL(TWClass_DataEditNodeInfo, TW_Borlex)

namespace TWDataEditNodeInfoDetail {

// Shared by the node and record getters. A byte above ucv_Imperial2Metric reads as
// uvc_NoConversion, so values are then left as they are.
TUnitConversionType ConversionOf(uint8_t value)
{
    return value <= ucv_Imperial2Metric ? static_cast<TUnitConversionType>(value) : uvc_NoConversion;
}

} // namespace TWDataEditNodeInfoDetail

void TWClass_DataEditNodeInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_MESEditInvTypes>(PropNodeInvTypes);
    // InitProperty's result guards the default: it is written only when the call reports true, so
    // a value that was loaded is not overwritten. The same holds for the other guarded defaults
    // below.
    if (InitProperty<TW_PropertyByte>(PropNodeUnitConversionType))
        SetNodeUnitConversionType(uvc_NoConversion);
    if (InitProperty<TW_PropertyByte>(PropNodeUnitDestination))
        SetNodeUnitDestination(tuc_locreg);
    if (InitProperty<TW_PropertyByte>(PropNodeReadOnly))
        SetPVBoolean(PropNodeReadOnly, false);
    InitProperty<TW_PropertyString>(PropObjectTypeDesc);
    if (InitProperty<TW_PropertyByte>(PropRecordUnitConversionType))
        SetRecordUnitConversionType(uvc_NoConversion);
}

TWClass_MESEditInvTypes* TWClass_DataEditNodeInfo::NodeInvTypes() const
{
    return ChildAs<TWClass_MESEditInvTypes>(PropNodeInvTypes);
}

TUnitConversionType TWClass_DataEditNodeInfo::NodeUnitConversionType() const
{
    return TWDataEditNodeInfoDetail::ConversionOf(GetPropertyValueEnum(PropNodeUnitConversionType).ToByte());
}

void TWClass_DataEditNodeInfo::SetNodeUnitConversionType(TUnitConversionType conversion)
{
    SetPropertyValueEnum(PropNodeUnitConversionType, TWVariant::FromByte(conversion));
}

TUnitType TWClass_DataEditNodeInfo::NodeUnitDestination() const
{
    const uint8_t value = GetPropertyValueEnum(PropNodeUnitDestination).ToByte();
    // tuc_locreg is both the upper limit and the fallback, which is also the default a new node
    // information gets.
    return value <= tuc_locreg ? static_cast<TUnitType>(value) : tuc_locreg;
}

void TWClass_DataEditNodeInfo::SetNodeUnitDestination(TUnitType unitType)
{
    SetPropertyValueEnum(PropNodeUnitDestination, TWVariant::FromByte(unitType));
}

TUnitConversionType TWClass_DataEditNodeInfo::RecordUnitConversionType() const
{
    return TWDataEditNodeInfoDetail::ConversionOf(
        GetPropertyValueEnum(PropRecordUnitConversionType).ToByte());
}

void TWClass_DataEditNodeInfo::SetRecordUnitConversionType(TUnitConversionType conversion)
{
    SetPropertyValueEnum(PropRecordUnitConversionType, TWVariant::FromByte(conversion));
}
