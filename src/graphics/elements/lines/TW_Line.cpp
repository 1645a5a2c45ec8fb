/*
 * Turns a stored style, colour and width into a pen and draws lines, circles, arcs and repeating
 * vertical patterns with it, either on a device or into an export group. The Draw methods do
 * nothing for style 0; for a device they select the pen for the length of the call and then use
 * the world's drawing calls, directly or through the Make methods. The Make methods select no pen
 * themselves, so on a device the caller must have set one. Where a method takes both targets, the
 * export group wins over the device and is handed this line object instead of a pen.
 */
#include "graphics/elements/lines/TW_Line.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_NamedPenStyle.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"
#include "graphics/elements/symbols/TW_UserPenStyleItem.h"
#include "graphics/elements/symbols/TW_UserPenStyleItems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

BORLEX_CLASS_IMPL(TWClass_Line, TW_Borlex)

namespace TWLineDetail {

// The number PenStyleOf turns into TWO_PenStyle::Null; the two must stay in step, since
// CreateNullPen relies on it.
constexpr uint32_t WinStyleNull = 5;
// More rings than any disc needs on a device; a larger radius is an error of the caller.
constexpr int64_t MaxFillRings = 4096;
// A wave's last part is drawn only when more than this many world units are left.
constexpr int32_t WaveRestMinimum = 5;

// Selects a pen for the scope and gives the previous one back, however the scope is left.
class TPenScope
{
public:
    // The old pen is copied in the initialiser list, before the body replaces it; the device
    // context must outlive the scope.
    TPenScope(TWO_DeviceContext& dc, const TWO_Pen& pen) : FContext(dc), FOld(dc.Pen()) { dc.SetPen(pen); }
    ~TPenScope() { FContext.SetPen(FOld); }
    // A copy would put the old pen back a second time, possibly over a pen selected in between.
    TPenScope(const TPenScope&) = delete;
    TPenScope& operator=(const TPenScope&) = delete;

private:
    TWO_DeviceContext& FContext;
    TWO_Pen FOld;
};

// The counterpart of TPenScope for the brush. Nested scopes end in reverse order, so each gives
// back what it found.
class TBrushScope
{
public:
    TBrushScope(TWO_DeviceContext& dc, const TWO_Brush& brush) : FContext(dc), FOld(dc.Brush())
    {
        dc.SetBrush(brush);
    }
    ~TBrushScope() { FContext.SetBrush(FOld); }
    TBrushScope(const TBrushScope&) = delete;
    TBrushScope& operator=(const TBrushScope&) = delete;

private:
    TWO_DeviceContext& FContext;
    TWO_Brush FOld;
};

// Translates the Windows pen style numbers. 0 and numbers above 6 fall to the default and give a
// solid line, which is also what WinStyle's 0 for a missing palette entry ends up as.
TWO_PenStyle PenStyleOf(uint32_t winStyle)
{
    switch (winStyle) {
    case 1:
        return TWO_PenStyle::Dash;
    case 2:
        return TWO_PenStyle::Dot;
    case 3:
        return TWO_PenStyle::DashDot;
    case 4:
        return TWO_PenStyle::DashDotDot;
    case 5:
        return TWO_PenStyle::Null;
    case 6:
        return TWO_PenStyle::InsideFrame;
    default:
        return TWO_PenStyle::Solid;
    }
}

// The patterns compute in 64 bits; a coordinate outside the 32-bit range is held at the limit here
// instead of wrapping round to the other side.
int32_t Clamp32(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The longest line the device can show: a wider pen only costs time.
int32_t DeviceDiagonal(const TWO_System& world)
{
    // The first operand is widened to double before the subtraction, so extreme view corners
    // cannot overflow. The sign of either difference does not matter to hypot.
    const double w = double(world.WorldVX2) - world.WorldVX1;
    const double h = double(world.WorldVY1) - world.WorldVY2;
    // A view of 300 by 400 gives 500 + 1 = 501. The added 1 keeps the result above zero for an
    // empty view, so it stays a valid upper bound for the clamps in CreatePen.
    return Ext_RoundEven32(std::hypot(w, h)) + 1;
}

// A pattern that cannot go on ends where it is.
struct TPatternStop
{
};

// Which line the display name comes from: the first owner class of the list that the line has.
struct TNameRule
{
    // Compared through HasAsParent, so the owner may be any parent that call recognises, not a
    // particular level.
    uint16_t ClassNumber;
    // How many entries of Texts are in use. The array has a fixed size of five and its unused tail
    // is zero, which would read as an ident 0 entry with text 0 if Count were too large.
    int Count;
    // By the line's ident: {ident, text}, the last entry with ident 0 for all others.
    std::array<std::pair<uint8_t, uint16_t>, 5> Texts;
};

// The order of the rows decides when a line has several of these owners, so a new row must be
// placed with care. Each row ends with an ident 0 entry within its Count. For owner 309, ident 4
// gives text 1277 and ident 9 falls through to 5400.
constexpr TNameRule NameRules[] = {
    {144, 1, {{{0, 1025}}}},
    {106, 1, {{{0, 1030}}}},
    {142, 2, {{{1, 1277}, {0, 1278}}}},
    {133, 1, {{{0, 3061}}}},
    {270, 1, {{{0, 1167}}}},
    {179, 1, {{{0, 1167}}}},
    {607, 1, {{{0, 3216}}}},
    {309, 5, {{{3, 3103}, {4, 1277}, {5, 1278}, {7, 5399}, {0, 5400}}}},
    {679, 1, {{{0, 3103}}}},
    {486, 1, {{{0, 3060}}}},
    {275, 2, {{{3, 3241}, {0, 1167}}}},
    {184, 2, {{{1, 1212}, {0, 1213}}}},
    {175, 3, {{{2, 1165}, {3, 1213}, {0, 1167}}}},
    {246, 3, {{{5, 1030}, {6, 3097}, {0, 3098}}}},
    {258, 3, {{{2, 3237}, {3, 3235}, {0, 3236}}}},
    {256, 3, {{{1, 1212}, {2, 1213}, {0, 1167}}}},
    {238, 3, {{{1, 3216}, {2, 3217}, {0, 3218}}}},
    {585, 1, {{{0, 5840}}}},
};

} // namespace TWLineDetail

// Takes a Windows style number, not a palette index as Style() returns; a negative width becomes
// 0.
TWO_Pen CreatePenSimple(uint32_t style, int32_t width, uint32_t color)
{
    TWO_Pen pen;
    pen.Style = TWLineDetail::PenStyleOf(style);
    pen.Width = std::max(width, 0);
    pen.Color = color;
    return pen;
}

TWO_Pen CreateNullPen()
{
    return CreatePenSimple(TWLineDetail::WinStyleNull, 0, 0);
}

// A default is set only where InitProperty reports true, so that other values are left alone. The
// defaults are palette style 1 and an extended pen with WidthHMM 10, which CreatePen passes on as
// 1.0; colour and the plain width get no value of their own here.
void TWClass_Line::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropStyle))
        SetStyle(1);
    InitProperty<TW_PropertyInt32>(PropColor);
    if (InitProperty<TW_PropertyByte>(PropExtendedPen))
        SetExtendedPen(true);
    InitProperty<TW_PropertyByte>(PropWidth);
    if (InitProperty<TW_PropertyWord16>(PropWidthHMM))
        SetWidthHMM(10);
}

