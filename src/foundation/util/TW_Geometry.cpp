/*
 * Measures, clips, intersects and rotates plane figures, mostly by comparing coordinates exactly
 * and without a tolerance. The functions keep no state: results go out through reference
 * parameters, and a bool tells whether the point found lies within the given ranges. Horizontal
 * and vertical lines are branched off before a slope is formed, so no division by zero arises and
 * the fixed coordinate is passed on unrounded to the range test. The bounds functions only ever
 * widen the rectangle they are given. Two fixed affine formulas at the end convert between map
 * grids.
 */
#include "foundation/util/TW_Geometry.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TWGeometryDetail {

// The bounds may come in either order and both count as inside; a NaN value gives false.
bool Between(double v, double a, double b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// An empty intersection is the all-zero rectangle, as the drawing code compares it.
TWRect Intersection(const TWRect& a, const TWRect& b)
{
    TWRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
             std::min(a.Bottom, b.Bottom)};
    // Rectangles that merely touch share no area, so they count as not intersecting.
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return TWRect{};
    return r;
}

int32_t ClampToInt32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace TWGeometryDetail

double PointDistance(const QPoint& p1, const QPoint& p2)
{
    // Converting to double before subtracting keeps far-apart integer coordinates from
    // overflowing.
    const double dx = static_cast<double>(p2.x()) - p1.x();
    const double dy = static_cast<double>(p2.y()) - p1.y();
    return std::sqrt(dx * dx + dy * dy);
}

// An r1 without width or height yields the all-zero intersection, so it only passes when it is all
// zero itself, and then for every r2.
bool Ext_RectInside(const TWRect& r1, const TWRect& r2)
{
    return TWGeometryDetail::Intersection(r1, r2) == r1;
}

bool PointInSnapSquare(const QPoint& p, const QPoint& c, int32_t n)
{
    // In 64 bits, so that a centre near the coordinate limits cannot overflow.
    const int64_t dx = static_cast<int64_t>(p.x()) - c.x();
    const int64_t dy = static_cast<int64_t>(p.y()) - c.y();
    return -n <= dx && dx <= n && -n <= dy && dy <= n;
}

// The two points may be any opposite corners. r must already hold real bounds, since an all-zero
// rectangle would pull the origin into the result.
void Ext_ExtendBoundsByPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TWRect& r)
{
    r.Left = std::min({r.Left, x1, x2});
    r.Top = std::min({r.Top, y1, y2});
    r.Right = std::max({r.Right, x1, x2});
    r.Bottom = std::max({r.Bottom, y1, y2});
}

// Each edge is compared only with its counterpart, so left/right and top/bottom must come in
// order.
void Ext_ExtendBoundsByRect(int32_t left, int32_t top, int32_t right, int32_t bottom, TWRect& r)
{
    r.Left = std::min(r.Left, left);
    r.Top = std::min(r.Top, top);
    r.Right = std::max(r.Right, right);
    r.Bottom = std::max(r.Bottom, bottom);
}

void Ext_ExtendBoundsByCircle(int32_t x, int32_t y, int32_t radius, TWRect& r)
{
    // The box is computed in 64 bits and then clamped: x = 2147483640 with radius 100 gives a
    // right edge of 2147483647 instead of wrapping to a negative one.
    const int64_t rad = radius;
    Ext_ExtendBoundsByPoints(TWGeometryDetail::ClampToInt32(x - rad), TWGeometryDetail::ClampToInt32(y - rad),
                             TWGeometryDetail::ClampToInt32(x + rad), TWGeometryDetail::ClampToInt32(y + rad),
                             r);
}

bool PerpendicularFootOnSegment(double& fx, double& fy, double x1, double y1, double x2, double y2, double px,
                                double py)
{
    if (y1 == y2) {
        if (!TWGeometryDetail::Between(px, x1, x2))
            return false;
        fx = px;
        fy = y1;
        return true;
    }
    if (x1 == x2) {
        if (!TWGeometryDetail::Between(py, y1, y2))
            return false;
        fx = x1;
        fy = py;
        return true;
    }
    // g is the segment's slope and h that of the perpendicular; the foot is where both lines meet.
    // For (0,0)-(4,4) and P = (4,0), g = 1 and h = -1, giving fx = 4 / 2 = 2 and fy = 0 + 4 - 2 =
    // 2. The foot is stored even when it falls outside the segment.
    const double g = (y2 - y1) / (x2 - x1);
    const double h = -1.0 / g;
    fx = (py - h * px - (y1 - x1 * g)) / (g - h);
    fy = py - h * px + h * fx;
    return TWGeometryDetail::Between(fx, x1, x2) && TWGeometryDetail::Between(fy, y1, y2);
}

