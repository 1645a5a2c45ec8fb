/*
 * Keeps the shapes and fields of a vector layer and answers queries by uid, extent, condition and
 * position. Shapes are appended with rising uids, and the binary search, the merge walk and the
 * ordered query results all rest on that order. The extent and the spatial index are built on
 * first use and dropped by ShapesChanged, which must follow any change to the shapes or their
 * points. Locate runs through ForEachShape, which takes its candidates from ShapesInExtent and
 * then applies hiding, scope and condition.
 */
#include "gis/kernel/TW_GisLayerVector.h"

#include <limits>

#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisTopology.h"

#include "foundation/geo/GeosHandles.h"
#include "foundation/text/Ext_Numbers.h"

#include <QDate>

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace Qt::StringLiterals;

// The tree's items are the shapes' positions in the layer plus one (a null item would be no
// position), so that a query's answer is put into uid order by a mark per position instead of a
// sort through the shapes.
struct TW_GisLayerVector::TIndex
{
    GEOSSTRtree* Tree = nullptr;
    // The tree does not own the envelopes inserted into it, so they are kept here as long as it
    // lives.
    std::vector<TGeosGeometryPtr> Envelopes;

    ~TIndex()
    {
        // The destructor body runs before members are destroyed, so the tree goes before its
        // envelopes.
        if (Tree)
            GeosLibrary().STRtreeDestroy(GeosThreadContext(), Tree);
    }
};

namespace TWGisLayerVectorDetail {

void CollectCandidate(void* item, void* userdata)
{
    // Undoes the plus one of RebuildIndex; userdata is the position vector of ShapesInExtent.
    static_cast<std::vector<size_t>*>(userdata)->push_back(reinterpret_cast<uintptr_t>(item) - 1);
}

GEOSGeometry* Rectangle(const TGisExtent& extent)
{
    // The caller owns the result and must check it for null.
    return GeosLibrary().CreateRectangle(GeosThreadContext(), extent.XMin, extent.YMin, extent.XMax, extent.YMax);
}

} // namespace TWGisLayerVectorDetail

TW_GisLayerVector::TW_GisLayerVector(const QString& name) : TW_GisLayer(name) {}

// Defined here because TIndex and TW_GisCondition are incomplete types in the header.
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
    // An existing field keeps its type, width and decimals; the ones passed in are ignored.
    const qsizetype existing = FindField(name);
    if (existing >= 0)
        return existing;
    FFields.push_back(TGisField{name, type, width, decimals, false});
    // Attributes are matched to fields by index, so every shape grows along. Deleted fields still
    // count: with three fields, one of them deleted, the new one gets index 3.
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
    // Marking instead of erasing keeps the indexes of later fields and the shapes' attributes in
    // step.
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
        // A uid lower than the one before restarts the walk. In a layer of 1, 3, 5, 9 the request
        // 3, 4, 9, 1 finds 3, stops at 5 for 4, finds 9, then starts over for 1. A repeated uid is
        // returned again, as the position has not moved.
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
    // The uid 0 is a placeholder that AddShape replaces. Points added after a query has run need a
    // call of ShapesChanged.
    return AddShape(std::make_unique<TW_GisShape>(0, type));
}

TW_GisShape* TW_GisLayerVector::AddShape(std::unique_ptr<TW_GisShape> shape)
{
    // Uids are not reused, even after DeleteShape or Clear, so a uid held elsewhere cannot come to
    // mean another shape.
    shape->FUid = FNextUid++;
    shape->ResizeAttributes(FieldCount());
    FShapes.push_back(std::move(shape));
    ShapesChanged();
    // The pointer survives growth of the vector, which moves the owning pointers and not the
    // shapes.
    return FShapes.back().get();
}

