// The pattern fill of a sign library: TWClass_SignLib::FillWithHatch.
#include "graphics/elements/signs/TW_SignLib.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TDrawSign.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_BasicDrawCommand.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_IntPoints2D.h"
#include "graphics/elements/symbols/TW_IntRectangle.h"

#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace TWSignLibFillDetail {

// "The fill of %s pattern cells is too large to be drawn."
constexpr uint16_t TextTooManyCells = 10470;
// More cells than any page shows at any scale: such a fill comes from a broken size.
constexpr int64_t MaxCells = 1000000;

// An offset in world units from a cell's origin. The place tables are laid out for a cell of 100
// by 100, and DrawSmallAt adds the offset to OX and OY, so {72, 37} in the cell at 200, 300 lands
// at 272, 337.
struct TPos
{
    int16_t X;
    int16_t Y;
};

// Set A: the places of small signs beside medium and whole-cell signs.
constexpr std::array<TPos, 12> SetA = {{{15, 8},
                                        {72, 37},
                                        {13, 75},
                                        {60, 66},
                                        {19, 36},
                                        {64, 15},
                                        {38, 89},
                                        {85, 59},
                                        {40, 22},
                                        {85, 8},
                                        {35, 60},
                                        {80, 85}}};

// Set B by the number of additional signs, which get room of their own.
constexpr TPos SetB[5][12] = {
    {{15, 8},
     {75, 36},
     {22, 83},
     {45, 92},
     {22, 36},
     {50, 15},
     {15, 59},
     {85, 59},
     {48, 43},
     {85, 8},
     {60, 66},
     {80, 85}},
    {{15, 8},
     {76, 39},
     {18, 86},
     {45, 92},
     {18, 34},
     {40, 15},
     {11, 59},
     {85, 59},
     {48, 42},
     {68, 10},
     {65, 74},
     {88, 87}},
    {{15, 8},
     {75, 38},
     {18, 86},
     {45, 92},
     {14, 31},
     {57, 30},
     {11, 59},
     {90, 90},
     {37, 40},
     {68, 10},
     {60, 56},
     {65, 80}},
    {{15, 8},
     {73, 69},
     {14, 83},
     {37, 91},
     {11, 31},
     {59, 28},
     {26, 61},
     {89, 56},
     {32, 37},
     {69, 10},
     {54, 48},
     {64, 89}},
    {{15, 8},
     {70, 64},
     {11, 85},
     {40, 91},
     {11, 31},
     {90, 71},
     {33, 46},
     {89, 50},
     {31, 27},
     {69, 10},
     {59, 49},
     {63, 89}},
};

// Set C: the sub signs in the right-hand column.
constexpr std::array<TPos, 6> SetC = {{{69, 15}, {85, 46}, {69, 92}, {84, 22}, {70, 52}, {85, 72}}};

// Set D: two places for each additional sign, by their number (row 0 unused).
constexpr TPos SetD[5][4][2] = {
    {},
    {{{90, 19}, {37, 66}}},
    {{{90, 19}, {37, 66}}, {{40, 15}, {85, 59}}},
    {{{90, 19}, {49, 70}}, {{41, 15}, {89, 89}}, {{10, 55}, {78, 39}}},
    {{{90, 19}, {49, 70}}, {{42, 11}, {89, 89}}, {{10, 55}, {77, 38}}, {{55, 28}, {27, 69}}},
};

// The places of a group (1-based numbers of its set) for small signs of one, two and three parts;
// of the two-part places the first Split take part 1, the others part 2.
struct TGroup
{
    std::array<int8_t, 3> One;
    std::array<int8_t, 3> Two;
    // Compared with the 0-based position in Two: with Split 2 the positions 0 and 1 draw part 0
    // and position 2 draws part 1.
    int8_t Split;
    std::array<int8_t, 3> Three;
};

// The four rows share out the twelve places of set A without overlap, so codes with different
// group bits never put two small signs on one place. Keep that when changing a row; the three
// columns of a row name the same places in an order that suits the number of parts.
constexpr std::array<TGroup, 4> GroupsA = {{
    {{1, 5, 9}, {1, 5, 9}, 2, {1, 5, 9}},
    {{2, 6, 10}, {6, 2, 10}, 1, {2, 6, 10}},
    {{3, 7, 11}, {7, 3, 11}, 1, {3, 7, 11}},
    {{4, 8, 12}, {4, 8, 12}, 2, {4, 8, 12}},
}};
// Again each place of set B belongs to exactly one row. The order within a row matters for signs
// of several parts, because the position in the list picks the part.
constexpr std::array<TGroup, 4> GroupsB = {{
    {{1, 6, 11}, {1, 6, 11}, 2, {1, 11, 6}},
    {{3, 8, 9}, {8, 3, 9}, 1, {8, 3, 9}},
    {{2, 7, 12}, {7, 2, 12}, 1, {7, 2, 12}},
    {{4, 5, 10}, {5, 4, 10}, 2, {10, 5, 4}},
}};
// Both rows together cover the six places of set C: a sub sign with code 16 takes both rows, one
// with code 17 only the first three places.
constexpr std::array<TGroup, 2> GroupsC = {{
    {{1, 2, 3}, {1, 3, 2}, 2, {1, 2, 3}},
    {{5, 6, 4}, {5, 4, 6}, 1, {5, 6, 4}},
}};

