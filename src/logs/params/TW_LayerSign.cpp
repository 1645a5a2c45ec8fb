#include "logs/params/TW_LayerSign.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_LayerSign, TW_Borlex)

namespace TWLayerSignDetail {

// "Fill pattern mixer".
constexpr uint16_t TextClassName = 3133;

} // namespace TWLayerSignDetail

void TWClass_LayerSign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropSignType);
}

void TWClass_LayerSign::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropSignType) > static_cast<uint8_t>(TLayerSignType::dlogst_mainprozent))
        SetSignType(TLayerSignType::dlogst_auto);
}

QString TWClass_LayerSign::GetUserClassName() const
{
    return LocalizedString(TWLayerSignDetail::TextClassName);
}

TLayerSignType TWClass_LayerSign::SignType() const
{
    const uint8_t value = GetPVByte(PropSignType);
    return value <= static_cast<uint8_t>(TLayerSignType::dlogst_mainprozent)
               ? static_cast<TLayerSignType>(value)
               : TLayerSignType::dlogst_auto;
}
