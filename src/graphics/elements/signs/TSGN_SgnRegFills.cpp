// The layer fills, sample symbols and consistency marks of the sign registry.
#include "graphics/elements/signs/TSGN_SgnReg.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/util/TDrawSign.h"
#include "foundation/util/TLayerSign.h"
#include "foundation/util/TSubSignsRefs.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "logdata/TSVO_SamplePics.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <memory>
#include <vector>

namespace TSGNSgnRegFillsDetail {

int32_t Round(double value)
{
    return Ext_RoundEven32(value);
}

// Raster devices multiply; the vector ones (PDF, SVG, metafiles) have no blend modes.
bool IsRaster(const TWO_DeviceContext& dc)
{
    // A context without a painter, or a painter without an engine, counts as non-raster, so tiling
    // and multiplying are left out for it.
    const QPainter* painter = dc.Painter();
    return painter && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
}

QColor ColorOf(uint32_t color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Without the layer's colours a strip is black on white.
void ApplyNoColors(TDrawSign& d, bool drawWithCol)
{
    if (drawWithCol)
        return;
    // Both colours are overwritten, so this has to run after each step that sets them.
    // CreateMainSign and SingleSign both do, which is why DINFillRect calls it again after every
    // rebuild of the sign.
    d.BackColor = SignColorWhite;
    d.SignColor = SignColorBlack;
}

// One component of the layer alone, in its colours.
TDrawSign SingleSign(const TCodeSignRef& ref)
{
    // The sign starts from Reset and gets just one main sign with quantity 1. The quantity and
    // percentage of the component do not enter it; the callers turn those into the width of the
    // strip.
    TDrawSign d;
    d.Reset();
    d.MainSign[0] = TSignQ{ref.Index, 1};
    d.MainSignC = 1;
    d.BackColor = ref.BackColor;
    d.SignColor = ref.SignColor;
    return d;
}

// The settings that stay the same for the strips of one DINFillRect call. The pointers are
// borrowed from that call's arguments and locals, so a context must not outlive it.
struct TStripContext
{
    const TSGN_SgnReg* Registry = nullptr;
    TWO_DeviceContext* DC = nullptr;
    // Set when the fill is built as objects, to the group added for this fill and not to the
    // caller's parent. Null means that the strips are painted on DC.
    TWClass_GrfExpGroup* IO = nullptr;
    const TWO_System* World = nullptr;
    uint8_t Layer = 0;
    bool BMPFill = false;
    const QString* Descriptor = nullptr;
    int32_t SignLineWide = 0;
    const TWClass_Line* RandLine = nullptr;
    const TWClass_Line* GrenzeLine = nullptr;
    bool Transparent = false;
    bool AutoScaleSign = false;
    // The divisor for the region coordinates. DrawStrip divides the strip by it and hands it on to
    // FillWithHatch, so both have to see the same value; 1 leaves the coordinates as they are.
    int32_t A = 1;
    // The width handed to the tile and hatch code. It is that of the whole rectangle, and half of
    // it for the right part of an interbedded layer, not the width of each single strip.
    int32_t MaxXWide = 0;
};

// RandLine gives the left and right edges, GrenzeLine the top and bottom ones, and style 0 means
// no line. Strips are framed one by one, so two neighbours both draw the edge they share.
void Borders(const TStripContext& c, const TWRect& s)
{
    if (c.RandLine && c.RandLine->Style() != 0) {
        c.RandLine->DrawWorld(c.DC, c.IO, *c.World, c.Layer, s.Left, s.Top, s.Left, s.Bottom);
        c.RandLine->DrawWorld(c.DC, c.IO, *c.World, c.Layer, s.Right, s.Top, s.Right, s.Bottom);
    }
    if (c.GrenzeLine && c.GrenzeLine->Style() != 0) {
        c.GrenzeLine->DrawWorld(c.DC, c.IO, *c.World, c.Layer, s.Left, s.Top, s.Right, s.Top);
        c.GrenzeLine->DrawWorld(c.DC, c.IO, *c.World, c.Layer, s.Left, s.Bottom, s.Right, s.Bottom);
    }
}

// The corners are converted one at a time from world to device units, and the first is repeated at
// the end to close the outline.
std::vector<QPoint> StripPolygon(const TWO_System& world, const TWRect& s)
{
    return {{world.ConWX(s.Left), world.ConWY(s.Top)},
            {world.ConWX(s.Right), world.ConWY(s.Top)},
            {world.ConWX(s.Right), world.ConWY(s.Bottom)},
            {world.ConWX(s.Left), world.ConWY(s.Bottom)},
            {world.ConWX(s.Left), world.ConWY(s.Top)}};
}

// The strip's background: opaque, none for a transparent white, else multiplied on raster and
// plain on the vector devices.
void Background(const TStripContext& c, const TWRect& s, const TDrawSign& d)
{
    // In a group the background becomes a hatch object and the device is not painted. The
    // transparent flag is stored with its colours instead of being resolved here, so a transparent
    // white is still added.
    if (c.IO) {
        auto fill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
        fill->SetBrushSign(1, d.BackColor);
        if (fill->Sign() && fill->Sign()->Colors())
            fill->Sign()->Colors()->SetTransparent(c.Transparent);
        c.IO->AddRectangleHatch(fill->Sign(), c.Layer, s.Left, s.Top, s.Right, s.Bottom);
        return;
    }
    // Multiplying by white changes nothing, and on a vector device a plain white polygon would
    // cover what lies below, so the strip is left unpainted.
    if (c.Transparent && d.BackColor == SignColorWhite)
        return;
    const TWO_DeviceContextState keep(*c.DC);
    c.DC->SetPen(CreateNullPen());
    c.DC->SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(d.BackColor));
    QPainter* painter = c.DC->Painter();
    const bool multiply = c.Transparent && painter && IsRaster(*c.DC);
    // The multiply mode is kept between save and restore, so that the borders and hatches drawn
    // next are not multiplied as well.
    if (multiply) {
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    }
    c.DC->Polygon(StripPolygon(*c.World, s));
    if (multiply)
        painter->restore();
}

// One cell rendered once and tiled over the strip, clipped to it; false when no tile can be made
// (the strip is then drawn as vectors).
bool TileStrip(const TStripContext& c, const TWRect& s, const TDrawSign& d)
{
    // True means the strip is dealt with, even when nothing of it is visible. False sends
    // DrawStrip on to the vector drawing, so it may be returned only before anything is painted.
    QPainter* painter = c.DC ? c.DC->Painter() : nullptr;
    if (!painter || !IsRaster(*c.DC))
        return false;
    // CreateSignBitmap fills in the vertical and horizontal step of the pattern. The loops below
    // divide by both and advance by them, so a tile that is not null must come with steps above
    // zero.
    int32_t rastV = 0;
    int32_t rastH = 0;
    const QImage tile = c.Registry->CreateSignBitmap(*c.World, rastV, rastH, c.MaxXWide, c.AutoScaleSign,
                                                     false, d, *c.Descriptor);
    if (tile.isNull())
        return false;
    // The conversion may turn the sides round, so they are sorted first. QRect counts both corner
    // points as inside, hence the minus 1: edges 10 and 20 give the pixels 10 to 19, and the next
    // strip can start at 20.
    const TWRect r = c.World->ConWRect(s);
    const QRect device(QPoint(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom)),
                       QPoint(std::max(r.Left, r.Right) - 1, std::max(r.Top, r.Bottom) - 1));
    if (device.isEmpty())
        return true;
    // Only the tiles on the paint device are drawn.
    QRect shown = device;
    // The size of the paint device is mapped back through the painter's transform, because the
    // strip is in the painter's own coordinates. Without this a strip much larger than the device
    // would run through a huge number of tiles.
    if (const QPaintDevice* target = painter->device())
        shown &= painter->transform().inverted().mapRect(QRect(0, 0, target->width(), target->height()));
    if (shown.isEmpty())
        return true;
    painter->save();
    // Whole tiles are drawn, so those at the right and bottom edges reach past the strip and are
    // cut here. Intersecting keeps a clip that the caller has already set.
    painter->setClipRect(device, Qt::IntersectClip);
    // A transparent fill keeps what lies below where the tile is white.
    if (c.Transparent)
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    // The tiles are counted from the corner of the strip, not from the visible part, so the
    // pattern stays in place when another part is shown. With the strip at 0, the visible part
    // from 250 and a step of 100, the first column is 2 and drawing starts at 200.
    const int64_t firstCol = (int64_t(shown.left()) - device.left()) / rastH;
    const int64_t firstRow = (int64_t(shown.top()) - device.top()) / rastV;
    // The counters are 64 bits wide, so that adding a step near the end of the 32-bit range cannot
    // overflow.
    for (int64_t y = device.top() + firstRow * rastV; y <= shown.bottom(); y += rastV)
        for (int64_t x = device.left() + firstCol * rastH; x <= shown.right(); x += rastH)
            painter->drawImage(int32_t(x), int32_t(y), tile);
    painter->restore();
    return true;
}

