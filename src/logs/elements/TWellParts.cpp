/*
 * Draws one part of a well column into a given page rectangle, with a shape chosen by the part's
 * DrawType. DrawWellPart checks the output targets, bounds the rectangle and hands it to a
 * short-lived TPartPainter, whose Draw calls one shape method. The shapes share helpers for lines,
 * pattern fills, solid rectangles and polygons. The casing pen is state shared with the caller:
 * its style is changed in place and stays changed after the part, so the order of pen changes
 * matters within a shape and from part to part.
 */
#include "logs/elements/TWellParts.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TLayerSign.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logdata/TSVO_WellPics.h"

#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWellPartsDetail {

// The colours hold red in the lowest byte and blue in the highest of the three, so Blue is
// 0xFF0000 and Red is 0x0000FF.
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Red = 0x0000FF;
// Triangle orientations: the base above the apex (pointing down), left of it (pointing right),
// below it (pointing up), right of it (pointing left).
constexpr int PointingDown = 1;
constexpr int PointingRight = 2;
constexpr int PointingUp = 3;
constexpr int PointingLeft = 4;

int32_t Round(double value)
{
    // A quotient that came out infinite or NaN counts as 0 here, so the shapes need no check of
    // their own after a division.
    if (!std::isfinite(value))
        return 0;
    return Ext_RoundEven32(std::clamp(value, -1e9, 1e9));
}

// One part drawn into its rectangle: the shapes of the draw types share these helpers.
class TPartPainter
{
public:
    // Context and part are kept as references, so the painter must not outlive the arguments it
    // was built from.
    TPartPainter(const TWellPartContext& context, const TSVO_WellPic& part, const TWRect& rect)
        : C(context), P(part), L(rect.Left), T(rect.Top), Rt(rect.Right), B(rect.Bottom), w(Rt - L), h(B - T)
    {
    }

    void Draw();

private:
    // The wall width: from the thickness at the scale, or, where the thickness is 0 or below,
    // minus it in page units.
    int32_t Wall() const { return P.Ws > 0 ? Round(P.Ws * C.F / C.S) : -Round(P.Ws); }
    // The gap between the pipe and the borehole wall (types 9 and 20).
    int32_t Gap() const
    {
        // A positive Ws sets the gap by itself, at ten times its scaled value; the borehole
        // diameter then plays no part.
        if (P.Ws > 0)
            return Round(C.F * P.Ws * 10 / C.S);
        // Without a usable borehole diameter the gap is half the part's own width.
        if (P.HGBLDum < 1)
            return Round(w / 2.0);
        // Half the scaled borehole less half the part: a diameter of 300 at factor and scale 1
        // around a part 100 wide leaves 150 - 50 = 100. The result can be 0 where the part fills
        // the hole, so callers test the step they derive from it.
        return Round(P.HGBLDum * C.F / C.S / 2) - Round(w / 2.0);
    }
    void PenStyle(int32_t style) const
    {
        // Clamped before the cast, since 256 would otherwise wrap round to style 0.
        C.CasingPen->SetStyle(static_cast<uint8_t>(std::clamp(style, 0, 255)));
    }
    void PenToLineType() const { PenStyle(P.LineType); }
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        C.CasingPen->DrawWorld(C.DC, C.IO, *C.World, C.Layer, x1, y1, x2, y2);
    }
    void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool transparent) const;
    void FillOpaque(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const { Fill(x1, y1, x2, y2, false); }
    // Follows the transparency of the part's own sign, where FillOpaque overrides it.
    void FillOwn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        Fill(x1, y1, x2, y2, P.FillSign.Transparent);
    }
    // A new sign outline: solid in a colour, or the default fill; its outline the casing pen, solid.
    std::unique_ptr<TWClass_SignOutLine> Outline(bool solid, uint32_t color) const;
    void SolidRect(uint32_t color, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // A closed polygon in the part's sign, outlined with the casing pen or not.
    void Polygon(const std::vector<QPoint>& points, bool outlined) const;

    void Type1() const;
    void Type2() const;
    void Type3() const;
    void Type4() const;
    void Type5And8(bool outlined) const;
    void Type6() const;
    void Type7() const;
    void Type9() const;
    void Type10() const;
    void Type11() const;
    void Type12() const;
    void Type13() const;
    void Type14() const;
    void Type15() const;
    void Type16() const;
    void Type17() const;
    void Type18And19(bool right) const;
    void Type20() const;

    const TWellPartContext& C;
    const TSVO_WellPic& P;
    const int32_t L;
    const int32_t T;
    const int32_t Rt;
    const int32_t B;
    // Width and height must stay declared after the four edges: members are initialised in
    // declaration order, and these two are computed from the edges.
    const int32_t w;
    const int32_t h;
};