bool Ext_LineYAtX(double& y, double x1, double y1, double x2, double y2, double x, double bound1,
                  double bound2)
{
    // A horizontal line has the same y everywhere, which also settles the case of two equal points
    // before the vertical test.
    if (y1 == y2) {
        y = y1;
        return TWGeometryDetail::Between(y1, bound1, bound2);
    }
    if (x1 == x2)
        return false;
    // x is not limited to x1..x2, so the line is extended beyond its points; only y is checked.
    y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    return TWGeometryDetail::Between(y, bound1, bound2);
}

// Only X and Y of s are written. Its Z stays as it was and can be filled afterwards by
// Ext_InterpolateZOnLine, which reads just those two.
void Ext_IntersectSpaceLines(const TSpacePoint& p1, const TSpacePoint& p2, const TSpacePoint& p3,
                             const TSpacePoint& p4, TSpacePoint& s)
{
    const bool vertical1 = p1.X == p2.X;
    const bool vertical2 = p3.X == p4.X;
    if (vertical1 && vertical2)
        throw EBorlexError::CreateRes(6082);
    if (vertical1) {
        const double slope2 = (p4.Y - p3.Y) / (p4.X - p3.X);
        s.X = p1.X;
        s.Y = p3.Y + (s.X - p3.X) * slope2;
        return;
    }
    const double slope1 = (p2.Y - p1.Y) / (p2.X - p1.X);
    if (vertical2) {
        s.X = p3.X;
        s.Y = p1.Y + (s.X - p1.X) * slope1;
        return;
    }
    const double slope2 = (p4.Y - p3.Y) / (p4.X - p3.X);
    // Coincident lines have equal slopes too and raise the same error.
    if (slope1 == slope2)
        throw EBorlexError::CreateRes(6082);
    const double intercept1 = p1.Y - p1.X * slope1;
    const double intercept2 = p3.Y - p3.X * slope2;
    // Example: (0,0)-(2,2) and (0,4)-(4,0) have slopes 1 and -1 and intercepts 0 and 4, so X = 4 /
    // 2 = 2 and Y = 2.
    s.X = (intercept2 - intercept1) / (slope1 - slope2);
    s.Y = intercept1 + slope1 * s.X;
}

void Ext_InterpolateZOnLine(const TSpacePoint& p1, const TSpacePoint& p2, TSpacePoint& s)
{
    const double length = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
    if (length == 0.0)
        return;
    // The signed position of S's foot on P1->P2, so that a point behind P1 extrapolates too.
    const double d = ((s.X - p1.X) * (p2.X - p1.X) + (s.Y - p1.Y) * (p2.Y - p1.Y)) / length;
    // d is a length, hence the second division. From (0,0,10) to (10,0,20), a point at X = -5 has
    // d = -5 and gets Z = 10 - 5 * 10 / 10 = 5.
    s.Z = p1.Z + d * (p2.Z - p1.Z) / length;
}

int Ext_PointSideOfLine(const QPointF& a, const QPointF& b, const QPointF& p)
{
    const double cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    if (cross > 0)
        return 1;
    if (cross < 0)
        return -1;
    return 0;
}

bool Ext_PointInTriangle(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& p)
{
    const int s1 = Ext_PointSideOfLine(a, b, p);
    const int s2 = Ext_PointSideOfLine(b, c, p);
    const int s3 = Ext_PointSideOfLine(c, a, p);
    // Equal signs mean the same side of all three edges, whichever way round the corners are
    // given.
    if (s1 == s2 && s2 == s3)
        return true;
    const int zeros = (s1 == 0) + (s2 == 0) + (s3 == 0);
    if (zeros >= 2)
        return true;
    // On the line of one edge, the point belongs to the triangle only if the other two signs
    // agree. With (0,0), (4,0), (0,4) the point (6,0) gives 0, -1, 1: it lies on the extension of
    // the first edge, so the result is false.
    if (zeros == 1)
        return s1 == 0 ? s2 == s3 : (s2 == 0 ? s1 == s3 : s1 == s2);
    return false;
}