// Paints one strip, as tiles if asked for and possible, otherwise as background, borders and
// hatch. The hatch comes after the background, which would cover it in the other order.
void DrawStrip(const TStripContext& c, const TWRect& s, const TDrawSign& d)
{
    // Empty or reversed strips are dropped, borders included, so callers may pass the zero width
    // that a component with a share of 0 yields.
    if (s.Right <= s.Left || s.Bottom <= s.Top)
        return;
    // Tiles are for painting only; a group always gets the vector form. Background is not called
    // on this path, so the tile has to bring the back colour with it.
    if (c.BMPFill && !c.IO && TileStrip(c, s, d)) {
        Borders(c, s);
        return;
    }
    Background(c, s, d);
    Borders(c, s);
    // The width is the difference of the divided edges, not the divided width, so that
    // neighbouring strips still meet. With A = 10, a strip from 5 to 14 becomes 0 to 1, and the
    // next one starts at 1; dividing its width of 9 would give 0.
    const QRegion region(s.Left / c.A, s.Top / c.A, s.Right / c.A - s.Left / c.A,
                         s.Bottom / c.A - s.Top / c.A);
    const int32_t factor = GraphicEditorOptions().ActiveLinePrintFaktor;
    // A width of 0 would stay 0 however large the print factor is, so it is raised to 1 first:
    // factor 3 gives 3. With factor 1 it remains 0, and a factor below 1 is counted as 1.
    const int32_t wide = c.SignLineWide == 0 && factor > 1 ? 1 : c.SignLineWide;
    c.Registry->FillWithHatch(c.DC, *c.World, region, d, c.Transparent, c.AutoScaleSign,
                              wide * std::max(factor, 1), c.A, c.MaxXWide, c.IO, *c.Descriptor);
}

