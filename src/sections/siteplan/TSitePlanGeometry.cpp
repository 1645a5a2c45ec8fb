/*
 * Computes how a map's coordinate limits, scale and page size depend on each other. The functions
 * keep no state; each takes the limits or scale that another may have produced. AutomaticScale
 * derives a scale from the limits and passes it through ConstrainedScale, and FitToCells uses the
 * cells from GridCells to move the limits onto whole cells. PlanSize and PagePosition then convert
 * final limits to page units with the same scale / 10000 ratio, so both need the same limits,
 * scale and factor to agree.
 */
#include "sections/siteplan/TSitePlanGeometry.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>
#include <vector>

bool TSitePlanLimits::Contains(const TSitePlanLimits& other) const
{
    return MinR <= other.MinR && MaxR >= other.MaxR && MinH <= other.MinH && MaxH >= other.MaxH;
}

namespace SitePlanGeometry {

namespace TSitePlanGeometryDetail {

// The minimum and maximum of one axis rounded outwards to the step.
void RoundAxis(double minimum, double maximum, double step, double& roundedMin, double& roundedMax)
{
    roundedMin = std::floor(minimum / step) * step;
    roundedMax = std::ceil(maximum / step) * step;
    // Limits that meet on one multiple would leave an empty axis: 1000 to 1000 with step 500
    // becomes 1000 to 1500. Limits of 1250 to 3100 become 1000 to 3500 without this.
    if (roundedMax < roundedMin + step)
        roundedMax = roundedMin + step;
}

} // namespace TSitePlanGeometryDetail

TSitePlanLimits RoundedLimits(const TSitePlanLimits& limits, double step)
{
    using namespace TSitePlanGeometryDetail;
    if (!(step > 0) || !std::isfinite(step))
        return limits;
    TSitePlanLimits rounded;
    RoundAxis(limits.MinR, limits.MaxR, step, rounded.MinR, rounded.MaxR);
    RoundAxis(limits.MinH, limits.MaxH, step, rounded.MinH, rounded.MaxH);
    return rounded;
}

double ConstrainedScale(double scale, const QString& constraints)
{
    using namespace TSitePlanGeometryDetail;
    // The negated comparison also returns a scale that is not a number unchanged.
    if (constraints.isEmpty() || !(scale < 1e20))
        return scale;
    std::vector<int64_t> leading;
    for (const QString& entry : constraints.split(u',')) {
        bool ok = false;
        const qlonglong value = entry.trimmed().toLongLong(&ok);
        if (ok)
            leading.push_back(value);
    }
    std::sort(leading.begin(), leading.end());
    if (leading.empty())
        return scale;
    // The whole list is tried at one power of ten before the next. For "1,2,5" and a scale of
    // 3000, the factors 1, 10 and 100 reach at most 500; at 1000 the candidates 1000 and 2000 are
    // too small and 5000 is returned.
    for (double factor = 1; factor <= 1e20; factor *= 10) {
        for (int64_t c : leading) {
            const double candidate = factor * double(c);
            if (candidate >= scale)
                return candidate;
        }
    }
    return scale;
}

double AutomaticScale(const TSitePlanLimits& limits, int32_t mapSizeX, int32_t mapSizeY, double coordFactor,
                      const QString& constraints)
{
    using namespace TSitePlanGeometryDetail;
    const double sx = RoundScaleDenominator(mapSizeX, coordFactor * (limits.MaxR - limits.MinR));
    const double sy = RoundScaleDenominator(mapSizeY, coordFactor * (limits.MaxH - limits.MinH));
    // The larger denominator shows more ground on the same paper, so taking it makes both
    // directions fit.
    const double scale = std::max(std::round(sx), std::round(sy));
    return ConstrainedScale(scale, constraints);
}

TSitePlanCells GridCells(int32_t mapSizeX, int32_t mapSizeY, int32_t stepCount)
{
    using namespace TSitePlanGeometryDetail;
    TSitePlanCells cells;
    if (stepCount <= 0 || mapSizeX <= 0 || mapSizeY <= 0)
        return cells;
    const double shorter = std::min(mapSizeX, mapSizeY);
    const double longer = std::max(mapSizeX, mapSizeY);
    cells.CellSize = shorter / stepCount;
    if (!(cells.CellSize > 0))
        return TSitePlanCells();
    // The longer side gets a whole number of cells of the same size, so they need not fill it
    // exactly: 2900 by 2000 with 5 steps gives cells of 400 and 7.25, rounded to 7, which cover
    // 2800.
    const int32_t longCount = Ext_RoundEven32(stepCount * longer / shorter);
    cells.Across = mapSizeX <= mapSizeY ? stepCount : longCount;
    cells.Down = mapSizeX <= mapSizeY ? (mapSizeX == mapSizeY ? stepCount : longCount) : stepCount;
    return cells;
}

TSitePlanLimits FitToCells(const TSitePlanLimits& limits, const TSitePlanCells& cells, double scale)
{
    using namespace TSitePlanGeometryDetail;
    // The extent of one cell in coordinate units: cells of 400 at a scale of 25000 are 1000 wide.
    const double step = scale * cells.CellSize / 10000;
    if (!(step > 0) || !std::isfinite(step))
        return limits;
    TSitePlanLimits fitted;
    fitted.MinR = std::trunc(limits.MinR / step) * step;
    // The old maximum plays no part: a minimum of 1250 with step 1000 and 7 cells across gives
    // 1000 to 8000.
    fitted.MaxR = fitted.MinR + cells.Across * step;
    fitted.MinH = std::trunc(limits.MinH / step) * step;
    fitted.MaxH = fitted.MinH + cells.Down * step;
    return fitted;
}

TSitePlanSize PlanSize(const TSitePlanLimits& finalLimits, double scale, double coordFactor)
{
    using namespace TSitePlanGeometryDetail;
    TSitePlanSize size;
    if (scale == 0 || !std::isfinite(scale))
        return size;
    const double unitsPerPage = scale / 10000;
    size.WidthWorld = coordFactor * (finalLimits.MaxR - finalLimits.MinR);
    size.HeightWorld = coordFactor * (finalLimits.MaxH - finalLimits.MinH);
    // At a scale of 25000, a width of 5000 becomes 2000 page units, which is 200 mm.
    size.Width = Ext_RoundEven32(size.WidthWorld / unitsPerPage);
    size.Height = Ext_RoundEven32(size.HeightWorld / unitsPerPage);
    return size;
}

bool PagePosition(double r, double h, const TSitePlanLimits& finalLimits, double scale, double coordFactor,
                  int32_t planX, int32_t planY, bool southernHemisphere, int32_t& pageX, int32_t& pageY)
{
    using namespace TSitePlanGeometryDetail;
    const bool inside = finalLimits.MinR <= r && r <= finalLimits.MaxR && finalLimits.MinH <= h &&
                        h <= finalLimits.MaxH;
    const double unitsPerPage = scale / 10000;
    const double x = (r - finalLimits.MinR) * coordFactor / unitsPerPage;
    // In the north MaxH lies at the plan's top edge, in the south MinH does, so the distance down
    // the page is measured from a different limit.
    const double y = southernHemisphere ? coordFactor * (h - finalLimits.MinH) / unitsPerPage
                                        : coordFactor * (finalLimits.MaxH - h) / unitsPerPage;
    // Positions beyond the integer range count as failed computations, as a division by zero does.
    constexpr double Limit = 2147483647.0;
    // A scale of 0 ends here as an infinite or undefined quotient, and the page position is left
    // unset. The range check also has to come before the rounding to 32 bits.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > Limit || std::fabs(y) > Limit)
        return false;
    // A point outside the limits still gets its position, though the result is false; the addition
    // is the last place where the sum could leave the 32-bit range.
    pageX = Ext_AddSaturated32(planX, Ext_RoundEven32(x));
    pageY = Ext_AddSaturated32(planY, Ext_RoundEven32(y));
    return inside;
}

} // namespace SitePlanGeometry