void TPartPainter::Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool transparent) const
{
    // Without a sign registry, pattern fills are left out, while lines and solid shapes are still
    // drawn.
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry)
        return;
    // Corners may come in any order; Type17, for one, passes the lower row first.
    const TWRect rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // Callers rely on this for strips that come out empty, such as a wall of 0.
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    TLayerSign sign;
    sign.CreateFromDrawSign(P.FillSign);
    registry->DINFillRect(C.DC, C.IO, *C.World, C.Layer, QString(), C.BitmapFill, rect, C.SignTable, sign,
                          C.SignPenWidth, C.CasingPen, C.CasingPen, C.DrawColors, transparent,
                          C.AutoScaleSign, dlogst_merge, 0);
}

std::unique_ptr<TWClass_SignOutLine> TPartPainter::Outline(bool solid, uint32_t color) const
{
    auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    // When solid is false the colour is ignored, so callers pass 0.
    if (solid)
        outline->SetSolidSingleColor(color);
    // The style is set after the pen is assigned, so that the line type the pen carries at that
    // moment does not replace the solid outline.
    outline->OutLine()->AssignClass(C.CasingPen);
    outline->OutLine()->SetStyle(1);
    return outline;
}

void TPartPainter::SolidRect(uint32_t color, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    Outline(true, color)->DrawRectangle(C.DC, C.IO, *C.World, C.Layer, x1, y1, x2, y2, true);
}

void TPartPainter::Polygon(const std::vector<QPoint>& points, bool outlined) const
{
    if (points.size() < 3)
        return;
    // A missing registry skips only the fill; the outline below is still drawn.
    const TSGN_SgnReg* registry = SignRegistry();
    TWRect bounds{points[0].x(), points[0].y(), points[0].x(), points[0].y()};
    for (const QPoint& point : points) {
        bounds.Left = std::min(bounds.Left, point.x());
        bounds.Top = std::min(bounds.Top, point.y());
        bounds.Right = std::max(bounds.Right, point.x());
        bounds.Bottom = std::max(bounds.Bottom, point.y());
    }
    // Points that all lie on one row or column enclose nothing to fill, but they can still be
    // outlined.
    if (registry && bounds.Right > bounds.Left && bounds.Bottom > bounds.Top) {
        int32_t factor = 1;
        // The region is built from coordinates divided by this factor, and FillWithHatch is given
        // the same factor. The two must stay in step.
        TWO_System::EnsureRectRangeDivisor(bounds, factor);
        QPolygon polygon;
        for (const QPoint& point : points)
            polygon << QPoint(point.x() / factor, point.y() / factor);
        // A copy, so that switching to black on white leaves the part's own sign alone. The switch
        // comes before the background is laid, which uses BackColor.
        TDrawSign sign = P.FillSign;
        if (!C.DrawColors) {
            sign.BackColor = SignColorWhite;
            sign.SignColor = SignColorBlack;
        }
        // The pattern is drawn over the background, which it does not lay itself.
        if (!sign.Transparent) {
            auto background = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
            background->SetSolidSingleColor(sign.BackColor);
            background->OutLine()->SetStyle(0);
            auto corners = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
            // The background takes the points undivided, unlike the region above.
            for (const QPoint& point : points)
                corners->AddSimplePoint(point);
            background->DrawPoly(C.DC, C.IO, *C.World, C.Layer, *corners, true);
        }
        registry->FillWithHatch(C.DC, *C.World, QRegion(polygon), sign, sign.Transparent, C.AutoScaleSign,
                                C.SignPenWidth, factor, bounds.Right - bounds.Left, C.IO, C.SignTable);
    }
    if (!outlined)
        return;
    // The modulo closes the shape: with three points the last line runs from point 2 back to point
    // 0. Repeated points are skipped. The lines use whatever style the pen has, so callers set it
    // before calling Polygon.
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint& from = points[i];
        const QPoint& to = points[(i + 1) % points.size()];
        if (from != to)
            Line(from.x(), from.y(), to.x(), to.y());
    }
}

