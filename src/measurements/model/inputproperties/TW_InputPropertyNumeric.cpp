#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_InputPropertyNumeric, TW_Borlex)

void TWClass_InputPropertyNumeric::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropPropertyUnit);
    InitProperty<TW_PropertyByte>(PropDecimals);
    InitProperty<TW_PropertyReal>(PropMinValue);
    InitProperty<TW_PropertyReal>(PropMaxValue);
    InitProperty<TW_PropertyReal>(PropMinValueWarning);
    InitProperty<TW_PropertyReal>(PropMaxValueWarning);
    InitProperty<TW_PropertyReal>(PropDefaultValue);
    if (InitProperty<TW_PropertyReal>(PropSpinIncrement))
        SetPVReal(PropSpinIncrement, 1.0);
    InitProperty<TW_PropertyString>(PropEnumeration);
    InitProperty<TW_PropertyByte>(PropDefaultInputType);
    if (InitProperty<TW_PropertyByte>(PropAllowInputTypeConstant))
        SetPVBoolean(PropAllowInputTypeConstant, true);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeList);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeIncrement);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeStatistic);
    InitProperty<TW_PropertyString>(PropStatisticTypes);
    InitProperty<TW_PropertyByte>(PropEditProfile);
    InitProperty<TW_PropertyString>(PropProfileParam);
    InitProperty<TW_PropertyByte>(PropWithoutDefaultValue);
    InitProperty<TW_PropertyString>(PropPropertyUnitGUID);
    InitProperty<TW_PropertyString>(PropPropertyUnitSystemGUIDs);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeNoValue);
    InitProperty<TW_PropertyByte>(PropDoNotCountVariations);
    InitProperty<TW_PropertyString>(PropDefaultValueList);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeAuto);
    InitProperty<TW_PropertyByte>(PropMinValueExclude);
    InitProperty<TW_PropertyByte>(PropMaxValueExclude);
    InitProperty<TW_PropertyByte>(PropMinValueWarningExclude);
    InitProperty<TW_PropertyByte>(PropMaxValueWarningExclude);
}

QString TWClass_InputPropertyNumeric::GetUserClassName() const
{
    return LocalizedString(3444);
}

TInputPropertyVariationType TWClass_InputPropertyNumeric::DefaultInputType() const
{
    const uint8_t value = GetPVByte(PropDefaultInputType);
    return value <= static_cast<uint8_t>(TInputPropertyVariationType::ipnt_listAllButton)
               ? static_cast<TInputPropertyVariationType>(value)
               : TInputPropertyVariationType::ipnt_constant;
}