bool Ext_IntersectLines(double& x, double& y, double ax1, double ay1, double ax2, double ay2, double bx1,
                        double by1, double bx2, double by2)
{
    const bool aVertical = ax1 == ax2;
    const bool bVertical = bx1 == bx2;
    // Slopes and intercepts are only taken of lines that are not vertical.
    const double a = aVertical ? 0.0 : (ay2 - ay1) / (ax2 - ax1);
    const double wa = ay1 - ax1 * a;
    const double b = bVertical ? 0.0 : (by2 - by1) / (bx2 - bx1);
    const double wb = by1 - bx1 * b;
    double sx = 0;
    double sy = 0;
    if (aVertical) {
        if (bVertical)
            return false;
        sx = ax1;
        sy = wb + b * sx;
    } else if (bVertical) {
        sx = bx1;
        sy = wa + a * sx;
    } else if (ay1 == ay2) {
        if (by1 == by2)
            return false;
        // sy is taken over directly because the range test accepts only exactly ay1 here; a value
        // recomputed from the other line could miss it by a rounding error.
        sy = ay1;
        sx = (sy - wb) / b;
    } else if (by1 == by2) {
        sy = by1;
        sx = (sy - wa) / a;
    } else {
        if (a == b)
            return false;
        sx = (wb - wa) / (a - b);
        sy = wb + b * sx;
    }
    // The crossing of the extended lines is handed out even when it misses a segment and the
    // result is false.
    x = sx;
    y = sy;
    return TWGeometryDetail::Between(sx, ax1, ax2) && TWGeometryDetail::Between(sx, bx1, bx2) &&
           TWGeometryDetail::Between(sy, ay1, ay2) && TWGeometryDetail::Between(sy, by1, by2);
}

int Ext_DirectionDeg(double x1, double y1, double x2, double y2)
{
    // y1 - y2 is swapped because y grows downward. Coinciding points give 0.
    double angle = std::atan2(y1 - y2, x2 - x1);
    if (std::isnan(angle))
        return 0;
    if (angle < 0)
        angle += 2.0 * std::numbers::pi;
    // Rounding comes after the shift to positive angles, so 359.7 becomes 360 and not 0; callers
    // meet both values for the same direction.
    return static_cast<int>(RoundTo(angle * (180.0 / std::numbers::pi), 0));
}

void Ext_RotatePoint(double& rx, double& ry, double x, double y, double offsetX, double offsetY, double angle)
{
    // Without rotation the trigonometry is skipped, so the point is only shifted.
    if (angle == 0.0) {
        rx = x + offsetX;
        ry = y + offsetY;
        return;
    }
    const double a = angle * std::numbers::pi / 180.0;
    // The turn is about the origin, before the offset is added. At 90 degrees (1,0) becomes (0,1),
    // which is clockwise on screen with y downward, opposite to the sense of Ext_DirectionDeg.
    rx = x * std::cos(a) - y * std::sin(a) + offsetX;
    ry = x * std::sin(a) + y * std::cos(a) + offsetY;
}

void Ext_GK3ToLocalGrid(double& x, double& y, double e, double n)
{
    // The coefficients apply to the easting without its strip number; an easting already lacking
    // it passes unchanged. For e = 3500000 and n = 5800000, x = 499801.1935 + 85.099 + 40.6058,
    // rounded to 499926.898.
    const double easting = e > 3000000.0 ? e - 3000000.0 : e;
    x = RoundTo(easting * 0.999602387 + 85.099 + n * 0.000007001, -3);
    y = RoundTo(n * 0.99960273 + 428.115 - easting * 0.000007223, -3);
}

void Ext_LocalGridToGK3(double& e, double& n, double x, double y)
{
    // The strip number is always put back. These coefficients are rounded on their own, so a round
    // trip need not return exactly the starting values.
    e = RoundTo(x * 1.000397771 - 85.127 - y * 0.000007007 + 3000000.0, -2);
    n = RoundTo(y * 1.000397428 - 428.287 + x * 0.000007229, -2);
}
