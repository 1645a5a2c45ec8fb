#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"

BORLEX_CLASS_IMPL(TWClass_InputPropertyValue, TW_Borlex)

void TWClass_InputPropertyValue::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropPropertyGUID);
    InitProperty<TW_PropertyString>(PropInputValue);
    InitProperty<TW_PropertyByte>(PropVariationType);
    InitProperty<TW_PropertyString>(PropInputValueList);
    InitProperty<TW_PropertyReal>(PropIncrementStart);
    InitProperty<TW_PropertyReal>(PropIncrementEnd);
    InitProperty<TW_PropertyReal>(PropIncrement);
    InitProperty<TW_PropertyByte>(PropUseInAnalysisName);
    InitProperty<TW_PropertyString>(PropTorvidUnitGUID);
    InitProperty<TW_PropertyByte>(PropAutomaticValue);
}

QString TWClass_InputPropertyValue::GetUserClassName() const
{
    return LocalizedString(2230);
}

void TWClass_InputPropertyValue::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    const auto* value = source && source->InheritsFrom(StaticClass())
                            ? static_cast<const TWClass_InputPropertyValue*>(source)
                            : nullptr;
    if (!value)
        return;
    Visible = value->Visible;
    InputPropertySortID = value->InputPropertySortID;
    FPropertyDefinitions.reset();
    if (value->FPropertyDefinitions) {
        FPropertyDefinitions = TW_Borlex::CreateRoot<TWClass_InputProperty>();
        FPropertyDefinitions->AssignClass(value->FPropertyDefinitions.get());
    }
}

TInputPropertyVariationType TWClass_InputPropertyValue::VariationType() const
{
    const uint8_t value = GetPVByte(PropVariationType);
    return value <= static_cast<uint8_t>(TInputPropertyVariationType::ipnt_listAllButton)
               ? static_cast<TInputPropertyVariationType>(value)
               : TInputPropertyVariationType::ipnt_constant;
}

void TWClass_InputPropertyValue::AssignInputPropertyDefinitions(const TWClass_InputProperty& property,
                                                                qsizetype position)
{
    if (!FPropertyDefinitions)
        FPropertyDefinitions = TW_Borlex::CreateRoot<TWClass_InputProperty>();
    FPropertyDefinitions->AssignClass(&property);
    SetPVString(PropPropertyGUID, property.PropertyGUID());
    if (GetPVString(PropTorvidUnitGUID).isEmpty() &&
        property.PropertyType() == TInputPropertyType::iptp_numeric && property.NumericDefinitions())
        SetPVString(PropTorvidUnitGUID, property.NumericDefinitions()->PropertyUnitGUID());
    SetInputValue(ResultValue());
    InputPropertySortID = static_cast<int32_t>(position);
}

void TWClass_InputPropertyValue::AssignInputPropertyDefaultVariation(const TWClass_InputProperty& property)
{
    if (property.PropertyType() == TInputPropertyType::iptp_numeric && property.NumericDefinitions())
        SetVariationType(property.NumericDefinitions()->DefaultInputType());
}

QString TWClass_InputPropertyValue::ResultValue() const
{
    const QString value = InputValue();
    if (!value.isEmpty() || !FPropertyDefinitions)
        return value;
    const TWClass_InputPropertyNumeric* numeric = FPropertyDefinitions->NumericDefinitions();
    if (FPropertyDefinitions->PropertyType() != TInputPropertyType::iptp_numeric || !numeric)
        return QString();
    const TInputPropertyVariationType variation = VariationType();
    if (numeric->WithoutDefaultValue() || variation == TInputPropertyVariationType::ipnt_novalue ||
        variation == TInputPropertyVariationType::ipnt_auto)
        return QString();
    return Ext_FloatToStrFixedDot(numeric->DefaultValue(), numeric->Decimals());
}

void TWClass_InputPropertyValue::GetPossiblePickupItems(TW_Borlex& items, bool defaults)
{
    if (OnGetPossiblePickupItems)
        OnGetPossiblePickupItems(*this, items, defaults);
}

void TWClass_InputPropertyValue::GetCurrentPickupItems(TW_Borlex& items)
{
    if (OnGetCurrentPickupItems)
        OnGetCurrentPickupItems(*this, items);
}

void TWClass_InputPropertyValue::SetCurrentPickupItems(const TW_Borlex& items)
{
    if (OnSetCurrentPickupItems)
        OnSetCurrentPickupItems(*this, items);
}

void TWClass_InputPropertyValue::SelectAllOrDefaultPickupItems(bool defaults)
{
    const std::unique_ptr<TW_Borlex> items = TW_Borlex::CreateRoot(TW_Borlex::StaticClass());
    GetPossiblePickupItems(*items, defaults);
    SetCurrentPickupItems(*items);
}