// The sub sign and the additional signs of a layer's strip. A secondary component of an
// additional type ("humic", "stony") is drawn beside the main signs in every cell, wherever it
// stands in the list; the sub sign is the first secondary component of another type.
void AddSubAndAdditionalSigns(const TStripContext& c, const TLayerSign& layer, TDrawSign& d)
{
    // The type is looked up in the sign table named by the descriptor, so the same number can be
    // additional in one table and ordinary in another.
    const auto additional = [&c](int32_t number) {
        const TSgnDrawType type = c.Registry->GetSignTypeByNumber(*c.Descriptor, number);
        return type == SgnAddA || type == SgnAddB;
    };
    const auto begin = layer.SubSigns.begin();
    const auto end = begin + layer.UsedSubSigns();
    // Without an additional component the layer can be used as it is, which saves the copy below.
    if (std::none_of(begin, end, [&](const TCodeSignRef& sub) { return additional(sub.Index); })) {
        layer.AddSubSign(d);
        return;
    }
    // The layer itself is constant, so the ordinary components are gathered in a copy, in their
    // old order. For the components 5, 9 and 7 with 9 additional, the copy ends up with 5 and 7,
    // and 9 goes into the additional signs of d.
    TLayerSign others = layer;
    others.SubSignsC = 0;
    for (auto sub = begin; sub != end; ++sub) {
        if (!additional(sub->Index)) {
            others.SubSigns[size_t(others.SubSignsC++)] = *sub;
            continue;
        }
        // Signs already placed in d count too. A component is left out when the slots are full or
        // its number is there already, so the same sign is not drawn twice in a cell.
        const int used = d.UsedAddSigns();
        if (used < int(d.AddSign.size()) &&
            std::find(d.AddSign.begin(), d.AddSign.begin() + used, sub->Index) == d.AddSign.begin() + used) {
            d.AddSign[size_t(used)] = sub->Index;
            d.AddSignC = used + 1;
        }
    }
    // This has to wait for the end of the loop, because only then does the copy hold all the
    // ordinary components and their final count.
    others.AddSubSign(d);
}

} // namespace TSGNSgnRegFillsDetail

