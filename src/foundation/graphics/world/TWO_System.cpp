/*
 * Maps world coordinates to device pixels and back, and draws shapes given in world units on a
 * device context. Setup fixes the two pairs of corners and derives world units per pixel for each
 * axis; the conversions, and through them the drawing methods, rely on that state. Box shapes add
 * one pixel at the right and bottom because the context leaves those edges out. The free routines
 * at the end fit rectangles and extents to an aspect ratio and round a scale denominator.
 */
#include "foundation/graphics/world/TWO_System.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

// Global, not per system: each call of Setup overwrites it, so it belongs to whichever system was
// set up last.
int32_t W2Pix = 0;

namespace TWOSystemDetail {

// Sums of device coordinates are formed in 64 bits and pass through here, so an extreme value
// stops at the 32-bit limit instead of wrapping to the other side.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// -1 for a negative value, else 1.
int SignOf(double value)
{
    return value < 0 ? -1 : 1;
}

// How far the search around an estimate may go; the estimate is off by a unit or two at most.
constexpr int SearchSteps = 8;

} // namespace TWOSystemDetail

TWO_System TWO_System::CreatePage(int32_t pageFX, int32_t pageFY)
{
    // World and viewport get the same corners, so one world unit is one pixel on both axes.
    return TWO_System(0, pageFY, pageFX, 0, 0, pageFY, pageFX, 0, false, UnFit);
}

// Corner 1 of the world lies on corner 1 of the viewport, and corner 2 on corner 2. Either axis
// may run backwards; its scale is then negative if the other side of the mapping does not run
// backwards too.
void TWO_System::Setup(double x1w, double y1w, double x2w, double y2w, int32_t x1v, int32_t y1v, int32_t x2v,
                       int32_t y2v, bool fitting, FitType whatFit)
{
    using namespace TWOSystemDetail;
    // Both extents serve as divisors below, so an empty one becomes one unit long: upwards in x,
    // downwards in y. World and viewport use the same directions, which keeps the scale of a fully
    // empty axis positive.
    if (x1v == x2v)
        x2v = Clamp32(int64_t(x1v) + 1);
    if (y1v == y2v)
        y2v = Clamp32(int64_t(y1v) - 1);
    if (x2w == x1w)
        x2w = x1w + 1;
    if (y2w == y1w)
        y2w = y1w - 1;
    WorldX1 = x1w;
    WorldY1 = y1w;
    WorldX2 = x2w;
    WorldY2 = y2w;
    WorldVX1 = x1v;
    WorldVY1 = y1v;
    WorldVX2 = x2v;
    WorldVY2 = y2v;
    const double deviceWidth = static_cast<double>(x2v) - x1v;
    const double deviceHeight = static_cast<double>(y2v) - y1v;
    WorldXS = (x2w - x1w) / deviceWidth;
    WorldYS = (y2w - y1w) / deviceHeight;
    // The axis with more world units per pixel decides, and the other side of the viewport shrinks
    // to match. A world of 200 x 100 in a viewport of 100 x 100 has scales 2 and 1, so the height
    // becomes 100 * 100 / 200 = 50 pixels.
    if (fitting && std::fabs(WorldXS) != std::fabs(WorldYS)) {
        if (std::fabs(WorldYS) < std::fabs(WorldXS)) {
            // The y side of the viewport shrinks.
            const int64_t g = Ext_RoundEven32(std::fabs((y2w - y1w) * deviceWidth / (x2w - x1w)));
            const int s = SignOf(WorldYS);
            // The fitted side keeps the viewport's direction whichever way the world's y grows.
            const int64_t span = deviceHeight < 0 ? -g : g;
            // LeftLower holds WorldVY2 in place and RightUpper holds WorldVY1; Center moves both.
            switch (whatFit) {
            case LeftLower:
                WorldVY1 = Clamp32(int64_t(WorldVY2) - span);
                break;
            case Center: {
                // Half of the pixels left over, signed by direction. For y1v = 100, y2v = 0 and
                // span = -50, d is 25 and the side runs from 75 to 25; for y1v = 0, y2v = 100 and
                // span = 50, d is -25 and it runs from 25 to 75.
                const int64_t d = (int64_t(y1v) - y2v + span) / 2;
                WorldVY1 = Clamp32(int64_t(y1v) - d);
                WorldVY2 = Clamp32(int64_t(WorldVY1) + span);
                break;
            }
            case RightUpper:
                WorldVY2 = Clamp32(int64_t(WorldVY1) + span);
                break;
            case UnFit:
                break;
            }
            // Taken from the other axis rather than from the rounded span, so both scales have
            // exactly the same magnitude while the direction of y is kept. With UnFit the viewport
            // corners stay and only the scale changes.
            WorldYS = s * std::fabs(WorldXS);
        } else {
            // The x side shrinks.
            const int64_t g = Ext_RoundEven32(std::fabs((x2w - x1w) * deviceHeight / (y2w - y1w)));
            const int s = SignOf(WorldXS);
            const int64_t span = deviceWidth < 0 ? -g : g;
            // For x the fixed edges are the other way round: LeftLower holds WorldVX1, RightUpper
            // holds WorldVX2.
            switch (whatFit) {
            case LeftLower:
                WorldVX2 = Clamp32(int64_t(WorldVX1) + span);
                break;
            case Center: {
                const int64_t d = (int64_t(x2v) - x1v - span) / 2;
                WorldVX1 = Clamp32(int64_t(x1v) + d);
                WorldVX2 = Clamp32(int64_t(WorldVX1) + span);
                break;
            }
            case RightUpper:
                WorldVX1 = Clamp32(int64_t(WorldVX2) - span);
                break;
            case UnFit:
                break;
            }
            WorldXS = s * std::fabs(WorldYS);
        }
    }
    W2Pix = Ext_RoundEven32(ConToW(2));
    if (W2Pix == 0)
        W2Pix = 2;
}

