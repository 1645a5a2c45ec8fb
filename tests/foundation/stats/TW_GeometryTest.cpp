/*
 * Exercises the plane geometry helpers with small integer-like inputs whose results can be worked
 * out by hand. Most tests walk a table of cases, call one helper for each row and compare both the
 * returned flag and the coordinates written through reference parameters. Those outputs are preset
 * to a marker where a helper may decline to write, so the rows also fix when an output keeps its
 * old value. Comparisons are exact except where trigonometry, interpolation or the grid conversion
 * brings in rounding.
 */
#include "foundation/util/TW_Geometry.h"

#include "BorlexTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TWGeometryTestDetail {
// Marks an output the function must leave alone.
constexpr double Untouched = -777;
} // namespace TWGeometryTestDetail

using namespace TWGeometryTestDetail;

TEST(TWGeometry, RectsAndSnapSquare)
{
    struct Case
    {
        TWRect r1, r2;
        bool inside;
    };
    // The expected flags match the test "r1 intersected with r2 equals r1". For 2,2,12,5 the
    // intersection stops at x = 10, so it differs from r1 and the answer is false. The degenerate
    // 5,5,5,5 intersects to the all-zero rectangle, which is not r1 either, although the point
    // lies within 0..10.
    const Case cases[] = {
        {{2, 2, 5, 5}, {0, 0, 10, 10}, true},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, true},
        {{2, 2, 12, 5}, {0, 0, 10, 10}, false},
        {{20, 20, 30, 30}, {0, 0, 10, 10}, false},
        // An empty intersection counts as the all-zero rectangle.
        {{0, 0, 0, 0}, {5, 5, 10, 10}, true},
        {{5, 5, 5, 5}, {0, 0, 10, 10}, false},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Ext_RectInside(tc.r1, tc.r2), tc.inside)
            << tc.r1.Left << "," << tc.r1.Top << " " << tc.r1.Right;

    const QPoint centre(10, 10);
    // The half-width is inclusive and applies to each axis separately: 8 and 12 are exactly 2 away
    // from 10 and count, while 13 and 7 are 3 away on one axis and do not.
    EXPECT_TRUE(PointInSnapSquare(QPoint(8, 8), centre, 2));
    EXPECT_TRUE(PointInSnapSquare(QPoint(12, 12), centre, 2));
    EXPECT_FALSE(PointInSnapSquare(QPoint(13, 10), centre, 2));
    EXPECT_FALSE(PointInSnapSquare(QPoint(10, 7), centre, 2));
    EXPECT_TRUE(PointInSnapSquare(centre, centre, 0));
    // The difference here is 4294967295, which does not fit in 32 bits. Wrapped it would become -1
    // and seem to lie within 5, so the subtraction needs a wider type.
    EXPECT_FALSE(PointInSnapSquare(QPoint(INT32_MAX, 0), QPoint(INT32_MIN, 0), 5));

    EXPECT_EQ(PointDistance(QPoint(1, 1), QPoint(4, 5)), 5);
}

TEST(TWGeometry, ExtendBounds)
{
    TWRect r{0, 0, 10, 10};
    // Only values outside the current bounds move an edge: -5 pulls Left out and 20 pushes Bottom
    // down, while 3 and 4 fall inside 0..10 and change nothing.
    Ext_ExtendBoundsByPoints(-5, 3, 4, 20, r);
    EXPECT_EQ(r, (TWRect{-5, 0, 10, 20}));
    r = TWRect{0, 0, 10, 10};
    Ext_ExtendBoundsByRect(2, -3, 12, 5, r);
    EXPECT_EQ(r, (TWRect{0, -3, 12, 10}));
    r = TWRect{0, 0, 10, 10};
    // The circle spans 5..15 on both axes, so Right and Bottom grow to 15 while Left and Top stay
    // at 0.
    Ext_ExtendBoundsByCircle(10, 10, 5, r);
    EXPECT_EQ(r, (TWRect{0, 0, 15, 15}));
    // Centre plus radius would pass the largest 32-bit value. Right must stop at INT32_MAX, since
    // a wrapped sum would be negative and leave the edge at 15.
    Ext_ExtendBoundsByCircle(INT32_MAX, 0, 10, r);
    EXPECT_EQ(r.Right, INT32_MAX);
}