// Fills op with one or more strips from left to right; trcGraf1 decides how the layer's components
// share the width. Each case builds a TDrawSign, applies the colour choice and passes it to
// DrawStrip, which paints on dc or adds to a new group below parentClass.
void TSGN_SgnReg::DINFillRect(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                              const TWO_System& world, uint8_t layerNumb, const QString& blockName,
                              bool bmpFill, const TWRect& op, const QString& descriptor,
                              const TLayerSign& anSign, int32_t signLineWide, const TWClass_Line* randLine,
                              const TWClass_Line* grenzeLine, bool drawWithCol, bool transparent,
                              bool autoScaleSign, uint8_t trcGraf1, int32_t breakProz) const
{
    using namespace TSGNSgnRegFillsDetail;
    // Nothing to export and a device that paints nothing: the strips, their hatches and borders
    // would all be dropped.
    if (!parentClass && (!dc || (!dc->Painter() && !dc->Recording())))
        return;
    try {
        const TLayerSign layer = anSign;
        TStripContext c;
        c.Registry = this;
        c.DC = dc;
        c.World = &world;
        c.Layer = layerNumb;
        c.BMPFill = bmpFill;
        c.Descriptor = &descriptor;
        c.SignLineWide = signLineWide;
        c.RandLine = randLine;
        c.GrenzeLine = grenzeLine;
        c.Transparent = transparent;
        c.AutoScaleSign = autoScaleSign;
        if (parentClass) {
            // The group takes the full rectangle as its base data, whatever part of it the strips
            // cover later. It is added before the mode is looked at, so a mode that draws nothing
            // still leaves an empty group.
            c.IO = parentClass->AddGroup();
            c.IO->SetBaseInfo(op.Left, op.Top, op.Right, op.Bottom, layerNumb, blockName);
        }
        const int32_t width = op.Right - op.Left;
        c.MaxXWide = width;
        // The divisor is worked out once from the whole rectangle and before the first strip, so
        // all strips are scaled alike.
        TWO_System::EnsureRectRangeDivisor(op, c.A);
        TWRect s = op;
        TDrawSign d;
        switch (trcGraf1) {
        case dlogst_auto:
        case dlogst_merge: {
            layer.CreateMainSign(0, d);
            ApplyNoColors(d, drawWithCol);
            // A quantity of 5 on the first main sign marks the interbedded layer; any other value
            // draws the components mixed over the full width.
            if (d.MainSignC > 0 && d.MainSign[0].Quantity == 5) {
                // Interbedded: the first component alone on the left half, the others on the right.
                s.Right = s.Left + Round(width / 2.0);
                // The sign still holds the mixture here, so the other main signs, the sub sign and
                // the additional signs are taken out before the left half is drawn.
                d.MainSign[0].Quantity = 1;
                d.MainSignC = 1;
                d.SubSign = TSignQ{};
                d.AddSignC = 0;
                DrawStrip(c, s, d);
                c.MaxXWide = width / 2;
                // The sign is built anew from the second component on, which also brings back the
                // layer's colours, so the colour choice is applied once more.
                layer.CreateMainSign(1, d);
                AddSubAndAdditionalSigns(c, layer, d);
                ApplyNoColors(d, drawWithCol);
                s.Left = s.Right;
                // The right half runs to the edge of the rectangle instead of adding a second
                // rounded half, so an odd width leaves neither gap nor overlap.
                s.Right = op.Right;
                DrawStrip(c, s, d);
            } else {
                AddSubAndAdditionalSigns(c, layer, d);
                DrawStrip(c, op, d);
            }
            break;
        }
        case dlogst_nen: {
            layer.CreateMainSign(0, d);
            ApplyNoColors(d, drawWithCol);
            TSubSignsRefs minors;
            // The result is the total percentage of the minor components, and the main signs keep
            // the rest. With a width of 200 and minors of 20 and 10 percent, the main strip is 140
            // wide, followed by strips of 40 and 20. A sum of 0 leaves the main signs the full
            // width.
            const int32_t sum = layer.CalcSubSignsRefs(breakProz, minors);
            if (sum > 0)
                s.Right = s.Left + Round(width / 100.0 * (100 - sum));
            DrawStrip(c, s, d);
            for (int i = 0; i < minors.UsedSubSigns(); ++i) {
                const TCodeSignRef& minor = minors.SubSigns[size_t(i)];
                s.Left = s.Right;
                s.Right = std::min(s.Left + Round(width / 100.0 * minor.Quantity), op.Right);
                d = SingleSign(minor);
                ApplyNoColors(d, drawWithCol);
                DrawStrip(c, s, d);
            }
            break;
        }
        case dlogst_maincols: {
            layer.CreateMainSign(0, d);
            ApplyNoColors(d, drawWithCol);
            const int n = d.MainSignC;
            if (n == 0) {
                DrawStrip(c, op, d);
                break;
            }
            // An empty start at the left edge: each round begins where the last one ended, so the
            // first column starts at op.Left.
            s.Right = op.Left;
            for (int i = 0; i < n && i < layer.UsedMainSigns(); ++i) {
                s.Left = s.Right;
                // The columns are equally wide whatever the percentages are, and rounding up must
                // not push the last one out. A width of 200 with three signs gives 67 each, 201 in
                // all, so the last ends at 200 and is 66 wide.
                s.Right = std::min(s.Left + Round(width / 100.0 * (100.0 / n)), op.Right);
                d = SingleSign(layer.MainSigns[size_t(i)]);
                ApplyNoColors(d, drawWithCol);
                DrawStrip(c, s, d);
            }
            break;
        }
        case dlogst_firstmainprozent: {
            layer.CreateMainSign(0, d);
            ApplyNoColors(d, drawWithCol);
            const TCodeSignRef& first = layer.MainSigns[0];
            if (d.MainSignC > 0 && layer.UsedMainSigns() > 0 && first.Percent != 0) {
                // Percent is used as the end position here, not as a width. With a width of 200, a
                // start of 20 and a percentage of 60, the strip runs from 40 to 120. An end at or
                // before the start draws nothing.
                s.Right = op.Left + Round(width / 100.0 * first.Percent);
                s.Left = op.Left + Round(width / 100.0 * first.StartPercent);
                d = SingleSign(first);
                ApplyNoColors(d, drawWithCol);
                DrawStrip(c, s, d);
            } else if (randLine && randLine->Style() != 0) {
                // With no share to show, just the left edge of the rectangle is drawn, and it goes
                // into the same group as a strip would.
                randLine->DrawWorld(dc, c.IO, world, layerNumb, op.Left, op.Top, op.Left, op.Bottom);
            }
            break;
        }
        case dlogst_mainprozent: {
            layer.CreateMainSign(0, d);
            ApplyNoColors(d, drawWithCol);
            // The loops index the layer's own list while the count comes from the drawing sign, so
            // the smaller of the two is the limit.
            const int n = std::min<int>(d.MainSignC, layer.UsedMainSigns());
            if (n == 0) {
                DrawStrip(c, op, d);
                break;
            }
            int32_t sum = 0;
            for (int i = 0; i < n; ++i)
                sum += layer.MainSigns[size_t(i)].Percent;
            // The widths are divided by this sum, so without any percentage the case ends here and
            // neither fill nor border is drawn.
            if (sum == 0)
                break;
            s.Right = op.Left;
            for (int i = 0; i < n; ++i) {
                const TCodeSignRef& ref = layer.MainSigns[size_t(i)];
                s.Left = s.Right;
                // The percentages are scaled by their sum, so they fill the width even when they
                // do not reach 100: 30 and 20 on a width of 200 give 120 and 80.
                s.Right = std::min(s.Left + Round(double(width) / sum * ref.Percent), op.Right);
                d = SingleSign(ref);
                ApplyNoColors(d, drawWithCol);
                DrawStrip(c, s, d);
            }
            break;
        }
        default:
            break;
        }
    } catch (...) {
        // A fill that fails stops where it is.
    }
}

