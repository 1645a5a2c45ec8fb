/*
 * Turns records in page units into filled polygons and outline pieces, which a TScratchPolyLine
 * draws one after another. Curves go through DrawCurveRecords: a TCurveBuilder walks the records,
 * clips each segment against Left and Right and collects the points in a fill list and an outline
 * list, and Flush draws and empties both. Clipping works on the unmirrored coordinates; logarithm
 * and mirroring are applied when a point is appended, and the exchange of x and y comes last, in
 * the scratch polyline. The band and colour functions build their polygons directly, with clamped
 * x values and no limit on y.
 */
#include "graphics/elements/lines/TWPolyLineCurves.h"

#include "graphics/elements/lines/TScratchPolyLine.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace TWPolyLineCurvesDetail {

constexpr uint16_t TextLogSpanInvalid = 10605;
constexpr qsizetype FieldX = 0;
constexpr qsizetype FieldY = 1;
constexpr qsizetype FieldX2 = 2;
constexpr qsizetype FieldBreak = 4;
constexpr qsizetype FieldColor = 7;

struct TCurveRecord
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t X2 = 0;
    bool Break = false;
    uint32_t Color = 0;
};

int32_t Clamp32(int64_t value)
{
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The first count records of the table with their band edge and colour, read only.
std::vector<TCurveRecord> ReadRecords(const TWClass_Table& table, int32_t count)
{
    std::vector<TCurveRecord> records;
    records.reserve(size_t(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        // A record that is not found is left out, so the result can be shorter than count;
        // DrawCurveRecords therefore tests the size again.
        const TWClass_Record* record = table.FindRecord(i);
        if (!record)
            continue;
        const int32_t code = record->GetValueInt(FieldBreak);
        records.push_back(TCurveRecord{record->GetValueInt(FieldX), record->GetValueInt(FieldY),
                                       record->GetValueInt(FieldX2), code == 1 || code == 2,
                                       uint32_t(record->GetValueInt(FieldColor))});
    }
    return records;
}

// The first count records of the table as the curve builder walks them.
std::vector<TCurvePointRecord> ReadPointRecords(const TWClass_Table& table, int32_t count)
{
    const std::vector<TCurveRecord> records = ReadRecords(table, count);
    std::vector<TCurvePointRecord> points;
    points.reserve(records.size());
    for (const TCurveRecord& record : records)
        points.push_back(TCurvePointRecord{record.X, record.Y, record.Break});
    return points;
}

// The y of the segment P-Q at x = c, when the segment has one there within [top, bottom].
std::optional<int32_t> CrossingY(const QPoint& p, const QPoint& q, int32_t c, int32_t top, int32_t bottom)
{
    int32_t y = 0;
    // A level segment has the same y everywhere, so this case needs no division and also serves
    // two equal points.
    if (p.y() == q.y()) {
        y = p.y();
    } else {
        if (p.x() == q.x())
            return std::nullopt;
        // Linear interpolation in double: P (0, 100), Q (10, 200) and c = 4 give 100 + 4 * 100 /
        // 10 = 140. That c lies between the two x values is up to the caller and is not tested
        // here.
        y = Ext_RoundEven32(p.y() + (double(c) - p.x()) * (double(q.y()) - p.y()) / (double(q.x()) - p.x()));
    }
    if (y < std::min(top, bottom) || y > std::max(top, bottom))
        return std::nullopt;
    return y;
}

// The fill and outline lists of DrawCurveFromTable and the rules that fill them.
class TCurveBuilder
{
public:
    TCurveBuilder(TScratchPolyLine& scratch, const TWRect& clip, uint8_t flags, bool withFill,
                  bool withOutline, double logSpan)
        : FScratch(scratch), FClip(clip), FWithFill(withFill), FWithOutline(withOutline),
          FCloseToBase(flags & cdf_CloseToBase), FDrawToBreak(flags & cdf_DrawToBreak),
          FLog(flags & cdf_LogY), FLogSpan(logSpan)
    {
        // With exchanged coordinates the mirror bits exchange their meaning.
        const bool swap = flags & cdf_SwapXY;
        FMirrorX = swap ? (flags & cdf_MirrorY) : (flags & cdf_MirrorX);
        FMirrorY = swap ? (flags & cdf_MirrorX) : (flags & cdf_MirrorY);
    }

    // Walks the records in pairs and decides by their break flags: two ordinary records make a
    // segment, ordinary to break closes the part, break to ordinary starts a new one. The list
    // must not be empty, which DrawCurveRecords ensures.
    void Run(const std::vector<TCurvePointRecord>& records)
    {
        StartRun(records.front());
        for (size_t i = 1; i < records.size(); ++i) {
            const TCurvePointRecord& p = records[i - 1];
            const TCurvePointRecord& c = records[i];
            if (c.Break) {
                if (!p.Break) {
                    // With FDrawToBreak the break record serves as the last point of the part;
                    // otherwise the part drops to the base line at the y of the last ordinary
                    // record.
                    if (FDrawToBreak) {
                        Segment(p, c);
                        Fill(L(), c.Y);
                        BaseOutline(c.Y);
                    } else {
                        Fill(L(), p.Y);
                        BaseOutline(p.Y);
                    }
                    Marker();
                }
                Flush();
            } else if (p.Break) {
                StartRun(c);
            } else {
                Segment(p, c);
            }
        }
        const TCurvePointRecord& last = records.back();
        if (last.Break)
            return;
        // The curve ends beyond the right edge: the fill runs along that edge to the last y and
        // back to the base line. The outline gets just this closing line, as a piece of its own,
        // since a marker was set when the curve went out.
        if (last.X > R()) {
            Fill(R(), last.Y);
            Fill(L(), last.Y);
            if (FCloseToBase) {
                Outline(R(), last.Y);
                Outline(L(), last.Y);
                Marker();
            }
            Flush();
        } else if (last.X >= L()) {
            // A last point left of L() needs no closing, because Segment flushed the part when the
            // curve left on that side.
            Fill(L(), last.Y);
            BaseOutline(last.Y);
            Marker();
            Flush();
        }
    }

private:
    // An entry is either a point or, with Marker set, a cut between two pieces, whose P is not
    // used.
    struct TOutlinePoint
    {
        QPoint P;
        bool Marker = false;
    };

    int32_t L() const { return FClip.Left; }
    int32_t R() const { return FClip.Right; }
    bool Inside(int32_t x) const { return x >= L() && x <= R(); }

    QPoint Mapped(int32_t x, int32_t y) const
    {
        const int32_t top = FClip.Top;
        const int32_t bottom = FClip.Bottom;
        // The linear y becomes a value v on an axis from 0 to FLogSpan and is then placed by its
        // logarithm. With top 0, bottom 1000 and span 100, y = 100 gives v = 10 and 1000 * 1 / 2 =
        // 500. Equal top and bottom are left out because range is a divisor.
        if (FLog && bottom != top) {
            const double range = double(bottom) - top;
            const double v = FLogSpan * (double(y) - top) / range;
            // The logarithm exists only above 0; a v of 0 or less is placed at top.
            const double logV = v > 0 ? std::log10(v) : 0;
            y = Ext_RoundEven32(top + range * logV / std::log10(FLogSpan));
        }
        // Mirrors about the middle of the range: Left 100, Right 500 and x = 150 give 450, and
        // Left itself becomes Right.
        if (FMirrorX)
            x = Clamp32(int64_t(L()) + R() - x);
        if (FMirrorY)
            y = Clamp32(int64_t(top) + bottom - y);
        return QPoint(x, y);
    }

    void Fill(int32_t x, int32_t y)
    {
        if (!FWithFill)
            return;
        const QPoint p = Mapped(x, y);
        if (FFill.empty() || FFill.back() != p)
            FFill.push_back(p);
    }

    void Outline(int32_t x, int32_t y)
    {
        if (!FWithOutline)
            return;
        const QPoint p = Mapped(x, y);
        // Directly after a marker the same position is taken again, because the new piece needs
        // its own first point.
        if (FOutline.empty() || FOutline.back().Marker || FOutline.back().P != p)
            FOutline.push_back(TOutlinePoint{p, false});
    }

    void BaseOutline(int32_t y)
    {
        if (FCloseToBase)
            Outline(L(), y);
    }

    void Both(int32_t x, int32_t y)
    {
        Fill(x, y);
        Outline(x, y);
    }

    void Marker()
    {
        if (FWithOutline)
            FOutline.push_back(TOutlinePoint{QPoint(), true});
    }

    void Cross(const TCurvePointRecord& p, const TCurvePointRecord& c, int32_t x)
    {
        // A crossing outside Top and Bottom adds nothing to either list.
        if (const std::optional<int32_t> y =
                CrossingY(QPoint(p.X, p.Y), QPoint(c.X, c.Y), x, FClip.Top, FClip.Bottom))
            Both(x, *y);
    }

    // The first point of a part: the record after a break, or the first record.
    void StartRun(const TCurvePointRecord& c)
    {
        if (c.Break)
            return;
        if (Inside(c.X)) {
            Fill(L(), c.Y);
            BaseOutline(c.Y);
            Both(c.X, c.Y);
        } else if (c.X > R()) {
            // A part that begins beyond the right edge is filled over the full width from its
            // first y on. A start left of L() adds nothing; the crossing found later by Segment
            // supplies the first point.
            Fill(L(), c.Y);
            Fill(R(), c.Y);
            if (FCloseToBase) {
                Outline(L(), c.Y);
                Outline(R(), c.Y);
                Marker();
            }
        }
    }

    // The segment P-C clipped to [Left, Right].
    void Segment(const TCurvePointRecord& p, const TCurvePointRecord& c)
    {
        if (Inside(c.X)) {
            if (p.X < L())
                Cross(p, c, L());
            else if (p.X > R())
                Cross(p, c, R());
            Both(c.X, c.Y);
        } else if (c.X < L()) {
            // Left of L() there is no area between curve and base line, so leaving on this side
            // ends the part and draws it.
            if (Inside(p.X)) {
                Cross(p, c, L());
                Marker();
                Flush();
            } else if (p.X > R()) {
                Cross(p, c, R());
                Cross(p, c, L());
                Marker();
                Flush();
            }
        } else {
            // Leaving on the right ends the outline piece only. There is no Flush, because the
            // area up to the right edge still belongs to the same fill.
            if (Inside(p.X)) {
                Cross(p, c, R());
                Marker();
            } else if (p.X < L()) {
                Cross(p, c, L());
                Cross(p, c, R());
                Marker();
            } else {
                // The fill runs along the right edge while the curve is beyond it.
                Fill(R(), c.Y);
            }
        }
    }

    // Both lists drawn and emptied: the fill cut where two points in a row lie on the base line,
    // the outline cut at its markers.
    void Flush()
    {
        // The fill list holds mapped points, and in these a mirrored base line lies at R().
        const int32_t base = FMirrorX ? R() : L();
        std::vector<QPoint> polygon;
        for (size_t i = 0; i < FFill.size(); ++i) {
            // The second of two base points opens the next polygon: base A, curve B and C, base D,
            // base E draws A B C D and goes on from E.
            if (i > 0 && FFill[i].x() == base && FFill[i - 1].x() == base) {
                FScratch.DrawFill(polygon);
                polygon.clear();
            }
            polygon.push_back(FFill[i]);
        }
        FScratch.DrawFill(polygon);
        FFill.clear();

        std::vector<QPoint> piece;
        const auto drawPiece = [&] {
            if (piece.size() >= 2)
                FScratch.Draw(piece, DrawFillOptionBit(WLDT_OutLine) | DrawFillOptionBit(WLDT_ForceOpenPoly));
            piece.clear();
        };
        for (const TOutlinePoint& point : FOutline) {
            if (point.Marker)
                drawPiece();
            else
                piece.push_back(point.P);
        }
        drawPiece();
        FOutline.clear();
    }

    TScratchPolyLine& FScratch;
    const TWRect FClip;
    const bool FWithFill;
    const bool FWithOutline;
    const bool FCloseToBase;
    const bool FDrawToBreak;
    const bool FLog;
    const double FLogSpan;
    bool FMirrorX = false;
    bool FMirrorY = false;
    std::vector<QPoint> FFill;
    std::vector<TOutlinePoint> FOutline;
};

int32_t ClampX(int32_t x, const TWRect& clip, bool mirrorX)
{
    // std::clamp needs the lower bound first, so a rectangle with Left above Right is put in order
    // here.
    const int32_t clamped = std::clamp(x, std::min(clip.Left, clip.Right), std::max(clip.Left, clip.Right));
    return mirrorX ? Clamp32(int64_t(clip.Left) + clip.Right - clamped) : clamped;
}

// The points where the edge from a to b crosses Left or Right, in the order of travel, then b;
// all clamped to the range and mirrored.
std::vector<QPoint> ClippedEdge(const QPoint& a, const QPoint& b, const TWRect& clip, bool mirrorX)
{
    std::vector<QPoint> result;
    std::vector<int32_t> bounds{clip.Left, clip.Right};
    if (b.x() < a.x())
        std::reverse(bounds.begin(), bounds.end());
    for (const int32_t bound : bounds) {
        // The strict comparisons leave out an end that lies on the bound and ensure that the two x
        // values differ, so the division below is never by zero.
        const bool crosses = (a.x() < bound && b.x() > bound) || (a.x() > bound && b.x() < bound);
        if (!crosses)
            continue;
        const int32_t y = Ext_RoundEven32(a.y() + (double(bound) - a.x()) * (double(b.y()) - a.y()) /
                                                      (double(b.x()) - a.x()));
        result.emplace_back(ClampX(bound, clip, mirrorX), y);
    }
    // The start a is not returned, since it was added with the record before. With Left 0 and
    // Right 100, the edge (-50, 0) to (150, 200) gives (0, 50), (100, 150), (100, 200).
    result.emplace_back(ClampX(b.x(), clip, mirrorX), b.y());
    return result;
}

} // namespace TWPolyLineCurvesDetail

// There is no parameter for cdf_LogY; it has to be added to the result separately. For example
// mirrorX with closeToBase gives 0x01 | 0x04 = 0x05.
uint8_t CurveDrawFlags(bool mirrorX, bool mirrorY, bool closeToBase, bool noFillForBand,
                       bool noFillForColours, bool drawToBreak, bool swapXY)
{
    uint8_t flags = 0;
    if (mirrorX)
        flags |= cdf_MirrorX;
    if (mirrorY)
        flags |= cdf_MirrorY;
    if (closeToBase)
        flags |= cdf_CloseToBase;
    if (swapXY)
        flags |= cdf_SwapXY;
    if (drawToBreak)
        flags |= cdf_DrawToBreak;
    if (noFillForColours)
        flags |= cdf_NoFillForColours;
    if (noFillForBand)
        flags |= cdf_NoFillForBand;
    return flags;
}

namespace TWPolyLineCurvesDetail {

void DrawCurveRecords(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                      const TWL_DrawOptions& drawOpt, uint8_t layer, const TWRect& clipRect,
                      const std::vector<TCurvePointRecord>& records, const TWClass_SignOutLine& signOutLine,
                      uint8_t flags, double logSpan)
{
    if (records.size() < 2)
        return;
    const TWClass_GraphicSign* sign = signOutLine.Sign();
    const TWClass_Line* line = signOutLine.OutLine();
    const bool withFill =
        !(flags & (cdf_NoFillForBand | cdf_NoFillForColours)) && sign && !sign->IsEmptySign();
    const bool withOutline = line && line->Style() != 0;
    if (!withFill && !withOutline)
        return;
    TScratchPolyLine scratch(world, drawDC, parentClass, drawOpt, layer, flags & cdf_SwapXY, clipRect.Left);
    scratch.SignOutLine().AssignClass(&signOutLine);
    TCurveBuilder(scratch, clipRect, flags, withFill, withOutline, logSpan).Run(records);
}

} // namespace TWPolyLineCurvesDetail

void DrawCurveFromTable(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                        const TWL_DrawOptions& drawOpt, uint8_t layer, const TWRect& clipRect,
                        const TWClass_Table* table, const TWClass_SignOutLine& signOutLine, uint8_t flags)
{
    using namespace TWPolyLineCurvesDetail;
    if (!table)
        return;
    int32_t count = table->RecordCount();
    double logSpan = 10;
    if (flags & cdf_LogY) {
        // The last record carries the axis span; it is read, never taken out of the caller's table.
        if (count < 3)
            return;
        // From here on count leaves out the span record, so it is not drawn as a point. Two curve
        // records and the span make the minimum of 3 above.
        --count;
        const TWClass_Record* spanRecord = table->FindRecord(count);
        logSpan = spanRecord ? spanRecord->GetValueReal(FieldY) : 0;
        // A missing span record gives 0 and ends here too. A span of 1 has the logarithm 0, by
        // which Mapped would divide.
        if (!std::isfinite(logSpan) || logSpan <= 1)
            throw EBorlexError::CreateResFmt(TextLogSpanInvalid, {TWVariant::FromDouble(logSpan)});
    }
    if (count < 2)
        return;
    DrawCurveRecords(world, drawDC, parentClass, drawOpt, layer, clipRect,
                     ReadPointRecords(*table, count), signOutLine, flags, logSpan);
}

void DrawCurveFromPoints(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                         const TWL_DrawOptions& drawOpt, uint8_t layer, const TWRect& clipRect,
                         const std::vector<TCurvePointRecord>& records, const TWClass_SignOutLine& signOutLine,
                         uint8_t flags)
{
    TWPolyLineCurvesDetail::DrawCurveRecords(world, drawDC, parentClass, drawOpt, layer, clipRect, records,
                                             signOutLine, uint8_t(flags & ~cdf_LogY), 10);
}

void FillRecordsPolygon(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                        const TWL_DrawOptions& drawOpt, const TWClass_SignOutLine& signOutLine,
                        const TWClass_Table* table, const TWRect& clipRect, uint8_t layer, bool skipFill,
                        bool swapXY, bool mirrorX)
{
    using namespace TWPolyLineCurvesDetail;
    const TWClass_GraphicSign* sign = signOutLine.Sign();
    if (!table || table->RecordCount() < 2 || skipFill || !sign || sign->IsEmptySign())
        return;
    const std::vector<TCurveRecord> records = ReadRecords(*table, table->RecordCount());
    TScratchPolyLine scratch(world, drawDC, parentClass, drawOpt, layer, swapXY, clipRect.Left);
    scratch.SignOutLine().AssignClass(&signOutLine);
    // The polygon grows at both ends: the edge from field 0 goes to the front, the edge from field
    // 2 to the back, so the deque read in order runs round the band. Records (10, 0, 50) and (20,
    // 100, 60) as X, Y, X2 give (20, 100), (10, 0), (50, 0), (60, 100).
    std::deque<QPoint> band;
    const TCurveRecord* previous = nullptr;
    const auto drawBand = [&] {
        // A run of a single record has just its two edge points and draws nothing.
        if (band.size() > 2)
            scratch.DrawFill(std::vector<QPoint>(band.begin(), band.end()));
        band.clear();
    };
    for (const TCurveRecord& record : records) {
        if (record.Break) {
            drawBand();
            previous = nullptr;
            continue;
        }
        if (!previous) {
            band.emplace_back(ClampX(record.X, clipRect, mirrorX), record.Y);
            band.emplace_back(ClampX(record.X2, clipRect, mirrorX), record.Y);
        } else {
            for (const QPoint& p :
                 ClippedEdge(QPoint(previous->X, previous->Y), QPoint(record.X, record.Y), clipRect, mirrorX))
                band.push_front(p);
            for (const QPoint& p : ClippedEdge(QPoint(previous->X2, previous->Y), QPoint(record.X2, record.Y),
                                               clipRect, mirrorX))
                band.push_back(p);
        }
        previous = &record;
    }
    drawBand();
}

void DrawColouredCurveBands(const TWO_System& world, TWO_DeviceContext* drawDC,
                            TWClass_GrfExpGroup* parentClass, const TWL_DrawOptions& drawOpt,
                            const TWClass_Table* table, const TWRect& clipRect, uint8_t layer, bool pairs,
                            bool swapXY, bool mirrorX)
{
    using namespace TWPolyLineCurvesDetail;
    if (!table || table->RecordCount() < 2)
        return;
    const std::vector<TCurveRecord> records = ReadRecords(*table, table->RecordCount());
    TScratchPolyLine scratch(world, drawDC, parentClass, drawOpt, layer, swapXY, clipRect.Left);
    scratch.SignOutLine().OutLine()->SetStyle(0);
    std::vector<QPoint> piece;
    const auto add = [&](int32_t x, int32_t y) {
        const QPoint p(ClampX(x, clipRect, mirrorX), y);
        if (piece.empty() || piece.back() != p)
            piece.push_back(p);
    };
    const auto draw = [&](uint32_t color) {
        // The pieces share one sign outline, so the colour must be set before each fill.
        scratch.SignOutLine().SetSolidSingleColor(color);
        scratch.DrawFill(piece);
        piece.clear();
    };
    const int32_t left = clipRect.Left;
    if (pairs) {
        // Record 0 belongs to no pair, and a last record without a partner is left out: five
        // records give (1, 2) and (3, 4), four give (1, 2) only. A break in either record skips
        // the whole pair.
        for (size_t i = 1; i + 1 < records.size(); i += 2) {
            const TCurveRecord& a = records[i];
            const TCurveRecord& b = records[i + 1];
            if (a.Break || b.Break)
                continue;
            add(left, a.Y);
            add(a.X, a.Y);
            add(b.X, b.Y);
            add(left, b.Y);
            draw(a.Color);
        }
        return;
    }
    // Half way between two records, or where their segment crosses the right edge.
    const auto between = [&](const TCurveRecord& p, const TCurveRecord& q) {
        const int32_t right = clipRect.Right;
        // The colour then changes where the curve meets the edge: with right = 100, (90, 0) and
        // (130, 100) give (100, 25), while half way would be (110, 50).
        if ((p.X < right && q.X > right) || (p.X > right && q.X < right))
            if (const std::optional<int32_t> y =
                    CrossingY(QPoint(p.X, p.Y), QPoint(q.X, q.Y), right, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max()))
                return QPoint(right, *y);
        return QPoint(Clamp32(p.X + (int64_t(q.X) - p.X) / 2), Clamp32(p.Y + (int64_t(q.Y) - p.Y) / 2));
    };
    // With Left 0 and Right 100, the records (40, 0) and (80, 100) give the pieces (0, 0), (40,
    // 0), (60, 50), (0, 50) and (0, 50), (60, 50), (80, 100), (0, 100).
    for (size_t i = 0; i < records.size(); ++i) {
        const TCurveRecord& c = records[i];
        if (c.Break)
            continue;
        const bool afterOrdinary = i > 0 && !records[i - 1].Break;
        const bool beforeOrdinary = i + 1 < records.size() && !records[i + 1].Break;
        // Both neighbours call between with the records in the same order, so adjoining pieces
        // share this point exactly and leave no gap.
        if (afterOrdinary) {
            const QPoint m = between(records[i - 1], c);
            add(left, m.y());
            add(m.x(), m.y());
        } else {
            add(left, c.Y);
        }
        add(c.X, c.Y);
        if (beforeOrdinary) {
            const QPoint n = between(c, records[i + 1]);
            add(n.x(), n.y());
            add(left, n.y());
        } else {
            add(left, c.Y);
        }
        draw(c.Color);
    }
}
