/*
 * Turns a frame's style and map position into plain lines and texts, without drawing anything.
 * Build adds the borders first, then walks the grid multiples of each direction, H before R, and
 * adds grid lines, ticks and labels for them. Both directions share one step from GridStepOf,
 * while StepCountFrom decides for each of them how many multiples are visited. The borders lie
 * outside the map by its offsets, whereas grid lines span the map itself.
 */
#include "sections/siteplan/TSitePlanFrameLayout.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>

namespace TSitePlanFrameLayoutDetail {

constexpr int32_t TickLength = 20;
constexpr int32_t MaxLineCount = 500;
constexpr int32_t Upright = 900;

// The number of steps from the first multiple at or below the minimum to the maximum; -1 when
// there is none to draw.
int32_t StepCountFrom(double minimum, double maximum, double step, double& first)
{
    first = std::trunc(minimum / step) * step;
    const double count = std::floor((maximum - first) / step);
    // The count is of steps, so 499 still gives 500 positions. The result -1 makes the callers'
    // loops, which run from 0 up to and including it, do nothing; limits that are not finite end
    // here too.
    if (!std::isfinite(count) || count < 0 || count >= MaxLineCount)
        return -1;
    return static_cast<int32_t>(count);
}

} // namespace TSitePlanFrameLayoutDetail

double TSitePlanFrameLayout::GridStepOf(const TSitePlanFrameStyle& style, const TSitePlanLimits& limits)
{
    using namespace TSitePlanFrameLayoutDetail;
    if (!style.UseStepCount)
        return style.GridStep;
    if (style.StepCount <= 0)
        return 0;
    // The direction with the smaller step decides for both. Limits 2600 wide and 1850 high with 5
    // steps give 520 and 370, so the step is 370. The rounding to whole units can also give 0, as
    // for an extent of 2 in 5 steps, and Build then draws no grid.
    return std::min(Ext_RoundEven32((limits.MaxR - limits.MinR) / style.StepCount),
                    Ext_RoundEven32((limits.MaxH - limits.MinH) / style.StepCount));
}

TSitePlanFrameLayout TSitePlanFrameLayout::Build(const TSitePlanFrameStyle& style, const TSitePlanFrameMap& map)
{
    using namespace TSitePlanFrameLayoutDetail;
    TSitePlanFrameLayout layout;
    if (map.MapScale == 0 || !std::isfinite(map.MapScale))
        return layout;
    const TSitePlanLimits& limits = map.Limits;
    const double step = GridStepOf(style, limits);
    // Coordinate units per page unit: a scale of 25000 gives 2.5.
    const double unitsPerPage = map.MapScale / 10000;
    const int32_t left = map.X - map.OffsetX;
    const int32_t top = map.Y - map.OffsetY;
    const int32_t right = map.X + map.Width + map.OffsetX;
    const int32_t bottom = map.Y + map.Height + map.OffsetY;
    const int32_t width = map.Width + 2 * map.OffsetX;
    const int32_t height = map.Height + 2 * map.OffsetY;
    auto line = [&](int32_t x, int32_t y, int32_t w, int32_t h, bool border) {
        layout.Lines.push_back({x, y, w, h, border});
    };
    auto text = [&](int32_t x, int32_t y, double value, uint16_t align, int32_t angle) {
        layout.Texts.push_back({x, y, Ext_FloatToStrFixed(value, style.TextDecimals), align, angle});
    };
    if (style.TopBorder)
        line(left, top, width, 0, true);
    if (style.BottomBorder)
        line(left, bottom, width, 0, true);
    if (style.LeftBorder)
        line(left, top, 0, height, true);
    if (style.RightBorder)
        line(right, top, 0, height, true);
    // The borders are already in the layout, so a step that cannot be used costs only the grid,
    // ticks and labels.
    if (!(step > 0) || !std::isfinite(step))
        return layout;

    double first = 0;
    if (style.HorizontalGrid || style.LeftText || style.RightText) {
        const int32_t n = StepCountFrom(limits.MinH, limits.MaxH, step, first);
        for (int32_t i = 0; i <= n; ++i) {
            // The distance from the minimum, negative for a multiple below it. With limits 1250 to
            // 3100 and step 500, first is 1000 and n is 4; i = 0 gives t = -250 and is skipped
            // below, i = 1 gives t = 250 and the value 1500.
            const double t = i * step + first - limits.MinH;
            const double value = limits.MinH + t;
            // Page y grows downwards, so the distance is taken off the map's bottom edge: t = 250
            // at 2.5 units per page unit lies 100 above it.
            const int32_t y = map.Y + map.Height - Ext_RoundEven32(t * map.CoordFactor / unitsPerPage);
            // A grid line on a limit would run along the map's edge, so only values strictly
            // inside get one; ticks and labels include the limits.
            if (style.HorizontalGrid && limits.MinH < value && value < limits.MaxH)
                line(map.X, y, map.Width, 0, false);
            if (value < limits.MinH || value > limits.MaxH)
                continue;
            // In the southern hemisphere H grows down the page, as in PagePosition, so the bottom
            // edge stands for MaxH and labels fall going up.
            const double label = map.SouthernHemisphere ? limits.MaxH - t : value;
            if (style.LeftText) {
                // The tick ends on the border, and the label is placed at its outer end, 20 page
                // units away.
                line(left - TickLength, y, TickLength, 0, false);
                text(left - TickLength, y, label, style.LeftRotate ? 14 : (i == 0 ? 10 : 2),
                     style.LeftRotate ? Upright : 0);
            }
            if (style.RightText) {
                line(right, y, TickLength, 0, false);
                text(right + TickLength, y, label, style.RightRotate ? 6 : (i == 0 ? 8 : 0),
                     style.RightRotate ? Upright : 0);
            }
        }
    }
    if (style.VerticalGrid || style.TopText || style.BottomText) {
        // Overwrites first and starts over with the R limits; nothing of the H pass is carried on.
        const int32_t n = StepCountFrom(limits.MinR, limits.MaxR, step, first);
        for (int32_t i = 0; i <= n; ++i) {
            const double t = i * step + first - limits.MinR;
            const double value = limits.MinR + t;
            const int32_t x = map.X + Ext_RoundEven32(map.CoordFactor * t / unitsPerPage);
            if (style.VerticalGrid && limits.MinR < value && value < limits.MaxR)
                line(x, map.Y, 0, map.Height, false);
            if (value < limits.MinR || value > limits.MaxR)
                continue;
            if (style.TopText) {
                line(x, top - TickLength, 0, TickLength, false);
                text(x, top - TickLength, value, style.TopRotate ? 8 : 14, style.TopRotate ? Upright : 0);
            }
            if (style.BottomText) {
                line(x, bottom, 0, TickLength, false);
                text(x, bottom + TickLength, value, style.BottomRotate ? 10 : 6, style.BottomRotate ? Upright : 0);
            }
        }
    }
    return layout;
}