// Walks the rules in table order and, in the first one whose owner class is found, takes the text
// of the line's ident or the ident 0 text. Without a matching owner the general text 1025 is used.
QString TWClass_Line::GetUserClassName() const
{
    for (const TWLineDetail::TNameRule& rule : TWLineDetail::NameRules) {
        if (!HasAsParent(rule.ClassNumber))
            continue;
        for (int i = 0; i < rule.Count; ++i) {
            const auto& [ident, text] = rule.Texts[size_t(i)];
            if (ident == 0 || ident == Ident())
                return LocalizedString(text);
        }
    }
    return LocalizedString(1025);
}

// Looks the line's style up in the palette. Without a palette or an entry the result is 0, a solid
// line; style 0 for "no line" is therefore tested by the callers on Style() and not on this
// result.
uint32_t TWClass_Line::WinStyle() const
{
    const TWClass_PenStylePalette* palette = PenStylePalette();
    const TWClass_NamedPenStyle* entry = palette ? palette->PenStyle(Style()) : nullptr;
    return entry ? entry->WinPenStyle() : 0;
}

// Stores palette indices, which are not the Windows numbers: a dashed line is 2 here but 1 in
// PenStyleOf. A Qt style without a case, such as a custom dash, leaves the current style
// unchanged.
void TWClass_Line::SetDelphiStyle(Qt::PenStyle style)
{
    switch (style) {
    case Qt::SolidLine:
        SetStyle(1);
        break;
    case Qt::DashLine:
        SetStyle(2);
        break;
    case Qt::DotLine:
        SetStyle(3);
        break;
    case Qt::DashDotLine:
        SetStyle(4);
        break;
    case Qt::DashDotDotLine:
        SetStyle(5);
        break;
    case Qt::NoPen:
        SetStyle(0);
        break;
    default:
        break;
    }
}