// A length without direction: the signs of the scales are dropped and the smaller result is taken.
// With scales 2 and 5, a length of 10 gives 5 and 2 pixels, so 2 is returned.
int32_t TWO_System::ConWS(double s) const
{
    return std::min(Ext_RoundEven32(s / std::fabs(WorldXS)), Ext_RoundEven32(s / std::fabs(WorldYS)));
}

// Each edge is converted on its own and nothing is sorted, so on a reversed axis the edges come
// out in the opposite order.
TWRect TWO_System::ConWRect(const TWRect& r) const
{
    return TWRect{ConWX(r.Left), ConWY(r.Top), ConWX(r.Right), ConWY(r.Bottom)};
}

TWRect TWO_System::ConRectWI(const TWRect& r) const
{
    return TWRect{Ext_RoundEven32(ConXW(r.Left)), Ext_RoundEven32(ConYW(r.Top)),
                  Ext_RoundEven32(ConXW(r.Right)), Ext_RoundEven32(ConYW(r.Bottom))};
}

TWO_Extent TWO_System::ConZIroExt(double xMin, double yMin, double xMax, double yMax) const
{
    return TWO_Extent{double(ConWX(xMin)), double(ConWY(yMin)), double(ConWX(xMax)), double(ConWY(yMax))};
}

