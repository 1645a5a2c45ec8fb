// The patterns of layers made of several components: interbedding blocks, sequence bands,
// mixed-rock strips and the snapping of band edges to the layer's edges.

#include "logs/elements/TLogSubLayerBands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct BlockCase
{
    int32_t Height;
    int32_t MinBlockHeight;
    int32_t Blocks;
};

class SubLayerBlockCount : public testing::TestWithParam<BlockCase>
{
};

TEST_P(SubLayerBlockCount, OneMoreBlockOnlyWhenTheRestIsAboveHalfABlock)
{
    const BlockCase c = GetParam();
    EXPECT_EQ(TLogSubLayerBands::BlockCount(c.Height, c.MinBlockHeight), c.Blocks)
        << c.Height << "/" << c.MinBlockHeight;
}

INSTANTIATE_TEST_SUITE_P(Table, SubLayerBlockCount,
                         testing::Values(BlockCase{95, 30, 3}, BlockCase{105, 30, 3}, BlockCase{106, 30, 4},
                                         BlockCase{10, 30, 1}, BlockCase{46, 31, 1}, BlockCase{47, 31, 2},
                                         BlockCase{0, 30, 1}, BlockCase{95, 0, 1}, BlockCase{95, -5, 1}));

TEST(SubLayerBands, EveryRepetitionEndsOnItsBlockBoundary)
{
    // 1.06 m at 100 units per metre: 106 units, 4 blocks of 0.265 m. Shares adding up to 90 or 130
    // still close every block exactly.
    for (const std::vector<int32_t>& shares :
         {std::vector<int32_t>{60, 30}, std::vector<int32_t>{70, 60}, std::vector<int32_t>{33, 33, 33}}) {
        const auto bands = TLogSubLayerBands::Interbedding(2.0, 3.06, 0.01, 30, shares);
        ASSERT_EQ(bands.size(), 4 * shares.size());
        for (size_t k = 0; k < 4; ++k) {
            const TLogSubLayerBand& last = bands[(k + 1) * shares.size() - 1];
            EXPECT_NEAR(last.Bottom, 2.0 + (k + 1) * 1.06 / 4, 1e-12);
            EXPECT_EQ(last.Component, static_cast<int32_t>(shares.size() - 1));
        }
        // Bands follow each other without gaps.
        for (size_t i = 1; i < bands.size(); ++i)
            EXPECT_DOUBLE_EQ(bands[i].Top, bands[i - 1].Bottom);
        EXPECT_DOUBLE_EQ(bands.front().Top, 2.0);
        EXPECT_DOUBLE_EQ(bands.back().Bottom, 3.06);
        // The first component takes its share of the block.
        EXPECT_NEAR(bands.front().Bottom - bands.front().Top, shares[0] * 0.265 / 100.0, 1e-12);
    }
}

TEST(SubLayerBands, DegenerateLayersGiveNoBands)
{
    EXPECT_TRUE(TLogSubLayerBands::Interbedding(2.0, 2.0, 0.01, 30, {50, 50}).empty());
    EXPECT_TRUE(TLogSubLayerBands::Interbedding(3.0, 2.0, 0.01, 30, {50, 50}).empty());
    EXPECT_TRUE(TLogSubLayerBands::Interbedding(2.0, 3.0, 0.0, 30, {50, 50}).empty());
    EXPECT_TRUE(TLogSubLayerBands::Interbedding(2.0, std::nan(""), 0.01, 30, {50, 50}).empty());
    EXPECT_TRUE(TLogSubLayerBands::Interbedding(2.0, 3.0, 0.01, 30, {}).empty());
    EXPECT_TRUE(TLogSubLayerBands::Sequence(2.0, 2.0, {50, 50}).empty());
    EXPECT_TRUE(TLogSubLayerBands::MixedStrips(10, 10, {50, 50}).empty());
    // A block height of 0 draws the whole layer as one block.
    const auto one = TLogSubLayerBands::Interbedding(2.0, 3.0, 0.01, 0, {50, 50});
    ASSERT_EQ(one.size(), 2u);
    EXPECT_DOUBLE_EQ(one[0].Bottom, 2.5);
    EXPECT_DOUBLE_EQ(one[1].Bottom, 3.0);
}

TEST(SubLayerBands, SequenceIsOnePassEndingAtTheLayerBottom)
{
    const auto bands = TLogSubLayerBands::Sequence(1.0, 3.0, {25, 25, 40});
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_DOUBLE_EQ(bands[0].Bottom, 1.5);
    EXPECT_DOUBLE_EQ(bands[1].Bottom, 2.0);
    EXPECT_DOUBLE_EQ(bands[2].Bottom, 3.0);
}

TEST(SubLayerBands, MixedRockStripsAreRoundedSharesLastEndingAtTheRight)
{
    // Width 151: 33 % is 49.83 -> 50, 33 % again 50, the last strip takes the remaining 51.
    const auto strips = TLogSubLayerBands::MixedStrips(200, 351, {33, 33, 33});
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[0].Left, 200);
    EXPECT_EQ(strips[0].Right, 250);
    EXPECT_EQ(strips[1].Right, 300);
    EXPECT_EQ(strips[2].Left, 300);
    EXPECT_EQ(strips[2].Right, 351);
    EXPECT_FALSE(strips[0].LineAtLeft);
    EXPECT_TRUE(strips[1].LineAtLeft);
    EXPECT_TRUE(strips[2].LineAtLeft);
    const auto halves = TLogSubLayerBands::MixedStrips(0, 100, {25, 75});
    EXPECT_EQ(halves[0].Right, 25);
    EXPECT_EQ(halves[1].Right, 100);
}

struct SnapCase
{
    int32_t Y;
    int32_t Expected;
};

class SubLayerSnap : public testing::TestWithParam<SnapCase>
{
};

TEST_P(SubLayerSnap, EdgesCloserThanFiveUnitsSnapToTheLayerEdge)
{
    EXPECT_EQ(TLogSubLayerBands::SnapEdge(GetParam().Y, 100, 200), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SubLayerSnap,
                         testing::Values(SnapCase{104, 100}, SnapCase{105, 105}, SnapCase{96, 100},
                                         SnapCase{95, 95}, SnapCase{196, 200}, SnapCase{195, 195},
                                         SnapCase{150, 150}));

TEST(SubLayerBands, PageBandsSnapAndDrawTheirLineBelowTheLayerTop)
{
    // A sequence of 1 m from y 100: 3 % gives a band edge at 103, which snaps onto the layer top;
    // the second band then starts at the layer top and gets no line there.
    const auto bands = TLogSubLayerBands::Sequence(0.0, 1.0, {3, 50, 47});
    const auto yOf = [](double depth) { return 100 + static_cast<int32_t>(std::lround(depth / 0.01)); };
    const auto rects = TLogSubLayerBands::ToPage(bands, 100, 200, yOf);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].Top, 100);
    EXPECT_EQ(rects[0].Bottom, 100);
    EXPECT_FALSE(rects[0].LineAtTop);
    EXPECT_EQ(rects[1].Top, 100);
    EXPECT_FALSE(rects[1].LineAtTop);
    EXPECT_EQ(rects[1].Bottom, 153);
    EXPECT_EQ(rects[2].Top, 153);
    EXPECT_TRUE(rects[2].LineAtTop);
    EXPECT_EQ(rects[2].Bottom, 200);
}

} // namespace
