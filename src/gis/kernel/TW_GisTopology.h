#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <memory>
#include <vector>

// The topology of the map kernel over GEOS (one context per thread): overlays, hull, buffer,
// intersection test, centroid and triangulation of shapes. Results are new polygon shapes (lines or
// points where GEOS gives those); none where the result is empty or an input has no geometry.
class TW_GisTopology
{
public:
    static std::unique_ptr<TW_GisShape> Union(const TW_GisShape& a, const TW_GisShape& b);
    static std::unique_ptr<TW_GisShape> Intersection(const TW_GisShape& a, const TW_GisShape& b);
    static std::unique_ptr<TW_GisShape> Difference(const TW_GisShape& a, const TW_GisShape& b);
    static std::unique_ptr<TW_GisShape> SymDifference(const TW_GisShape& a, const TW_GisShape& b);
    static std::unique_ptr<TW_GisShape> ConvexHull(const TW_GisShape& a);
    // A buffer with eight segments per quadrant of a circle.
    static std::unique_ptr<TW_GisShape> Buffer(const TW_GisShape& a, double distance);
    static bool Intersects(const TW_GisShape& a, const TW_GisShape& b);
    // The area of a polygon shape, 0 for other shapes.
    static double Area(const TW_GisShape& a);
    // The Delaunay triangles over every point of the shapes, each a polygon shape whose vertices keep
    // the z of the points they came from.
    static std::vector<std::unique_ptr<TW_GisShape>> Delaunay(const std::vector<const TW_GisShape*>& shapes);
    // The distance between the geometries; -1 when either has none.
    static double Distance(const TW_GisShape& a, const TW_GisShape& b);
};