namespace TSGNSgnRegFillsDetail {

// The working outline of the sample and consistency drawings: a copy of the line, filled solid
// in its colour or not at all.
std::unique_ptr<TWClass_SignOutLine> WorkingOutline(const TWClass_Line& line)
{
    // The caller owns the outline. It works on a copy of the line, so changing the fill between
    // shapes leaves the line that was passed in untouched.
    auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    if (TWClass_Line* copy = outline->OutLine())
        copy->AssignClass(&line);
    return outline;
}

void SetSolid(TWClass_SignOutLine& outline, const TWClass_Line& line, bool solid)
{
    // Brush 1 fills and brush 0 does not. The outline keeps the setting until the next call, so it
    // is set again before a shape that needs the other one.
    outline.SetBrushSign(solid ? 1 : 0, uint32_t(line.Color()));
}

std::unique_ptr<TWClass_PolyPoints> Points(std::initializer_list<QPoint> points)
{
    // The list is not closed here; callers that want a closed shape repeat the first point at the
    // end.
    auto list = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    for (const QPoint& p : points)
        list->AddSimplePoint(p);
    return list;
}

// The special line patterns of the consistency kinds 1-19 and 44: type, double, wave-dash.
struct TSpecial
{
    int Type;
    bool Double;
    bool WaveDash;
};
// Kinds 1 to 19 are found at kind - 1, and kind 44 takes the last entry, 19. Kind 5, for example,
// reads entry 4: type 1, double, no wave-dash. The order is therefore fixed, and a new kind also
// needs the test and the index in DrawKons changed.
constexpr TSpecial SpecialKinds[20] = {
    {3, true, false},   {3, false, false},  {2, false, false},  {1, false, false},  {1, true, false},
    {4, false, false},  {5, false, false},  {6, false, false},  {6, true, false},   {7, false, false},
    {8, false, false},  {9, false, false},  {9, true, false},   {10, false, false}, {10, true, false},
    {11, false, false}, {12, false, false}, {13, false, false}, {14, false, false}, {3, true, true},
};

} // namespace TSGNSgnRegFillsDetail

