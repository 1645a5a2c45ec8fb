/*
 * Enters shapes into a GEOS STRtree and answers which of them may meet an extent or another shape.
 * The tree's items are pointers into a list of positions; a query hands each hit to
 * CollectPosition, which copies the position out, and the hits are then sorted. Only envelopes are
 * compared, so an exact test of the candidates is left to the caller.
 */
#include "gis/kernel/TW_GisShapeIndex.h"

#include "foundation/geo/GeosHandles.h"

#include <algorithm>

struct TW_GisShapeIndex::TTree
{
    GEOSSTRtree* Tree = nullptr;
    std::vector<TGeosGeometryPtr> Envelopes;
    // The positions the tree's items point to.
    std::vector<size_t> Positions;
    bool Inserted = false;

    // This body runs before the members are destroyed, so the tree goes while the envelopes and
    // positions it refers to still exist.
    ~TTree()
    {
        if (Tree)
            GeosLibrary().STRtreeDestroy(GeosThreadContext(), Tree);
    }
};

namespace TWGisShapeIndexDetail {

void CollectPosition(void* item, void* userdata)
{
    static_cast<std::vector<size_t>*>(userdata)->push_back(*static_cast<const size_t*>(item));
}

} // namespace TWGisShapeIndexDetail

TW_GisShapeIndex::TW_GisShapeIndex(const std::vector<const TW_GisShape*>& shapes) : FTree(std::make_unique<TTree>())
{
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    FTree->Tree = geos.STRtreeCreate(context, 10);
    // Every position first, so that the tree's pointers into the list stay where they are.
    FTree->Positions.resize(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        FTree->Positions[i] = i;
    // All entries are made here, because an STRtree accepts no more once it has been queried.
    for (size_t i = 0; i < shapes.size(); ++i) {
        // A null shape is skipped but keeps its number, so the results still index the caller's
        // list.
        if (!shapes[i])
            continue;
        // The tree takes the envelope of the shape's own geometry; a shape GEOS does not take is
        // entered by its extent.
        if (const GEOSGeometry* geometry = shapes[i]->Geometry()) {
            geos.STRtreeInsert(context, FTree->Tree, const_cast<GEOSGeometry*>(geometry), &FTree->Positions[i]);
            FTree->Inserted = true;
            continue;
        }
        const TGisExtent extent = shapes[i]->Extent();
        if (extent.Empty)
            continue;
        TGeosGeometryPtr envelope(geos.CreateRectangle(context, extent.XMin, extent.YMin, extent.XMax, extent.YMax));
        if (!envelope)
            continue;
        geos.STRtreeInsert(context, FTree->Tree, envelope.get(), &FTree->Positions[i]);
        // The tree does not own what is inserted, so the rectangle is kept as long as the tree.
        // Moving the pointer leaves the geometry itself in place.
        FTree->Envelopes.push_back(std::move(envelope));
        FTree->Inserted = true;
    }
}

TW_GisShapeIndex::~TW_GisShapeIndex() = default;

std::vector<size_t> TW_GisShapeIndex::Candidates(const TGisExtent& extent) const
{
    std::vector<size_t> found;
    // A tree without entries is not queried; the answer is simply empty.
    if (extent.Empty || !FTree->Tree || !FTree->Inserted)
        return found;
    const TGeosLibrary& geos = GeosLibrary();
    GEOSContextHandle_t context = GeosThreadContext();
    TGeosGeometryPtr query(geos.CreateRectangle(context, extent.XMin, extent.YMin, extent.XMax, extent.YMax));
    if (query)
        geos.STRtreeQuery(context, FTree->Tree, query.get(), &TWGisShapeIndexDetail::CollectPosition, &found);
    // The tree reports hits in its own order; sorting restores the order of the list.
    std::sort(found.begin(), found.end());
    return found;
}

void TW_GisShapeIndex::Candidates(const TW_GisShape& shape, std::vector<size_t>& found) const
{
    found.clear();
    const GEOSGeometry* geometry = shape.Geometry();
    // Without a geometry the shape's extent is the query; a shape without points then finds
    // nothing.
    if (!geometry) {
        found = Candidates(shape.Extent());
        return;
    }
    if (!FTree->Tree || !FTree->Inserted)
        return;
    GeosLibrary().STRtreeQuery(GeosThreadContext(), FTree->Tree, geometry, &TWGisShapeIndexDetail::CollectPosition,
                               &found);
    std::sort(found.begin(), found.end());
}