void TPartPainter::Type1() const
{
    int32_t left = L;
    int32_t right = Rt;
    const int32_t wall = Wall();
    // The wall is one solid rectangle over the whole part, and the fill is then laid on top,
    // narrowed on both sides; the reverse order would cover the fill. A width of 100 with a wall
    // of 5 leaves the fill 5 to 95. A Ws of -5 gives those 5 units at any scale.
    if (C.DrawCasingWall && wall > 0) {
        SolidRect(C.WallColor, L, T, Rt, B);
        left += wall;
        right -= wall;
    }
    PenToLineType();
    FillOwn(left, T, right, B);
}

void TPartPainter::Type2() const
{
    // Only the two sides are drawn, so the part stays open at top and bottom and shows what lies
    // beneath it.
    PenToLineType();
    Line(L, T, L, B);
    Line(Rt, T, Rt, B);
}

void TPartPainter::Type3() const
{
    const int32_t wall = Wall();
    PenToLineType();
    // With a Ws of 0 both strips have no width and Fill draws nothing.
    FillOpaque(L, T, L + wall, B);
    FillOwn(Rt - wall, T, Rt, B);
}

void TPartPainter::Type4() const
{
    // Without colours the sign colour gives way to black. DrawGW receives only the upper left
    // corner, so the part's width and height have no influence here.
    auto outline = Outline(true, C.DrawColors ? P.FillSign.SignColor : Black);
    outline->DrawGW(C.DC, C.IO, *C.World, C.Layer, C.SignTRC, C.SignTRC == 2 ? 4 : 0, L, T, false);
}

void TPartPainter::Type5And8(bool outlined) const
{
    // The inset of each lower corner. Without a positive Ws the lower edge is the width divided by
    // 1.25: 100 gives 80, so 10 on each side. A positive Ws sets the lower edge itself: 50 at
    // scale 1 gives an inset of 25.
    const int32_t t = P.Ws <= 0 ? (w - Round(w / 1.25)) / 2 : (w - Round(P.Ws / C.S)) / 2;
    PenToLineType();
    Polygon({QPoint(L, T), QPoint(Rt, T), QPoint(Rt - t, B), QPoint(L + t, B)}, outlined);
    // The unoutlined variant draws just the slanted sides and leaves top and bottom without a
    // line, which Polygon's closed outline could not do.
    if (outlined)
        return;
    Line(L, T, L + t, B);
    Line(Rt, T, Rt - t, B);
}

void TPartPainter::Type6() const
{
    // The style is set first because Polygon draws its outline with the pen as it stands. The apex
    // uses whole-number halving: a width of 5 puts it 2 units from the left.
    PenToLineType();
    Polygon({QPoint(L, T), QPoint(Rt, T), QPoint((Rt - L) / 2 + L, B)}, true);
}

void TPartPainter::Type7() const
{
    auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(u"BRLXDEF"_s);
    // Clamped before the cast, so that a negative or too large number cannot wrap round to some
    // other symbol.
    symbol->SymbolDefs()->SetIndex(static_cast<uint16_t>(std::clamp(P.SymbolNr, 0, 65535)));
    TWClass_GraphicSign* sign = symbol->SignOutLine()->Sign();
    sign->SignDefs()->SetSignType(FTWL_Brush);
    sign->BuildFromDrawSign(P.FillSign);
    // Set after the part's sign has been taken over, so it holds whatever transparency that sign
    // asks for.
    sign->Colors()->SetTransparent(true);
    PenToLineType();
    // The pen has its line type by now; assigning it earlier would hand the symbol the style of
    // the part before.
    symbol->SignOutLine()->OutLine()->AssignClass(C.CasingPen);
    symbol->DrawSymbolToWorld(C.DC, C.IO, *C.World, C.Layer, L, T, w, h);
}

