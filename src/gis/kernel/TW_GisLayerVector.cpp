#include "gis/kernel/TW_GisLayerVector.h"

#include <limits>

#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisTopology.h"

#include "foundation/geo/GeosHandles.h"
#include "foundation/text/Ext_Numbers.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

struct TW_GisLayerVector::TIndex
{
    GEOSSTRtree* Tree = nullptr;
    std::vector<TGeosGeometryPtr> Envelopes;

    ~TIndex()
    {
        if (Tree)
            GeosLibrary().STRtreeDestroy(GeosThreadContext(), Tree);
    }
};

namespace TWGisLayerVectorDetail {

void CollectCandidate(void* item, void* userdata)
{
    static_cast<std::vector<TW_GisShape*>*>(userdata)->push_back(static_cast<TW_GisShape*>(item));
}

GEOSGeometry* Rectangle(const TGisExtent& extent)
{
    return GeosLibrary().CreateRectangle(GeosThreadContext(), extent.XMin, extent.YMin, extent.XMax, extent.YMax);
}

} // namespace TWGisLayerVectorDetail

TW_GisLayerVector::TW_GisLayerVector(const QString& name) : TW_GisLayer(name) {}

TW_GisLayerVector::~TW_GisLayerVector() = default;

TGisExtent TW_GisLayerVector::Extent() const
{
    if (!FExtentValid) {
        FExtent = TGisExtent();
        for (const auto& shape : FShapes)
            FExtent.Add(shape->Extent());
        FExtentValid = true;
    }
    return FExtent;
}

qsizetype TW_GisLayerVector::AddField(const QString& name, TGisFieldType type, int width, int decimals)
{
    const qsizetype existing = FindField(name);
    if (existing >= 0)
        return existing;
    FFields.push_back(TGisField{name, type, width, decimals, false});
    for (const auto& shape : FShapes)
        shape->ResizeAttributes(FieldCount());
    return FieldCount() - 1;
}

