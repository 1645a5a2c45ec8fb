/*
 * Works out which part of a map is shown in a layout element and where the map, scale bar and
 * legend lie. The element and the map are asked through interfaces that may be absent, in which
 * case neutral values are returned. DisplayExtent chooses and rounds the visible part, and the
 * centre, the scale and the sizes are derived from it. RecalcMapLayoutRect has to run after the
 * element, map or rectangle changes, because the position and scale methods read the stored
 * MapLayoutRect.
 */
#include "documents/TADC_VEZOMapInfo.h"

#include "documents/IBorlexVEZOMapLayout.h"
#include "documents/IBorlexVEZOMapPrint.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>

namespace TADCVEZOMapInfoDetail {

bool ValidExtent(const TWO_Extent& extent)
{
    // The strict comparisons also reject an extent without width or height, which could not be
    // scaled.
    return extent.XMin < extent.XMax && extent.YMin < extent.YMax;
}

} // namespace TADCVEZOMapInfoDetail

void TADC_VEZOMapInfo::ConnectLayout(TW_Borlex* element)
{
    // The plain pointer is kept even when the cast gives null: VEZO_MapLayout then still returns
    // the element while the getters answer as without one. Nothing is owned, so the element must
    // outlive its use here.
    FEGIS_MapLayout = element;
    FLayout = dynamic_cast<const IBorlexVEZOMapLayout*>(element);
}

void TADC_VEZOMapInfo::ConnectMap(TW_Borlex* map)
{
    FBorlexMap = map;
    FMap = dynamic_cast<const IBorlexVEZOMapPrint*>(map);
}

bool TADC_VEZOMapInfo::DrawNorthArrow() const
{
    return FLayout && FLayout->DrawNorthArrow();
}

bool TADC_VEZOMapInfo::DrawScalebar() const
{
    return FLayout && FLayout->DrawScalebar();
}

bool TADC_VEZOMapInfo::DrawLegend() const
{
    return FLayout && FLayout->DrawLegend();
}

bool TADC_VEZOMapInfo::UseUserExtent() const
{
    return FLayout && FLayout->UseUserExtent();
}

bool TADC_VEZOMapInfo::UseUserCenter() const
{
    return FLayout && FLayout->UseUserCenter();
}

int32_t TADC_VEZOMapInfo::ScalebarX1Pos() const
{
    return FLayout ? FLayout->ScalebarX() + MapLayoutRect.Left : 0;
}

int32_t TADC_VEZOMapInfo::ScalebarY1Pos() const
{
    return FLayout ? FLayout->ScalebarY() + MapLayoutRect.Top : 0;
}

int32_t TADC_VEZOMapInfo::ScalebarWidth() const
{
    if (!FLayout)
        return 0;
    // The subtraction is done in double, so extreme edges cannot overflow an integer. With edges
    // at 100 and 1100, 25 percent gives 250.
    return Ext_RoundEven32(FLayout->ScalebarWidthPercent() / 100.0 *
                           (static_cast<double>(MapLayoutRect.Right) - MapLayoutRect.Left));
}

int32_t TADC_VEZOMapInfo::LegendXPos() const
{
    return FLayout ? FLayout->LegendX() + MapLayoutRect.Left : 0;
}

int32_t TADC_VEZOMapInfo::LegendYPos() const
{
    return FLayout ? FLayout->LegendY() + MapLayoutRect.Top : 0;
}

int32_t TADC_VEZOMapInfo::LegendXWide() const
{
    return FLayout ? FLayout->LegendXWide() : 0;
}

TWO_Extent TADC_VEZOMapInfo::UserExtent() const
{
    return FLayout ? FLayout->UserExtent() : TWO_Extent{};
}

TWO_Extent TADC_VEZOMapInfo::UserCenter() const
{
    return FLayout ? FLayout->UserCenter() : TWO_Extent{};
}

bool TADC_VEZOMapInfo::RoundMapLimits() const
{
    return FLayout ? FLayout->RoundMapLimits() : true;
}

double TADC_VEZOMapInfo::RoundStep() const
{
    return FLayout ? FLayout->RoundStep() : 1000.0;
}