// Finds the whole world value closest to worldValue whose device coordinate lies at least
// pixelDifference pixels away in the direction of its sign. It estimates the value from the scale,
// then corrects it by asking the real conversion, so rounding there is taken into account.
int32_t TWO_System::CalulateWorldPix(int32_t worldValue, int32_t pixelDifference, int direction) const
{
    using namespace TWOSystemDetail;
    if (pixelDifference == 0)
        return worldValue;
    const bool onX = direction == 0;
    // The negated comparison also catches NaN. On an axis with a negative scale the value comes
    // back unchanged.
    const double scale = onX ? WorldXS : WorldYS;
    // Stepping only ends where device coordinates grow with world ones.
    if (!(scale > 0) || !std::isfinite(scale))
        return worldValue;
    auto device = [&](int64_t w) { return onX ? ConWX(double(w)) : ConWY(double(w)); };
    const int64_t target = int64_t(device(worldValue)) + pixelDifference;
    const double origin = onX ? WorldX1 : WorldY1;
    const int32_t deviceOrigin = onX ? WorldVX1 : WorldVY1;
    // The world value at which the device coordinate passes half a pixel before the target.
    const double half = pixelDifference > 0 ? -0.5 : 0.5;
    // With both origins 0, scale 10 and worldValue 100 at pixel 10, a difference of 3 gives target
    // 13 and the estimate (13 - 0.5) * 10 = 125.
    const double estimate = origin + (double(target - deviceOrigin) + half) * scale;
    // Keeps the conversion to int64_t below within range; NaN fails the comparison and leaves here
    // too.
    if (!(std::fabs(estimate) < 4e18))
        return pixelDifference > 0 ? INT32_MAX : INT32_MIN;
    if (pixelDifference > 0) {
        // The first whole value above worldValue that reaches the target.
        const int64_t first = int64_t(worldValue) + 1;
        // Starting no lower than first makes the value move by at least one unit, even where one
        // world unit spans several pixels. The first loop steps back while a smaller value still
        // reaches the target, the second steps on while it is not yet reached.
        int64_t w = std::max<int64_t>(int64_t(std::ceil(estimate)), first);
        for (int i = 0; i < SearchSteps && w > first && device(w - 1) >= target; ++i)
            --w;
        for (int i = 0; i < SearchSteps && device(w) < target; ++i)
            ++w;
        return Clamp32(w);
    }
    // The first whole value below worldValue that reaches the target.
    const int64_t first = int64_t(worldValue) - 1;
    // Mirror image of the upward case: floor instead of ceil, and the loops look for the largest
    // value that is still at or below the target.
    int64_t w = std::min<int64_t>(int64_t(std::floor(estimate)), first);
    for (int i = 0; i < SearchSteps && w < first && device(w + 1) <= target; ++i)
        ++w;
    for (int i = 0; i < SearchSteps && device(w) > target; ++i)
        --w;
    return Clamp32(w);
}

// The amounts are signed pixels, each added to its own edge. To grow the rectangle, left and top
// must be negative and right and bottom positive.
void TWO_System::InflateRect(TWRect& rect, int32_t inflateLeft, int32_t inflateTop, int32_t inflateRight,
                             int32_t inflateBottom) const
{
    rect.Left = CalulateWorldPix(rect.Left, inflateLeft, 0);
    rect.Top = CalulateWorldPix(rect.Top, inflateTop, 1);
    rect.Right = CalulateWorldPix(rect.Right, inflateRight, 0);
    rect.Bottom = CalulateWorldPix(rect.Bottom, inflateBottom, 1);
}

// --- Drawing ---------------------------------------------------------------------------------------

void TWO_System::Ellipse(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2) const
{
    // World corner 2 belongs to the shape, while the device box ends before its right and bottom
    // edges. Pixels 10 to 30 therefore need the box 10, 31; the saturating add keeps the largest
    // coordinate from wrapping.
    dc.Ellipse(ConWX(x1), ConWY(y1), Ext_AddSaturated32(ConWX(x2), 1), Ext_AddSaturated32(ConWY(y2), 1));
}

void TWO_System::Rectangle(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2) const
{
    dc.Rectangle(ConWX(x1), ConWY(y1), Ext_AddSaturated32(ConWX(x2), 1), Ext_AddSaturated32(ConWY(y2), 1));
}

void TWO_System::Rectangle(TWO_DeviceContext& dc, const TWRect& r) const
{
    Rectangle(dc, r.Left, r.Top, r.Right, r.Bottom);
}

void TWO_System::RoundRectangle(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3,
                                double y3) const
{
    // The corner sizes go through ConWS, which uses the tighter axis for both, so equal world
    // sizes give equally round corners even when the scales differ.
    dc.RoundRect(ConWX(x1), ConWY(y1), Ext_AddSaturated32(ConWX(x2), 1), Ext_AddSaturated32(ConWY(y2), 1),
                 ConWS(x3), ConWS(y3));
}

void TWO_System::Line(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2) const
{
    dc.MoveTo(ConWX(x1), ConWY(y1));
    dc.LineTo(ConWX(x2), ConWY(y2));
}

