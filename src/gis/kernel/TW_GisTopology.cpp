/*
 * Runs GEOS operations on the geometries cached in the shapes and converts the results into new
 * shapes the caller owns. The four overlays differ only in the function pointer they pass to
 * Overlay; it, ConvexHull and Buffer end in Result, which frees the raw GEOS geometry. Where an
 * input has no geometry, the answer is null, false, 0, -1 or an empty list, depending on the
 * return type.
 */
#include "gis/kernel/TW_GisTopology.h"

#include "gis/kernel/TW_GisGeometry.h"

namespace TWGisTopologyDetail {

// Quadrant segments of a buffer's rounding.
constexpr int BufferQuadrantSegments = 8;

using TBinary = GEOSGeometry* (*)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*);

std::unique_ptr<TW_GisShape> Result(GEOSGeometry* raw)
{
    // Ownership is taken at once, so the geometry is freed after the conversion on every path.
    // GEOS returns null for a failed operation, which becomes a null shape; results carry uid 0.
    TGeosGeometryPtr owned(raw);
    return owned ? GeosToGisShape(owned.get(), 0) : nullptr;
}

std::unique_ptr<TW_GisShape> Overlay(const TW_GisShape& a, const TW_GisShape& b, TBinary operation)
{
    const GEOSGeometry* ga = a.Geometry();
    const GEOSGeometry* gb = b.Geometry();
    if (!ga || !gb)
        return nullptr;
    return Result(operation(GeosThreadContext(), ga, gb));
}

} // namespace TWGisTopologyDetail

std::unique_ptr<TW_GisShape> TW_GisTopology::Union(const TW_GisShape& a, const TW_GisShape& b)
{
    return TWGisTopologyDetail::Overlay(a, b, GeosLibrary().Union);
}

std::unique_ptr<TW_GisShape> TW_GisTopology::Intersection(const TW_GisShape& a, const TW_GisShape& b)
{
    return TWGisTopologyDetail::Overlay(a, b, GeosLibrary().Intersection);
}

// The order of the arguments matters: what remains is the part of a outside b.
std::unique_ptr<TW_GisShape> TW_GisTopology::Difference(const TW_GisShape& a, const TW_GisShape& b)
{
    return TWGisTopologyDetail::Overlay(a, b, GeosLibrary().Difference);
}

std::unique_ptr<TW_GisShape> TW_GisTopology::SymDifference(const TW_GisShape& a, const TW_GisShape& b)
{
    return TWGisTopologyDetail::Overlay(a, b, GeosLibrary().SymDifference);
}

std::unique_ptr<TW_GisShape> TW_GisTopology::ConvexHull(const TW_GisShape& a)
{
    const GEOSGeometry* geometry = a.Geometry();
    return geometry ? TWGisTopologyDetail::Result(GeosLibrary().ConvexHull(GeosThreadContext(), geometry))
                    : nullptr;
}

// The distance is in the units of the coordinates, so degrees for geographic ones; a negative one
// shrinks a polygon. A buffered point becomes a polygon of 4 × 8 = 32 sides.
std::unique_ptr<TW_GisShape> TW_GisTopology::Buffer(const TW_GisShape& a, double distance)
{
    const GEOSGeometry* geometry = a.Geometry();
    return geometry ? TWGisTopologyDetail::Result(GeosLibrary().Buffer(
                          GeosThreadContext(), geometry, distance, TWGisTopologyDetail::BufferQuadrantSegments))
                    : nullptr;
}

bool TW_GisTopology::Intersects(const TW_GisShape& a, const TW_GisShape& b)
{
    const GEOSGeometry* ga = a.Geometry();
    const GEOSGeometry* gb = b.Geometry();
    // GEOS answers 1 for true, 0 for false and 2 for an error; comparing with 1 keeps an error
    // from counting as an intersection.
    return ga && gb && GeosLibrary().Intersects(GeosThreadContext(), ga, gb) == 1;
}

double TW_GisTopology::Area(const TW_GisShape& a)
{
    const GEOSGeometry* geometry = a.Geometry();
    double area = 0;
    // GEOS returns 0 when the calculation fails. The area is in squared units of the coordinates.
    if (a.ShapeType() != TGisShapeType::Polygon || !geometry ||
        !GeosLibrary().Area(GeosThreadContext(), geometry, &area))
        return 0;
    return area;
}

double TW_GisTopology::Distance(const TW_GisShape& a, const TW_GisShape& b)
{
    const GEOSGeometry* ga = a.Geometry();
    const GEOSGeometry* gb = b.Geometry();
    // Negative, because 0 is a real answer for shapes that touch or overlap.
    double distance = -1;
    if (!ga || !gb || !GeosLibrary().Distance(GeosThreadContext(), ga, gb, &distance))
        return -1;
    return distance;
}

std::vector<std::unique_ptr<TW_GisShape>> TW_GisTopology::Delaunay(const std::vector<const TW_GisShape*>& shapes)
{
    std::vector<std::unique_ptr<TW_GisShape>> triangles;
    // A temporary shape gathers the vertices of all inputs, so triangles can span several shapes.
    // The entries of the list must not be null.
    TW_GisShape points(0, TGisShapeType::MultiPoint);
    for (const TW_GisShape* shape : shapes) {
        for (const auto& part : shape->Parts()) {
            for (const TGisPoint3D& p : part)
                points.AddPoint(p);
        }
    }
    const GEOSGeometry* geometry = points.Geometry();
    if (!geometry)
        return triangles;
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    // Tolerance 0.0 snaps no points together; the last 0 asks for triangles instead of edges.
    TGeosGeometryPtr result(geos.DelaunayTriangulation(context, geometry, 0.0, 0));
    if (!result)
        return triangles;
    const int count = geos.GetNumGeometries(context, result.get());
    for (int i = 0; i < count; ++i) {
        // GetGeometryN returns a part still owned by the collection, so it is not wrapped for
        // freeing, and the collection must live through the loop. Uids start at 1; a triangle that
        // does not convert leaves a gap.
        if (auto triangle = GeosToGisShape(geos.GetGeometryN(context, result.get(), i), i + 1))
            triangles.push_back(std::move(triangle));
    }
    return triangles;
}