// Builds one of two kinds of pen. An extended pen has a width and dash lengths that scale with the
// world; a simple pen has a fixed width, enlarged only by the print factor. Both are limited to
// the device diagonal, and style 0 gives the null pen.
TWO_Pen TWClass_Line::CreatePen(const TWO_System& world) const
{
    using namespace TWLineDetail;
    if (Style() == 0)
        return CreateNullPen();
    const int32_t diagonal = DeviceDiagonal(world);
    const uint32_t winStyle = WinStyle();
    if (ExtendedPen()) {
        TWO_Pen pen;
        pen.Geometric = true;
        pen.Color = uint32_t(Color());
        // WidthHMM is in tenths of the unit ConWS takes, so 25 is converted as 2.5. Clamping also
        // turns a negative result into 0.
        pen.Width = std::clamp(world.ConWS(WidthHMM() / 10.0), 0, diagonal);
        // A solid line needs neither a style translation nor the palette's dash list.
        if (winStyle == 0)
            return pen;
        pen.Style = PenStyleOf(winStyle);
        // The palette entry itself can stand for an invisible line; the plain null pen then
        // replaces the geometric one, width and colour included.
        if (pen.Style == TWO_PenStyle::Null)
            return CreateNullPen();
        const TWClass_PenStylePalette* palette = PenStylePalette();
        const TWClass_NamedPenStyle* entry = palette ? palette->PenStyle(Style()) : nullptr;
        // Only a palette entry with user items supplies dash lengths; otherwise Dashes stays empty
        // and the style alone describes the line.
        if (const TWClass_UserPenStyleItems* items = entry ? entry->UserPenStyleItems() : nullptr) {
            for (qsizetype i = 0; i < items->Count(); ++i) {
                if (const TWClass_UserPenStyleItem* item = items->Item(i)) {
                    // Dash and gap are added as a pair, and a missing item is skipped as a whole,
                    // so even positions in Dashes remain dashes and odd ones gaps.
                    pen.Dashes.push_back(std::clamp(world.ConWS(item->DashLen() / 10.0), 0, diagonal));
                    pen.Dashes.push_back(std::clamp(world.ConWS(item->SpaceLen() / 10.0), 0, diagonal));
                }
            }
        }
        return pen;
    }
    // With factor 4 a width of 3 becomes 12. Width 0 is treated as 1 and becomes 4, as a plain
    // product would leave it at 0. A factor of 1 or less changes nothing.
    const int32_t factor = GraphicEditorOptions().ActiveLinePrintFaktor;
    int32_t width = Width();
    if (factor > 1)
        width = Width() != 0 ? Width() * factor : factor;
    return CreatePenSimple(winStyle, std::min(width, diagonal), uint32_t(Color()));
}

