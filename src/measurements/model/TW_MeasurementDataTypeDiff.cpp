/*
 * Stores one difference as four properties and converts its type to and from a byte. The ids in
 * the class's enum link each accessor to the property that InitProperties creates.
 */
#include "measurements/model/TW_MeasurementDataTypeDiff.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementDataTypeDiff, TW_Borlex)

void TWClass_MeasurementDataTypeDiff::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDataTypeDiffType);
    InitProperty<TW_PropertyString>(PropDataTypeName);
    InitProperty<TW_PropertyString>(PropSourceParameterName);
    InitProperty<TW_PropertyString>(PropDiffDescription);
}

TMeasurementDataTypeDiffType TWClass_MeasurementDataTypeDiff::DataTypeDiffType() const
{
    const uint8_t value = GetPropertyValueEnum(PropDataTypeDiffType).ToByte();
    // A byte above 3 matches no enumerator, so a stored 7 reads as measdtdt_DataTypeMissing.
    return value <= measdtdt_ParameterLongNameDiff ? static_cast<TMeasurementDataTypeDiffType>(value)
                                                   : measdtdt_DataTypeMissing;
}

void TWClass_MeasurementDataTypeDiff::SetDataTypeDiffType(TMeasurementDataTypeDiffType type)
{
    SetPropertyValueEnum(PropDataTypeDiffType, TWVariant::FromByte(type));
}
