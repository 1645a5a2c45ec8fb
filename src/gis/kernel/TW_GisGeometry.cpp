/*
 * Converts shapes to GEOS geometries and back, telling polygon parts apart by the direction they
 * turn. GisShapeToGeos builds one geometry per point, line or polygon, gathers them in a list and
 * hands it to Collection, which empties the list and returns a single geometry. GeosToGisShape
 * walks a geometry through the recursive CollectParts, which flattens nested collections into one
 * list of parts and settles the shape type on the way. Both directions keep a shell ahead of its
 * holes, because part order and turning direction are all that tie a hole to its polygon.
 */
#include "gis/kernel/TW_GisGeometry.h"

#include <algorithm>
#include <vector>

namespace TWGisGeometryDetail {

// Twice the signed area of a ring (positive when it turns counter-clockwise).
double SignedArea2(const std::vector<TGisPoint3D>& ring)
{
    // Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its area,
    // and the reversed order gives -2. The modulo closes an open ring; a repeated closing point
    // adds a zero term, so both forms give the same result.
    double sum = 0;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TGisPoint3D& a = ring[i];
        const TGisPoint3D& b = ring[(i + 1) % n];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

GEOSCoordSequence* Sequence(const std::vector<TGisPoint3D>& points, bool close)
{
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    // Only X and Y decide whether the ring is already closed; end points that differ in Z alone
    // get no extra point.
    const bool addClosing = close && !points.empty() &&
                            (points.front().X != points.back().X || points.front().Y != points.back().Y);
    // The size is fixed at creation, so the closing point must be counted here: an open triangle
    // gets 4 places, and index 3 repeats the first point.
    const unsigned size = static_cast<unsigned>(points.size() + (addClosing ? 1 : 0));
    GEOSCoordSequence* sequence = geos.CoordSeqCreate(context, size, 3);
    if (!sequence)
        return nullptr;
    for (unsigned i = 0; i < points.size(); ++i)
        geos.CoordSeqSetXYZ(context, sequence, i, points[i].X, points[i].Y, points[i].Z);
    if (addClosing)
        geos.CoordSeqSetXYZ(context, sequence, size - 1, points.front().X, points.front().Y, points.front().Z);
    return sequence;
}

// The distinct positions of a ring, ignoring a repeated closing point.
size_t DistinctCount(const std::vector<TGisPoint3D>& ring)
{
    // Compares each point with all earlier ones by X and Y, so the time grows with the square of
    // the ring's size. A, B, C, A counts 3, while A, B, A counts 2 and Ring drops it.
    size_t count = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j)
            seen = ring[j].X == ring[i].X && ring[j].Y == ring[i].Y;
        if (!seen)
            ++count;
    }
    return count;
}

GEOSGeometry* Ring(const std::vector<TGisPoint3D>& ring)
{
    if (DistinctCount(ring) < 3)
        return nullptr;
    // The linear ring takes over the sequence, so it is not freed here.
    GEOSCoordSequence* sequence = Sequence(ring, true);
    return sequence ? GeosLibrary().CreateLinearRing(GeosThreadContext(), sequence) : nullptr;
}

GEOSGeometry* Collection(int type, std::vector<GEOSGeometry*>& members)
{
    if (members.empty())
        return nullptr;
    // A lone line or polygon is returned as itself instead of being wrapped. Points are exempt, so
    // a MultiPoint shape with one point remains a multipoint.
    if (members.size() == 1 && type != GEOS_MULTIPOINT) {
        GEOSGeometry* only = members.front();
        members.clear();
        return only;
    }
    GEOSGeometry* collection = GeosLibrary().CreateCollection(GeosThreadContext(), type, members.data(),
                                                              static_cast<unsigned>(members.size()));
    if (!collection) {
        for (GEOSGeometry* member : members)
            GeosLibrary().GeomDestroy(GeosThreadContext(), member);
    }
    members.clear();
    return collection;
}

// Gathers the shell and holes of one polygon until Finish turns them into a geometry; the same
// builder then serves the next polygon.
struct TPolygonBuilder
{
    GEOSGeometry* Shell = nullptr;
    std::vector<GEOSGeometry*> Holes;

    GEOSGeometry* Finish()
    {
        if (!Shell)
            return nullptr;
        GEOSGeometry* polygon = GeosLibrary().CreatePolygon(GeosThreadContext(), Shell, Holes.data(),
                                                            static_cast<unsigned>(Holes.size()));
        // The polygon now owns the shell and the holes. Forgetting them here keeps them out of the
        // next polygon and makes a second Finish return null.
        Shell = nullptr;
        Holes.clear();
        return polygon;
    }
};

void AppendSequence(const GEOSCoordSequence* sequence, std::vector<TGisPoint3D>& points)
{
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    unsigned size = 0;
    geos.CoordSeqGetSize(context, sequence, &size);
    for (unsigned i = 0; i < size; ++i) {
        TGisPoint3D p;
        geos.CoordSeqGetXYZ(context, sequence, i, &p.X, &p.Y, &p.Z);
        // True only for NaN, which GEOS reports for a coordinate without Z; shapes get 0 instead.
        if (p.Z != p.Z)
            p.Z = 0;
        points.push_back(p);
    }
}

std::vector<TGisPoint3D> RingPoints(const GEOSGeometry* ring, bool clockwise)
{
    std::vector<TGisPoint3D> points;
    AppendSequence(GeosLibrary().GetCoordSeq(GeosThreadContext(), ring), points);
    // Reverses the points only when the ring turns the other way than asked. Shells are asked for
    // clockwise and holes counter-clockwise, which GisShapeToGeos relies on to separate them
    // again.
    if ((SignedArea2(points) < 0) != clockwise)
        std::reverse(points.begin(), points.end());
    return points;
}

