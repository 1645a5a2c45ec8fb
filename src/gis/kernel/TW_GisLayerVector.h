#pragma once

#include "gis/kernel/TW_GisLayer.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class TW_GisCondition;

// The kinds of attribute values of a vector layer.
enum class TGisFieldType : uint8_t
{
    String,
    Number, // integer
    Float,
    Boolean,
    Date,
};

struct TGisField
{
    QString Name;
    TGisFieldType Type = TGisFieldType::String;
    int Width = 0;
    int Decimals = 0;
    bool Deleted = false;
};

// A vector layer of the map kernel: typed fields (a deleted one keeps its place), shapes in uid
// order, their extent, a spatial index made anew after each change, a scope condition that hides
// what it does not hold, and the shape types it takes.
class TW_GisLayerVector : public TW_GisLayer
{
public:
    explicit TW_GisLayerVector(const QString& name);
    ~TW_GisLayerVector() override;

    TW_GisLayerVector* AsVector() override { return this; }
    const TW_GisLayerVector* AsVector() const override { return this; }
    TGisExtent Extent() const override;

    // --- Fields
    qsizetype FieldCount() const { return static_cast<qsizetype>(FFields.size()); }
    const TGisField& Field(qsizetype index) const { return FFields[static_cast<size_t>(index)]; }
    // Appends a field (every shape gets an empty value); returns its index. A field of the same
    // name (ignoring case) that is not deleted is returned instead.
    qsizetype AddField(const QString& name, TGisFieldType type, int width = 0, int decimals = 0);
    // The first field of the name that is not deleted, ignoring case; -1 when none.
    qsizetype FindField(const QString& name) const;
    void DeleteField(qsizetype index);
    void RenameField(qsizetype index, const QString& name);

    // --- Shapes
    qsizetype ShapeCount() const { return static_cast<qsizetype>(FShapes.size()); }
    TW_GisShape* Shape(qsizetype index) const { return FShapes[static_cast<size_t>(index)].get(); }
    TW_GisShape* ShapeByUid(int64_t uid) const;
    // The shapes of the uids, in their order, leaving out uids the layer does not hold; a walk along
    // the layer while the uids rise, as they do when taken from it.
    std::vector<const TW_GisShape*> ShapesByUids(const std::vector<int64_t>& uids) const;
    // A new shape with the next uid, attributes for every field; the caller adds its points.
    TW_GisShape* CreateShape(TGisShapeType type);
    // Takes over a shape and gives it the next uid and room for every field.
    TW_GisShape* AddShape(std::unique_ptr<TW_GisShape> shape);
    // Room for that many shapes (a file read knows its feature count).
    void ReserveShapes(qsizetype count) { FShapes.reserve(static_cast<size_t>(std::max<qsizetype>(count, 0))); }
    void DeleteShape(int64_t uid);
    void Clear();
    int64_t LastUid() const { return FNextUid - 1; }
    // Tells the layer that points of its shapes changed (extent and index are made anew).
    void ShapesChanged();

    // --- Queries
    // Shapes that are not hidden, hold the scope condition and the condition (none: every one)
    // and whose extent meets the extent (an empty extent: the whole layer), in uid order; the walk
    // stops when visit answers false.
    void ForEachShape(const TW_GisCondition* condition, const TGisExtent& extent,
                      const std::function<bool(TW_GisShape&)>& visit) const;
    // The shapes whose extent meets the extent (none for an empty one), in uid order, by the
    // spatial index alone: hidden shapes and those outside the scope condition are among them.
    void ShapesInExtent(const TGisExtent& extent, std::vector<TW_GisShape*>& found) const;
    // The topmost (last) shape within the tolerance of the position; none when none is.
    TW_GisShape* Locate(double x, double y, double tolerance) const;
    // The value of a field of a shape as text: numbers with ".", dates as DD.MM.YYYY, Booleans
    // "True"/"False".
    QString ValueText(const TW_GisShape& shape, qsizetype field) const;

    // The scope condition: shapes that do not hold it count as absent. Raises 10974 for one that
    // does not parse and keeps the old one.
    void SetScopeCondition(const QString& condition);
    QString ScopeCondition() const;

    // The shape types the layer holds.
    bool HasPoints() const;
    bool HasLines() const;
    bool HasPolygons() const;
    // Whether a polygon may be added: a layer of lines or points only (as a file of one shape type
    // is) takes none; an empty layer and one that holds polygons do.
    bool SupportsPolygons() const;

    void DeselectAll();

private:
    void RebuildIndex() const;
    struct TIndex;

    std::vector<TGisField> FFields;
    std::vector<std::unique_ptr<TW_GisShape>> FShapes;
    int64_t FNextUid = 1;
    std::unique_ptr<TW_GisCondition> FScope;
    mutable std::unique_ptr<TIndex> FIndex;
    mutable TGisExtent FExtent;
    mutable bool FExtentValid = false;
};
