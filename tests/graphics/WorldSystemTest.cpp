/*
 * Checks the mapping between world coordinates and integer device pixels, the fitting helpers and
 * the drawing calls that use the mapping. A TWO_System is built from two world corners followed by
 * two device corners, which give one scale per axis in world units per pixel. The drawing tests
 * hand the device context a string list, where it records its calls as text to be compared. W2Pix
 * lives outside the system objects and is set when one is built.
 */
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

TEST(WorldRounding, HalvesToEvenSaturatesAndNaNGivesZero)
{
    // Near the limits the rounding comes first: 2147483647.5 would go to the even 2147483648,
    // which does not fit and is held at 2147483647, while -2147483648.5 goes to the even
    // -2147483648, which just fits.
    const struct
    {
        double Value;
        int32_t Expected;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.4, -2},
        {2147483646.5, 2147483646},
        {2147483647.4, 2147483647},
        {2147483647.5, 2147483647},
        {1e300, 2147483647},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {-2147483648.5, -2147483648},
        {-2147483648.7, -2147483648},
        {-1e300, -2147483648},
        {-std::numeric_limits<double>::infinity(), -2147483648},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ext_RoundEven32(c.Value), c.Expected) << c.Value;
}

TEST(WorldSystem, CreatePageIsTheIdentity)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    for (int32_t v : {0, 1, 2, 3, 1050, 2099, 2100, 2970, -7})
        EXPECT_EQ(page.ConWX(v), v);
    for (int32_t v : {0, 1, 3, 1485, 2970})
        EXPECT_EQ(page.ConWY(v), v);
    EXPECT_EQ(page.ViewPortRectangle(), (TWRect{0, 0, 2100, 2970}));
    EXPECT_EQ(W2Pix, 2);
    EXPECT_DOUBLE_EQ(page.ConXW(15), 15);
    EXPECT_DOUBLE_EQ(page.ConYW(15), 15);
}

TEST(WorldSystem, FittingShrinksTheWiderSideAsWhatFitSays)
{
    // The scales would be 2100 / 400 = 5.25 and 2970 / 300 = 9.9. The larger one wins, so the
    // width shrinks to 2100 / 9.9 = 212 pixels; Center leaves (400 - 212) / 2 = 94 on the left.
    // UnFit keeps the full 0 to 400 but still takes 9.9 for both axes.
    const struct
    {
        FitType Fit;
        int32_t VX1;
        int32_t VX2;
    } cases[] = {{Center, 94, 306}, {LeftLower, 0, 212}, {RightUpper, 188, 400}, {UnFit, 0, 400}};
    for (const auto& c : cases) {
        // Cleared in each round so that the 20 expected below must come from this construction and
        // not from the one before.
        W2Pix = 0;
        const TWO_System world(0, 2970, 2100, 0, 0, 300, 400, 0, true, c.Fit);
        EXPECT_EQ(world.WorldVX1, c.VX1) << int(c.Fit);
        EXPECT_EQ(world.WorldVX2, c.VX2) << int(c.Fit);
        EXPECT_DOUBLE_EQ(world.WorldXS, 9.9) << int(c.Fit);
        EXPECT_DOUBLE_EQ(world.WorldYS, 9.9) << int(c.Fit);
        EXPECT_EQ(world.WorldVY1, 300);
        EXPECT_EQ(world.WorldVY2, 0);
        EXPECT_EQ(W2Pix, 20);
    }
    // Without fitting the scales stay apart.
    const TWO_System unfitted(0, 2970, 2100, 0, 0, 300, 400, 0, false, Center);
    EXPECT_DOUBLE_EQ(unfitted.WorldXS, 5.25);
    EXPECT_DOUBLE_EQ(unfitted.WorldYS, 9.9);
}

