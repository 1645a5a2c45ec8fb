/*
 * Turns the file coordinates of polyline points into whole page units and refuses a value that
 * does not fit instead of wrapping it. PlacePolylines walks the element list and asks PaperX and
 * PaperY for each point; both end in Paper, which goes through the page's projection or reads the
 * value as centimetres. Failure travels back as false, and the points placed before it keep their
 * new positions.
 */
#include "graphicswindow/surface/TWG_UngeneratePlacement.h"

#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"

#include <cmath>
#include <limits>

namespace TWGUngeneratePlacementDetail {

// Must pass before a cast to int32_t, since converting NaN or an out-of-range double is undefined
// behaviour.
bool FitsPageUnits(double value)
{
    return std::isfinite(value) && value >= double(std::numeric_limits<int32_t>::min()) &&
           value <= double(std::numeric_limits<int32_t>::max());
}

// The page coordinate of a world coordinate as the page computes it, checked before the page
// would clamp it.
bool ProjectedPaper(int32_t paperPos, double worldPos, double scale, bool increasing, double world,
                    int32_t& paper)
{
    if (!std::isfinite(scale) || scale == 0)
        return false;
    // Scale is world units per page unit: with paperPos 1000, worldPos 500 and scale 0.5, world
    // 510 gives 20 steps, so 1020 when increasing and 980 when not.
    const double steps = std::nearbyint((world - worldPos) / scale);
    const double result = increasing ? double(paperPos) + steps : double(paperPos) - steps;
    if (!FitsPageUnits(steps) || !FitsPageUnits(result))
        return false;
    paper = int32_t(result);
    return true;
}

bool Paper(const TWClass_GraphicPage& page, bool useProjection, bool xAxis, double fileValue,
           double unitFactor, int32_t& paper)
{
    paper = 0;
    const TWClass_ProjectionParams* p = page.GetProjectionParams();
    // Without projection parameters the centimetre reading applies even when useProjection is
    // true, and unitFactor is then ignored.
    if (useProjection && p) {
        const double world = fileValue * unitFactor;
        if (!std::isfinite(world))
            return false;
        int32_t result = 0;
        const bool placed = xAxis ? ProjectedPaper(p->PaperPosX(), p->WorldPosX(), p->ScaleX(),
                                                   p->XDirectionRight(), world, result)
                                  : ProjectedPaper(p->PaperPosY(), p->WorldPosY(), p->ScaleY(),
                                                   p->YDirectionDown(), world, result);
        if (placed)
            paper = result;
        return placed;
    }
    // Centimetres to tenths of a millimetre: 12.34 becomes 1234.
    const double value = std::round(fileValue * 100.0);
    if (!FitsPageUnits(value))
        return false;
    paper = int32_t(value);
    return true;
}

} // namespace TWGUngeneratePlacementDetail

namespace TWG_UngeneratePlacement {

bool PaperX(const TWClass_GraphicPage& page, bool useProjection, double fileValue, double unitFactor,
            int32_t& paper)
{
    return TWGUngeneratePlacementDetail::Paper(page, useProjection, true, fileValue, unitFactor, paper);
}

bool PaperY(const TWClass_GraphicPage& page, bool useProjection, double fileValue, double unitFactor,
            int32_t& paper)
{
    return TWGUngeneratePlacementDetail::Paper(page, useProjection, false, fileValue, unitFactor, paper);
}

bool PlacePolylines(const TWClass_GraphicPage& page, const TW_Borlex& elements, double unitFactor)
{
    const TWClass_ProjectionParams* p = page.GetProjectionParams();
    // The page's own switch decides once for the whole list, so all points share one reading.
    const bool useProjection = p && p->UseProjection();
    for (const auto& item : elements.Items()) {
        auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(item.get());
        TWClass_PolyPoints* points = polyline ? polyline->PolyPoints() : nullptr;
        // Elements that are not polylines, or have no point list, are skipped and do not count as
        // failures.
        if (!points)
            continue;
        for (qsizetype i = 0; i < points->Count(); ++i) {
            TWClass_PolyPoint* point = points->PointAt(i);
            int32_t x = 0;
            int32_t y = 0;
            if (!PaperX(page, useProjection, point->RX(), unitFactor, x) ||
                !PaperY(page, useProjection, point->RY(), unitFactor, y)) {
                // x may already be valid when y fails, so both are zeroed to avoid a half-placed
                // point.
                point->SetX(0);
                point->SetY(0);
                return false;
            }
            point->SetX(x);
            point->SetY(y);
        }
        // Runs after the loop because the extent depends on the final page coordinates.
        polyline->SetExtention();
    }
    return true;
}

} // namespace TWG_UngeneratePlacement
