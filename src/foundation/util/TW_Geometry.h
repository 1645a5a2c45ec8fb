#pragma once

#include <QPoint>
#include <QPointF>

#include <cstdint>

// Plane and space geometry of the drawing code. Angles in degrees; comparisons exact.

struct TSpacePoint
{
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// Bounds kept as four edges (drawing units, y growing downward).
struct TWRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool operator==(const TWRect&) const = default;
};

double PointDistance(const QPoint& p1, const QPoint& p2);
// R1 lies inside R2: their intersection equals R1 (an empty intersection being all zero).
bool Ext_RectInside(const TWRect& r1, const TWRect& r2);
// Both coordinate distances of p from c are at most n.
bool PointInSnapSquare(const QPoint& p, const QPoint& c, int32_t n);

void Ext_ExtendBoundsByPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TWRect& r);
void Ext_ExtendBoundsByRect(int32_t left, int32_t top, int32_t right, int32_t bottom, TWRect& r);
void Ext_ExtendBoundsByCircle(int32_t x, int32_t y, int32_t radius, TWRect& r);

// Foot of the perpendicular from P onto the line through the segment; true when it lies within
// the segment's x and y ranges. For a horizontal or vertical segment the foot is only set when
// the result is true.
bool PerpendicularFootOnSegment(double& fx, double& fy, double x1, double y1, double x2, double y2, double px,
                                double py);
// y of the line at x; true when it lies between the bounds (either order, inclusive). A vertical
// line with distinct y values gives false and leaves y alone.
bool Ext_LineYAtX(double& y, double x1, double y1, double x2, double y2, double x, double bound1,
                  double bound2);
// Intersection in plan (S.X, S.Y) of the lines through P1-P2 and P3-P4; raises 6082 for parallel lines.
void Ext_IntersectSpaceLines(const TSpacePoint& p1, const TSpacePoint& p2, const TSpacePoint& p3,
                             const TSpacePoint& p4, TSpacePoint& s);
// S.Z interpolated linearly along P1->P2 at the signed position of S's foot on that line (negative
// behind P1); unchanged when P1 and P2 coincide in plan.
void Ext_InterpolateZOnLine(const TSpacePoint& p1, const TSpacePoint& p2, TSpacePoint& s);
// Sign of the cross product (B - A) x (P - A): 1, -1, or 0 on the line.
int Ext_PointSideOfLine(const QPointF& a, const QPointF& b, const QPointF& p);
// Inside, on an edge or on a corner.
bool Ext_PointInTriangle(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& p);
// Crossing of segment A with segment B; true when it lies on both segments. Parallel segments
// give false and leave x and y alone.
bool Ext_IntersectLines(double& x, double& y, double ax1, double ay1, double ax2, double ay2, double bx1,
                        double by1, double bx2, double by2);
// Direction from point 1 to point 2, counter-clockwise from the x axis with y growing downward,
// rounded to whole degrees 0..360.
int Ext_DirectionDeg(double x1, double y1, double x2, double y2);
void Ext_RotatePoint(double& rx, double& ry, double x, double y, double offsetX, double offsetY,
                     double angle);

// Gauss-Krueger strip 3 (EPSG 31467) to UTM zone 32 north (EPSG 25832) and back, by a fixed
// affine approximation, to millimetres (grid) and centimetres (Gauss-Krueger).
void Ext_GK3ToLocalGrid(double& x, double& y, double e, double n);
void Ext_LocalGridToGK3(double& e, double& n, double x, double y);
