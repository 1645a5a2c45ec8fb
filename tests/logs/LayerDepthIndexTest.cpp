// The depth index of a paged layer column answers every layer that meets a page, in index order.
#include "foundation/util/TW_Math.h"
#include "logdata/TSVO_LayerPics.h"
#include "logs/elements/TLogLayerDepthIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TDepthIndexCase
{
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* Name;
    std::vector<std::pair<double, double>> Layers;
};

// Every layer the exact page test takes, in index order.
std::vector<int32_t> Meeting(const TSVO_LayerPics& pictures, double pageBeg, double pageEnd)
{
    std::vector<int32_t> meeting;
    for (int32_t i = 0; i < int32_t(pictures.Count()); ++i) {
        double lo = 0;
        double hi = 0;
        // Only the answer counts; the bounds of the overlap in lo and hi are not used.
        if (Ext_IntervalIntersection(lo, hi, pictures.At(i)->HG, pictures.At(i)->LG, pageBeg, pageEnd))
            meeting.push_back(i);
    }
    return meeting;
}

class LayerDepthIndex : public testing::TestWithParam<TDepthIndexCase>
{
};

// The index may return more layers than really meet the page but must not miss one. The test
// therefore looks for each layer of the plain scan in the answer instead of comparing the two
// lists.
TEST_P(LayerDepthIndex, AnswersEveryLayerMeetingAPageInIndexOrder)
{
    TSVO_LayerPics pictures;
    for (const auto& [top, bottom] : GetParam().Layers)
        pictures.Insert(new TSVO_LayerPic(top, bottom));
    TLogLayerDepthIndex index;
    index.Build(pictures);
    ASSERT_TRUE(index.ValidFor(&pictures));
    // Pages of 2 m start every half metre from -2 to 11.5, so they also lie above the first layer
    // and reach past the last. Steps of 0.5 are exact in binary and do not drift.
    for (double pageBeg = -2.0; pageBeg < 12.0; pageBeg += 0.5) {
        const double pageEnd = pageBeg + 2.0;
        const std::vector<int32_t> near = index.Near(pageBeg, pageEnd);
        ASSERT_TRUE(std::is_sorted(near.begin(), near.end())) << pageBeg;
        for (const int32_t i : Meeting(pictures, pageBeg, pageEnd))
            EXPECT_NE(std::find(near.begin(), near.end(), i), near.end()) << "layer " << i << " page " << pageBeg;
    }
    // The layers far off a page are left out.
    if (GetParam().Layers.size() > 4 && std::isfinite(GetParam().Layers.back().first))
        EXPECT_LT(index.Near(0.0, 2.0).size(), GetParam().Layers.size());
}

// The cases include shuffled layers, one long layer across many pages, tops below bottoms, a layer
// without thickness, and NaN and infinite depths. For the page from 0 to 2 the gapless case needs
// only its first two of six layers.
INSTANTIATE_TEST_SUITE_P(
    Layers, LayerDepthIndex,
    testing::Values(TDepthIndexCase{"Gapless", {{0, 1}, {1, 2.5}, {2.5, 4}, {4, 6}, {6, 8}, {8, 10}}},
                    TDepthIndexCase{"Unordered", {{6, 8}, {0, 1}, {8, 10}, {1, 2.5}, {4, 6}, {2.5, 4}}},
                    TDepthIndexCase{"Overlapping", {{0, 9}, {1, 2}, {2, 3}, {3, 4}, {9, 10}, {10, 11}}},
                    TDepthIndexCase{"Reversed", {{1, 0}, {3, 1}, {3, 3}, {5, 4}, {7, 5}, {11, 7}}},
                    TDepthIndexCase{"NotFinite", {{0, 1}, {NAN, 3}, {3, INFINITY}, {4, 5}, {5, 6}}},
                    TDepthIndexCase{"Empty", {}}),
    [](const testing::TestParamInfo<TDepthIndexCase>& info) { return std::string(info.param.Name); });

TEST(LayerDepthIndexValidity, HoldsOnlyForThePicturesItWasBuiltFor)
{
    TSVO_LayerPics pictures;
    pictures.Insert(new TSVO_LayerPic(0, 1));
    TLogLayerDepthIndex index;
    EXPECT_FALSE(index.ValidFor(&pictures));
    index.Build(pictures);
    EXPECT_TRUE(index.ValidFor(&pictures));
    pictures.Insert(new TSVO_LayerPic(1, 2));
    // The address is the same as before, so validity must also notice that the list has grown.
    EXPECT_FALSE(index.ValidFor(&pictures));
    TSVO_LayerPics other;
    EXPECT_FALSE(index.ValidFor(&other));
    // Built again so that the index is valid first; the last check then shows the effect of Clear
    // and not of the earlier insertion.
    index.Build(pictures);
    index.Clear();
    EXPECT_FALSE(index.ValidFor(&pictures));
}

} // namespace
