#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// One band of an interbedded or sequenced layer: a depth range filled with one component.
struct TLogSubLayerBand
{
    double Top = 0.0;
    double Bottom = 0.0;
    // Index into the components as given (already in drawing order).
    int32_t Component = 0;
};

// The same band on the page, its edges snapped to the layer's edges when close to them.
struct TLogSubLayerBandRect
{
    int32_t Top = 0;
    int32_t Bottom = 0;
    int32_t Component = 0;
    // The pattern's line goes across the column at the band's top (not at the layer top).
    bool LineAtTop = false;
};

// One vertical strip of a mixed-rock layer.
struct TLogSubLayerStrip
{
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Component = 0;
    // The mixed-rock line at the strip's left edge (every strip but the first).
    bool LineAtLeft = false;
};

// The patterns of a layer made of several components, computed before anything is painted. Shares
// are percentages in the components' drawing order; the last component always closes its block,
// strip or layer whatever the shares add up to, so rounding never leaves a gap.
class TLogSubLayerBands
{
public:
    // A band edge closer than this (device units) to the layer's edge is moved onto it.
    static constexpr int32_t SnapDistance = 5;

    // Repetitions of an interbedded layer of the given height: one per block, one more when the
    // rest is above half a block; at least one, and one when the block height is not positive.
    static int32_t BlockCount(int32_t pixelHeight, int32_t minBlockHeight);

    // Bands of an interbedded layer (top/bottom in metres, outScale metres per device unit).
    static std::vector<TLogSubLayerBand> Interbedding(double top, double bottom, double outScale,
                                                      int32_t minBlockHeight,
                                                      const std::vector<int32_t>& shares);
    // Bands of a sequence: one pass over the whole layer.
    static std::vector<TLogSubLayerBand> Sequence(double top, double bottom,
                                                  const std::vector<int32_t>& shares);
    // Strips of a mixed-rock layer across the column from left to right.
    static std::vector<TLogSubLayerStrip> MixedStrips(int32_t left, int32_t right,
                                                      const std::vector<int32_t>& shares);

    // An edge y moved onto the layer's top or bottom when closer than SnapDistance.
    static int32_t SnapEdge(int32_t y, int32_t layerTopY, int32_t layerBottomY);
    // The bands on the page: yOf turns a depth into the page's y.
    static std::vector<TLogSubLayerBandRect> ToPage(const std::vector<TLogSubLayerBand>& bands,
                                                    int32_t layerTopY, int32_t layerBottomY,
                                                    const std::function<int32_t(double)>& yOf);
};