void TPartPainter::Type9() const
{
    const int32_t g = Gap();
    // The triangles measure a quarter of the gap by the gap, and a pair repeats every five of
    // these quarters.
    const int32_t s = Round(g / 4.0);
    auto outline = Outline(false, 0);
    const auto pair = [&](int32_t y) {
        outline->DrawDreieck(C.DC, C.IO, *C.World, C.Layer, L - g, y, s, g, PointingLeft, true);
        outline->DrawDreieck(C.DC, C.IO, *C.World, C.Layer, Rt + g, y, s, g, PointingRight, true);
    };
    // A step below one unit repeats nothing.
    if (s >= 1) {
        // A gap of 40 gives s = 10, and a height of 200 gives n = 200 / 50 = 4, with pairs at 10,
        // 60, 110 and 160 below the top. The test above also keeps this division from being by 0.
        const int32_t n = h / (5 * s);
        for (int32_t i = 0; i < n; ++i)
            pair(T + s * (5 * i + 1));
    }
    // The closing pair at the foot does not depend on n, so a part too low for the loop still gets
    // one.
    pair(B - s);
}

void TPartPainter::Type10() const
{
    // The lower section narrows to a short flat foot. For a width of 100, u is 40 and the section
    // 52 high, and the foot runs from 40 to 60.
    const int32_t u = Round(4.0 * w / 10);
    const int32_t y0 = B - Round(1.3 * u);
    const int32_t middle = L + Round(w / 2.0);
    Polygon({QPoint(L, y0), QPoint(L + u, B), QPoint(Rt, y0)}, true);
    // The outline of the triangle before includes a diagonal across the section. This wider fill
    // comes after it, so an opaque sign covers that diagonal, and the real edges are drawn further
    // down.
    Polygon({QPoint(L, y0), QPoint(L + u, B), QPoint(Rt, y0), QPoint(L + u, B), QPoint(Rt - u, B),
             QPoint(Rt, y0)},
            false);
    // The dashes keep the pen of the part before.
    for (int32_t y = y0; y < B - 1; y += 4)
        Line(middle, y, middle, y + 1);
    // Has to stay below the dashes, which would otherwise take this part's line type.
    PenToLineType();
    Line(L, y0, L + u, B);
    Line(Rt, y0, Rt - u, B);
    Line(L + u, B, Rt - u, B);
    // The middle line follows the fill because the fill is opaque and would hide it.
    FillOpaque(L, T, Rt, y0);
    Line(middle, T, middle, y0);
}

void TPartPainter::Type11() const
{
    // Any Ws of 0 or below takes an eighth of the width, so a negative one is not read as page
    // units as Wall would read it.
    const int32_t wall = P.Ws <= 0 ? Round(w / 8.0) : Wall();
    // Laid first, since it covers the whole rectangle and would wipe out the walls and the edge
    // lines.
    SolidRect(White, L, T, Rt, B);
    PenToLineType();
    Line(L, T, Rt, T);
    Line(L, B, Rt, B);
    FillOpaque(L, T, L + wall, B);
    FillOpaque(Rt - wall, T, Rt, B);
}