TWO_Extent TADC_VEZOMapInfo::PRINT_MapExtent() const
{
    return FMap ? FMap->PRINT_MapExtent() : TWO_Extent{};
}

QString TADC_VEZOMapInfo::PRINT_MapUnits() const
{
    return FMap ? FMap->PRINT_MapUnits() : QString();
}

bool TADC_VEZOMapInfo::HasUserExtent() const
{
    return UseUserExtent() && TADCVEZOMapInfoDetail::ValidExtent(UserExtent());
}

bool TADC_VEZOMapInfo::HasUserCenter() const
{
    return UseUserCenter() && TADCVEZOMapInfoDetail::ValidExtent(UserCenter());
}

double TADC_VEZOMapInfo::CheckRoundExtentMin(double value) const
{
    const double step = RoundStep();
    // Written as a negation so that a NaN step also leaves the value alone, as zero and negative
    // steps do.
    if (!RoundMapLimits() || !(step > 0))
        return value;
    // With a step of 1000, 12345 becomes 12000.
    return std::trunc(value / step) * step;
}

double TADC_VEZOMapInfo::CheckRoundExtentMax(double value) const
{
    const double step = RoundStep();
    if (!RoundMapLimits() || !(step > 0))
        return value;
    // Subtracting 1 first keeps a limit that is already a multiple: with step 1000, 12000 gives 11
    // * 1000 + 1000 = 12000, while 12345 gives 13000.
    return std::trunc((value - 1) / step) * step + step;
}

TWO_Extent TADC_VEZOMapInfo::DisplayExtent() const
{
    TWO_Extent extent;
    if (HasUserExtent())
        extent = UserExtent();
    else if (HasUserCenter())
        return UserCenter();
    else
        extent = PRINT_MapExtent();
    extent.XMin = CheckRoundExtentMin(extent.XMin);
    extent.YMin = CheckRoundExtentMin(extent.YMin);
    extent.XMax = CheckRoundExtentMax(extent.XMax);
    extent.YMax = CheckRoundExtentMax(extent.YMax);
    return extent;
}

double TADC_VEZOMapInfo::GetCenterX() const
{
    const TWO_Extent extent = DisplayExtent();
    return extent.XMin + (extent.XMax - extent.XMin) / 2;
}

double TADC_VEZOMapInfo::GetCenterY() const
{
    const TWO_Extent extent = DisplayExtent();
    return extent.YMin + (extent.YMax - extent.YMin) / 2;
}

double TADC_VEZOMapInfo::MapScale() const
{
    const TWO_Extent extent = DisplayExtent();
    return RoundScaleDenominator(MapLayoutRect.Right - MapLayoutRect.Left, extent.XMax - extent.XMin);
}

void TADC_VEZOMapInfo::RecalcMapLayoutRect(const TWRect& elementRect)
{
    const TWO_Extent extent = DisplayExtent();
    // World y grows upward: the world's bottom edge meets the element's bottom.
    const TWO_System system(0, 0, extent.XMax - extent.XMin, extent.YMax - extent.YMin, elementRect.Left,
                            elementRect.Bottom, elementRect.Right, elementRect.Top, true, Center);
    const TWRect viewport = system.ViewPortRectangle();
    // The element's bottom is passed as the start of the y axis, so the viewport's edges can come
    // back in reverse order. Sorting them gives Left <= Right and Top <= Bottom, on which the
    // offsets and widths above rely.
    MapLayoutRect = TWRect{std::min(viewport.Left, viewport.Right), std::min(viewport.Top, viewport.Bottom),
                           std::max(viewport.Left, viewport.Right), std::max(viewport.Top, viewport.Bottom)};
}

void TADC_VEZOMapInfo::CalculateScaleSize(int32_t& width, int32_t& height, double scale) const
{
    // Both outputs keep their previous values here, so the caller must have set them.
    if (scale == 0)
        return;
    const TWO_Extent extent = DisplayExtent();
    // Dividing by 10000 turns metres into tenths of a millimetre: an extent 5000 wide at scale
    // 25000 gives 5000 / 2.5 = 2000, that is 200 mm.
    width = Ext_RoundEven32((extent.XMax - extent.XMin) / (scale / 10000));
    height = Ext_RoundEven32((extent.YMax - extent.YMin) / (scale / 10000));
}