TEST(TWGeometry, PerpendicularFootOnSegment)
{
    struct Case
    {
        double x1, y1, x2, y2, px, py;
        bool onSegment;
        double fx, fy;
    };
    // The foot follows from the projection of P onto the segment. For P 20,0 the fraction along
    // 0,0-10,10 is 200/200 = 1, giving the end point 10,10; for P 30,0 it is 1.5, giving 15,15 and
    // false. Horizontal and vertical segments differ from the sloping one: when the foot misses
    // them, the outputs stay as they were.
    const Case cases[] = {
        {0, 0, 10, 10, 0, 10, true, 5, 5},
        {0, 0, 10, 10, 20, 0, true, 10, 10},  // end points belong to the segment
        {0, 0, 10, 10, 30, 0, false, 15, 15}, // the general case sets the foot anyway
        {0, 5, 10, 5, 3, 9, true, 3, 5},
        {0, 5, 10, 5, 12, 9, false, Untouched, Untouched},
        {2, 0, 2, 10, 7, 4, true, 2, 4},
        {2, 0, 2, 10, 7, 11, false, Untouched, Untouched},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "P " << tc.px << "," << tc.py << " to " << tc.x1 << "," << tc.y1
                                        << "-" << tc.x2 << "," << tc.y2);
        double fx = Untouched;
        double fy = Untouched;
        EXPECT_EQ(PerpendicularFootOnSegment(fx, fy, tc.x1, tc.y1, tc.x2, tc.y2, tc.px, tc.py), tc.onSegment);
        EXPECT_EQ(fx, tc.fx);
        EXPECT_EQ(fy, tc.fy);
    }
}

TEST(TWGeometry, LineYAtX)
{
    struct Case
    {
        // The bounds restrict the resulting y, not x: the horizontal rows ask for x = 100 on a
        // line given from 0 to 10 and still succeed when 5 lies between the bounds.
        double x1, y1, x2, y2, x, bound1, bound2;
        bool between;
        double y;
    };
    // In the first row y = 0 + 5 * 20/10 = 10. A y outside the bounds is still written and only
    // the result turns false; a vertical line has no single y, so there nothing is written.
    const Case cases[] = {
        {0, 0, 10, 20, 5, 0, 20, true, 10},
        {0, 0, 10, 20, 5, 20, 10, true, 10}, // bounds in either order, inclusive
        {0, 0, 10, 20, 5, 20, 12, false, 10},
        {0, 5, 10, 5, 100, 0, 10, true, 5},
        {0, 5, 10, 5, 100, 6, 10, false, 5},
        {3, 0, 3, 10, 3, 0, 10, false, Untouched},
    };
    for (const Case& tc : cases) {
        double y = Untouched;
        EXPECT_EQ(Ext_LineYAtX(y, tc.x1, tc.y1, tc.x2, tc.y2, tc.x, tc.bound1, tc.bound2), tc.between);
        EXPECT_EQ(y, tc.y);
    }
}

TEST(TWGeometry, IntersectLines)
{
    struct Case
    {
        double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
        bool crosses;
        double x, y;
    };
    // The flag concerns the segments while x and y concern the lines through them. In the row with
    // A 0,0-1,1 the lines meet at 5,5, beyond the end of A, so the result is false but the point
    // is set. A caller must check the flag before using the point.
    const Case cases[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
        {5, 0, 5, 10, 0, 0, 10, 10, true, 5, 5},                 // A vertical
        {5, 0, 5, 10, 6, 0, 6, 10, false, Untouched, Untouched}, // both vertical
        {0, 2, 10, 2, 5, 0, 5, 10, true, 5, 2},                  // B vertical
        {0, 3, 10, 3, 0, 0, 10, 10, true, 3, 3},                 // A horizontal
        {0, 3, 10, 3, 0, 4, 10, 4, false, Untouched, Untouched}, // both horizontal
        {0, 0, 4, 4, 0, 3, 10, 3, true, 3, 3},                   // B horizontal
        {0, 0, 1, 1, 0, 10, 10, 0, false, 5, 5},                 // the lines cross beyond segment A
        {0, 0, 1, 1, 0, 1, 1, 2, false, Untouched, Untouched},   // parallel
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message()
                     << "A " << tc.ax1 << "," << tc.ay1 << "-" << tc.ax2 << "," << tc.ay2 << " B " << tc.bx1
                     << "," << tc.by1 << "-" << tc.bx2 << "," << tc.by2);
        double x = Untouched;
        double y = Untouched;
        EXPECT_EQ(Ext_IntersectLines(x, y, tc.ax1, tc.ay1, tc.ax2, tc.ay2, tc.bx1, tc.by1, tc.bx2, tc.by2),
                  tc.crosses);
        EXPECT_EQ(x, tc.x);
        EXPECT_EQ(y, tc.y);
    }
}

