#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <memory>
#include <vector>

// A spatial index over a list of shapes (GEOS's STRtree of their extents), for the tests of one
// shape against many: the candidates whose extent meets a shape's, by their position in the list.
// The shapes must outlive the index (it holds their geometries).
class TW_GisShapeIndex
{
public:
    explicit TW_GisShapeIndex(const std::vector<const TW_GisShape*>& shapes);
    ~TW_GisShapeIndex();
    TW_GisShapeIndex(const TW_GisShapeIndex&) = delete;
    TW_GisShapeIndex& operator=(const TW_GisShapeIndex&) = delete;

    // The positions of the shapes whose extent meets the extent, in ascending order.
    std::vector<size_t> Candidates(const TGisExtent& extent) const;
    // The same for the extent of the shape, into found (emptied first).
    void Candidates(const TW_GisShape& shape, std::vector<size_t>& found) const;

private:
    struct TTree;
    std::unique_ptr<TTree> FTree;
};