// --- On a device -----------------------------------------------------------------------------------

void TWClass_Line::DrawDCWorld(TWO_DeviceContext& dc, const TWO_System& world, double x1, double y1,
                               double x2, double y2) const
{
    if (Style() == 0)
        return;
    const TWLineDetail::TPenScope pen(dc, CreatePen(world));
    world.Line(dc, x1, y1, x2, y2);
}

// The coordinates are already device units and go to the context unconverted; the world is needed
// just for the pen.
void TWClass_Line::DrawDCDevice(TWO_DeviceContext& dc, const TWO_System& world, int32_t x1, int32_t y1,
                                int32_t x2, int32_t y2) const
{
    if (Style() == 0)
        return;
    const TWLineDetail::TPenScope pen(dc, CreatePen(world));
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// A polyline of up to four points; c goes on to the world's call, and the export counterpart shows
// how it picks the segments.
void TWClass_Line::DrawDCWorldAnstrich(TWO_DeviceContext& dc, const TWO_System& world, int c, double x1,
                                       double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4) const
{
    if (Style() == 0)
        return;
    const TWLineDetail::TPenScope pen(dc, CreatePen(world));
    world.Anstrich(dc, x1, y1, x2, y2, x3, y3, x4, y4, c);
}

// The hollow brush keeps the circle an outline; otherwise its inside would be painted with
// whatever brush the device holds. The rectangle below needs it for the same reason.
void TWClass_Line::DrawCircle(TWO_DeviceContext& dc, const TWO_System& world, double x, double y,
                              double r) const
{
    if (Style() == 0)
        return;
    const TWLineDetail::TPenScope pen(dc, CreatePen(world));
    const TWLineDetail::TBrushScope brush(dc, TWClass_BrushStylePalette::CreateHollowBrush());
    world.Circle(dc, x, y, r);
}

void TWClass_Line::DrawRectangle(TWO_DeviceContext& dc, const TWO_System& world, double x1, double y1,
                                 double x2, double y2) const
{
    if (Style() == 0)
        return;
    const TWLineDetail::TPenScope pen(dc, CreatePen(world));
    const TWLineDetail::TBrushScope brush(dc, TWClass_BrushStylePalette::CreateHollowBrush());
    world.Rectangle(dc, x1, y1, x2, y2);
}

// --- Export or device ----------------------------------------------------------------------------------

void TWClass_Line::DrawExpWorld(TWClass_GrfExpGroup* parentClass, uint8_t layer, int32_t x1, int32_t y1,
                                int32_t x2, int32_t y2) const
{
    // The export group takes the line as it is, so no pen is created and style 0 has to be
    // filtered out before the call.
    if (Style() == 0 || !parentClass)
        return;
    parentClass->AddLine(this, layer, x1, y1, x2, y2);
}

// With both targets given, only the export group is served; with neither, nothing happens. Style 0
// is handled in the two methods called.
void TWClass_Line::DrawWorld(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                             uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    if (parentClass)
        DrawExpWorld(parentClass, layer, x1, y1, x2, y2);
    else if (dc)
        DrawDCWorld(*dc, world, x1, y1, x2, y2);
}

// c is the number of points in use: up to 2 gives one segment, 3 gives two, 4 or more gives three.
// Points beyond c are ignored.
void TWClass_Line::DrawExpWorldAnstrich(TWClass_GrfExpGroup* parentClass, uint8_t layer, int c, int32_t x1,
                                        int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                        int32_t x4, int32_t y4) const
{
    DrawExpWorld(parentClass, layer, x1, y1, x2, y2);
    if (c >= 3)
        DrawExpWorld(parentClass, layer, x2, y2, x3, y3);
    if (c > 3)
        DrawExpWorld(parentClass, layer, x3, y3, x4, y4);
}

void TWClass_Line::DrawWorldAnstrich(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, uint8_t layer, int c, int32_t x1, int32_t y1,
                                     int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                                     int32_t y4) const
{
    if (parentClass)
        DrawExpWorldAnstrich(parentClass, layer, c, x1, y1, x2, y2, x3, y3, x4, y4);
    else if (dc)
        DrawDCWorldAnstrich(*dc, world, c, x1, y1, x2, y2, x3, y3, x4, y4);
}

// An outline on either target: the last argument is not used and MakeCircle is called with false,
// so an export gets a single circle without inner rings.
void TWClass_Line::DrawCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                              const TWO_System& world, uint8_t layer, int32_t x, int32_t y, int32_t r,
                              bool /*forceFill*/) const
{
    if (Style() == 0)
        return;
    // Without a device to draw on there is no pen to select; MakeCircle then exports the circle
    // or, with neither target, returns.
    if (parentClass || !dc) {
        MakeCircle(dc, parentClass, world, layer, x, y, r, false);
        return;
    }
    const TWLineDetail::TPenScope pen(*dc, CreatePen(world));
    // An outline: the brush the device holds from earlier drawing would fill it.
    const TWLineDetail::TBrushScope brush(*dc, TWClass_BrushStylePalette::CreateHollowBrush());
    MakeCircle(dc, parentClass, world, layer, x, y, r, false);
}

