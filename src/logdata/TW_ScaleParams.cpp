#include "logdata/TW_ScaleParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

#include <algorithm>
#include <cmath>

BORLEX_CLASS_IMPL(TWClass_ScaleParams, TW_Borlex)

namespace TWScaleParamsDetail {

constexpr uint16_t TextScale = 1120;
constexpr double FeetInCentimetres = 30.48;

// Centimetres of each base unit.
double BaseUnitCentimetres(TScaleBaseFactor base)
{
    switch (base) {
    case scbf_m:
        return 100.0;
    case scbf_in:
        return 2.54;
    case scbf_ft:
        return FeetInCentimetres;
    case scbf_cm:
        break;
    }
    return 1.0;
}

bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
}

} // namespace TWScaleParamsDetail

void TWClass_ScaleParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord32>(PropScale))
        SetScale(100);
    if (InitProperty<TW_PropertyByte>(PropAutoScale))
        SetAutoScale(true);
    InitProperty<TW_PropertyByte>(PropFitToPage);
    InitProperty<TW_PropertyString>(PropScaleField);
    InitProperty<TW_PropertyReal>(PropRangeFrom);
    InitProperty<TW_PropertyReal>(PropRangeTo);
    if (InitProperty<TW_PropertyByte>(PropAutoRange))
        SetAutoRange(true);
    InitProperty<TW_PropertyByte>(PropUserBreak);
    InitProperty<TW_PropertyReal>(PropUserBreakBy);
    InitProperty<TW_PropertyByte>(PropAutoBreak);
    InitProperty<TW_PropertyString>(PropAngleField);
    InitProperty<TW_PropertyByte>(PropUseAngleInGraphic);
    InitProperty<TW_PropertyByte>(PropAngleNullHorizontal);
    InitProperty<TW_PropertyByte>(PropStartOnDataSequence);
    InitProperty<TW_PropertyByte>(PropMoveNullBase);
    if (InitProperty<TW_PropertyReal>(PropScaleFactor))
        SetScaleFactor(1);
    if (InitProperty<TW_PropertyByte>(PropScaleUnitFactor))
        SetScaleUnitFactor(scuf_ignore);
    if (InitProperty<TW_PropertyByte>(PropScaleBaseFactor))
        SetScaleBaseFactor(scbf_cm);
}

void TWClass_ScaleParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    AngleFactor = 1;
    MaxFrameDepth = 0;
}

void TWClass_ScaleParams::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    using TWScaleParamsDetail::FeetInCentimetres;
    switch (ScaleUnitFactor()) {
    case scuf_ignore:
        return;
    case scuf_cmcm:
        break;
    case scuf_cmft:
        SetScaleFactor(ScaleFactor() * FeetInCentimetres);
        break;
    case scuf_inft:
        SetScaleBaseFactor(scbf_in);
        SetScaleFactor(ScaleFactor() * FeetInCentimetres);
        break;
    case scuf_mft:
        SetScaleBaseFactor(scbf_m);
        SetScaleFactor(ScaleFactor() * FeetInCentimetres);
        break;
    }
    SetScaleUnitFactor(scuf_ignore);
}

void TWClass_ScaleParams::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (source && source->InheritsFrom(StaticClass())) {
        AngleFactor = static_cast<const TWClass_ScaleParams*>(source)->AngleFactor;
        MaxFrameDepth = static_cast<const TWClass_ScaleParams*>(source)->MaxFrameDepth;
    }
}

QString TWClass_ScaleParams::GetUserClassName() const
{
    return LocalizedString(TWScaleParamsDetail::TextScale);
}

bool TWClass_ScaleParams::UseFactor() const
{
    const double factor = ScaleFactor();
    return factor > 0 && !TWScaleParamsDetail::NearlyEqual(factor, 1.0);
}

double TWClass_ScaleParams::GraphicOutScale() const
{
    // Computed in 64 bits whatever the stored denominator.
    const double scale = UseFactor() ? double(Scale()) * ScaleFactor() : double(Scale());
    return scale / TWScaleParamsDetail::BaseUnitCentimetres(ScaleBaseFactor()) / 10000.0;
}

double TWClass_ScaleParams::RangeFinalTo() const
{
    return UseFactor() ? RangeTo() / ScaleFactor() : RangeTo();
}
