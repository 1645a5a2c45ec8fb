/*
 * Holds a feature's parts and attributes and derives its extent, GEOS geometry and centroid from
 * them. Changing the parts through the methods here drops the cached geometry, and the next call
 * of Geometry builds it again with GisShapeToGeos. Centroid rests on that cache, while Extent and
 * PointCount walk the parts on every call.
 */
#include "gis/kernel/TW_GisShape.h"

#include "gis/kernel/TW_GisGeometry.h"

#include "foundation/geo/GeosHandles.h"

#include <algorithm>
#include <limits>

void TGisExtent::Add(double x, double y)
{
    // The first point sets both corners; min and max against the initial zeros would pull the
    // origin in. A first point (5, 7) gives 5..5 by 7..7, not 0..5 by 0..7.
    if (Empty) {
        XMin = XMax = x;
        YMin = YMax = y;
        Empty = false;
        return;
    }
    XMin = std::min(XMin, x);
    YMin = std::min(YMin, y);
    XMax = std::max(XMax, x);
    YMax = std::max(YMax, y);
}

void TGisExtent::Add(const TGisExtent& other)
{
    if (other.Empty)
        return;
    Add(other.XMin, other.YMin);
    Add(other.XMax, other.YMax);
}

bool TGisExtent::Intersects(const TGisExtent& other) const
{
    // Shared edges count as meeting: 0..10 and 10..20 intersect. An empty extent meets nothing.
    return !Empty && !other.Empty && XMin <= other.XMax && other.XMin <= XMax && YMin <= other.YMax &&
           other.YMin <= YMax;
}

struct TW_GisShape::TGeometryCache
{
    TGeosGeometryPtr Geometry;
};

TW_GisShape::TW_GisShape(int64_t uid, TGisShapeType type) : FUid(uid), FType(type) {}

TW_GisShape::~TW_GisShape() = default;

void TW_GisShape::Invalidate()
{
    // Pointers handed out by Geometry before this call are dead afterwards.
    FGeometry.reset();
}

void TW_GisShape::AddPart()
{
    FParts.emplace_back();
    Invalidate();
}

void TW_GisShape::AddPoint(const TGisPoint3D& point)
{
    if (FParts.empty())
        FParts.emplace_back();
    FParts.back().push_back(point);
    Invalidate();
}

void TW_GisShape::SetParts(std::vector<std::vector<TGisPoint3D>> parts)
{
    FParts = std::move(parts);
    Invalidate();
}

qsizetype TW_GisShape::PointCount() const
{
    qsizetype count = 0;
    for (const auto& part : FParts)
        count += static_cast<qsizetype>(part.size());
    return count;
}

TGisExtent TW_GisShape::Extent() const
{
    TGisExtent extent;
    for (const auto& part : FParts) {
        for (const TGisPoint3D& p : part)
            extent.Add(p.X, p.Y);
    }
    return extent;
}

const QVariant& TW_GisShape::Attribute(qsizetype field) const
{
    // One shared null value, so that a field out of range still yields a valid reference.
    static const QVariant none;
    return field >= 0 && field < AttributeCount() ? FAttributes[static_cast<size_t>(field)] : none;
}

void TW_GisShape::SetAttribute(qsizetype field, const QVariant& value)
{
    if (field < 0)
        return;
    // Setting field 5 of a shape with two attributes grows the list to six; fields 2 to 4 stay
    // null.
    if (field >= AttributeCount())
        ResizeAttributes(field + 1);
    FAttributes[static_cast<size_t>(field)] = value;
}

void TW_GisShape::ResizeAttributes(qsizetype count)
{
    FAttributes.resize(static_cast<size_t>(std::max<qsizetype>(count, 0)));
}

void TW_GisShape::RemoveAttribute(qsizetype field)
{
    if (field >= 0 && field < AttributeCount())
        FAttributes.erase(FAttributes.begin() + field);
}

const GEOSGeom_t* TW_GisShape::Geometry() const
{
    // The cache object exists even when the conversion gives no geometry, so a failed one is not
    // tried again until the parts change.
    if (!FGeometry) {
        FGeometry = std::make_unique<TGeometryCache>();
        FGeometry->Geometry = GisShapeToGeos(*this);
    }
    return FGeometry->Geometry.get();
}

TGisPoint3D TW_GisShape::Centroid() const
{
    const GEOSGeom_t* geometry = Geometry();
    if (geometry) {
        const TGeosLibrary& geos = GeosLibrary();
        GEOSContextHandle_t context = GeosThreadContext();
        TGeosGeometryPtr centroid(geos.GetCentroid(context, geometry));
        double x = 0;
        double y = 0;
        // An empty geometry has an empty centroid without coordinates, so it falls through to the
        // first point. That fallback keeps its z, while a computed centroid has z 0.
        if (centroid && !geos.IsEmpty(context, centroid.get()) && geos.GeomGetX(context, centroid.get(), &x) &&
            geos.GeomGetY(context, centroid.get(), &y))
            return TGisPoint3D{x, y, 0};
    }
    for (const auto& part : FParts) {
        if (!part.empty())
            return part.front();
    }
    return TGisPoint3D{};
}