// Medium signs: the staggered four, then the quadrant centres TL, TR, BL, BR.
constexpr std::array<TPos, 8> MediumPlaces = {
    {{25, 20}, {25, 70}, {75, 40}, {75, 90}, {25, 25}, {75, 25}, {25, 75}, {75, 75}}};
// These values index MediumPlaces, so their order must follow that table: MBR is 7 and gives {75,
// 75}.
enum : int8_t
{
    P1,
    P2,
    P3,
    P4,
    MTL,
    MTR,
    MBL,
    MBR,
};
// Whole-cell signs at half size: the quadrant origins.
constexpr std::array<TPos, 4> Quadrants = {{{0, 0}, {50, 0}, {0, 50}, {50, 50}}};
// Indexes into Quadrants, in the order of that table.
enum : int8_t
{
    QTL,
    QTR,
    QBL,
    QBR,
};

// What a placement code means for each kind of sign. Groups: bit g for group g + 1 of the set.
struct TCode
{
    // A, B or C, read by DrawSmall alone to choose the table of places and its groups. Medium and
    // whole-cell signs use the fields further down and ignore it.
    char Set;
    uint8_t Groups;
    std::array<int8_t, 4> Medium;
    // True draws a whole-cell sign once at full size over the cell; false draws it at half size in
    // each quadrant listed in Half.
    bool Full;
    std::array<int8_t, 3> Half;
};

// Marks an unused slot in Medium and Half. DrawEntry skips negative values, so the slot never
// becomes a table index.
constexpr int8_t N = -1;
// Indexed by TEntry::Code, so rows must not be moved or inserted without changing MainEntries and
// FillWithHatch. Codes used together split the cell: 1 and 2 have the group bits 0111 and 1000, 3
// and 4 have 1001 and 0110, and 13, 9, 10 and 2 take one group each. Codes 16 and 17 serve the sub
// sign.
constexpr std::array<TCode, 18> Codes = {{
    {'B', 0b1111, {P1, P2, P3, P4}, true, {N, N, N}},
    {'A', 0b0111, {P1, P2, P3, N}, false, {QTL, QTR, QBL}},
    {'A', 0b1000, {MBR, N, N, N}, false, {QBR, N, N}},
    {'A', 0b1001, {MTL, MBR, N, N}, false, {QTL, QBR, N}},
    {'A', 0b0110, {MTR, MBL, N, N}, false, {QBL, QTR, N}},
    {'B', 0b0111, {N, N, N, N}, false, {N, N, N}},
    {'B', 0b1000, {N, N, N, N}, false, {N, N, N}},
    {'B', 0b0101, {N, N, N, N}, false, {N, N, N}},
    {'B', 0b1010, {N, N, N, N}, false, {N, N, N}},
    {'A', 0b0010, {MTR, N, N, N}, false, {QTR, N, N}},
    {'A', 0b0100, {MBL, N, N, N}, false, {QBL, N, N}},
    {'B', 0b0010, {N, N, N, N}, false, {N, N, N}},
    {'B', 0b1000, {N, N, N, N}, false, {N, N, N}},
    {'A', 0b0001, {MTL, N, N, N}, false, {QTL, N, N}},
    {'B', 0b0001, {N, N, N, N}, false, {N, N, N}},
    {'B', 0b0100, {N, N, N, N}, false, {N, N, N}},
    {'C', 0b0011, {N, N, N, N}, false, {N, N, N}},
    {'C', 0b0001, {N, N, N, N}, false, {N, N, N}},
}};

// A sign with its row in Codes. Sign is not null here, because both places that build an entry
// check the look-up first and DrawEntry dereferences it unchecked.
struct TEntry
{
    const TWClass_BasicSign* Sign;
    int Code;
};

bool IsSmall(TSgnDrawType type)
{
    return type == Sgn12a || type == Sgn12b || type == Sgn12c;
}

// A main sign of one of these types also turns off the automatic shrink in FillWithHatch.
bool IsWholeCell(TSgnDrawType type)
{
    return type == Sgn1A || type == Sgn1B || type == SgnWA || type == SgnWB;
}

// A draw command read out of the library once per fill: the object model's property look-ups
// are too slow for every placement.
struct TPrim
{
    TSymDrawType Kind = SymNull;
    // The four points in the order X1, Y1 to X4, Y4, unscaled and relative to the sign's offset.
    // What they mean depends on Kind: a circle, for one, keeps its radius in V[2].
    std::array<int32_t, 8> V{};
    std::vector<QPoint> Points;
};
using TPrims = std::vector<TPrim>;

// One fill in progress.
struct TFill
{
    // May be null when IO is set. With IO set each shape goes into the group and none to the
    // device, so drawing code has to test IO before it touches DC.
    TWO_DeviceContext* DC = nullptr;
    const TWO_System* World = nullptr;
    TWClass_GrfExpGroup* IO = nullptr;
    const TWClass_SignOutLine* Outline = nullptr;
    uint8_t Layer = 0;
    // In region units: one such unit is SH world units, while OX, OY and the sign coordinates are
    // world units. Inside and PointInside do the conversion.
    const QRegion* Region = nullptr;
    int32_t SH = 1;
    // Divisors that shrink the signs towards the cell origin in X and Y; 1 means no shrink. The
    // drawing side gets the same shrink through the cell's own TWO_System, so both must change
    // together.
    int32_t Px = 1;
    int32_t Py = 1;
    const TPos* B = SetB[0];
    // A copy and not a pointer like B and D, because FillWithHatch shifts these places for a
    // narrow column.
    std::array<TPos, 6> C = SetC;
    const TPos (*D)[2] = SetD[4];
    bool Filled = false;
    // The world origin of the current cell. OX, OY, Partial and World are set anew for each cell
    // before anything is drawn, and the drawing functions read them from here.
    int64_t OX = 0;
    int64_t OY = 0;
    bool Partial = false;
    // The commands of each sign part and pass, read on first use.
    mutable std::map<std::tuple<const TWClass_BasicSign*, int, bool>, TPrims> Cache;
};

