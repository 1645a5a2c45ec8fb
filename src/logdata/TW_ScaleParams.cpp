/*
 * Keeps the scale and range settings as properties and derives from them the values that drawing
 * needs. InitProperties sets the defaults, and CheckPropertyValues turns an older unit pair into
 * ScaleFactor and ScaleBaseFactor, on which GraphicOutScale and RangeFinalTo then rely. The
 * inclination node, AngleFactor and MaxFrameDepth are runtime fields outside the properties.
 */
#include "logdata/TW_ScaleParams.h"

#include "logdata/TW_ScaleParamsAngle.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

#include <algorithm>
#include <cmath>

BORLEX_CLASS_IMPL(TWClass_ScaleParams, TW_Borlex)

namespace TWScaleParamsDetail {

constexpr uint16_t TextScale = 1120;
constexpr int32_t HelpId = 3035;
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
    // Centimetres end up here, as does any value outside the enum, so callers can divide by the
    // result without meeting 0.
    return 1.0;
}

bool NearlyEqual(double a, double b)
{
    // The tolerance is relative to the smaller magnitude, with a floor of 1e-12 so that values
    // close to 0 can still match.
    return std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
}

} // namespace TWScaleParamsDetail

TWClass_ScaleParams::TWClass_ScaleParams() = default;
TWClass_ScaleParams::~TWClass_ScaleParams() = default;

void TWClass_ScaleParams::InitProperties()
{
    TW_Borlex::InitProperties();
    // A default is written only when InitProperty returns true; the items without a default here
    // ignore that result.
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
    // CreateRuntime hands back an owning pointer to the base class; release and reset pass the
    // ownership on to FAngleOptions, and the cast fits because this very class was requested.
    FAngleOptions.reset(static_cast<TWClass_ScaleParamsAngle*>(
        CreateRuntime(TWClass_ScaleParamsAngle::StaticClass(), this).release()));
}

void TWClass_ScaleParams::DoneRuntimeFields()
{
    // The node goes before the base class cleans up, the reverse of the order in
    // InitRuntimeFields.
    FAngleOptions.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_ScaleParams::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Reads the raw byte, since ScaleBaseFactor() already answers scbf_cm for a value out of range
    // and would hide what is stored.
    if (GetPVByte(PropScaleBaseFactor) > scbf_ft)
        SetScaleBaseFactor(scbf_cm);
    using TWScaleParamsDetail::FeetInCentimetres;
    // Each feet pair is folded into the factor and the base unit. For in/ft a factor of 1 becomes
    // 30.48, which GraphicOutScale divides by 2.54 for the inch, giving the 12 inches of a foot.
    // The pair cm/cm needs no change of factor.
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
    // Marks the pair as converted; without this a second check would multiply the factor by 30.48
    // again.
    SetScaleUnitFactor(scuf_ignore);
}

void TWClass_ScaleParams::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The source may be null or of another class. The inclination node is not taken over: each
    // object keeps the one it made itself.
    if (source && source->InheritsFrom(StaticClass())) {
        AngleFactor = static_cast<const TWClass_ScaleParams*>(source)->AngleFactor;
        MaxFrameDepth = static_cast<const TWClass_ScaleParams*>(source)->MaxFrameDepth;
    }
}

void TWClass_ScaleParams::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWScaleParamsDetail::HelpId;
    // The node exists only between InitRuntimeFields and DoneRuntimeFields.
    if (FAngleOptions)
        FAngleOptions->SetHelpClassID(TWScaleParamsDetail::HelpId);
}

void TWClass_ScaleParams::TreeViewUI_CreateChildNodes()
{
    if (TreeViewUI_HasConnection() && !Compare_HasCompareInfo())
        TreeViewUI_AddChildClass(FAngleOptions.get());
}

TScaleBaseFactor TWClass_ScaleParams::ScaleBaseFactor() const
{
    const uint8_t value = GetPVByte(PropScaleBaseFactor);
    // scbf_ft has to remain the highest enumerator for this bound and the one in
    // CheckPropertyValues to hold.
    return value <= scbf_ft ? TScaleBaseFactor(value) : scbf_cm;
}

QString TWClass_ScaleParams::ScaleUnitFactorName(TScaleUnitFactor value)
{
    switch (value) {
    case scuf_cmcm:
        return QStringLiteral("cm/cm");
    case scuf_cmft:
        return QStringLiteral("cm/ft");
    case scuf_inft:
        return QStringLiteral("in/ft");
    case scuf_mft:
        return QStringLiteral("m/ft");
    case scuf_ignore:
        break;
    }
    return QString();
}

QString TWClass_ScaleParams::ScaleBaseFactorName(TScaleBaseFactor value)
{
    switch (value) {
    case scbf_m:
        return QStringLiteral("m");
    case scbf_in:
        return QStringLiteral("in");
    case scbf_ft:
        return QStringLiteral("ft");
    case scbf_cm:
        break;
    }
    return QStringLiteral("cm");
}

QString TWClass_ScaleParams::GetUserClassName() const
{
    return LocalizedString(TWScaleParamsDetail::TextScale);
}

bool TWClass_ScaleParams::UseFactor() const
{
    const double factor = ScaleFactor();
    // A factor of 0 or below counts as not used, which also keeps RangeFinalTo from dividing by 0.
    return factor > 0 && !TWScaleParamsDetail::NearlyEqual(factor, 1.0);
}

double TWClass_ScaleParams::GraphicOutScale() const
{
    // Computed in 64 bits whatever the stored denominator; a scale of 0 would divide by 0 later.
    const double stored = Scale() == 0 ? 1.0 : double(Scale());
    const double scale = UseFactor() ? stored * ScaleFactor() : stored;
    // Scale 100 in centimetres without a factor gives 100 / 1 / 10000 = 0.01; with a factor of
    // 30.48 it gives 0.3048.
    return scale / TWScaleParamsDetail::BaseUnitCentimetres(ScaleBaseFactor()) / 10000.0;
}

double TWClass_ScaleParams::RangeFinalTo() const
{
    // A RangeTo of 50 with a factor of 2 ends at 25.
    return UseFactor() ? RangeTo() / ScaleFactor() : RangeTo();
}
