#pragma once

#include <QString>

#include <cstdint>

// The arithmetic of a site plan's map: its limits in coordinate units, its automatic scale, its
// size on the page and the page position of an object. Page units are 0.1 mm; "scale" below is the
// denominator, and the number of coordinate units per page unit is scale / 10000.
struct TSitePlanLimits
{
    double MinR = 0;
    double MaxR = 0;
    double MinH = 0;
    double MaxH = 0;

    bool operator==(const TSitePlanLimits&) const = default;
    // This rectangle holds the other one (edges included).
    bool Contains(const TSitePlanLimits& other) const;
};

// The cells of a map of fixed size when its limits are fitted to whole grid cells.
struct TSitePlanCells
{
    int32_t Across = 0;
    int32_t Down = 0;
    double CellSize = 0; // page units
};

// The map's size: in coordinate units times the coordinate factor, and on the page.
struct TSitePlanSize
{
    double WidthWorld = 0;
    double HeightWorld = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

namespace SitePlanGeometry {

// The user limits rounded outwards to the step: the minimum to the multiple at or below it, the
// maximum to the multiple at or above it, and at least one step above the minimum. A step of 0 or
// less keeps the limits.
TSitePlanLimits RoundedLimits(const TSitePlanLimits& limits, double step);

// The scale raised to the first value c * 10^k (c from the comma-separated list, read as integers,
// ascending; other entries skipped) that is at least the scale. An empty or unmatched list, or a
// scale of 1e20 and more, leaves it.
double ConstrainedScale(double scale, const QString& constraints);

// The smallest scale that shows the limits on a map of mapSizeX x mapSizeY page units, rounded as
// a map scale is and then raised to the constraints.
double AutomaticScale(const TSitePlanLimits& limits, int32_t mapSizeX, int32_t mapSizeY, double coordFactor,
                      const QString& constraints);

// The cells of a fixed map of mapSizeX x mapSizeY page units whose shorter side holds stepCount
// cells; none (Across 0) when the count or the size gives no cell.
TSitePlanCells GridCells(int32_t mapSizeX, int32_t mapSizeY, int32_t stepCount);

// The limits fitted to the cells at the scale: the minima to a multiple of the cell's extent in
// coordinate units, the maxima whole cells further.
TSitePlanLimits FitToCells(const TSitePlanLimits& limits, const TSitePlanCells& cells, double scale);

// The map's size for the final limits; all 0 for a scale of 0.
TSitePlanSize PlanSize(const TSitePlanLimits& finalLimits, double scale, double coordFactor);

// The page position of a point of the map. False (the point lies outside the plan) when it is
// outside the limits or its position cannot be computed (scale 0, a value that is not finite).
bool PagePosition(double r, double h, const TSitePlanLimits& finalLimits, double scale, double coordFactor,
                  int32_t planX, int32_t planY, bool southernHemisphere, int32_t& pageX, int32_t& pageY);

} // namespace SitePlanGeometry