qsizetype TW_GisLayerVector::FindField(const QString& name) const
{
    for (qsizetype i = 0; i < FieldCount(); ++i) {
        const TGisField& field = FFields[static_cast<size_t>(i)];
        if (!field.Deleted && field.Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TW_GisLayerVector::DeleteField(qsizetype index)
{
    if (index >= 0 && index < FieldCount())
        FFields[static_cast<size_t>(index)].Deleted = true;
}

void TW_GisLayerVector::RenameField(qsizetype index, const QString& name)
{
    if (index >= 0 && index < FieldCount())
        FFields[static_cast<size_t>(index)].Name = name;
}

TW_GisShape* TW_GisLayerVector::ShapeByUid(int64_t uid) const
{
    const auto found = std::lower_bound(FShapes.begin(), FShapes.end(), uid,
                                        [](const std::unique_ptr<TW_GisShape>& s, int64_t u) { return s->Uid() < u; });
    return found != FShapes.end() && (*found)->Uid() == uid ? found->get() : nullptr;
}

std::vector<const TW_GisShape*> TW_GisLayerVector::ShapesByUids(const std::vector<int64_t>& uids) const
{
    std::vector<const TW_GisShape*> shapes;
    shapes.reserve(uids.size());
    size_t at = 0;
    int64_t last = std::numeric_limits<int64_t>::min();
    for (const int64_t uid : uids) {
        if (uid < last)
            at = 0;
        last = uid;
        while (at < FShapes.size() && FShapes[at]->Uid() < uid)
            ++at;
        if (at < FShapes.size() && FShapes[at]->Uid() == uid)
            shapes.push_back(FShapes[at].get());
    }
    return shapes;
}

TW_GisShape* TW_GisLayerVector::CreateShape(TGisShapeType type)
{
    return AddShape(std::make_unique<TW_GisShape>(0, type));
}

TW_GisShape* TW_GisLayerVector::AddShape(std::unique_ptr<TW_GisShape> shape)
{
    shape->FUid = FNextUid++;
    shape->ResizeAttributes(FieldCount());
    FShapes.push_back(std::move(shape));
    ShapesChanged();
    return FShapes.back().get();
}

void TW_GisLayerVector::DeleteShape(int64_t uid)
{
    const auto found = std::find_if(FShapes.begin(), FShapes.end(),
                                    [uid](const std::unique_ptr<TW_GisShape>& s) { return s->Uid() == uid; });
    if (found != FShapes.end()) {
        FShapes.erase(found);
        ShapesChanged();
    }
}

void TW_GisLayerVector::Clear()
{
    FShapes.clear();
    ShapesChanged();
}

void TW_GisLayerVector::ShapesChanged()
{
    FExtentValid = false;
    FIndex.reset();
}

void TW_GisLayerVector::RebuildIndex() const
{
    using namespace TWGisLayerVectorDetail;
    auto index = std::make_unique<TIndex>();
    const TGeosLibrary& geos = GeosLibrary();
    index->Tree = geos.STRtreeCreate(GeosThreadContext(), 10);
    for (const auto& shape : FShapes) {
        const TGisExtent extent = shape->Extent();
        if (extent.Empty)
            continue;
        TGeosGeometryPtr envelope(Rectangle(extent));
        if (!envelope)
            continue;
        geos.STRtreeInsert(GeosThreadContext(), index->Tree, envelope.get(), shape.get());
        index->Envelopes.push_back(std::move(envelope));
    }
    FIndex = std::move(index);
}

void TW_GisLayerVector::ForEachShape(const TW_GisCondition* condition, const TGisExtent& extent,
                                     const std::function<bool(TW_GisShape&)>& visit) const
{
    using namespace TWGisLayerVectorDetail;
    const auto take = [&](TW_GisShape& shape) {
        if (shape.Hidden)
            return true;
        if (FScope && !FScope->Matches(*this, shape))
            return true;
        if (condition && !condition->Matches(*this, shape))
            return true;
        return visit(shape);
    };
    if (extent.Empty) {
        for (const auto& shape : FShapes) {
            if (!take(*shape))
                return;
        }
        return;
    }
    if (!FIndex)
        RebuildIndex();
    std::vector<TW_GisShape*> candidates;
    TGeosGeometryPtr query(Rectangle(extent));
    if (query && FIndex->Tree)
        GeosLibrary().STRtreeQuery(GeosThreadContext(), FIndex->Tree, query.get(), &CollectCandidate, &candidates);
    std::sort(candidates.begin(), candidates.end(),
              [](const TW_GisShape* a, const TW_GisShape* b) { return a->Uid() < b->Uid(); });
    for (TW_GisShape* shape : candidates) {
        if (!shape->Extent().Intersects(extent))
            continue;
        if (!take(*shape))
            return;
    }
}

TW_GisShape* TW_GisLayerVector::Locate(double x, double y, double tolerance) const
{
    TW_GisShape point(0, TGisShapeType::Point);
    point.AddPoint(x, y);
    TW_GisShape* found = nullptr;
    const double t = std::max(tolerance, 0.0);
    ForEachShape(nullptr, TGisExtent::Of(x - t, y - t, x + t, y + t), [&](TW_GisShape& shape) {
        const double distance = TW_GisTopology::Distance(point, shape);
        if (distance >= 0 && distance <= t)
            found = &shape;
        return true;
    });
    return found;
}

QString TW_GisLayerVector::ValueText(const TW_GisShape& shape, qsizetype field) const
{
    const QVariant& value = shape.Attribute(field);
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::Double:
        return Ext_FloatToStrGeneralDot(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    default:
        return value.toString();
    }
}

void TW_GisLayerVector::SetScopeCondition(const QString& condition)
{
    std::unique_ptr<TW_GisCondition> parsed = TW_GisCondition::Parse(condition);
    FScope = parsed->IsEmpty() ? nullptr : std::move(parsed);
}

QString TW_GisLayerVector::ScopeCondition() const
{
    return FScope ? FScope->Text() : QString();
}

bool TW_GisLayerVector::HasPoints() const
{
    return std::any_of(FShapes.begin(), FShapes.end(), [](const std::unique_ptr<TW_GisShape>& s) {
        return s->ShapeType() == TGisShapeType::Point || s->ShapeType() == TGisShapeType::MultiPoint;
    });
}

bool TW_GisLayerVector::HasLines() const
{
    return std::any_of(FShapes.begin(), FShapes.end(),
                       [](const std::unique_ptr<TW_GisShape>& s) { return s->ShapeType() == TGisShapeType::Arc; });
}

bool TW_GisLayerVector::HasPolygons() const
{
    return std::any_of(FShapes.begin(), FShapes.end(),
                       [](const std::unique_ptr<TW_GisShape>& s) { return s->ShapeType() == TGisShapeType::Polygon; });
}

bool TW_GisLayerVector::SupportsPolygons() const
{
    return FShapes.empty() || HasPolygons();
}

void TW_GisLayerVector::DeselectAll()
{
    for (const auto& shape : FShapes)
        shape->Selected = false;
}