// Draws the sample picture chosen by DrawType into the rectangle, built from the symbol line and
// one shared working outline. Fills go through DINFillRect and symbols through DrawSampleSymbol;
// an unlisted type draws nothing, not even the frame.
void TSGN_SgnReg::DrawSample(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, bool useColors,
                             const QString& symTabDesc, const QString& sgnTabDesc,
                             const TWRect& destinationRectangle, const TWClass_Line& symbolLine,
                             const TSVO_SamplePic& sample, bool bmpFill, uint8_t layerNumb,
                             const TWO_System& world) const
{
    using namespace TSGNSgnRegFillsDetail;
    const int32_t l = destinationRectangle.Left;
    const int32_t t = destinationRectangle.Top;
    const int32_t r = destinationRectangle.Right;
    const int32_t b = destinationRectangle.Bottom;
    const int32_t w = r - l;
    const int32_t h = b - t;
    const int32_t cx = l + w / 2;
    const int32_t cy = t + h / 2;
    const int32_t rd = w / 2;
    // Half the width of the filled markers. It leaves 5 units free on each side but is never below
    // 10: a box 50 wide gives 20, a box 20 wide gives 10.
    const int32_t aw = std::max((w - 10) / 2, 10);
    const uint32_t lineColor = uint32_t(symbolLine.Color());
    const auto o = WorkingOutline(symbolLine);
    const auto frame = [&] {
        // The frame switches the shared outline to hollow, so a case that wants a filled shape has
        // to call SetSolid after frame, not before.
        SetSolid(*o, symbolLine, false);
        o->DrawRectangle(dc, parentClass, world, layerNumb, l, t, r, b, false);
    };
    const auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        symbolLine.DrawWorld(dc, parentClass, world, layerNumb, x1, y1, x2, y2);
    };
    const auto stem = [&] { line(cx, t, cx, b); };
    const auto arc = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                         int32_t y4) {
        if (const TWClass_Line* outline = o->OutLine())
            outline->DrawArcChordPie(dc, parentClass, world, layerNumb, SymArc, x1, y1, x2, y2, x3, y3, x4,
                                     y4);
    };
    switch (sample.DrawType) {
    case 0: {
        TLayerSign layer;
        layer.CreateFromDrawSign(sample.Sign);
        if (layer.UsedMainSigns() > 0) {
            // The sample takes the colour of the line. A real sign gets it as sign colour; index 0
            // gets it as back colour, but only while it is still black on white, so a colour
            // chosen on purpose is kept.
            TCodeSignRef& first = layer.MainSigns[0];
            if (first.Index != 0)
                first.SignColor = lineColor;
            else if (first.SignColor == SignColorBlack && first.BackColor == SignColorWhite)
                first.BackColor = lineColor;
        }
        DINFillRect(dc, parentClass, world, layerNumb, QString(), bmpFill, destinationRectangle, sgnTabDesc,
                    layer, 0, &symbolLine, &symbolLine, useColors, false, false, dlogst_merge, 0);
        break;
    }
    case 1:
        frame();
        line(l, t, r, b);
        line(r, t, l, b);
        break;
    case 2: {
        frame();
        stem();
        // The tip is 100 units high and stops at the top of the box when that is lower.
        const int32_t y = std::max(t, b - 100);
        line(l, y, r, y);
        line(l, y, cx, b);
        line(r, y, cx, b);
        break;
    }
    case 3:
        frame();
        stem();
        break;
    case 4: {
        frame();
        // Half the opening at the left side is 25, or half the height in a low box: with a height
        // of 30 it becomes 15 and the lines stay inside.
        const int32_t e = cy - 25 < t ? cy - t : 25;
        line(l, cy - e, r, cy);
        line(l, cy + e, r, cy);
        break;
    }
    case 5:
        frame();
        stem();
        SetSolid(*o, symbolLine, true);
        o->DrawDreieck(dc, parentClass, world, layerNumb, cx, b, aw, 2 * aw, 1, true);
        break;
    case 6:
        frame();
        stem();
        SetSolid(*o, symbolLine, true);
        // A diamond standing on the bottom edge, 2 * aw high and wide, with its first point
        // repeated to close it.
        o->DrawPoly(dc, parentClass, world, layerNumb,
                    *Points({{cx, b}, {cx - aw, b - aw}, {cx, b - 2 * aw}, {cx + aw, b - aw}, {cx, b}}),
                    true);
        break;
    case 7:
        frame();
        stem();
        SetSolid(*o, symbolLine, true);
        o->DrawCircle(dc, parentClass, world, layerNumb, cx, b - aw, aw, true);
        break;
    case 8:
        DrawSampleSymbol(dc, parentClass, symTabDesc, sample.SymbolNumber, destinationRectangle, symbolLine,
                         layerNumb, world);
        break;
    case 9:
        SetSolid(*o, symbolLine, false);
        o->DrawCircle(dc, parentClass, world, layerNumb, l + rd, b - rd, rd, false);
        break;
    case 10:
        // Top and height are limited together so that the foot stays on the bottom edge. With a
        // width of 40 the full height is 60; in a box 50 high the shape starts at the top and is
        // 50 high.
        SetSolid(*o, symbolLine, false);
        o->DrawDreieck(dc, parentClass, world, layerNumb, cx, std::max(t, b - w - rd), rd,
                       std::min(h, w + rd), 3, false);
        break;
    case 11:
    case 12:
        frame();
        stem();
        SetSolid(*o, symbolLine, true);
        // Type 11 fills a block as high as the box is wide, at least 10; type 12 fills 10 units.
        // Both stand on the bottom edge and are cut at the top of the box.
        o->DrawRectangle(dc, parentClass, world, layerNumb, l,
                         std::max(t, b - (sample.DrawType == 11 ? std::max(w, 10) : 10)), r, b, true);
        break;
    case 13:
        frame();
        SetSolid(*o, symbolLine, false);
        o->DrawCircle(dc, parentClass, world, layerNumb, cx, b - rd, rd, false);
        // The stem ends at the upper edge of the circle, so it does not run through the hollow
        // inside.
        line(l + rd, t, l + rd, b - 2 * rd);
        break;
    case 14: {
        frame();
        const int32_t q = rd / 2;
        SetSolid(*o, symbolLine, false);
        o->DrawPoly(dc, parentClass, world, layerNumb,
                    *Points({{l, cy - h / 16},
                             {l + q, cy - h / 8},
                             {r - q, cy - h / 8},
                             {r, cy - h / 16},
                             {r, cy + h / 16},
                             {r - q, cy + h / 8},
                             {l + q, cy + h / 8},
                             {l, cy + h / 16},
                             {l, cy - h / 16}}),
                    false);
        break;
    }
    case 15:
    case 16: {
        frame();
        SetSolid(*o, symbolLine, true);
        const int32_t g = rd / 3;
        const int32_t n = h / 6;
        // The middle row is built from sixths of the height and not taken from cy, so that the
        // rows two and four sixths down lie equally far from it. A height of 100 gives n = 16 and
        // a middle at 48, while cy is at 50.
        const int32_t y3 = t + 3 * n;
        const int32_t m = h / 24;
        const int32_t e = h / 12;
        o->DrawCircle(dc, parentClass, world, layerNumb, cx, y3 + m, 1, true);
        arc(l, t + 2 * n, r, y3 + n, l, y3, r, y3);
        arc(l + g, y3 - e - m, r - g, y3 + m + e, l, y3 + m, r, y3 + m);
        if (sample.DrawType == 15) {
            line(cx, y3 - m, cx, t + 2 * n);
            arc(l + 2 * g, t + 2 * n, r - 2 * g, y3 - e, cx, y3, cx, t);
        } else {
            line(cx, y3 - h / 18, cx, t + 2 * n);
            line(l + 2 * g, t + 2 * n, r - 2 * g, t + 2 * n);
        }
        break;
    }
    case 17: {
        frame();
        const int32_t e = h / 12;
        // The two arcs lie side by side and name their end points in opposite order, so one bends
        // above the middle and the other below it, which makes a wave.
        arc(l, cy - e, cx, cy + e, r, cy, l, cy);
        arc(cx, cy - e, r, cy + e, l, cy, r, cy);
        break;
    }
    case 18:
        frame();
        line(l, t, r, b);
        break;
    case 19:
        frame();
        line(r, t, l, b);
        break;
    case 20:
    case 21: {
        frame();
        SetSolid(*o, symbolLine, sample.DrawType == 21);
        // The radius is half of the shorter side, so the circle fits into low boxes as well as
        // narrow ones.
        o->DrawCircle(dc, parentClass, world, layerNumb, cx, cy, h < 2 * rd ? h / 2 : rd,
                      sample.DrawType == 21);
        break;
    }
    default:
        break;
    }
}