const TPrims& Prims(const TFill& f, const TWClass_BasicSign& sign, int part)
{
    // Filled is part of the key because the open and the filled pass ask a sign for different
    // command lists.
    const auto key = std::make_tuple(&sign, part, f.Filled);
    const auto found = f.Cache.find(key);
    if (found != f.Cache.end())
        return found->second;
    // The entry is made before the commands are read, so a part without commands is cached as an
    // empty list and not looked up again. References into a std::map survive later insertions,
    // which lets callers keep the returned list.
    TPrims& prims = f.Cache[key];
    if (const TWClass_BasicDrawCommands* commands = sign.GetCommands(part, f.Filled)) {
        for (qsizetype i = 0; i < commands->Count(); ++i) {
            const TWClass_BasicDrawCommand* command = commands->Command(i);
            if (!command)
                continue;
            TPrim prim;
            prim.Kind = command->CommandType();
            prim.V = {command->X1(), command->Y1(), command->X2(), command->Y2(),
                      command->X3(), command->Y3(), command->X4(), command->Y4()};
            // Points are copied for polylines alone; for the other kinds the eight coordinates are
            // enough.
            if (const TWClass_IntPoints2D* points = command->Points(); points && prim.Kind == SymPoly) {
                for (qsizetype k = 0; k < points->Count(); ++k)
                    prim.Points.emplace_back(points->GetX(k), points->GetY(k));
            }
            prims.push_back(std::move(prim));
        }
    }
    return prims;
}

// Whether the box, relative to the offset, lies wholly inside the region.
bool Inside(const TFill& f, int64_t offX, int64_t offY, double left, double top, double right, double bottom)
{
    double ox = double(offX);
    double oy = double(offY);
    // The signs shrink towards the cell origin, so the offset is divided as a distance from OX and
    // the box gets one unit of slack on each side. With Px 2, OX 200, offX 260, left -6 and right
    // 6, ox becomes 230 and the box runs from 226 to 234.
    if (f.Px > 1) {
        ox = double(f.OX) + double(offX - f.OX) / f.Px;
        left = left / f.Px - 1;
        right = right / f.Px + 1;
    }
    if (f.Py > 1) {
        oy = double(f.OY) + double(offY - f.OY) / f.Py;
        top = top / f.Py - 1;
        bottom = bottom / f.Py + 1;
    }
    // From world to region units: with SH 2 the edges 226 and 234 become 113 and 117.
    const int32_t l = Ext_RoundEven32((ox + left) / f.SH);
    const int32_t t = Ext_RoundEven32((oy + top) / f.SH);
    const int32_t r = Ext_RoundEven32((ox + right) / f.SH);
    const int32_t b = Ext_RoundEven32((oy + bottom) / f.SH);
    // QRect takes inclusive corners, hence the minus one: edges 113 and 117 cover the columns 113
    // to 116.
    const QRect box(QPoint(l, t), QPoint(r - 1, b - 1));
    // A box that rounds to no width or no height would subtract to nothing and pass everywhere, so
    // its corner point is tested instead.
    if (box.isEmpty())
        return f.Region->contains(QPoint(l, t));
    // QRegion::contains with a rectangle is already true for a mere overlap. Subtracting the
    // region and finding nothing left proves that the whole box is covered.
    return QRegion(box).subtracted(*f.Region).isEmpty();
}

// Leaves out Px and Py. That holds because only lines of whole-cell signs are clipped, and with
// such a main sign FillWithHatch keeps both divisors at 1.
bool PointInside(const TFill& f, int64_t x, int64_t y)
{
    return f.Region->contains(QPoint(Ext_RoundEven32(double(x) / f.SH), Ext_RoundEven32(double(y) / f.SH)));
}

void DrawLine(const TFill& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // In an export the function ends here even if the outline has no line object; falling through
    // would use DC, which may be null.
    if (f.IO) {
        if (const TWClass_Line* line = f.Outline->OutLine())
            line->MakeLine(nullptr, f.IO, *f.World, f.Layer, x1, y1, x2, y2);
        return;
    }
    f.World->Line(*f.DC, x1, y1, x2, y2);
}