void TPartPainter::Type12() const
{
    PenToLineType();
    // The bend needs more height than width. Otherwise nothing is drawn, though the pen has
    // already taken the part's style.
    if (w >= h)
        return;
    // The bend consists of two quarter arcs round the same centre (c, y1), with radii u and q,
    // which differ by exactly the pipe width w. For a width of 40, q is 10 and u is 50, so the
    // centre lies 10 units left of L and 50 below T.
    const int32_t q = Round(w / 4.0);
    const int32_t u = w + q;
    const int32_t c = Rt - u;
    const int32_t y1 = T + u;
    C.CasingPen->DrawArcChordPie(C.DC, C.IO, *C.World, C.Layer, SymArc, Rt, T, Rt - 2 * u, y1 + u, Rt, y1, c,
                                 T);
    Line(Rt, y1, Rt, B);
    Line(L, y1, L, B);
    Line(L, B, Rt, B);
    C.CasingPen->DrawArcChordPie(C.DC, C.IO, *C.World, C.Layer, SymArc, L, y1 - q, c - q, y1 + q, L, y1, c,
                                 y1 - q);
    // A short straight stub carries on to the left from where both arcs end at c; with a q of 10
    // it is 12 units long.
    const int32_t v = Round(1.2 * q);
    Line(c, T, c - v, T);
    Line(c, y1 - q, c - v, y1 - q);
    Line(c - v, T, c - v, y1 - q);
    // The flange is a plate at the end of the stub with a lip above and one below. With a q of 10
    // and no positive Ws it is 6 thick, so it reaches 28 units left of L and 6 above T, outside
    // the part's rectangle.
    const int32_t wall = P.Ws <= 0 ? Round(q / 1.8) : Wall();
    FillOpaque(c - v - wall, T - wall, c - v, y1 - q + wall);
    FillOpaque(c - v, T - wall, c - v + wall, T);
    FillOpaque(c - v, y1 - q, c - v + wall, y1 - q + wall);
}

void TPartPainter::Type13() const
{
    PenToLineType();
    const int32_t wall = P.Ws <= 0 ? Round(w / 25.0) : Wall();
    FillOpaque(L, T, L + wall, B);
    FillOpaque(Rt - wall, T, Rt, B);
    // The top plate juts out one wall thickness on each side, while the bottom plate keeps to the
    // part's width.
    FillOpaque(L - wall, T, Rt + wall, T + wall);
    FillOpaque(L, B - wall, Rt, B);
    const int32_t m = Round(h / 2.0);
    // The bar of the arrow is 15 wide for parts wider than 60 and a quarter of the width below
    // that: 40 gives 10.
    const int32_t a = w / 2.0 > 30 ? 15 : Round(w / 4.0);
    const int32_t x0 = Rt - Round(w / 2.0);
    // The arrow starts inside the part and rises out of it. For a height of 90, m is 45, so the
    // bar runs from 30 below the top to 15 above it, with a head of 15 beyond that.
    const int32_t base = T + Round(m / 1.5);
    auto outline = Outline(true, C.WallColor);
    outline->DrawRectangle(C.DC, C.IO, *C.World, C.Layer, x0, base, x0 + a, base - m, true);
    const int32_t head = Round(m / 3.0);
    outline->DrawDreieck(C.DC, C.IO, *C.World, C.Layer, x0 + Round(a / 2.0), base - m - head, a, head,
                         PointingUp, true);
}

void TPartPainter::Type14() const
{
    // Without a positive Ws each side takes a third: a width of 90 gives two strips of 30 and
    // leaves the middle untouched. Blue and red are used even when the context draws without
    // colours.
    const int32_t wall = P.Ws <= 0 ? Round(w / 3.0) : Wall();
    SolidRect(Blue, L, T, L + wall, B);
    SolidRect(Red, Rt - wall, T, Rt, B);
}

void TPartPainter::Type15() const
{
    auto outline = Outline(true, Black);
    const int32_t x = L + Round(w / 2.0);
    const int32_t y = T + Round(h / 2.0);
    // Both triangles are placed at the part's centre with half its width and height, and differ
    // only in direction.
    outline->DrawDreieck(C.DC, C.IO, *C.World, C.Layer, x, y, Round(w / 2.0), Round(h / 2.0), PointingDown,
                         true);
    outline->DrawDreieck(C.DC, C.IO, *C.World, C.Layer, x, y, Round(w / 2.0), Round(h / 2.0), PointingUp,
                         true);
}

void TPartPainter::Type16() const
{
    FillOpaque(L, T, Rt, B);
    const int32_t r = Round(h / 2.0);
    // A height of 1 rounds to an r of 0, which would make the division below one by 0. The plain
    // fill is already drawn by then.
    if (r < 1)
        return;
    auto outline = Outline(false, 0);
    // One circle for every full 3 * r of width. A height of 20 and a width of 100 give r = 10 and
    // n = 3, with centres 15, 45 and 75 units from the left; the remaining 10 units stay empty.
    const int32_t n = w / (3 * r);
    for (int32_t i = 0; i < n; ++i)
        outline->DrawCircle(C.DC, C.IO, *C.World, C.Layer, L + 3 * r * i + Round(1.5 * r), T + Round(h / 2.0),
                            r, false);
}