TEST(TWGeometry, IntersectSpaceLines)
{
    struct Case
    {
        TSpacePoint p1, p2, p3, p4;
        double x, y;
    };
    // Unlike the segment test above, the lines here have no ends: in the last row y = 1 + x/2
    // reaches 3 at x = 4, past the second point at x = 2, and this counts as a normal result.
    const Case cases[] = {
        {{0, 0, 1}, {10, 10, 2}, {0, 10, 3}, {10, 0, 4}, 5, 5},
        {{3, 0}, {3, 1}, {0, 0}, {10, 20}, 3, 6}, // first line vertical
        {{0, 1}, {2, 2}, {4, 0}, {4, 9}, 4, 3},   // second line vertical
    };
    for (const Case& tc : cases) {
        // Z starts at 42 to show that just X and Y are computed, even when the four input points
        // carry different heights.
        TSpacePoint s{0, 0, 42};
        Ext_IntersectSpaceLines(tc.p1, tc.p2, tc.p3, tc.p4, s);
        EXPECT_EQ(s.X, tc.x);
        EXPECT_EQ(s.Y, tc.y);
        EXPECT_EQ(s.Z, 42);
    }
    TSpacePoint s;
    // Lines without a single crossing, whether both vertical or both of slope 1, are reported as
    // error 6082 rather than by a return value.
    EXPECT_EQ(ErrorNumberOf([&] { Ext_IntersectSpaceLines({1, 0}, {1, 5}, {2, 0}, {2, 5}, s); }), 6082);
    EXPECT_EQ(ErrorNumberOf([&] { Ext_IntersectSpaceLines({0, 0}, {1, 1}, {0, 1}, {2, 3}, s); }), 6082);
}

TEST(TWGeometry, InterpolateZOnLine)
{
    // The line from 0,0 to 3,4 is 5 long and the point lies 1 along it, so Z = 10 + 1/5 * 10 = 12.
    TSpacePoint s{0.6, 0.8, 0};
    Ext_InterpolateZOnLine({0, 0, 10}, {3, 4, 20}, s);
    EXPECT_DOUBLE_EQ(s.Z, 12);
    // Behind P1 the position is negative, and off the line its foot counts.
    TSpacePoint behind{-50, 0, 0};
    // The position is -50/100, which extrapolates to 10 - 5 = 5; it is not clamped to the line's
    // ends.
    Ext_InterpolateZOnLine({0, 0, 10}, {100, 0, 20}, behind);
    EXPECT_DOUBLE_EQ(behind.Z, 5);
    TSpacePoint off{25, 30, 0};
    Ext_InterpolateZOnLine({0, 0, 10}, {100, 0, 20}, off);
    EXPECT_DOUBLE_EQ(off.Z, 12.5);
    // Two equal end points give a line of length zero and no position to interpolate at, so Z
    // keeps its 5.
    TSpacePoint same{1, 1, 5};
    Ext_InterpolateZOnLine({2, 2, 10}, {2, 2, 20}, same);
    EXPECT_EQ(same.Z, 5);
}