void CollectParts(const GEOSGeometry* geometry, TGisShapeType& type, std::vector<std::vector<TGisPoint3D>>& parts)
{
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    if (geos.IsEmpty(context, geometry) == 1)
        return;
    switch (geos.GeomTypeId(context, geometry)) {
    case GEOS_POINT: {
        // The first point makes the type Point and a second one raises it to MultiPoint; a type
        // already set by a line or polygon is left alone.
        if (type == TGisShapeType::Unknown)
            type = TGisShapeType::Point;
        else if (type == TGisShapeType::Point)
            type = TGisShapeType::MultiPoint;
        std::vector<TGisPoint3D> points;
        AppendSequence(geos.GetCoordSeq(context, geometry), points);
        parts.push_back(points);
        break;
    }
    case GEOS_LINESTRING:
    case GEOS_LINEARRING: {
        // A polygon met earlier keeps its type; otherwise a line sets Arc, even after points.
        if (type != TGisShapeType::Polygon)
            type = TGisShapeType::Arc;
        std::vector<TGisPoint3D> points;
        AppendSequence(geos.GetCoordSeq(context, geometry), points);
        parts.push_back(points);
        break;
    }
    case GEOS_POLYGON: {
        type = TGisShapeType::Polygon;
        // The shell goes in before its holes, so a multipolygon yields shell, holes, shell, holes
        // in one flat list.
        parts.push_back(RingPoints(geos.GetExteriorRing(context, geometry), true));
        const int holes = geos.GetNumInteriorRings(context, geometry);
        for (int i = 0; i < holes; ++i)
            parts.push_back(RingPoints(geos.GetInteriorRingN(context, geometry, i), false));
        break;
    }
    default: {
        // Multi geometries and collections, nested ones too, are walked member by member into the
        // same type and parts.
        const int count = geos.GetNumGeometries(context, geometry);
        for (int i = 0; i < count; ++i)
            CollectParts(geos.GetGeometryN(context, geometry, i), type, parts);
        break;
    }
    }
}

} // namespace TWGisGeometryDetail

TGeosGeometryPtr GisShapeToGeos(const TW_GisShape& shape)
{
    using namespace TWGisGeometryDetail;
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    std::vector<GEOSGeometry*> members;
    switch (shape.ShapeType()) {
    case TGisShapeType::Point:
    case TGisShapeType::MultiPoint:
        for (const auto& part : shape.Parts()) {
            for (const TGisPoint3D& p : part) {
                if (GEOSCoordSequence* sequence = Sequence({p}, false))
                    members.push_back(geos.CreatePoint(context, sequence));
            }
        }
        // A Point shape holding one point becomes a plain point; with several points it falls
        // through to a multipoint.
        if (shape.ShapeType() == TGisShapeType::Point && members.size() == 1)
            return TGeosGeometryPtr(members.front());
        return TGeosGeometryPtr(Collection(GEOS_MULTIPOINT, members));
    case TGisShapeType::Arc:
        for (const auto& part : shape.Parts()) {
            if (part.size() < 2)
                continue;
            if (GEOSCoordSequence* sequence = Sequence(part, false))
                members.push_back(geos.CreateLineString(context, sequence));
        }
        return TGeosGeometryPtr(Collection(GEOS_MULTILINESTRING, members));
    case TGisShapeType::Polygon: {
        TPolygonBuilder current;
        bool firstClockwise = true;
        bool haveFirst = false;
        for (const auto& part : shape.Parts()) {
            GEOSGeometry* ring = Ring(part);
            if (!ring)
                continue;
            // The direction is taken from the shape's own part. The first ring that can be used
            // sets the reference, so a dropped part before it has no influence.
            const bool clockwise = SignedArea2(part) < 0;
            if (!haveFirst) {
                firstClockwise = clockwise;
                haveFirst = true;
                current.Shell = ring;
            } else if (clockwise != firstClockwise) {
                current.Holes.push_back(ring);
            } else {
                // Parts turning clockwise, counter-clockwise, clockwise give a polygon with one
                // hole and then a second polygon: the third part matches the first, so the polygon
                // in progress must be finished before its shell is replaced.
                if (GEOSGeometry* polygon = current.Finish())
                    members.push_back(polygon);
                current.Shell = ring;
            }
        }
        // The last polygon has no following shell to finish it, so it is added after the loop.
        if (GEOSGeometry* polygon = current.Finish())
            members.push_back(polygon);
        return TGeosGeometryPtr(Collection(GEOS_MULTIPOLYGON, members));
    }
    case TGisShapeType::Unknown:
        break;
    }
    return nullptr;
}

std::unique_ptr<TW_GisShape> GeosToGisShape(const GEOSGeometry* geometry, int64_t uid)
{
    using namespace TWGisGeometryDetail;
    if (!geometry)
        return nullptr;
    TGisShapeType type = TGisShapeType::Unknown;
    std::vector<std::vector<TGisPoint3D>> parts;
    // The type is known only after the whole walk, so the shape is created afterwards.
    CollectParts(geometry, type, parts);
    if (parts.empty())
        return nullptr;
    auto shape = std::make_unique<TW_GisShape>(uid, type);
    shape->SetParts(std::move(parts));
    return shape;
}