TEST(WorldSystem, ConversionsRoundHalvesToEvenAndConWSTakesTheSmaller)
{
    TWO_System world(0, 0, 200, 400, 0, 0, 100, 100, false, UnFit);
    ASSERT_DOUBLE_EQ(world.WorldXS, 2);
    ASSERT_DOUBLE_EQ(world.WorldYS, 4);
    EXPECT_EQ(world.ConWX(1), 0);
    EXPECT_EQ(world.ConWX(3), 2);
    EXPECT_EQ(world.ConWX(5), 2);
    EXPECT_EQ(world.ConWX(7), 4);
    // The scales give 40 / 2 = 20 and 40 / 4 = 10 pixels; the smaller is returned.
    EXPECT_EQ(world.ConWS(40), 10);
    EXPECT_DOUBLE_EQ(world.ConToW(2), 4);
    EXPECT_EQ(world.ConWS(1e300), 2147483647);
    // Device values beyond the 32-bit range saturate instead of wrapping.
    EXPECT_EQ(world.ConWX(1e12), 2147483647);
    EXPECT_EQ(world.ConWX(-1e12), -2147483648);
    EXPECT_EQ(world.ConWX(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(WorldSystem, DevicePixelsGoThereAndBackAndNeverStepBackwards)
{
    const TWO_System world(0, 2970, 2100, 0, 0, 300, 400, 0, true, Center);
    for (int32_t x = world.WorldVX1; x <= world.WorldVX2; ++x)
        ASSERT_EQ(world.ConWX(world.ConXW(x)), x) << x;
    for (int32_t y = world.WorldVY2; y <= world.WorldVY1; ++y)
        ASSERT_EQ(world.ConWY(world.ConYW(y)), y) << y;
    // The walk begins at -1000 * 0.1 = -100, the same place as this first value, and passes both
    // edges of the world in steps much finer than a pixel of 9.9 units.
    int32_t previous = world.ConWX(-100);
    for (int i = -1000; i <= 25000; ++i) {
        const int32_t device = world.ConWX(i * 0.1);
        ASSERT_GE(device, previous) << i;
        previous = device;
    }
}

TEST(WorldSystem, DegenerateSetupsAreWidenedByOneUnit)
{
    // Both corners coincide in world and device, which would leave 0 / 0 as scale. X grows upwards
    // (5 to 6, 7 to 8) and Y downwards (10 to 9, 20 to 19).
    const TWO_System world(5, 10, 5, 10, 7, 20, 7, 20, false, UnFit);
    EXPECT_EQ(world.WorldVX2, 8);
    EXPECT_EQ(world.WorldVY2, 19);
    EXPECT_DOUBLE_EQ(world.WorldX2, 6);
    EXPECT_DOUBLE_EQ(world.WorldY2, 9);
}

TEST(WorldSystem, RoundScaleDenominatorKeepsTheMeaningfulDigits)
{
    EXPECT_DOUBLE_EQ(RoundScaleDenominator(1000, 100), 1000);
    // 5000 / 2100 * 10000 is 23809.5, kept to three digits as 23800; in the same way 250 / 1800 *
    // 10000 = 1388.9 gives 1390.
    EXPECT_DOUBLE_EQ(RoundScaleDenominator(2100, 5000), 23800);
    EXPECT_DOUBLE_EQ(RoundScaleDenominator(1800, 250), 1390);
}

TEST(WorldSystem, CalulateWorldPixStepsWholeUnitsAndReturnsAtOnceOnBadScales)
{
    // 2 world units per pixel: 3 pixels right of 100 (device 50) is device 53, first reached at
    // 106 (105 rounds to the even 52).
    const TWO_System world(0, 0, 200, 400, 0, 0, 100, 100, false, UnFit);
    EXPECT_EQ(world.CalulateWorldPix(100, 0, 0), 100);
    EXPECT_EQ(world.CalulateWorldPix(100, 3, 0), 106);
    EXPECT_EQ(world.CalulateWorldPix(100, -3, 0), 94);
    EXPECT_EQ(world.CalulateWorldPix(100, 1, 1), 102);
    // The stepping itself, for comparison, on many values.
    for (int32_t v = -50; v <= 50; ++v) {
        for (int32_t d : {-7, -1, 1, 6}) {
            int32_t stepped = v;
            const int32_t target = world.ConWX(v) + d;
            // At least one step is taken before the test, so this loop matches only for offsets
            // other than 0; an offset of 0 is checked separately above.
            do
                stepped += d > 0 ? 1 : -1;
            while (d > 0 ? world.ConWX(stepped) < target : world.ConWX(stepped) > target);
            ASSERT_EQ(world.CalulateWorldPix(v, d, 0), stepped) << v << " " << d;
        }
    }
    // A scale of 0 or below never reaches the target: the value comes back unchanged.
    TWO_System flipped(0, 0, 200, -400, 0, 0, 100, 100, false, UnFit);
    // The last argument 1 selects the Y axis: only the Y scale is negative here, and along X the
    // answer would be 106.
    EXPECT_EQ(flipped.CalulateWorldPix(100, 3, 1), 100);
    TWO_System broken = world;
    broken.WorldXS = 0;
    EXPECT_EQ(broken.CalulateWorldPix(100, 3, 0), 100);
    // With NaN each conversion gives 0, so stepping towards 0 - 3 would never end; the scale has
    // to be checked before any stepping.
    broken.WorldXS = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(broken.CalulateWorldPix(100, -3, 0), 100);
    TWRect rect{100, 100, 200, 200};
    // Each side moves by one pixel of its own axis. The bottom 200 is device 50 at 4 units per
    // pixel; 202 / 4 = 50.5 still rounds to 50, so 203 is the first value on 51.
    world.InflateRect(rect, -1, -1, 1, 1);
    EXPECT_EQ(rect, (TWRect{98, 98, 202, 203}));
}

TEST(WorldSystem, FitHelpers)
{
    TWRect rect{0, 0, 400, 300};
    FitRectToAspect(2970, 2100, rect);
    EXPECT_EQ(rect, (TWRect{94, 0, 306, 300}));
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    // A world of no width is refused, yet the output values are filled with the given extent all
    // the same.
    EXPECT_FALSE(FitWorldExtentToAspect(minX, maxX, minY, maxY, 5, 5, 0, 10, 100, 100));
    EXPECT_DOUBLE_EQ(minX, 5);
    EXPECT_DOUBLE_EQ(maxY, 10);
    EXPECT_TRUE(FitWorldExtentToAspect(minX, maxX, minY, maxY, 0, 10, 0, 10, 200, 100));
    EXPECT_DOUBLE_EQ(minX, -5);
    EXPECT_DOUBLE_EQ(maxX, 15);
    EXPECT_DOUBLE_EQ(minY, 0);
    int32_t factor = 1;
    // The results match a limit of 32000 per divided value, rounded up: 64001 needs 3, and
    // 2147483648 / 32000 = 67108.9 needs 67109. The sign does not matter, and the lowest 32-bit
    // value must not overflow when made positive.
    TWO_System::EnsureRectRangeDivisor(TWRect{0, -64001, 31999, 5}, factor);
    EXPECT_EQ(factor, 3);
    TWO_System::EnsureRangeDivisor(-2147483647 - 1, factor);
    EXPECT_EQ(factor, 67109);
}

TEST(WorldSystem, DrawingHelpersPassBoxesWithRightAndBottomExcluded)
{
    QStringList lines;
    TWO_DeviceContext dc(nullptr, &lines);
    const TWO_System page = TWO_System::CreatePage(200, 200);
    page.Rectangle(dc, 10, 20, 30, 40);
    page.Ellipse(dc, 10, 20, 30, 40);
    page.RoundRectangle(dc, 10, 20, 30, 40, 6, 8);
    page.Circle(dc, 50, 50, 10);
    // A radius that rounds to nothing becomes a line of one pixel instead of an empty ellipse.
    page.Circle(dc, 50, 50, 0.4);
    page.Line(dc, 1, 2, 3, 4);
    page.Anstrich(dc, 0, 0, 10, 0, 10, 10, 0, 10, 3);
    page.Pie(dc, 0, 0, 20, 20, 20, 10, 10, 0);
    const QStringList expected = {
        u"Rectangle 10 20 31 41"_s,   u"Ellipse 10 20 31 41"_s,      u"RoundRect 10 20 31 41 6 8"_s,
        u"Ellipse 40 40 61 61"_s,     u"Line 50 50 51 51"_s,         u"Line 1 2 3 4"_s,
        u"Polyline 0,0 10,0 10,10"_s, u"Pie 0 0 21 21 20 10 10 0"_s,
    };
    EXPECT_EQ(lines, expected);
}

TEST(WorldSystem, TrianglesQuadrilateralsCornersAndPageFrame)
{
    QStringList lines;
    TWO_DeviceContext dc(nullptr, &lines);
    const TWO_System page = TWO_System::CreatePage(200, 200);
    // The fifth number turns the triangle around its tip at 50,50: 1 puts the base above, 2 left,
    // 3 below and 4 right. Filled shapes are polygons; unfilled ones are polylines that must
    // repeat the first point to close.
    page.Dreieck(dc, 50, 50, 10, 20, 1, false);
    page.Dreieck(dc, 50, 50, 10, 20, 2, true);
    page.Dreieck(dc, 50, 50, 10, 20, 3, true);
    page.Dreieck(dc, 50, 50, 10, 20, 4, true);
    page.HalfDreieck(dc, 50, 50, 10, 20, false);
    page.Viereck(dc, 0, 0, 10, 0, 10, 10, 0, 10, false);
    page.RectangleEdges(dc, 10, 10, 50, 40, 3);
    const QStringList expected = {
        u"Polyline 50,50 60,30 40,30 50,50"_s, u"Polygon 50,50 30,40 30,60"_s,
        u"Polygon 50,50 60,70 40,70"_s,        u"Polygon 50,50 70,40 70,60"_s,
        u"Polyline 50,50 60,30 50,30 50,50"_s, u"Polyline 0,0 10,0 10,10 0,10 0,0"_s,
        u"Polyline 10,13 10,10 14,10"_s,       u"Polyline 47,10 50,10 50,14"_s,
        u"Polyline 50,37 50,40 46,40"_s,       u"Polyline 13,40 10,40 10,36"_s,
    };
    EXPECT_EQ(lines, expected);
    // The context keeps adding to the same list, so the earlier lines have to go before the page
    // frame is compared.
    lines.clear();
    const TWO_System view(0, 100, 100, 0, 10, 110, 110, 10, false, UnFit);
    view.DrawWorldPage(dc);
    EXPECT_EQ(lines,
              (QStringList{u"Polyline 10,10 110,10 110,110 10,110 10,10"_s, u"Line 110 11 110 110"_s,
                           u"Line 111 11 111 110"_s, u"Line 11 110 112 110"_s, u"Line 12 111 112 111"_s}));
}

TEST(WorldSystem, SelectionPointsAreSquaresOfTwiceTheWidthPlusOne)
{
    QStringList lines;
    TWO_DeviceContext dc(nullptr, &lines);
    const TWO_System page = TWO_System::CreatePage(200, 200);
    // The corner 10,20 spans 7 to 13 and 17 to 23; the excluded edge makes that 14 and 24. Corners
    // whose bit is not set get no square.
    page.DrawSelectionPoints(dc, TWRect{10, 20, 110, 70}, 3,
                             SelectionCornerBit(src_TopLeft) | SelectionCornerBit(src_BottomRight));
    EXPECT_EQ(lines, (QStringList{u"Rectangle 7 17 14 24"_s, u"Rectangle 107 67 114 74"_s}));
}

} // namespace