TEST(TWGeometry, PointSideAndTriangle)
{
    EXPECT_EQ(Ext_PointSideOfLine({0, 0}, {10, 0}, {5, 5}), 1);
    EXPECT_EQ(Ext_PointSideOfLine({0, 0}, {10, 0}, {5, -5}), -1);
    // Zero means on the infinite line: x = 20 is beyond the second point and still yields 0.
    EXPECT_EQ(Ext_PointSideOfLine({0, 0}, {10, 0}, {20, 0}), 0);

    struct Case
    {
        QPointF p;
        bool inside;
    };
    const Case cases[] = {
        {{2, 2}, true},    {{5, 0}, true},   {{0, 0}, true},
        {{5, 5}, true}, // inside, edge, corner, hypotenuse
        {{10, 10}, false}, {{20, 0}, false}, {{-1, 5}, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.p.x() << "," << tc.p.y());
        EXPECT_EQ(Ext_PointInTriangle({0, 0}, {10, 0}, {0, 10}, tc.p), tc.inside);
        // Swapping two corners reverses the sign of each side test, so the result must not depend
        // on the order in which the corners are given.
        EXPECT_EQ(Ext_PointInTriangle({0, 0}, {0, 10}, {10, 0}, tc.p), tc.inside); // other orientation
    }
}

TEST(TWGeometry, DirectionAndRotation)
{
    struct Case
    {
        double x2, y2;
        // The angle is rounded to whole degrees after it is brought into a full turn. The target
        // 10,0.0001 lies at about 359.9994 degrees and becomes 360, not 0, so callers can meet
        // both values for nearly the same direction. Coincident points give 0.
        int degrees;
    };
    // From the origin, y growing downward.
    const Case cases[] = {
        {10, 0, 0}, {0, -10, 90}, {-10, 0, 180}, {0, 10, 270}, {10, -10, 45}, {10, 0.0001, 360}, {0, 0, 0},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(Ext_DirectionDeg(0, 0, tc.x2, tc.y2), tc.degrees) << tc.x2 << "," << tc.y2;

    double rx = 0;
    double ry = 0;
    // The point 1,0 is turned by 90 degrees to 0,1 and then shifted by 10,20. A positive angle
    // raises y here, whereas the direction function above gives 90 for falling y.
    Ext_RotatePoint(rx, ry, 1, 0, 10, 20, 90);
    EXPECT_NEAR(rx, 10, 1e-15);
    EXPECT_NEAR(ry, 21, 1e-15);
    // At angle zero the result must be exactly the sum of point and offset, with no rounding left
    // over from sine and cosine.
    Ext_RotatePoint(rx, ry, 0.1, 0.2, 0.3, 0.4, 0);
    EXPECT_EQ(rx, 0.1 + 0.3);
    EXPECT_EQ(ry, 0.2 + 0.4);
}

TEST(TWGeometry, GaussKruegerApproximation)
{
    // Reference values from cs2cs +init=epsg:31467 +to +init=epsg:25832; the affine approximation
    // stays within 2 m of the full datum transformation here.
    struct Case
    {
        double e, n, x, y;
    };
    const Case cases[] = {
        {3500000, 5500000, 499924.832, 5498239.539},
        {3450000, 5400000, 449944.561, 5398279.453},
        {3550000, 5900000, 549909.115, 5898079.693},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.e << " " << tc.n);
        double x = 0;
        double y = 0;
        Ext_GK3ToLocalGrid(x, y, tc.e, tc.n);
        EXPECT_NEAR(x, tc.x, 2.0);
        EXPECT_NEAR(y, tc.y, 2.0);
        // Whole millimetres.
        EXPECT_NEAR(x * 1000, std::round(x * 1000), 1e-6);

        // Easting is accepted with or without its leading 3: 500000 and 3500000 must produce
        // identical results.
        double stripless_x = 0;
        double stripless_y = 0;
        Ext_GK3ToLocalGrid(stripless_x, stripless_y, tc.e - 3000000, tc.n);
        EXPECT_EQ(stripless_x, x);
        EXPECT_EQ(stripless_y, y);

        double e = 0;
        double n = 0;
        // The way back starts from the millimetre-rounded x and y, hence a tolerance of 11 mm
        // instead of equality. The easting comes back with its leading 3.
        Ext_LocalGridToGK3(e, n, x, y);
        EXPECT_NEAR(e, tc.e, 0.011);
        EXPECT_NEAR(n, tc.n, 0.011);
    }
}
