#include "logs/elements/TLogSubLayerBands.h"

#include <cmath>
#include <cstdlib>

int32_t TLogSubLayerBands::BlockCount(int32_t pixelHeight, int32_t minBlockHeight)
{
    if (minBlockHeight <= 0)
        return 1;
    int32_t n = pixelHeight / minBlockHeight;
    if (n <= 0)
        n = 1;
    // The rest against the exact half, as a real number (31 / 2 is 15.5).
    const double rest = static_cast<double>(pixelHeight) - static_cast<double>(n) * minBlockHeight;
    if (rest > minBlockHeight / 2.0)
        ++n;
    return n;
}

std::vector<TLogSubLayerBand> TLogSubLayerBands::Interbedding(double top, double bottom, double outScale,
                                                              int32_t minBlockHeight,
                                                              const std::vector<int32_t>& shares)
{
    std::vector<TLogSubLayerBand> bands;
    const double thickness = bottom - top;
    if (shares.empty() || !(thickness > 0.0) || !(outScale > 0.0) || !std::isfinite(thickness))
        return bands;
    const double pixels = std::round(thickness / outScale);
    // A layer taller than any page is not drawn as blocks of a few units.
    if (!(pixels < 1.0e9))
        return bands;
    const int32_t n = BlockCount(static_cast<int32_t>(pixels), minBlockHeight);
    const double block = thickness / n;
    bands.reserve(static_cast<size_t>(n) * shares.size());
    double f = top;
    for (int32_t k = 1; k <= n; ++k) {
        // The last repetition ends on the layer bottom itself.
        const double blockEnd = k == n ? bottom : top + k * block;
        for (size_t c = 0; c < shares.size(); ++c) {
            const bool last = c + 1 == shares.size();
            const double g = last ? blockEnd : f + shares[c] * block / 100.0;
            bands.push_back({f, g, static_cast<int32_t>(c)});
            f = g;
        }
    }
    return bands;
}

std::vector<TLogSubLayerBand> TLogSubLayerBands::Sequence(double top, double bottom,
                                                          const std::vector<int32_t>& shares)
{
    std::vector<TLogSubLayerBand> bands;
    const double thickness = bottom - top;
    if (shares.empty() || !(thickness > 0.0) || !std::isfinite(thickness))
        return bands;
    double f = top;
    for (size_t c = 0; c < shares.size(); ++c) {
        const bool last = c + 1 == shares.size();
        const double g = last ? bottom : f + shares[c] * thickness / 100.0;
        bands.push_back({f, g, static_cast<int32_t>(c)});
        f = g;
    }
    return bands;
}

std::vector<TLogSubLayerStrip> TLogSubLayerBands::MixedStrips(int32_t left, int32_t right,
                                                              const std::vector<int32_t>& shares)
{
    std::vector<TLogSubLayerStrip> strips;
    const int32_t width = right - left;
    if (shares.empty() || width <= 0)
        return strips;
    int32_t x = left;
    for (size_t c = 0; c < shares.size(); ++c) {
        const bool last = c + 1 == shares.size();
        const int32_t next =
            last ? right
                 : x + static_cast<int32_t>(std::lround(static_cast<double>(width) * shares[c] / 100.0));
        strips.push_back({x, next, static_cast<int32_t>(c), c > 0});
        x = next;
    }
    return strips;
}

int32_t TLogSubLayerBands::SnapEdge(int32_t y, int32_t layerTopY, int32_t layerBottomY)
{
    if (std::abs(y - layerTopY) < SnapDistance)
        return layerTopY;
    if (std::abs(y - layerBottomY) < SnapDistance)
        return layerBottomY;
    return y;
}

std::vector<TLogSubLayerBandRect> TLogSubLayerBands::ToPage(const std::vector<TLogSubLayerBand>& bands,
                                                            int32_t layerTopY, int32_t layerBottomY,
                                                            const std::function<int32_t(double)>& yOf)
{
    std::vector<TLogSubLayerBandRect> rects;
    rects.reserve(bands.size());
    for (const TLogSubLayerBand& band : bands) {
        TLogSubLayerBandRect rect;
        rect.Top = SnapEdge(yOf(band.Top), layerTopY, layerBottomY);
        rect.Bottom = SnapEdge(yOf(band.Bottom), layerTopY, layerBottomY);
        rect.Component = band.Component;
        rect.LineAtTop = rect.Top > layerTopY;
        rects.push_back(rect);
    }
    return rects;
}
