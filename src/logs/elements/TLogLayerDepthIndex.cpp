#include "logs/elements/TLogLayerDepthIndex.h"

#include "logdata/TSVO_LayerPics.h"

#include <algorithm>
#include <cmath>

void TLogLayerDepthIndex::Clear()
{
    FPictures = nullptr;
    FCount = -1;
    FOrder.clear();
    FTop.clear();
    FReach.clear();
    FNotFinite.clear();
    FInIndexOrder = true;
}

void TLogLayerDepthIndex::Build(const TSVO_LayerPics& pictures)
{
    Clear();
    FPictures = &pictures;
    FCount = int32_t(pictures.Count());
    struct TEntry
    {
        int32_t Index;
        double Top;
        double Bottom;
    };
    std::vector<TEntry> entries;
    entries.reserve(size_t(FCount));
    for (int32_t i = 0; i < FCount; ++i) {
        const TSVO_LayerPic& picture = *pictures.At(i);
        if (!std::isfinite(picture.HG) || !std::isfinite(picture.LG)) {
            FNotFinite.push_back(i);
            continue;
        }
        entries.push_back({i, std::min(picture.HG, picture.LG), std::max(picture.HG, picture.LG)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) { return a.Top < b.Top; });
    double reach = -INFINITY;
    for (size_t k = 0; k < entries.size(); ++k) {
        FOrder.push_back(entries[k].Index);
        FTop.push_back(entries[k].Top);
        reach = std::max(reach, entries[k].Bottom);
        FReach.push_back(reach);
        if (k > 0 && entries[k].Index < entries[k - 1].Index)
            FInIndexOrder = false;
    }
}

bool TLogLayerDepthIndex::ValidFor(const TSVO_LayerPics* pictures) const
{
    return pictures && pictures == FPictures && int32_t(pictures->Count()) == FCount;
}

std::vector<int32_t> TLogLayerDepthIndex::Near(double pageBeg, double pageEnd) const
{
    std::vector<int32_t> near;
    const double low = std::min(pageBeg, pageEnd);
    const double high = std::max(pageBeg, pageEnd);
    if (!std::isfinite(low) || !std::isfinite(high)) {
        for (int32_t i = 0; i < FCount; ++i)
            near.push_back(i);
        return near;
    }
    // A layer meets the page only where its top lies not below the page's end and its bottom not
    // above the page's beginning; the reach rises along the order, the tops too.
    const auto from = size_t(std::lower_bound(FReach.begin(), FReach.end(), low) - FReach.begin());
    const auto to = size_t(std::upper_bound(FTop.begin(), FTop.end(), high) - FTop.begin());
    for (size_t k = from; k < to; ++k)
        near.push_back(FOrder[k]);
    if (!FInIndexOrder || !FNotFinite.empty()) {
        near.insert(near.end(), FNotFinite.begin(), FNotFinite.end());
        std::sort(near.begin(), near.end());
    }
    return near;
}