void TWO_System::Anstrich(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3,
                          double y3, double x4, double y4, int count) const
{
    // The first two points are always drawn; count only decides whether the third and fourth join
    // them, and coordinates beyond it are ignored.
    std::vector<QPoint> points{{ConWX(x1), ConWY(y1)}, {ConWX(x2), ConWY(y2)}};
    if (count >= 3)
        points.emplace_back(ConWX(x3), ConWY(y3));
    if (count > 3)
        points.emplace_back(ConWX(x4), ConWY(y4));
    dc.Polyline(points);
}

void TWO_System::Pie(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4) const
{
    // Only the box takes the extra pixel. Points 3 and 4 merely give the directions of the rays
    // from the centre.
    dc.Pie(ConWX(x1), ConWY(y1), Ext_AddSaturated32(ConWX(x2), 1), Ext_AddSaturated32(ConWY(y2), 1),
           ConWX(x3), ConWY(y3), ConWX(x4), ConWY(y4));
}

void TWO_System::Arc(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4) const
{
    dc.Arc(ConWX(x1), ConWY(y1), Ext_AddSaturated32(ConWX(x2), 1), Ext_AddSaturated32(ConWY(y2), 1),
           ConWX(x3), ConWY(y3), ConWX(x4), ConWY(y4));
}

void TWO_System::Chord(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4) const
{
    dc.Chord(ConWX(x1), ConWY(y1), Ext_AddSaturated32(ConWX(x2), 1), Ext_AddSaturated32(ConWY(y2), 1),
             ConWX(x3), ConWY(y3), ConWX(x4), ConWY(y4));
}

void TWO_System::Circle(TWO_DeviceContext& dc, double x, double y, double radius) const
{
    // The radius is one pixel length for both axes, so the shape stays round when the scales
    // differ. Centre 50 and radius 3 give the box 47 to 54, which covers pixels 47 to 53.
    const int64_t r = ConWS(radius);
    const int64_t cx = ConWX(x);
    const int64_t cy = ConWY(y);
    using TWOSystemDetail::Clamp32;
    if (r != 0) {
        dc.Ellipse(Clamp32(cx - r), Clamp32(cy - r), Clamp32(cx + r + 1), Clamp32(cy + r + 1));
        return;
    }
    // A radius that rounds to zero still leaves a visible mark, a short diagonal line of two
    // pixels.
    dc.MoveTo(Clamp32(cx), Clamp32(cy));
    dc.LineTo(Clamp32(cx + 1), Clamp32(cy + 1));
}

void TWO_System::RectangleEdges(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2,
                                int32_t wWide) const
{
    using TWOSystemDetail::Clamp32;
    const int64_t x = ConWX(x1);
    const int64_t y = ConWY(y1);
    const int64_t a = ConWX(x2);
    const int64_t y2d = ConWY(y2);
    const int64_t w = wWide;
    // Draws one L-shaped corner mark: the end of one arm, the corner itself, the end of the other
    // arm. wWide is in pixels and is not scaled; with x = 10, y = 20 and w = 5 the first mark runs
    // (10, 25), (10, 20), (16, 20).
    auto corner = [&dc](int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
        dc.Polyline({{Clamp32(ax), Clamp32(ay)}, {Clamp32(bx), Clamp32(by)}, {Clamp32(cx), Clamp32(cy)}});
    };
    corner(x, y + w, x, y, x + w + 1, y);
    corner(a - w, y, a, y, a, y + w + 1);
    corner(a, y2d - w, a, y2d, a - w - 1, y2d);
    corner(x + w, y2d, x, y2d, x, y2d - w - 1);
}

