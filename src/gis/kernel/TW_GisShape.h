#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

struct GEOSGeom_t;

// A position of the map kernel: x easting (or longitude), y northing (or latitude), z height.
struct TGisPoint3D
{
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// A rectangle in map coordinates; an empty one has no point yet.
struct TGisExtent
{
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
    bool Empty = true;

    static TGisExtent Of(double xMin, double yMin, double xMax, double yMax)
    {
        return TGisExtent{xMin, yMin, xMax, yMax, false};
    }
    void Add(double x, double y);
    void Add(const TGisExtent& other);
    bool Intersects(const TGisExtent& other) const;
    double Width() const { return Empty ? 0 : XMax - XMin; }
    double Height() const { return Empty ? 0 : YMax - YMin; }
    double CenterX() const { return (XMin + XMax) / 2; }
    double CenterY() const { return (YMin + YMax) / 2; }
};

// The kinds of shapes a vector layer holds.
enum class TGisShapeType : uint8_t
{
    Unknown,
    Point,
    MultiPoint,
    Arc,
    Polygon,
};

// One feature of a vector layer: its number in the layer, its parts of 3-D points, its attribute
// values in the layer's field order (a null value is an empty attribute) and its flags. The GEOS
// geometry is made when first asked for and made anew after the parts change.
class TW_GisShape
{
public:
    TW_GisShape(int64_t uid, TGisShapeType type);
    ~TW_GisShape();
    TW_GisShape(const TW_GisShape&) = delete;
    TW_GisShape& operator=(const TW_GisShape&) = delete;

    int64_t Uid() const { return FUid; }
    TGisShapeType ShapeType() const { return FType; }

    // A new part (a ring of a polygon, a line of an arc, one point of a multi-point).
    void AddPart();
    // Appends a point to the last part, starting the first part when there is none.
    void AddPoint(const TGisPoint3D& point);
    void AddPoint(double x, double y, double z = 0) { AddPoint(TGisPoint3D{x, y, z}); }
    const std::vector<std::vector<TGisPoint3D>>& Parts() const { return FParts; }
    void SetParts(std::vector<std::vector<TGisPoint3D>> parts);
    qsizetype PointCount() const;
    TGisExtent Extent() const;

    const QVariant& Attribute(qsizetype field) const;
    void SetAttribute(qsizetype field, const QVariant& value);
    qsizetype AttributeCount() const { return static_cast<qsizetype>(FAttributes.size()); }
    void ResizeAttributes(qsizetype count);
    void RemoveAttribute(qsizetype field);

    bool Selected = false;
    bool Hidden = false;
    bool Editable = false;

    // The GEOS geometry of the shape (points, lines or polygons as the type says), owned by the
    // shape; none for a shape without points or with rings GEOS does not take.
    const GEOSGeom_t* Geometry() const;
    // The centroid of the geometry; the first point for a shape GEOS does not take.
    TGisPoint3D Centroid() const;

private:
    friend class TW_GisLayerVector;
    void Invalidate();

    int64_t FUid;
    TGisShapeType FType;
    std::vector<std::vector<TGisPoint3D>> FParts;
    std::vector<QVariant> FAttributes;
    struct TGeometryCache;
    mutable std::unique_ptr<TGeometryCache> FGeometry;
};
