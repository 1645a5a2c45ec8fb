#pragma once

#include "foundation/util/TW_Geometry.h"
#include "foundation/util/TW_Math.h"

#include <cmath>
#include <cstdint>

class TWO_DeviceContext;

// How a picture is placed in a viewport whose aspect differs from its own.
enum FitType : uint8_t
{
    LeftLower,
    Center,
    RightUpper,
    UnFit,
};

enum TSelectionRectangleCorner : uint8_t
{
    src_TopLeft,
    src_TopRight,
    src_BottomLeft,
    src_BottomRight,
};
// A set of corners, bit n for the corner of ordinal n.
using TSelectionRectangleCorners = uint8_t;
constexpr TSelectionRectangleCorners SelectionCornerBit(TSelectionRectangleCorner corner)
{
    return static_cast<TSelectionRectangleCorners>(1u << corner);
}
constexpr TSelectionRectangleCorners AllSelectionCorners = 0x0F;

// An extent in device coordinates as the map code takes it.
struct TWO_Extent
{
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
};

// The world length of two device pixels of the most recently set-up system (2 when that rounds
// to 0); lines and polylines take it as their least extent.
extern int32_t W2Pix;

// Maps a rectangle of world coordinates (page units: tenths of a millimetre, y downward) onto a
// rectangle of device pixels and back, and draws the basic shapes given in world coordinates. In
// the usual set-up (WorldX1, WorldY1) is the left bottom of the world rectangle and maps to the
// viewport's left bottom (WorldVX1, WorldVY1); both scales are then positive. A world y that
// grows upward gives a negative y scale; the conversions work with either sign.
//
// A plain value: copying and converting never allocate. Every rounding halves to even and
// saturates at the 32-bit range.
class TWO_System
{
public:
    double WorldX1 = 0;
    double WorldY1 = 0;
    double WorldX2 = 0;
    double WorldY2 = 0;
    // World units per device pixel, signed.
    double WorldXS = 1;
    double WorldYS = 1;
    int32_t WorldVX1 = 0;
    int32_t WorldVY1 = 0;
    int32_t WorldVX2 = 0;
    int32_t WorldVY2 = 0;

    TWO_System() = default;
    TWO_System(double x1w, double y1w, double x2w, double y2w, int32_t x1v, int32_t y1v, int32_t x2v,
               int32_t y2v, bool fitting, FitType whatFit)
    {
        Setup(x1w, y1w, x2w, y2w, x1v, y1v, x2v, y2v, fitting, whatFit);
    }
    // The identity of a page of pageFX x pageFY world units onto the same device numbers.
    static TWO_System CreatePage(int32_t pageFX, int32_t pageFY);
    // Initialises the system again; a zero-sized world or viewport side is widened by one unit,
    // with fitting both scales take the larger magnitude and the other side of the viewport shrinks
    // as whatFit says.
    void Setup(double x1w, double y1w, double x2w, double y2w, int32_t x1v, int32_t y1v, int32_t x2v,
               int32_t y2v, bool fitting, FitType whatFit);

    // --- Conversions -----------------------------------------------------------------------------
    int32_t ConWX(double x) const
    {
        return Ext_AddSaturated32(Ext_RoundEven32((x - WorldX1) / WorldXS), WorldVX1);
    }
    int32_t ConWY(double y) const
    {
        return Ext_AddSaturated32(Ext_RoundEven32((y - WorldY1) / WorldYS), WorldVY1);
    }
    double ConXW(int32_t x) const { return (static_cast<double>(x) - WorldVX1) * WorldXS + WorldX1; }
    double ConYW(int32_t y) const { return (static_cast<double>(y) - WorldVY1) * WorldYS + WorldY1; }
    // A length in device pixels: the smaller of its x and y conversions (by the scales' magnitudes,
    // so that a world y growing upward does not make lengths negative).
    int32_t ConWS(double s) const;
    // A length of device pixels in world units (x scale).
    double ConToW(int32_t s) const { return s * WorldXS; }
    // Edge by edge.
    TWRect ConWRect(const TWRect& r) const;
    TWRect ConRectWI(const TWRect& r) const;
    TWO_Extent ConZIroExt(double xMin, double yMin, double xMax, double yMax) const;
    // Left, top, right, bottom of the device area.
    TWRect ViewPortRectangle() const { return TWRect{WorldVX1, WorldVY2, WorldVX2, WorldVY1}; }
    static double ConWXDXF(double x) { return x; }
    // DXF y grows upward.
    static double ConWYDXF(double y) { return -y; }
    // The world value whose device coordinate lies pixelDifference pixels from that of worldValue
    // on the axis (0: x, else y), the nearest whole world unit that reaches it.
    int32_t CalulateWorldPix(int32_t worldValue, int32_t pixelDifference, int direction) const;
    // Moves each edge by the given number of device pixels.
    void InflateRect(TWRect& rect, int32_t inflateLeft, int32_t inflateTop, int32_t inflateRight,
                     int32_t inflateBottom) const;