void TW_GisLayerVector::DeleteShape(int64_t uid)
{
    const auto found = std::find_if(FShapes.begin(), FShapes.end(),
                                    [uid](const std::unique_ptr<TW_GisShape>& s) { return s->Uid() == uid; });
    if (found != FShapes.end()) {
        FShapes.erase(found);
        // Erasing shifts the positions of later shapes, which the index stores, so it has to go.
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
    // Just drops the cached results, so adding many shapes in a row does not rebuild anything each
    // time.
    FExtentValid = false;
    FIndex.reset();
}

void TW_GisLayerVector::RebuildIndex() const
{
    using namespace TWGisLayerVectorDetail;
    // Built aside and moved in at the end, so an exception leaves FIndex null and not half filled.
    // An STR tree takes no insertions once queried, which is why it is replaced and not updated.
    auto index = std::make_unique<TIndex>();
    const TGeosLibrary& geos = GeosLibrary();
    index->Tree = geos.STRtreeCreate(GeosThreadContext(), 10);
    for (size_t i = 0; i < FShapes.size(); ++i) {
        const TGisExtent extent = FShapes[i]->Extent();
        // A shape without extent is left out of the tree but still uses up its position.
        if (extent.Empty)
            continue;
        TGeosGeometryPtr envelope(Rectangle(extent));
        if (!envelope)
            continue;
        geos.STRtreeInsert(GeosThreadContext(), index->Tree, envelope.get(), reinterpret_cast<void*>(uintptr_t(i + 1)));
        index->Envelopes.push_back(std::move(envelope));
    }
    FIndex = std::move(index);
}

void TW_GisLayerVector::ShapesInExtent(const TGisExtent& extent, std::vector<TW_GisShape*>& found) const
{
    using namespace TWGisLayerVectorDetail;
    found.clear();
    if (extent.Empty || FShapes.empty())
        return;
    if (!FIndex)
        RebuildIndex();
    // An index without a tree finds nothing.
    if (!FIndex->Tree)
        return;
    TGeosGeometryPtr query(Rectangle(extent));
    if (!query)
        return;
    std::vector<size_t> positions;
    GeosLibrary().STRtreeQuery(GeosThreadContext(), FIndex->Tree, query.get(), &CollectCandidate, &positions);
    found.reserve(positions.size());
    // A few positions are sorted; many are marked in one bit per shape and read off in order,
    // which costs a pass over the marks instead of a sort.
    const size_t words = (FShapes.size() + 63) / 64;
    // With 64000 shapes there are 1000 words, so up to 62 positions are sorted and 63 or more are
    // marked.
    if (positions.size() * 16 < words) {
        std::sort(positions.begin(), positions.end());
        for (const size_t position : positions)
            found.push_back(FShapes[position].get());
        return;
    }
    std::vector<uint64_t> marks(words, 0);
    // Position 130 sets bit 2 of word 2.
    for (const size_t position : positions)
        marks[position / 64] |= uint64_t(1) << (position % 64);
    for (size_t word = 0; word < words; ++word) {
        // Takes the lowest set bit and clears it: bits 2 and 4 of word 1 give positions 66 and 68,
        // in rising order.
        for (uint64_t bits = marks[word]; bits != 0; bits &= bits - 1)
            found.push_back(FShapes[word * 64 + size_t(std::countr_zero(bits))].get());
    }
}

void TW_GisLayerVector::ForEachShape(const TW_GisCondition* condition, const TGisExtent& extent,
                                     const std::function<bool(TW_GisShape&)>& visit) const
{
    using namespace TWGisLayerVectorDetail;
    // A skipped shape answers true so that the walk goes on; false comes from visit alone.
    const auto take = [&](TW_GisShape& shape) {
        if (shape.Hidden)
            return true;
        if (FScope && !FScope->Matches(*this, shape))
            return true;
        if (condition && !condition->Matches(*this, shape))
            return true;
        return visit(shape);
    };
    // This walk bypasses the index and so also reaches shapes without extent. In it visit must
    // neither add nor delete shapes; in the walk over candidates it must not delete any, as those
    // are plain pointers.
    if (extent.Empty) {
        for (const auto& shape : FShapes) {
            if (!take(*shape))
                return;
        }
        return;
    }
    std::vector<TW_GisShape*> candidates;
    ShapesInExtent(extent, candidates);
    for (TW_GisShape* shape : candidates) {
        // The index holds extents as they were when it was built, so the shape's present one is
        // tested too.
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
        // The search square reaches further than the tolerance at its corners, so the true
        // distance decides; a negative one is no hit. Later hits replace earlier ones even when
        // farther off: with tolerance 5, a shape at distance 4 wins over an earlier one at 0.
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
    // The type of the stored value decides, not the declared type of the field. Booleans and dates
    // have their own cases because QVariant would give "true" and an ISO date.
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
    // An empty condition is stored as null, which lets ForEachShape skip the test. Extent and
    // index stay valid, as neither depends on the scope.
    FScope = parsed->IsEmpty() ? nullptr : std::move(parsed);
}

QString TW_GisLayerVector::ScopeCondition() const
{
    return FScope ? FScope->Text() : QString();
}

bool TW_GisLayerVector::HasPoints() const
{
    // Scans the shapes on each call and counts hidden ones and those outside the scope too.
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
    // Reaches hidden shapes and those outside the scope as well, so no selection is left behind on
    // them.
    for (const auto& shape : FShapes)
        shape->Selected = false;
}
