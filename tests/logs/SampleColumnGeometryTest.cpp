// The geometry of a sample column: text widths, heights, which page draws a sample, the symbol
// box and the ticks, and the sizes the page calculation asks for.

#include "foundation/util/TDrawSign.h"
#include "logdata/TSVO_SamplePics.h"
#include "logs/elements/TSampleColumnGeometry.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

TSVO_SamplePic* Sample(double hg, double lg)
{
    TDrawSign none;
    none.Reset();
    return new TSVO_SamplePic(none, 0, {}, {}, 1, 2, hg, lg);
}

} // namespace

TEST(SampleColumnGeometry, WidthsForTextsAndHeights)
{
    TSampleColumnShape shape;
    shape.XWide = 300;
    EXPECT_EQ(TSampleColumnGeometry::InnerRight(shape), 20);
    EXPECT_EQ(TSampleColumnGeometry::WideForText(shape), 240);
    shape.DrawData = false;
    EXPECT_EQ(TSampleColumnGeometry::WideForText(shape), 280);
    shape.TableMode = true;
    EXPECT_EQ(TSampleColumnGeometry::InnerRight(shape), 280);
    EXPECT_EQ(TSampleColumnGeometry::WideForText(shape), 260);

    shape.TableMode = false;
    // A text lower than the box takes the box and a gap; an interval counts only when asked.
    EXPECT_EQ(TSampleColumnGeometry::NetHeight(shape, 10, 300), 30);
    EXPECT_EQ(TSampleColumnGeometry::NetHeight(shape, 60, 300), 60);
    shape.UseIntervallHeight = true;
    EXPECT_EQ(TSampleColumnGeometry::NetHeight(shape, 60, 300), 300);
}

TEST(SampleColumnGeometry, ASampleAcrossABreakIsDrawnBelowIt)
{
    TSampleColumnShape shape;
    // Pages of 0..10 and 10..20 m; the sample 9..11 m.
    EXPECT_FALSE(TSampleColumnGeometry::IsOnPage(shape, 9.0, 11.0, 0.0, 10.0));
    EXPECT_TRUE(TSampleColumnGeometry::IsOnPage(shape, 9.0, 11.0, 10.0, 20.0));
    EXPECT_TRUE(TSampleColumnGeometry::IsOnPage(shape, 2.0, 3.0, 0.0, 10.0));
    EXPECT_FALSE(TSampleColumnGeometry::IsOnPage(shape, 2.0, 3.0, 10.0, 20.0));
    // A sample ending exactly at the page's end stays on that page; one beginning there is on the
    // next page only.
    EXPECT_TRUE(TSampleColumnGeometry::IsOnPage(shape, 8.0, 10.0, 0.0, 10.0));
    EXPECT_FALSE(TSampleColumnGeometry::IsOnPage(shape, 10.0, 12.0, 0.0, 10.0));
    EXPECT_TRUE(TSampleColumnGeometry::IsOnPage(shape, 10.0, 12.0, 10.0, 20.0));
    // As high as its interval, it is drawn on both pages.
    shape.UseIntervallHeight = true;
    EXPECT_TRUE(TSampleColumnGeometry::IsOnPage(shape, 9.0, 11.0, 0.0, 10.0));
    EXPECT_TRUE(TSampleColumnGeometry::IsOnPage(shape, 9.0, 11.0, 10.0, 20.0));
    // A begin below the end or a depth that is no number is drawn nowhere.
    EXPECT_FALSE(TSampleColumnGeometry::IsOnPage(shape, 5.0, 4.0, 0.0, 10.0));
    EXPECT_FALSE(
        TSampleColumnGeometry::IsOnPage(shape, std::numeric_limits<double>::quiet_NaN(), 4.0, 0.0, 10.0));
}

TEST(SampleColumnGeometry, SymbolBoxesAndTicks)
{
    TSampleColumnShape shape;
    shape.XPos = 100;
    shape.XWide = 300;
    TWRect box;
    // Above the text cursor, the box height high.
    ASSERT_TRUE(TSampleColumnGeometry::Box(shape, 2, 500, 300, 450, box));
    EXPECT_EQ(box, (TWRect{100, 475, 120, 500}));
    // Draw type 8 stands at its interval.
    ASSERT_TRUE(TSampleColumnGeometry::Box(shape, 8, 500, 300, 450, box));
    EXPECT_EQ(box, (TWRect{100, 363, 120, 388}));
    shape.SymbolPosition = TSampleSymbolPosition::dsmpsp_top;
    ASSERT_TRUE(TSampleColumnGeometry::Box(shape, 8, 500, 300, 450, box));
    EXPECT_EQ(box.Top, 300);
    shape.SymbolPosition = TSampleSymbolPosition::dsmpsp_bottom;
    ASSERT_TRUE(TSampleColumnGeometry::Box(shape, 8, 500, 300, 450, box));
    EXPECT_EQ(box.Bottom, 450);
    shape.UseIntervallHeight = true;
    ASSERT_TRUE(TSampleColumnGeometry::Box(shape, 2, 500, 300, 450, box));
    EXPECT_EQ(box, (TWRect{100, 350, 120, 500}));
    // Without a box width there is no box, but the ticks stay.
    shape.RectangleWidth = 0;
    EXPECT_FALSE(TSampleColumnGeometry::Box(shape, 2, 500, 300, 450, box));
    const std::array<QPoint, 3> tick = {QPoint(380, 500), QPoint(390, 450), QPoint(400, 450)};
    EXPECT_EQ(TSampleColumnGeometry::DepthTick(shape, 500, 450), tick);
    EXPECT_EQ(TSampleColumnGeometry::RowLine(500, 600), 600);
}

TEST(SampleColumnGeometry, SumAndThickness)
{
    TSVO_SamplePics none;
    double sum = -1;
    double thickness = -1;
    TSampleColumnGeometry::GetSumAndMae(none, sum, thickness);
    EXPECT_EQ(sum, 0.0);
    EXPECT_EQ(thickness, 0.0);
    TSVO_SamplePics samples;
    samples.Insert(Sample(1.0, 1.5));
    samples.Insert(Sample(2.0, 4.0));
    samples.Insert(Sample(5.0, 5.5));
    TSampleColumnGeometry::GetSumAndMae(samples, sum, thickness);
    EXPECT_EQ(sum, 4.5);
    // From the top of the one before: 5.5 - 2.0.
    EXPECT_EQ(thickness, 3.5);
}