    // --- Drawing in world coordinates with the selected pen and brush ---------------------------
    void Ellipse(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2) const;
    void Rectangle(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2) const;
    void Rectangle(TWO_DeviceContext& dc, const TWRect& r) const;
    // x3, y3: width and height of the corner ellipse.
    void RoundRectangle(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3,
                        double y3) const;
    void Line(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2) const;
    // An open line P1-P2, then P3 when count >= 3, then P4 when count > 3.
    void Anstrich(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3, double y3,
                  double x4, double y4, int count) const;
    // Box (x1,y1)-(x2,y2), radial points (x3,y3) and (x4,y4).
    void Pie(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3, double y3,
             double x4, double y4) const;
    void Arc(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3, double y3,
             double x4, double y4) const;
    void Chord(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3, double y3,
               double x4, double y4) const;
    // A radius that converts to 0 pixels draws one pixel.
    void Circle(TWO_DeviceContext& dc, double x, double y, double radius) const;
    // The four corners of the box only, each as two strokes of wWide pixels.
    void RectangleEdges(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2,
                        int32_t wWide) const;
    // An isosceles triangle with its apex at (x1, y1): x2 is half the base, y2 the height. Its base
    // lies above the apex for orient 1, left of it for 2, below it for 3 and right of it for any
    // other value. Filled when voll, else its closed outline.
    void Dreieck(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, int orient,
                 bool voll) const;
    // The right triangle (x1,y1), (x1+x2, y1-y2), (x1, y1-y2).
    void HalfDreieck(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, bool voll) const;
    void Viereck(TWO_DeviceContext& dc, double x1, double y1, double x2, double y2, double x3, double y3,
                 double x4, double y4, bool voll) const;
    // The page frame with its shadow, in device coordinates of the viewport.
    void DrawWorldPage(TWO_DeviceContext& dc) const;
    // A square of 2 * selRWide + 1 pixels around each named corner of the rectangle.
    void DrawSelectionPoints(TWO_DeviceContext& dc, const TWRect& selRect, int32_t selRWide,
                             TSelectionRectangleCorners corners) const;

    // --- Class-level helpers ---------------------------------------------------------------------
    // factor := max(factor, trunc(|value| / 32000) + 1): the divisor that keeps value / factor
    // within +-32000.
    static void EnsureRangeDivisor(int32_t value, int32_t& factor);
    static void EnsureRectRangeDivisor(const TWRect& r, int32_t& factor);
};

// The largest centred part of rect with the aspect width : height (rect: left, top, right, bottom).
void FitRectToAspect(int32_t height, int32_t width, TWRect& rect);
// The same, placed as whatFit says.
void WorldFitRect(int32_t height, int32_t width, FitType whatFit, TWRect& rect);
// The extent widened about its centre to the device aspect; false (outputs equal to the inputs)
// when the extent has no width or height.
bool FitWorldExtentToAspect(double& outMinX, double& outMaxX, double& outMinY, double& outMaxY, double minX,
                            double maxX, double minY, double maxY, double width, double height);
// A map scale denominator for n world units showing x metres, rounded to the precision that one
// world unit more or less across would change.
double RoundScaleDenominator(int32_t n, double x);