void TWO_System::Dreieck(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, int orient,
                         bool voll) const
{
    // Point 1 is the apex, x2 half the base and y2 the height; orient picks the side on which the
    // base lies. For apex (100, 100), x2 = 10, y2 = 20 and orient 1, the base runs from (110, 80)
    // to (90, 80).
    double bx1, by1, bx2, by2;
    switch (orient) {
    case 1:
        bx1 = x1 + x2, by1 = y1 - y2, bx2 = x1 - x2, by2 = y1 - y2;
        break;
    case 2:
        bx1 = x1 - y2, by1 = y1 - x2, bx2 = x1 - y2, by2 = y1 + x2;
        break;
    case 3:
        bx1 = x1 + x2, by1 = y1 + y2, bx2 = x1 - x2, by2 = y1 + y2;
        break;
    default:
        bx1 = x1 + y2, by1 = y1 - x2, bx2 = x1 + y2, by2 = y1 + x2;
        break;
    }
    const QPoint apex(ConWX(x1), ConWY(y1));
    const QPoint p2(ConWX(bx1), ConWY(by1));
    const QPoint p3(ConWX(bx2), ConWY(by2));
    // Polygon closes and fills the shape by itself, while Polyline stays open, so the outline has
    // to name the apex again at its end.
    if (voll)
        dc.Polygon({apex, p2, p3});
    else
        dc.Polyline({apex, p2, p3, apex});
}

void TWO_System::HalfDreieck(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2,
                             bool voll) const
{
    const QPoint p1(ConWX(x1), ConWY(y1));
    const QPoint p2(ConWX(x1 + x2), ConWY(y1 - y2));
    // The right angle: it shares x with the first point and y with the second.
    const QPoint p3(ConWX(x1), ConWY(y1 - y2));
    if (voll)
        dc.Polygon({p1, p2, p3});
    else
        dc.Polyline({p1, p2, p3, p1});
}

void TWO_System::Viereck(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3,
                         double y3, double x4, double y4, bool voll) const
{
    const QPoint p1(ConWX(x1), ConWY(y1));
    const QPoint p2(ConWX(x2), ConWY(y2));
    const QPoint p3(ConWX(x3), ConWY(y3));
    const QPoint p4(ConWX(x4), ConWY(y4));
    if (voll)
        dc.Polygon({p1, p2, p3, p4});
    else
        dc.Polyline({p1, p2, p3, p4, p1});
}

void TWO_System::DrawWorldPage(TWO_DeviceContext& dc) const
{
    using TWOSystemDetail::Clamp32;
    // Widened to 64 bits so that the offsets of the shadow cannot overflow before they are
    // clamped.
    const int64_t x1 = WorldVX1;
    const int64_t x2 = WorldVX2;
    const int64_t top = WorldVY2;
    const int64_t bottom = WorldVY1;
    dc.Polyline({{WorldVX1, WorldVY2},
                 {WorldVX2, WorldVY2},
                 {WorldVX2, WorldVY1},
                 {WorldVX1, WorldVY1},
                 {WorldVX1, WorldVY2}});
    // The shadow: the right edge twice, then the bottom edge twice, one pixel further out each.
    auto line = [&dc](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        dc.MoveTo(Clamp32(ax), Clamp32(ay));
        dc.LineTo(Clamp32(bx), Clamp32(by));
    };
    // The first shadow line lies on the right edge of the outline and the second just outside it.
    // Starting below the top, and right of the left edge for the bottom pair, makes the shadow
    // look offset.
    line(x2, top + 1, x2, bottom);
    line(x2 + 1, top + 1, x2 + 1, bottom);
    line(x1 + 1, bottom, x2 + 2, bottom);
    line(x1 + 2, bottom + 1, x2 + 2, bottom + 1);
}

void TWO_System::DrawSelectionPoints(TWO_DeviceContext& dc, const TWRect& selRect, int32_t selRWide,
                                     TSelectionRectangleCorners corners) const
{
    using TWOSystemDetail::Clamp32;
    // Only the centre is converted; the half width is in pixels, so the handles keep their size at
    // any scale. A selRWide of 3 gives squares of 7 x 7 pixels.
    auto square = [&](int32_t wx, int32_t wy) {
        const int64_t cx = ConWX(wx);
        const int64_t cy = ConWY(wy);
        dc.Rectangle(Clamp32(cx - selRWide), Clamp32(cy - selRWide), Clamp32(cx + selRWide + 1),
                     Clamp32(cy + selRWide + 1));
    };
    if (corners & SelectionCornerBit(src_TopLeft))
        square(selRect.Left, selRect.Top);
    if (corners & SelectionCornerBit(src_TopRight))
        square(selRect.Right, selRect.Top);
    if (corners & SelectionCornerBit(src_BottomLeft))
        square(selRect.Left, selRect.Bottom);
    if (corners & SelectionCornerBit(src_BottomRight))
        square(selRect.Right, selRect.Bottom);
}

