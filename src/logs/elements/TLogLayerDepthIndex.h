#pragma once

#include <cstdint>
#include <vector>

class TSVO_LayerPics;

// The layer pictures of a column ordered by their upper depth, so that a paged column finds the
// layers that may reach onto a page without asking every layer on every page. It answers a
// superset in index order: the exact test of each layer against the page stays with the caller.
// Layers without finite depths are always answered.
class TLogLayerDepthIndex
{
public:
    void Clear();
    // Built for the pictures as they are now; valid while their count and place stay.
    void Build(const TSVO_LayerPics& pictures);
    bool ValidFor(const TSVO_LayerPics* pictures) const;
    // Indices (ascending) of every layer whose depth range can meet [pageBeg, pageEnd].
    std::vector<int32_t> Near(double pageBeg, double pageEnd) const;

private:
    const TSVO_LayerPics* FPictures = nullptr;
    int32_t FCount = -1;
    // By ascending upper depth (the smaller of the two): the index, that depth and the deepest
    // lower depth of this and every earlier entry.
    std::vector<int32_t> FOrder;
    std::vector<double> FTop;
    std::vector<double> FReach;
    std::vector<int32_t> FNotFinite;
    bool FInIndexOrder = true;
};