// The line cut at the region's edge: each run of inside points of its raster becomes a segment
// from its first point to the first point after it.
void DrawClippedLine(const TFill& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Bresenham's line walk with dy kept negative, so that one error term serves all directions.
    // The 64-bit values keep the differences and the doubled error from overflowing for end points
    // far apart in the int32 range.
    const int64_t dx = std::llabs(int64_t(x2) - x1);
    const int64_t dy = -std::llabs(int64_t(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    int64_t x = x1;
    int64_t y = y1;
    bool inRun = false;
    int64_t runX = 0;
    int64_t runY = 0;
    while (true) {
        // On a horizontal line from 0 to 10 whose points 0 to 4 are inside, the run starts at 0
        // and is closed at 5, the first point outside, which gives the segment 0 to 5.
        const bool inside = PointInside(f, x, y);
        if (inside && !inRun) {
            inRun = true;
            runX = x;
            runY = y;
        } else if (!inside && inRun) {
            inRun = false;
            DrawLine(f, int32_t(runX), int32_t(runY), int32_t(x), int32_t(y));
        }
        // Tested after the point has been handled, so the end point still takes part in the run.
        // The walk reaches x2, y2 exactly, which ends the loop.
        if (x == x2 && y == y2)
            break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    // A run still open at the end goes up to the end point itself. If it began only there it has
    // no length and is dropped.
    if (inRun && (runX != x2 || runY != y2))
        DrawLine(f, int32_t(runX), int32_t(runY), x2, y2);
}

// Draws the commands of one list at the offset; half draws them at half size; test drops the
// primitives of a partial cell that leave the region (whole-cell signs).
void DrawCommands(const TFill& f, const TPrims& prims, int64_t offX, int64_t offY, bool half, bool test)
{
    // Coordinates are halved before the offset is added, so a half-size sign shrinks about its own
    // origin and the quadrant offset stays whole.
    const auto c = [half](int32_t v) { return half ? Ext_RoundEven32(v * 0.5) : v; };
    // Added in 64 bits and clamped, so a cell near the edge of the int32 range cannot wrap round
    // to the other side.
    const auto at = [](int64_t off, int32_t v) {
        return int32_t(std::clamp<int64_t>(off + v, INT32_MIN, INT32_MAX));
    };
    for (const TPrim& prim : prims) {
        const TSymDrawType kind = prim.Kind;
        const int32_t x1 = c(prim.V[0]);
        const int32_t y1 = c(prim.V[1]);
        const int32_t x2 = c(prim.V[2]);
        const int32_t y2 = c(prim.V[3]);
        switch (kind) {
        case SymEllipse:
        case SymRectangle:
            // The box is widened by 2 on each side, so a shape that touches the region's edge is
            // dropped as well. The break leaves the switch, and the loop goes on with the next
            // command.
            if (test && !Inside(f, offX, offY, x1 - 2, y1 - 2, x2 + 2, y2 + 2))
                break;
            if (f.IO) {
                if (kind == SymRectangle)
                    f.Outline->MakeRectangle(nullptr, f.IO, *f.World, f.Layer, at(offX, x1), at(offY, y1),
                                             at(offX, x2), at(offY, y2), f.Filled);
                else
                    f.Outline->MakeEllipse(nullptr, f.IO, *f.World, f.Layer, at(offX, x1), at(offY, y1),
                                           at(offX, x2), at(offY, y2), f.Filled);
            } else if (kind == SymRectangle) {
                f.World->Rectangle(*f.DC, at(offX, x1), at(offY, y1), at(offX, x2), at(offY, y2));
            } else {
                f.World->Ellipse(*f.DC, at(offX, x1), at(offY, y1), at(offX, x2), at(offY, y2));
            }
            break;
        case SymCircle:
            // The radius is the X of the second point.
            if (test && !Inside(f, offX, offY, x1 - x2 - 2, y1 - x2 - 2, x1 + x2 + 2, y1 + x2 + 2))
                break;
            // Only the centre is moved by the offset; x2 is a length here and goes through
            // unshifted, though already halved for a half-size sign.
            if (f.IO) {
                f.Outline->MakeCircle(nullptr, f.IO, *f.World, f.Layer, at(offX, x1), at(offY, y1), x2,
                                      f.Filled);
            } else {
                f.World->Circle(*f.DC, at(offX, x1), at(offY, y1), x2);
            }
            break;
        // A line is the one kind that is cut at the region's edge in a partial whole-cell sign;
        // the other kinds are drawn whole or dropped.
        case SymLine:
            if (test)
                DrawClippedLine(f, at(offX, x1), at(offY, y1), at(offX, x2), at(offY, y2));
            else
                DrawLine(f, at(offX, x1), at(offY, y1), at(offX, x2), at(offY, y2));
            break;
        case SymPoly: {
            const qsizetype count = qsizetype(prim.Points.size());
            if (count < 2)
                break;
            std::vector<QPoint> list;
            list.reserve(size_t(count));
            int32_t l = INT32_MAX;
            int32_t t = INT32_MAX;
            int32_t r = INT32_MIN;
            int32_t b = INT32_MIN;
            // The bounds are taken from the scaled points without the offset, because Inside adds
            // the offset itself.
            for (qsizetype k = 0; k < count; ++k) {
                const QPoint p(c(prim.Points[size_t(k)].x()), c(prim.Points[size_t(k)].y()));
                l = std::min(l, p.x());
                t = std::min(t, p.y());
                r = std::max(r, p.x());
                b = std::max(b, p.y());
                list.push_back(p);
            }
            // The bottom of a polyline's box shrinks by two, it does not grow.
            if (test && !Inside(f, offX, offY, l - 2, t - 2, r + 2, b - 2))
                break;
            if (f.IO) {
                auto poly = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
                for (const QPoint& p : list)
                    poly->AddSimplePoint(at(offX, p.x()), at(offY, p.y()));
                f.Outline->MakePoly(nullptr, f.IO, *f.World, f.Layer, *poly, f.Filled);
                break;
            }
            // Polygon and Polyline of the device context take device points, so the conversion
            // through World, which holds any shrink, is done here and not by the world's own
            // drawing calls.
            std::vector<QPoint> device;
            device.reserve(list.size());
            for (const QPoint& p : list)
                device.emplace_back(f.World->ConWX(double(offX) + p.x()),
                                    f.World->ConWY(double(offY) + p.y()));
            if (f.Filled)
                f.DC->Polygon(device);
            else
                f.DC->Polyline(device);
            break;
        }
        case SymArc:
        case SymChord:
        case SymPie: {
            if (test && !Inside(f, offX, offY, x1 - 2, y1 - 2, x2 + 2, y2 + 2))
                break;
            const int32_t x3 = c(prim.V[4]);
            const int32_t y3 = c(prim.V[5]);
            const int32_t x4 = c(prim.V[6]);
            const int32_t y4 = c(prim.V[7]);
            // Exported arcs, chords and pies are built by the outline's line object. Without one
            // nothing is made, and the branch for the device stays closed to an export.
            if (const TWClass_Line* line = f.IO ? f.Outline->OutLine() : nullptr) {
                line->MakeArcChordPie(nullptr, f.IO, *f.World, f.Layer, kind, at(offX, x1), at(offY, y1),
                                      at(offX, x2), at(offY, y2), at(offX, x3), at(offY, y3), at(offX, x4),
                                      at(offY, y4));
            } else if (!f.IO) {
                const double ax1 = double(at(offX, x1));
                const double ay1 = double(at(offY, y1));
                const double ax2 = double(at(offX, x2));
                const double ay2 = double(at(offY, y2));
                const double ax3 = double(at(offX, x3));
                const double ay3 = double(at(offY, y3));
                const double ax4 = double(at(offX, x4));
                const double ay4 = double(at(offY, y4));
                if (kind == SymArc)
                    f.World->Arc(*f.DC, ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
                else if (kind == SymChord)
                    f.World->Chord(*f.DC, ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
                else
                    f.World->Pie(*f.DC, ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
            }
            break;
        }
        default:
            break;
        }
    }
}

// A small or additional sign's part at one place: in a partial cell only when its drawing extent
// stays inside.
void DrawSmallAt(const TFill& f, const TWClass_BasicSign& sign, int part, TPos pos)
{
    const int64_t offX = f.OX + pos.X;
    const int64_t offY = f.OY + pos.Y;
    // Small signs are not clipped: in a partial cell the part is drawn whole or left out, judged
    // by the extent of the whole sign and not of this part. In a full cell the test is saved.
    if (f.Partial) {
        const TWRect ext = sign.DrawExt() ? sign.DrawExt()->Rect() : TWRect{};
        if (!Inside(f, offX, offY, ext.Left, ext.Top, ext.Right, ext.Bottom))
            return;
    }
    DrawCommands(f, Prims(f, sign, part), offX, offY, false, false);
}

// Puts a small sign on three places for each group bit of the code. With code 4 in set A a
// two-part sign takes the groups 2 and 3; group 2 lists {6, 2, 10} with Split 1, so part 0 goes to
// place 6 at {64, 15} and part 1 to places 2 and 10 at {72, 37} and {85, 8}.
void DrawSmall(const TFill& f, const TWClass_BasicSign& sign, const TCode& code)
{
    const TPos* places = code.Set == 'A' ? SetA.data() : code.Set == 'B' ? f.B : f.C.data();
    const TGroup* groups = code.Set == 'A'   ? GroupsA.data()
                           : code.Set == 'B' ? GroupsB.data()
                                             : GroupsC.data();
    const int groupCount = code.Set == 'C' ? 2 : 4;
    // Stops at two for set C, whose group table has only two rows.
    for (int g = 0; g < groupCount; ++g) {
        if (!(code.Groups & (1u << g)))
            continue;
        const TGroup& group = groups[g];
        for (int k = 0; k < 3; ++k) {
            switch (sign.SignType()) {
            case Sgn12a:
                DrawSmallAt(f, sign, 0, places[group.One[size_t(k)] - 1]);
                break;
            case Sgn12b:
                DrawSmallAt(f, sign, k < group.Split ? 0 : 1, places[group.Two[size_t(k)] - 1]);
                break;
            // Three-part signs: the position in the group is also the part number, so each group
            // shows each part once.
            default:
                DrawSmallAt(f, sign, k, places[group.Three[size_t(k)] - 1]);
                break;
            }
        }
    }
}

void DrawEntry(const TFill& f, const TEntry& entry)
{
    const TWClass_BasicSign& sign = *entry.Sign;
    const TSgnDrawType type = sign.SignType();
    const TCode& code = Codes[size_t(entry.Code)];
    if (IsSmall(type)) {
        DrawSmall(f, sign, code);
        return;
    }
    switch (type) {
    case Sgn4:
        // Medium signs have one part and are tested as a whole like small ones. Code 0 uses the
        // four staggered places, code 3 the two quadrant centres top left and bottom right.
        for (int8_t m : code.Medium) {
            if (m >= 0)
                DrawSmallAt(f, sign, 0, MediumPlaces[size_t(m)]);
        }
        break;
    case Sgn1A:
    case SgnWA:
        // Code 0 is the one row with Full set. The other codes share the cell with further signs,
        // so the sign is drawn at half size, in the quadrants its code lists.
        if (code.Full) {
            DrawCommands(f, Prims(f, sign, 0), f.OX, f.OY, false, f.Partial);
            break;
        }
        for (int8_t q : code.Half) {
            if (q >= 0)
                DrawCommands(f, Prims(f, sign, 0), f.OX + Quadrants[size_t(q)].X,
                             f.OY + Quadrants[size_t(q)].Y, true, f.Partial);
        }
        break;
    // These signs ignore their code and cover the full cell, which lets them lie over the other
    // main signs.
    case Sgn1B:
    case SgnWB:
        DrawCommands(f, Prims(f, sign, 0), f.OX, f.OY, false, f.Partial);
        break;
    default:
        // Empty and additional signs in the main list draw nothing.
        break;
    }
}

// The placement codes of the main signs (step 2 of the fill); empty when they are not valid.
std::vector<TEntry> MainEntries(const TWClass_SignLib& lib, const TDrawSign& d)
{
    std::vector<TEntry> entries;
    const int count = d.UsedMainSigns();
    std::array<const TWClass_BasicSign*, 4> signs{};
    for (int i = 0; i < count; ++i) {
        const TSignQ& q = d.MainSign[size_t(i)];
        signs[size_t(i)] = lib.FindFillSign(q.Index);
        // One unknown sign or a quantity outside 1 to 4 gives up the whole list. Sub and
        // additional signs can still be drawn, because the caller tests them separately.
        if (!signs[size_t(i)] || q.Quantity < 1 || q.Quantity > 4)
            return entries;
    }
    if (count == 1) {
        entries.push_back({signs[0], 0});
        return entries;
    }
    struct TCollected
    {
        const TWClass_BasicSign* Sign;
        int Quantity;
    };
    std::vector<TCollected> collected;
    for (int i = 0; i < count; ++i) {
        // Signs of type Sgn1B take no share of the cell, so they are set aside here and appended
        // at the end with code 0.
        if (signs[size_t(i)]->SignType() != Sgn1B)
            collected.push_back({signs[size_t(i)], d.MainSign[size_t(i)].Quantity});
    }
    const size_t n = collected.size();
    // With Sgn1B signs set aside the given quantities no longer describe the rest. Two remaining
    // signs get 3 and 3, which leads to two groups each.
    if (n == 2 && count > 2) {
        collected[0].Quantity = 3;
        collected[1].Quantity = 3;
    }
    // Three signs beside one Sgn1B: the first gets two groups, the others one each, through the
    // quantities 3, 4 and 4.
    if (n == 3 && count == 4) {
        collected[0].Quantity = 3;
        collected[1].Quantity = 4;
        collected[2].Quantity = 4;
    }
    const bool familyA = std::any_of(collected.begin(), collected.end(), [](const TCollected& c) {
        return c.Sign->SignType() == Sgn1A || c.Sign->SignType() == Sgn4;
    });
    // Picks between the codes of set A, which also carry medium and half-size places, and those of
    // set B, which place small signs only. All signs of one fill must use the same family, or
    // their places would overlap.
    const auto code = [familyA](int a, int b) { return familyA ? a : b; };
    if (n == 1) {
        entries.push_back({collected[0].Sign, 0});
    } else if (n == 2) {
        const TCollected& s1 = collected[0];
        const TCollected& s2 = collected[1];
        // Quantity 2 marks the dominant sign, which gets three of the four groups while the other
        // gets one. For small signs with quantities 2 and 3 the codes are 5 and 6, so nine and
        // three places. If both have 2, the first one wins.
        if (s1.Quantity == 2 || s2.Quantity == 2) {
            const bool firstDominant = s1.Quantity == 2;
            entries.push_back({s1.Sign, firstDominant ? code(1, 5) : code(2, 6)});
            entries.push_back({s2.Sign, firstDominant ? code(2, 6) : code(1, 5)});
        } else if (s1.Quantity == 3 || s2.Quantity == 3) {
            entries.push_back({s1.Sign, code(3, 7)});
            entries.push_back({s2.Sign, code(4, 8)});
        }
    } else if (n == 3) {
        // The first sign of quantity 4 takes the second group, the next one the third; the sign of
        // quantity 3 holds the first and the fourth.
        bool firstMinor = true;
        for (const TCollected& c : collected) {
            if (c.Quantity == 3) {
                entries.push_back({c.Sign, code(3, 7)});
            } else if (c.Quantity == 4) {
                entries.push_back({c.Sign, firstMinor ? code(9, 11) : code(10, 12)});
                firstMinor = false;
            }
            // Any other share has no place beside two others and is left out.
        }
    } else if (n == 4) {
        // Four signs get one group each, by their order alone; their quantities play no part.
        const std::array<int, 4> a = {13, 9, 10, 2};
        const std::array<int, 4> b = {14, 11, 15, 12};
        for (size_t i = 0; i < 4; ++i)
            entries.push_back({collected[i].Sign, code(a[i], b[i])});
    }
    // Appended last, so these signs are drawn after the ones that share the cell.
    for (int i = 0; i < count; ++i) {
        if (signs[size_t(i)]->SignType() == Sgn1B)
            entries.push_back({signs[size_t(i)], 0});
    }
    return entries;
}

bool IsAdditional(TSgnDrawType type)
{
    return type == SgnAddA || type == SgnAddB;
}

// A sign of an additional type can only be drawn as an additional sign: named as a main sign or as
// the sub sign (a code's own sign in a legend box, a secondary component such as "humic") it moves
// to the additional signs, so that it is drawn instead of dropped.
void MoveAdditionalSigns(const TWClass_SignLib& lib, TDrawSign& d)
{
    const auto additional = [&lib](int32_t number) {
        const TWClass_BasicSign* sign = lib.FindFillSign(number);
        return sign && IsAdditional(sign->SignType());
    };
    std::vector<int32_t> adds(d.AddSign.begin(), d.AddSign.begin() + d.UsedAddSigns());
    const auto take = [&adds, &d](int32_t number) {
        // A number already listed is not added twice. When all slots are taken the sign is not
        // added either, though it still leaves its old place.
        if (adds.size() < d.AddSign.size() && std::find(adds.begin(), adds.end(), number) == adds.end())
            adds.push_back(number);
    };
    // Closes the gaps in place. kept never runs ahead of i and the element is copied first, so
    // nothing unread is overwritten: if the second of three main signs is additional, the third
    // moves to slot 1 and the count becomes 2.
    uint8_t kept = 0;
    for (int i = 0; i < d.UsedMainSigns(); ++i) {
        const TSignQ main = d.MainSign[size_t(i)];
        if (additional(main.Index))
            take(main.Index);
        else
            d.MainSign[kept++] = main;
    }
    if (kept == d.MainSignC && !additional(d.SubSign.Index))
        return;
    d.MainSignC = kept;
    if (additional(d.SubSign.Index)) {
        take(d.SubSign.Index);
        d.SubSign = TSignQ{};
    }
    std::copy(adds.begin(), adds.end(), d.AddSign.begin());
    d.AddSignC = int32_t(adds.size());
}

// The shrink of small signs in a narrow column (world units).
int32_t Shrink(int64_t size, bool medium)
{
    // Returns a divisor. A column 20 wide gives 3 for medium signs and 2 for small ones, a column
    // 30 wide gives 2 and 1. Below 10 nothing is shrunk.
    if (medium)
        return size >= 10 && size <= 49 ? (size < 25 ? 3 : 2) : 1;
    return size >= 10 && size <= 29 ? 2 : 1;
}

} // namespace TWSignLibFillDetail

// Returns null for numbers outside 1 to 32767 without asking the library, so an unset index of 0
// simply counts as no sign. Callers must test the result.
TWClass_BasicSign* TWClass_SignLib::FindFillSign(int32_t number) const
{
    if (number < 1 || number > 32767)
        return nullptr;
    return GetSignByNumber(number);
}

// Tiles the region's bounding box with pattern cells and draws main, sub and additional signs into
// each cell that meets the region. Shapes go to parentIO when it is given, otherwise to dc.
// drawSign is a copy, so moving the additional signs does not reach the caller.
void TWClass_SignLib::FillWithHatch(TWO_DeviceContext* dc, const TWO_System& world, const QRegion& region,
                                    TDrawSign drawSign, bool whiteToHollow, bool autoScaleSign,
                                    int32_t penWidth, int32_t shFactor, int32_t maxXWide,
                                    TWClass_GrfExpGroup* parentIO, QStringList* graphicExceptions) const
{
    using namespace TWSignLibFillDetail;
    if ((!dc && !parentIO) || region.isEmpty())
        return;
    try {
        // Has to come first: the cell size and the main entries must see the final lists, and an
        // additional sign left among the main signs would draw nothing.
        MoveAdditionalSigns(*this, drawSign);
        int32_t cellW = 100;
        int32_t cellH = 100;
        GetPatternCellSize(drawSign, cellW, cellH);
        // Keeps the later divisions and the cell rectangle valid if the size comes back as zero or
        // negative.
        cellW = std::max(cellW, 1);
        cellH = std::max(cellH, 1);
        const std::vector<TEntry> entries = MainEntries(*this, drawSign);
        std::optional<TEntry> sub;
        if (drawSign.SubSign.Index > 0 &&
            (drawSign.SubSign.Quantity == 1 || drawSign.SubSign.Quantity == 2)) {
            const TWClass_BasicSign* sign = FindFillSign(drawSign.SubSign.Index);
            // Set C has places for small signs only, so a sub sign of another type is ignored.
            // Quantity 1 gives six places, quantity 2 gives three.
            if (sign && IsSmall(sign->SignType()))
                sub = TEntry{sign, drawSign.SubSign.Quantity == 1 ? 16 : 17};
        }
        std::vector<const TWClass_BasicSign*> adds;
        const int addCount = drawSign.UsedAddSigns();
        // Unknown signs stay in the list as null, so that the others keep their row in the table
        // of places.
        for (int a = 0; a < addCount; ++a)
            adds.push_back(FindFillSign(drawSign.AddSign[size_t(a)]));
        if (entries.empty() && !sub && drawSign.AddSignC == 0)
            return;

        TFill f;
        f.DC = dc;
        f.IO = parentIO;
        f.Region = &region;
        f.SH = std::max(shFactor, 1);
        const int32_t addRow = drawSign.AddSignC >= 1 && drawSign.AddSignC <= 4 ? drawSign.AddSignC : 0;
        f.B = SetB[addRow];
        // Row 0 of SetD holds only zeros, so a count outside 1 to 4 falls back to the full row 4.
        f.D = SetD[addRow == 0 ? 4 : addRow];
        // Moves the right-hand column of sub signs into a narrow column. For a width of 50 the
        // shift is 40, so X 69 and 85 become 29 and 45; for 20 it is capped at 60, giving 9 and
        // 25. Between 91 and 99 the shift is negative and moves them slightly to the right.
        if (maxXWide < 100) {
            const int32_t shift = std::min(90 - maxXWide, 60);
            for (TPos& p : f.C)
                p.X = int16_t(p.X - shift);
        }
        // A cell smaller than the shade factor still steps one region unit.
        const int32_t stepX = std::max(cellW / f.SH, 1);
        const int32_t stepY = std::max(cellH / f.SH, 1);
        const QRect box = region.boundingRect();
        // Rounds up, so a remainder at the far edge still gets a cell: a width of 250 with a step
        // of 100 gives 249 / 100 + 1 = 3. The region is not empty here, so the width is at least
        // 1.
        const int64_t columns = (int64_t(box.width()) - 1) / stepX + 1;
        const int64_t rows = (int64_t(box.height()) - 1) / stepY + 1;
        // Checked before any drawing and before the device state is touched. The message is added
        // only if the caller passed a list.
        if (columns * rows > MaxCells) {
            if (graphicExceptions)
                graphicExceptions->append(
                    LocalizedStringFmt(TextTooManyCells, {QString::number(columns * rows)}));
            return;
        }

        bool wholeCell = false;
        bool medium = false;
        for (int i = 0; i < drawSign.UsedMainSigns(); ++i) {
            const TWClass_BasicSign* sign = FindFillSign(drawSign.MainSign[size_t(i)].Index);
            if (!sign)
                continue;
            wholeCell = wholeCell || IsWholeCell(sign->SignType());
            medium = medium || sign->SignType() == Sgn4;
        }
        // The box is in region units and Shrink expects world units, hence the factor SH.
        // Whole-cell signs are excluded, since they are clipped at the edge and need no shrink to
        // fit.
        if (autoScaleSign && !wholeCell) {
            f.Px = Shrink(int64_t(box.width()) * f.SH, medium);
            f.Py = Shrink(int64_t(box.height()) * f.SH, medium);
        }

        // The shapes of the export take the sign colour as fill and outline.
        std::unique_ptr<TWClass_SignOutLine> outline;
        if (parentIO) {
            outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
            outline->SetSolidSingleColor(drawSign.SignColor);
            // TFill keeps a plain pointer; the unique_ptr outside the block owns the outline until
            // the fill ends.
            f.Outline = outline.get();
            f.Layer = parentIO->GrfExpBaseInfo() ? parentIO->GrfExpBaseInfo()->Layer() : 0;
        }
        std::optional<TWO_DeviceContextState> keep;
        if (dc) {
            // The state is saved before the first change. The guard restores it on every way out
            // from here, an exception included.
            keep.emplace(*dc);
            dc->SetPen(CreatePenSimple(0, penWidth, drawSign.SignColor));
        }
        // A plain cell of 100 by 100 without shrink can use the caller's world directly, which
        // saves a Setup for each cell.
        const bool ownCellWorld = f.Px > 1 || f.Py > 1 || cellW != 100 || cellH != 100;
        TWO_System cellWorld;
        // The passes enclose the cell loops: all open shapes of the fill are drawn before the
        // first filled one, so an open shape of a neighbouring cell cannot cover a filled part.
        for (int pass = 0; pass < 2; ++pass) {
            f.Filled = pass == 1;
            if (dc) {
                if (pass == 0)
                    dc->SetBrush(drawSign.Transparent ? TWClass_BrushStylePalette::CreateHollowBrush()
                                                      : TWClass_BrushStylePalette::CreateColorBrush(
                                                            drawSign.BackColor, whiteToHollow));
                else
                    dc->SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(drawSign.SignColor));
            }
            for (int64_t c = 0; c < columns; ++c) {
                for (int64_t r = 0; r < rows; ++r) {
                    // Cells are counted from the top left corner of the region's bounding box, so
                    // the pattern moves with the region.
                    const QRect cell(int32_t(box.left() + c * stepX), int32_t(box.top() + r * stepY), stepX,
                                     stepY);
                    // The bounding box of an irregular region holds cells that do not touch it;
                    // they are skipped before any sign is looked at.
                    if (!region.intersects(cell))
                        continue;
                    // True when some of the cell lies outside the region. Only then do the drawing
                    // functions make their tests against the edge.
                    f.Partial = !QRegion(cell).subtracted(region).isEmpty();
                    f.OX = int64_t(f.SH) * cell.left();
                    f.OY = int64_t(f.SH) * cell.top();
                    if (ownCellWorld) {
                        // Maps the full cell in world units onto the device span of cellW / Px by
                        // cellH / Py, which shrinks the signs towards the cell origin. With a cell
                        // of 100 and Px 2, a point 60 units into the cell lands where the caller's
                        // world puts 30.
                        cellWorld.Setup(double(f.OX), double(f.OY), double(f.OX + cellW),
                                        double(f.OY + cellH), world.ConWX(double(f.OX)),
                                        world.ConWY(double(f.OY)), world.ConWX(double(f.OX + cellW / f.Px)),
                                        world.ConWY(double(f.OY + cellH / f.Py)), false, UnFit);
                        f.World = &cellWorld;
                    } else {
                        f.World = &world;
                    }
                    // The order decides what lies on top within a pass: main signs, then the sub
                    // sign, then the additional signs.
                    for (const TEntry& entry : entries)
                        DrawEntry(f, entry);
                    if (sub)
                        DrawSmall(f, *sub->Sign, Codes[size_t(sub->Code)]);
                    for (size_t a = 0; a < adds.size(); ++a) {
                        const TWClass_BasicSign* sign = adds[a];
                        if (!sign)
                            continue;
                        const TPos* places = f.D[a];
                        DrawSmallAt(f, *sign, 0, places[0]);
                        // An additional sign stands twice in each cell: SgnAddA repeats part 0 at
                        // the second place, the other types draw part 1 there.
                        DrawSmallAt(f, *sign, sign->SignType() == SgnAddA ? 0 : 1, places[1]);
                    }
                }
            }
        }
    } catch (...) {
        // A fill that fails stops; the device state comes back with the guard.
    }
}
