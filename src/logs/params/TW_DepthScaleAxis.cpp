#include "logs/params/TW_DepthScaleAxis.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DepthScaleAxis, TW_Borlex)

namespace TWDepthScaleAxisDetail {

// "Axis range".
constexpr uint16_t TextClassName = 1281;

} // namespace TWDepthScaleAxisDetail

void TWClass_DepthScaleAxis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDirection);
    InitProperty<TW_PropertyByte>(PropUserRange);
    InitProperty<TW_PropertyReal>(PropRangeFrom);
    InitProperty<TW_PropertyReal>(PropRangeTo);
    if (InitProperty<TW_PropertyReal>(PropStep))
        SetStep(1);
    InitProperty<TW_PropertyByte>(PropAnzahlTeil);
    if (InitProperty<TW_PropertyReal>(PropFactor))
        SetFactor(1);
    InitProperty<TW_PropertyByte>(PropUseAnzahlHaupt);
    if (InitProperty<TW_PropertyByte>(PropAnzahlHaupt))
        SetAnzahlHaupt(2);
    InitProperty<TW_PropertyByte>(PropUseObjectAngle);
    InitProperty<TW_PropertyByte>(PropStartByNull);
    InitProperty<TW_PropertyByte>(PropCrossSectionHeight);
}

void TWClass_DepthScaleAxis::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropDirection) > static_cast<uint8_t>(TDepthScaleDirection::dsc_absolute))
        SetDirection(TDepthScaleDirection::dsc_down);
}

QString TWClass_DepthScaleAxis::GetUserClassName() const
{
    return LocalizedString(TWDepthScaleAxisDetail::TextClassName);
}

TDepthScaleDirection TWClass_DepthScaleAxis::Direction() const
{
    const uint8_t value = GetPVByte(PropDirection);
    return value <= static_cast<uint8_t>(TDepthScaleDirection::dsc_absolute)
               ? static_cast<TDepthScaleDirection>(value)
               : TDepthScaleDirection::dsc_down;
}

double TWClass_DepthScaleAxis::UsedStep() const
{
    const double step = Step();
    return step > 0 ? step : 1.0;
}

double TWClass_DepthScaleAxis::UsedFactor() const
{
    const double factor = Factor();
    return factor > 0 ? factor : 1.0;
}

void TWClass_DepthScaleAxis::CheckCrossSectionHeight(double sectionMinNN, double sectionMaxNN)
{
    SetUserRange(true);
    SetRangeFrom(sectionMaxNN);
    SetRangeTo(sectionMinNN);
}
