/*
 * Turns a borehole diameter into a column width and detects when the settings behind that width
 * have changed. One static function does the calculation for both the stored properties and the
 * Old fields, so current and previous widths follow the same rules. SaveParams has to run before a
 * change for the comparison to mean anything.
 */
#include "logs/params/TW_WellHorScale.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_WellHorScale, TW_Borlex)

void TWClass_WellHorScale::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord16>(PropScale))
        SetScale(10);
    if (InitProperty<TW_PropertyByte>(PropUseConstantWide))
        SetUseConstantWide(false);
    if (InitProperty<TW_PropertyWord16>(PropConstantWide))
        SetConstantWide(100);
    if (InitProperty<TW_PropertyInt16>(PropBoreHolePercent))
        SetBoreHolePercent(0);
    if (InitProperty<TW_PropertyInt16>(PropLastGraphicWidth))
        SetLastGraphicWidth(-1);
    if (InitProperty<TW_PropertyByte>(PropUseCenterAxis))
        SetUseCenterAxis(false);
}

QString TWClass_WellHorScale::GetUserClassName() const
{
    return LocalizedString(3239);
}

int32_t TWClass_WellHorScale::ColumnWidth(uint16_t scale, bool useConstantWide, uint16_t constantWide,
                                          int16_t percent, double maxDiameter)
{
    // A positive constant width wins outright; scale, percentage and diameter are then ignored.
    if (useConstantWide && constantWide > 0)
        return constantWide;
    // A constant width of 0 has no scale either.
    if (useConstantWide || scale < 1)
        return 10;
    // Below -99 % the borehole would turn inside out: it is drawn at least 1 % wide.
    const double factor = std::max(percent / 100.0 + 1, 0.01);
    // With diameter 200, 10 percent and scale 25 this is 200 * 1.1 / 2.5 = 88. The clamp keeps the
    // result within 32 bits before rounding.
    return Ext_RoundEven32(std::clamp(maxDiameter * factor / (scale / 10.0), -1e9, 1e9));
}

int32_t TWClass_WellHorScale::CalculateCurrentWidth(double maxDiameter) const
{
    return ColumnWidth(Scale(), UseConstantWide(), ConstantWide(), BoreHolePercent(), maxDiameter);
}

int32_t TWClass_WellHorScale::CalculatePreviousWidth(double maxDiameter) const
{
    return ColumnWidth(OldScale, OldUseConstantWide, OldConstantWide, OldBoreHolePercent, maxDiameter);
}

void TWClass_WellHorScale::SaveParams()
{
    OldScale = Scale();
    OldUseConstantWide = UseConstantWide();
    OldConstantWide = ConstantWide();
    OldBoreHolePercent = BoreHolePercent();
}

bool TWClass_WellHorScale::ParamsChanged() const
{
    // Only the four inputs of ColumnWidth are compared; UseCenterAxis and LastGraphicWidth do not
    // affect it.
    return OldScale != Scale() || OldUseConstantWide != UseConstantWide() ||
           OldConstantWide != ConstantWide() || OldBoreHolePercent != BoreHolePercent();
}