void TPartPainter::Type17() const
{
    FillOpaque(L, T, Rt, B);
    const int32_t s = Round(h / 8.0);
    if (s < 1)
        return;
    // A band one eighth of the height, just below the middle: for a height of 80 it lies between
    // 40 and 30 units above the bottom.
    FillOpaque(L, B - 3 * s, Rt, B - 4 * s);
    // One upright line every 4 units, so the number of lines grows with the width. The sideways
    // bounds set in TWellLayout::Compute keep this loop short for parts that reach far beyond the
    // page.
    for (int32_t offset = 2; offset < w; offset += 4)
        Line(L + offset, B - 4 * s, L + offset, B - 3 * s);
}

void TPartPainter::Type18And19(bool right) const
{
    int32_t m = L + Round(w / 2.0);
    // The body is shifted sideways by the scaled Ws and keeps its width. With a Ws of 0 or below,
    // both variants draw the same centred rectangle.
    if (P.Ws > 0)
        m += (right ? 1 : -1) * Round(P.Ws * C.F / C.S);
    FillOwn(m - Round(w / 2.0), T, m + Round(w / 2.0), B);
}

void TPartPainter::Type20() const
{
    const int32_t s = Round(Gap() / 8.0);
    const int32_t left = L - Round(w / 2.0);
    const int32_t right = L + Round(w / 2.0);
    if (s >= 1) {
        // Bars one s high repeat every 5 * s. A gap of 80 gives s = 10, and a height of 200 gives
        // four bars, starting 0, 50, 100 and 150 below the top.
        const int32_t n = h / (5 * s);
        for (int32_t i = 0; i < n; ++i)
            FillOpaque(left, T + 5 * i * s, right, T + (5 * i + 1) * s);
    }
    // A last bar closes the foot whatever the height. With an s of 0 it is empty and Fill drops
    // it.
    FillOpaque(left, B - s, right, B);
}

void TPartPainter::Draw()
{
    // Types 5 and 8 share one method, as do 18 and 19, each pair told apart by a flag. An unknown
    // type draws nothing and reports nothing.
    switch (P.DrawType) {
    case 1:
        return Type1();
    case 2:
        return Type2();
    case 3:
        return Type3();
    case 4:
        return Type4();
    case 5:
        return Type5And8(true);
    case 6:
        return Type6();
    case 7:
        return Type7();
    case 8:
        return Type5And8(false);
    case 9:
        return Type9();
    case 10:
        return Type10();
    case 11:
        return Type11();
    case 12:
        return Type12();
    case 13:
        return Type13();
    case 14:
        return Type14();
    case 15:
        return Type15();
    case 16:
        return Type16();
    case 17:
        return Type17();
    case 18:
        return Type18And19(true);
    case 19:
        return Type18And19(false);
    case 20:
        return Type20();
    default:
        return;
    }
}

} // namespace TWellPartsDetail

void DrawWellPart(const TWellPartContext& context, const TSVO_WellPic& part, const TWRect& rect)
{
    // One output is enough, either the device or the IO, and both may be given. The world and the
    // pen are needed in any case, since the painter uses them without checking.
    if (!context.World || !context.CasingPen || (!context.DC && !context.IO))
        return;
    // Within these bounds no width, height or mark position of a shape overflows.
    constexpr int32_t Far = 100000000;
    // Widths and heights then stay within 200000000, and the largest multiple taken of them, 2 * u
    // in Type12, within 500000000, which int32_t holds.
    const TWRect bounded{std::clamp(rect.Left, -Far, Far), std::clamp(rect.Top, -Far, Far),
                         std::clamp(rect.Right, -Far, Far), std::clamp(rect.Bottom, -Far, Far)};
    TWellPartsDetail::TPartPainter(context, part, bounded).Draw();
}