// Selects the pen alone and leaves the device's brush to the caller. The first two points are the
// bounding box of the ellipse, the last two give the start and end of the arc.
void TWClass_Line::DrawArcChordPie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                   const TWO_System& world, uint8_t layer, TSymDrawType what, int32_t x1,
                                   int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                                   int32_t y4) const
{
    if (Style() == 0)
        return;
    if (parentClass || !dc) {
        MakeArcChordPie(dc, parentClass, world, layer, what, x1, y1, x2, y2, x3, y3, x4, y4);
        return;
    }
    const TWLineDetail::TPenScope pen(*dc, CreatePen(world));
    MakeArcChordPie(dc, parentClass, world, layer, what, x1, y1, x2, y2, x3, y3, x4, y4);
}

// --- Primitives ------------------------------------------------------------------------------------

void TWClass_Line::MakeLine(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                            uint8_t layer, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    // Draws with the pen already selected and does not test the style, so that a pattern made of
    // many lines needs just one pen scope around it.
    if (parentClass)
        parentClass->AddLine(this, layer, x1, y1, x2, y2);
    else if (dc)
        world.Line(*dc, x1, y1, x2, y2);
}

// forceFill matters for an export only. On a device the selected brush decides whether the circle
// is filled.
void TWClass_Line::MakeCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                              const TWO_System& world, uint8_t layer, int32_t x, int32_t y, int32_t r,
                              bool forceFill) const
{
    if (!parentClass) {
        if (dc)
            world.Circle(*dc, x, y, r);
        return;
    }
    parentClass->AddCircle(this, layer, x, y, r);
    if (!forceFill)
        return;
    // One ring per device unit of the radius makes the disc look solid. Widening to 64 bits before
    // llabs keeps the smallest 32-bit value valid.
    const int64_t rings = std::min<int64_t>(std::max<int64_t>(std::llabs(int64_t(world.ConWS(r))), 1),
                                            TWLineDetail::MaxFillRings);
    // The circle at full radius is already added, so the rings run inwards from the next one. A
    // radius of 5 device units adds rings for 4, 3, 2 and 1, each converted back to world units; a
    // radius of 1 adds none.
    for (int64_t k = rings - 1; k >= 1; --k)
        parentClass->AddCircle(this, layer, x, y, Ext_RoundEven32(world.ConToW(int32_t(k))));
}