// Draws up to two consistency marks between y1 and y2 around x1. The kind picks the way: special
// lines, bars, a brush pattern, a symbol or a layer fill. A kind outside the tested ranges leaves
// its mark out.
void TSGN_SgnReg::DrawKons(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                           const TWClass_Line& lineType, const QString& theSgnTable,
                           const QString& theSymTable, const TConsistencyRefs& theKons, int32_t abstand,
                           int32_t breite, int32_t y2, int32_t y1, int32_t x1, bool bmpFill,
                           const QString& blockName, uint8_t layerNumb, const TWO_System& world) const
{
    using namespace TSGNSgnRegFillsDetail;
    for (int i = 0; i < 2; ++i) {
        const TConsistencyRef& kons = theKons[size_t(i)];
        const int kind = kons.DrType;
        if ((kind >= 1 && kind <= 19) || kind == 44) {
            const TSpecial& special = SpecialKinds[kind == 44 ? 19 : kind - 1];
            lineType.DrawWorldSpecial(dc, parentClass, world, layerNumb, special.Type, x1 + i * abstand, y1,
                                      y2, breite, 20, 5, special.Double, special.WaveDash);
        } else if (kind == 20 || kind == 21) {
            const auto o = WorkingOutline(lineType);
            SetSolid(*o, lineType, true);
            const int32_t left = x1 - breite / 2;
            const int32_t right = x1 + breite / 2;
            const int32_t length = y2 - y1;
            if (kind == 20) {
                // Each period of 10 units holds a bar from 3 to 6, and only whole periods are
                // drawn: a length of 47 gives four bars.
                for (int32_t k = 0; k < length / 10; ++k)
                    o->DrawRectangle(dc, parentClass, world, layerNumb, left, y1 + 10 * k + 3, right,
                                     y1 + 10 * k + 6, true);
            } else {
                // Here the period is 20 with a bar of 15, and the remainder gets a bar too, cut to
                // what is left. A length of 50 gives two full bars and one of 10; a remainder of
                // 18 still gives 15.
                const int32_t n = length / 20;
                const int32_t rest = length - 20 * n;
                for (int32_t k = 0; k < n; ++k)
                    o->DrawRectangle(dc, parentClass, world, layerNumb, left, y1 + 20 * k, right,
                                     y1 + 20 * k + 15, true);
                if (rest > 0)
                    o->DrawRectangle(dc, parentClass, world, layerNumb, left, y1 + 20 * n, right,
                                     y1 + 20 * n + std::min(rest, 15), true);
            }
        } else if (kind >= 22 && kind <= 41) {
            const auto o = WorkingOutline(lineType);
            // Kinds 22 to 41 map to the brush numbers 0 to 19, so kind 25 uses brush 3.
            o->SetBrushSign(kind - 22, uint32_t(lineType.Color()));
            o->DrawRectangle(dc, parentClass, world, layerNumb, x1 - breite / 2, y1, x1 + breite / 2, y2,
                             true);
        } else if (kind == 42) {
            const int32_t side = breite / 2;
            // Squares of half the mark's width, centred in height on y2. With breite 40 and x1 100
            // the first spans 90 to 110 and the second 130 to 150, which puts their centres one
            // breite apart.
            const int32_t left = i == 0 ? x1 - breite / 4 : x1 + breite / 2 + breite / 4;
            const int32_t top = y2 - breite / 4;
            DrawSampleSymbol(dc, parentClass, theSymTable, kons.SymbolNr,
                             TWRect{left, top, left + side, top + side}, lineType, layerNumb, world);
        } else if (kind == 43) {
            TLayerSign layer;
            layer.CreateFromDrawSign(kons.FillSign);
            // The two fills leave a gap between them. With breite 40 and x1 100 they run from 80
            // to 115 and from 125 to 160.
            const TWRect rect = i == 0
                                    ? TWRect{x1 - breite / 2, y1, x1 + breite / 2 - breite / 8, y2}
                                    : TWRect{x1 + breite / 2 + breite / 8, y1, x1 + breite + breite / 2, y2};
            DINFillRect(dc, parentClass, world, layerNumb, blockName, bmpFill, rect, theSgnTable, layer, 0,
                        &lineType, &lineType, true, false, false, dlogst_merge, 0);
        }
    }
}

// Shared by DrawSample and DrawKons. It sets up a temporary symbol in the colour and line of the
// caller and draws it fitted to the box.
void TSGN_SgnReg::DrawSampleSymbol(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                   const QString& symTabDesc, int32_t symbolNumber, const TWRect& box,
                                   const TWClass_Line& line, uint8_t layerNumb, const TWO_System& world) const
{
    auto symbol = TW_Borlex::CreateRoot<TWClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(symTabDesc);
    // The index has 16 bits, and a plain cast would wrap round: 65536 would become 0 and -1 would
    // become 65535. Clamping keeps such numbers at the nearest end.
    symbol->SymbolDefs()->SetIndex(uint16_t(std::clamp(symbolNumber, 0, 65535)));
    symbol->SignOutLine()->SetSolidSingleColor(uint32_t(line.Color()));
    symbol->SignOutLine()->OutLine()->AssignClass(&line);
    // The symbol is placed by corner, width and height, not by two corners as the outlines above
    // are.
    symbol->DrawSymbolToWorld(SymbolRegistry(), this, dc, parentClass, world, layerNumb, box.Left, box.Top,
                              box.Right - box.Left, box.Bottom - box.Top);
}
