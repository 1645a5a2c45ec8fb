#include "charts/model/TSingleChartShares.h"

#include <gtest/gtest.h>

namespace SingleChartSharesTestDetail {

std::vector<TSingleChartShare> Shares(const std::vector<double>& values)
{
    std::vector<TSingleChartShare> shares;
    for (const double value : values) {
        TSingleChartShare share;
        share.Value = value;
        shares.push_back(share);
    }
    return shares;
}

} // namespace SingleChartSharesTestDetail

using namespace SingleChartSharesTestDetail;

TEST(SingleChartShares, PercentagesAndAngles)
{
    struct TCase
    {
        std::vector<double> Values;
        std::vector<double> Percent;
        std::vector<double> Angles;
    };
    const std::vector<TCase> cases = {
        {{1, 1, 2}, {25, 25, 50}, {90, 90, 180}},
        {{1, 1, 1}, {100.0 / 3, 100.0 / 3, 100.0 / 3}, {120, 120, 120}},
        // Nothing positive: no slice at all, not even the one degree of rounding.
        {{0, -1, 0}, {0, 0, 0}, {0, 0, 0}},
        // A negative value takes no share; 1/7 and 6/7 round to 51 and 309 degrees (360).
        {{1, -5, 6}, {100.0 / 7, 0, 600.0 / 7}, {51, 0, 309}},
        // Three ninths of 360 are 40 each, six ninths 240: 360 without correction.
        {{1, 1, 1, 6}, {100.0 / 9, 100.0 / 9, 100.0 / 9, 600.0 / 9}, {40, 40, 40, 240}},
        // Seven equal parts: 51.43 rounds to 51, 357 in all; the later largest takes 1 more.
        {{1, 1, 1, 1, 1, 1, 1}, {}, {51, 51, 51, 51, 51, 51, 52}},
    };
    for (const TCase& c : cases) {
        auto shares = Shares(c.Values);
        TSingleChartShares::CalculatePercentages(shares);
        for (size_t i = 0; i < shares.size(); ++i) {
            if (!c.Percent.empty()) {
                EXPECT_NEAR(shares[i].PercentValue, c.Percent[i], 1e-9) << i;
            }
            EXPECT_EQ(shares[i].Angle, c.Angles[i]) << i;
        }
    }
}

TEST(SingleChartShares, PieSlicesRunCounterClockwiseFromTwelve)
{
    auto shares = Shares({1, 1, 2});
    TSingleChartShares::CalculatePercentages(shares);
    TSingleChartShares::RecalcCoordinatesPie(shares, 500, 100, 500);
    EXPECT_EQ(shares[0].Start, QPoint(500, 400));
    EXPECT_EQ(shares[0].End, QPoint(400, 500));
    EXPECT_EQ(shares[1].Start, QPoint(400, 500));
    EXPECT_EQ(shares[1].End, QPoint(500, 600));
    EXPECT_EQ(shares[2].End, QPoint(500, 400));
}

TEST(SingleChartShares, BarsShareTheWidth)
{
    auto shares = Shares({0, 0, 0});
    shares[0].Angle = 2;
    shares[1].Angle = 4;
    shares[2].Angle = 1;
    TSingleChartShares::RecalcCoordinatesBar(shares, 100, 500, 300, 200);
    EXPECT_EQ(shares[0].Start, QPoint(100, 500));
    EXPECT_EQ(shares[0].End, QPoint(200, 400));
    EXPECT_EQ(shares[1].Start, QPoint(200, 500));
    EXPECT_EQ(shares[1].End, QPoint(300, 300));
    EXPECT_EQ(shares[2].End, QPoint(400, 450));

    // A largest value of 0: every bar stays on its base.
    auto empty = Shares({0, 0});
    TSingleChartShares::RecalcCoordinatesBar(empty, 0, 50, 10, 40);
    EXPECT_EQ(empty[0].End, QPoint(5, 50));
    EXPECT_EQ(empty[1].End, QPoint(10, 50));
}