void TWClass_Line::MakeArcChordPie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                   const TWO_System& world, uint8_t layer, TSymDrawType what, int32_t x1,
                                   int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                                   int32_t y4) const
{
    if (parentClass) {
        // An export group is given arcs alone; for a chord or a pie nothing is added.
        if (what == SymArc)
            parentClass->AddArc(this, layer, x1, y1, x2, y2, x3, y3, x4, y4);
        return;
    }
    if (!dc)
        return;
    switch (what) {
    case SymArc:
        world.Arc(*dc, x1, y1, x2, y2, x3, y3, x4, y4);
        break;
    case SymChord:
        world.Chord(*dc, x1, y1, x2, y2, x3, y3, x4, y4);
        break;
    case SymPie:
        world.Pie(*dc, x1, y1, x2, y2, x3, y3, x4, y4);
        break;
    default:
        break;
    }
}

// --- Special vertical patterns -------------------------------------------------------------------

void TWClass_Line::DrawWorldSpecial(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                    const TWO_System& world, uint8_t layer, int specialType, int32_t x1,
                                    int32_t y1, int32_t y2, int32_t breite, int32_t par1, int32_t par2,
                                    bool doppelt, bool welle2Dash) const
{
    using namespace TWLineDetail;
    // The patterns run down from y1 to y2 around the column x1 and repeat with period par1. par2,
    // breite and doppelt matter only to the types that read them.
    if (Style() == 0 || (!dc && !parentClass))
        return;
    const bool device = !parentClass;
    // Declared outside the try block, so the pen stays selected for the whole pattern and is given
    // back on return, also after a pattern has stopped early. For an export it stays empty.
    std::unique_ptr<TPenScope> pen;
    if (device)
        pen = std::make_unique<TPenScope>(*dc, CreatePen(world));
    try {
        // par1 is a divisor below. A value of 0 or less therefore draws nothing, not even the
        // types made of plain vertical lines.
        if (par1 <= 0)
            throw TPatternStop();
        const int64_t x = x1;
        const int64_t top = y1;
        const int64_t p = par1;
        const int64_t height = int64_t(y2) - y1;
        // With period 60 and a height of 150 there are n = 2 full periods and rem = 30; sixth is
        // 10 and quarter 15. When y2 is less than y1, n and rem are not positive, so the repeated
        // parts are skipped and just the through lines remain.
        const int64_t n = height / p;
        const int64_t rem = height - n * p;
        const int64_t sixth = p / 6;
        const int64_t quarter = p / 4;
        auto line = [&](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
            MakeLine(dc, parentClass, world, layer, Clamp32(ax), Clamp32(ay), Clamp32(bx), Clamp32(by));
        };
        auto arc = [&](int64_t l, int64_t t, int64_t r, int64_t b, int64_t sx, int64_t sy, int64_t ex,
                       int64_t ey) {
            MakeArcChordPie(dc, parentClass, world, layer, SymArc, Clamp32(l), Clamp32(t), Clamp32(r),
                            Clamp32(b), Clamp32(sx), Clamp32(sy), Clamp32(ex), Clamp32(ey));
        };
        auto vertical = [&](int64_t at) { line(at, top, at, y2); };
        // A doubled line stands a sixth of the period to either side of the column, a third apart:
        // x - 10 and x + 10 for period 60.
        auto verticals = [&](int64_t at) {
            if (doppelt) {
                vertical(at - sixth);
                vertical(at + sixth);
            } else {
                vertical(at);
            }
        };
        // One dot per full period, none in the rest. The centre lies five sixths down: at 50 and
        // 110 for period 60, so a dot of radius 10 ends exactly at the period's end. Filling is
        // done by a solid brush in the line's colour on a device, and by MakeCircle's rings in an
        // export.
        auto dotRow = [&](int64_t offset, bool filled, int64_t radius) {
            std::unique_ptr<TBrushScope> brush;
            if (filled && device)
                brush = std::make_unique<TBrushScope>(
                    *dc, TWClass_BrushStylePalette::CreateSolidBrush(uint32_t(Color())));
            for (int64_t i = 0; i < n; ++i)
                MakeCircle(dc, parentClass, world, layer, Clamp32(x + offset),
                           Clamp32(top + i * p + 5 * sixth), Clamp32(radius), filled && !device);
        };
        auto dotRows = [&](bool filled, int64_t radius) {
            if (doppelt) {
                dotRow(-quarter, filled, radius);
                dotRow(quarter, filled, radius);
            } else {
                dotRow(0, filled, radius);
            }
        };
        switch (specialType) {
        case 1:
            verticals(x);
            break;
        // Dashes, with par2 as the gap. Period 60 and gap 20 give dashes of 40; over a height of
        // 150 they cover 0 to 40, 60 to 100 and, shortened to the rest of 30, 120 to 150.
        case 2: {
            const int64_t dash = p - par2;
            const std::vector<int64_t> columns =
                doppelt ? std::vector<int64_t>{x - sixth, x + sixth} : std::vector<int64_t>{x};
            for (int64_t at : columns) {
                for (int64_t i = 0; i < n; ++i)
                    line(at, top + i * p, at, top + i * p + dash);
                if (rem > 0) {
                    const int64_t start = top + n * p;
                    line(at, start, at, start + (rem > dash ? dash : rem));
                }
            }
            break;
        }
        // A wave of arcs cut from circles of diameter p, whose centres lie q to the right and left
        // of the line in turn. d is the part of the circle above and below the cut, so an arc
        // advances by p - 2d: for p = 100, r is 50, q 25, d 7 and the period 86.
        case 3: {
            const int64_t r = p / 2;
            const int64_t q = Ext_RoundEven32(double(p) * 0.25);
            const int64_t d = Ext_RoundEven32(double(p) / 2.0 - double(p) * 0.8540806854635 / 2.0);
            const int64_t period = p - 2 * d;
            // The period divides the height next, so it must be positive.
            if (period <= 0)
                throw TPatternStop();
            const int64_t c = height / period;
            const int64_t s = height - c * period;
            const std::vector<int64_t> offsets =
                doppelt ? std::vector<int64_t>{-sixth, sixth} : std::vector<int64_t>{0};
            int pass = 0;
            for (int64_t o : offsets) {
                std::unique_ptr<TPenScope> dotted;
                // The second line of a double wave can be dotted, on a device only. The style is
                // changed on a copy, since this object must stay as it is; the scope ends with the
                // pass and gives the line's own pen back.
                if (welle2Dash && device && doppelt && pass == 1) {
                    auto copy = CreateRoot<TWClass_Line>();
                    copy->AssignClass(this);
                    copy->SetStyle(3);
                    dotted = std::make_unique<TPenScope>(*dc, copy->CreatePen(world));
                }
                ++pass;
                const int64_t wx = x + o;
                // Reset for each column, so both waves of a double line swing to the same side at
                // the same height.
                bool right = true;
                int64_t prevX = wx;
                int64_t prevY = top;
                int64_t b = top - d;
                for (int64_t i = 0; i < c; ++i) {
                    b = top + i * period - d;
                    line(prevX, prevY, wx, b + d);
                    // Moving the circle to the other side also swaps the arc's start and end
                    // points, because the arc is drawn in one fixed direction; together this
                    // mirrors the bulge about the line.
                    const int64_t shift = right ? q : -q;
                    if (right)
                        arc(x - r + shift + o, b, x + r + shift + o, b + p, wx, b + d, wx, b + p - d);
                    else
                        arc(x - r + shift + o, b, x + r + shift + o, b + p, wx, b + p - d, wx, b + d);
                    // The end of this arc, at top + (i + 1) * period, is exactly where the next
                    // one starts, so the wave has no gap.
                    prevX = wx;
                    prevY = b + p - d;
                    right = !right;
                }
                if (s > WaveRestMinimum) {
                    // The partial arc starts one period below the last full one, or at the top
                    // when the height holds no full arc.
                    b = c == 0 ? top - d : b + period;
                    // Pythagoras in the circle: s - (r - d) is the height of the wave's end
                    // relative to the centre, and w the half width there. For p = 100 and a height
                    // of 200, s is 28, the distance 15 and w 48, so the arc ends at x - 48 + 25 =
                    // x - 23 plus the column offset.
                    const double inside =
                        double(r) * double(r) - std::pow(double(std::llabs(s - (r - d))), 2.0);
                    // An end outside the circle has no real root; stopping here also drops a
                    // second column not yet drawn.
                    if (inside < 0)
                        throw TPatternStop();
                    const int64_t w = Ext_RoundEven32(std::sqrt(inside));
                    if (c > 0)
                        line(prevX, prevY, wx, b + d);
                    const int64_t shift = right ? q : -q;
                    if (right)
                        arc(x - r + shift + o, b, x + r + shift + o, b + p, wx, b + d, x - w + q + o,
                            b + d + s);
                    else
                        arc(x - r + shift + o, b, x + r + shift + o, b + p, x + w - q + o, b + d + s, wx,
                            b + d);
                }
            }
            break;
        }
        // A sawtooth: a slanted line to the left, then a level one back. With p = 60 a single line
        // runs from x + 15 to x - 15 over one period.
        case 4: {
            const int64_t h = p / 2;
            const std::vector<int64_t> offsets = doppelt
                                                     ? std::vector<int64_t>{quarter - sixth, quarter + sixth}
                                                     : std::vector<int64_t>{quarter};
            for (int64_t o : offsets) {
                for (int64_t i = 0; i < n; ++i) {
                    const int64_t y = top + i * p;
                    line(x + o, y, x + o - h, y + p);
                    line(x + o - h, y + p, x + o, y + p);
                }
                if (rem > 0) {
                    const int64_t y = top + n * p;
                    // The last slant is cut in proportion, which keeps its slope: a rest of 30 out
                    // of 60 moves 15 of the 30 to the left. It has no level line back.
                    const int64_t w = Ext_RoundEven32(double(rem) * double(h) / double(p));
                    line(x + o, y, x + o - w, y + rem);
                }
            }
            break;
        }
        // One half ellipse per full period, between the left and right middle of its box. doppelt
        // and the rest of the height are not used.
        case 5: {
            const int64_t h = p / 2;
            for (int64_t i = 0; i < n; ++i) {
                const int64_t y = top + i * p;
                arc(x - h, y, x + h, y + p, x - h, y + h, x + h, y + h);
            }
            break;
        }
        case 6:
            dotRows(true, sixth);
            break;
        // A through line moved left by half of par2, with dots a quarter period to the right of
        // the column; doppelt has no effect here.
        case 7:
            vertical(x - par2 / 2);
            dotRow(quarter, true, sixth);
            break;
        case 8:
            dotRow(-quarter, true, sixth);
            dotRow(quarter, true, sixth);
            vertical(x);
            break;
        // Types 9 to 12 repeat the layouts of 6 to 8 with filled set to false: 9 and 10 follow 6,
        // 11 follows 7 and 12 follows 8. Type 9 uses the fixed radius 1 in place of a sixth of the
        // period.
        case 9:
            dotRows(false, 1);
            break;
        case 10:
            dotRows(false, sixth);
            break;
        case 11:
            vertical(x - par2 / 2);
            dotRow(quarter, false, sixth);
            break;
        case 12:
            dotRow(-quarter, false, sixth);
            dotRow(quarter, false, sixth);
            vertical(x);
            break;
        // A ladder with its rails breite apart and a rung at the end of each full period, none at
        // the top. Width 80, period 60 and height 150 give rails at x - 40 and x + 40 and rungs at
        // 60 and 120. Type 14 adds a line down the middle.
        case 13:
        case 14: {
            const int64_t h = breite / 2;
            vertical(x - h);
            vertical(x + h);
            for (int64_t k = 1; k <= n; ++k)
                line(x - h, top + k * p, x + h, top + k * p);
            if (specialType == 14)
                vertical(x);
            break;
        }
        default:
            break;
        }
    } catch (...) {
        // An incomplete pattern is drawn as far as it went.
    }
}