// --- Class-level helpers ---------------------------------------------------------------------------

void TWO_System::EnsureRangeDivisor(int32_t value, int32_t& factor)
{
    // Dividing by the resulting factor brings the magnitude below 32000: 31999 needs 1, 32000
    // needs 2 and 100000 needs 4. The 64-bit value lets INT32_MIN be negated.
    const int64_t needed = std::llabs(int64_t(value)) / 32000 + 1;
    // The factor is only ever raised, so the caller must set it beforehand and can pass it through
    // several calls to collect the largest need.
    factor = std::max<int32_t>(factor, static_cast<int32_t>(needed));
}

void TWO_System::EnsureRectRangeDivisor(const TWRect& r, int32_t& factor)
{
    EnsureRangeDivisor(r.Left, factor);
    EnsureRangeDivisor(r.Top, factor);
    EnsureRangeDivisor(r.Right, factor);
    EnsureRangeDivisor(r.Bottom, factor);
}

// --- Free routines ---------------------------------------------------------------------------------

void FitRectToAspect(int32_t height, int32_t width, TWRect& rect)
{
    WorldFitRect(height, width, Center, rect);
}

void WorldFitRect(int32_t height, int32_t width, FitType whatFit, TWRect& rect)
{
    // The height and width serve as the world and rect as the viewport, bottom edge first, so the
    // fitting of TWO_System does the work and the shrunken viewport is the answer.
    const TWO_System fitted(0, height, width, 0, rect.Left, rect.Bottom, rect.Right, rect.Top, true, whatFit);
    rect = fitted.ViewPortRectangle();
}

bool FitWorldExtentToAspect(double& outMinX, double& outMaxX, double& outMinY, double& outMaxY, double minX,
                            double maxX, double minY, double maxY, double width, double height)
{
    // The outputs are filled before the check, so on false, when an extent is practically zero,
    // they hold the unchanged input.
    outMinX = minX;
    outMaxX = maxX;
    outMinY = minY;
    outMaxY = maxY;
    const double dx = maxX - minX;
    const double dy = maxY - minY;
    if (std::fabs(dx) <= 1e-12 || std::fabs(dy) <= 1e-12)
        return false;
    const double rx = width / dx;
    const double ry = height / dy;
    // Here the world extent grows about its centre, so nothing of the input is cut off. For x
    // 0..200 and y 0..100 on 100 x 100, rx is 0.5 and ry is 1; the new y length is 200 and y
    // becomes -50..150.
    if (rx < ry) {
        const double length = dx * height / width;
        const double centre = (maxY - minY) / 2 + minY;
        outMinY = centre - length / 2;
        outMaxY = centre + length / 2;
    } else if (ry < rx) {
        const double length = dy * width / height;
        const double centre = (maxX - minX) / 2 + minX;
        outMinX = centre - length / 2;
        outMaxX = centre + length / 2;
    }
    return true;
}

double RoundScaleDenominator(int32_t n, double x)
{
    const double v = x * 10000.0;
    // c is the denominator for n, d and e those for its neighbours n - 1 and n + 1; their distance
    // from c shows how much one step of n matters. For n = 1, d falls back on c to avoid dividing
    // by zero.
    const double c = n > 0 ? RoundTo(v / n, 0) : 1.0;
    const double d = n > 1 ? RoundTo(v / (double(n) - 1), 0) : c;
    const double e = RoundTo(v / (double(n) + 1), 0);
    const int32_t l = std::max(Ext_RoundEven32(std::fabs(d - c)), Ext_RoundEven32(std::fabs(e - c)));
    // The digits of l say to which power of ten c is meaningful.
    const int k = int(QString::number(l).size());
    // With n = 30 and x = 0.5, c, d and e are 167, 172 and 161, so l is 6, k is 1 and the result
    // is 170. Even l = 0 has one digit, so the rounding is never finer than tens.
    return RoundTo(c, k);
}
