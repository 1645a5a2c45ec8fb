/*
 * Turns the pictures of a data sequence into the point records, peak marks and value texts of one
 * page. Compute looks for the last picture at or above the page start, adds a point for the page's
 * upper edge where the kind needs one, then walks the pictures down to the page end and closes
 * curves and bars there. The points go through AddPoint, which chooses the records for the kind of
 * drawing. It carries the previous y and the last peak mark from call to call, so points must
 * arrive in depth order.
 */
#include "logs/elements/TDataSeqPagePoints.h"

#include "foundation/util/TW_Math.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logs/params/TW_DataSeqTable.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>

namespace TDataSeqPagePointsDetail {

// Windows text alignments: centre and bottom, right and bottom.
constexpr uint32_t TextCentreBottom = 14;
constexpr uint32_t TextRightBottom = 10;

int32_t PointPlaceOf(double v, double limit)
{
    // NaN is not less than 0 and ends at the upper limit.
    if (!std::isfinite(v))
        return v < 0 ? -int32_t(limit) : int32_t(limit);
    return int32_t(std::clamp(std::round(v), -limit, limit));
}

double PointInterpolated(double depth, double d1, double v1, double d2, double v2)
{
    // Two pictures at one depth would divide by zero; their mean is taken. Otherwise depth 10
    // between value 2 at 8 and value 6 at 12 gives 4.
    if (d1 == d2)
        return (v1 + v2) / 2;
    return v1 + (v2 - v1) * (depth - d1) / (d2 - d1);
}

} // namespace TDataSeqPagePointsDetail

using namespace TDataSeqPagePointsDetail;

TDataSeqPagePoints::TDataSeqPagePoints() : FPoints(TW_Borlex::CreateRoot<TWClass_Table>()) {}

TDataSeqPagePoints::~TDataSeqPagePoints() = default;

int32_t TDataSeqPagePoints::XOf(double value, const TDataSeqPointsInput& input)
{
    // A zero or non-finite scale counts as 1; a negative one is kept. With Start 10, scale 0.5 and
    // Left 100, value 15 lies at 110. The result is not cut to the box, which AddPoint relies on
    // to recognise peaks.
    const double scale = input.ValueScale != 0 && std::isfinite(input.ValueScale) ? input.ValueScale : 1.0;
    if (!input.LogScale)
        return PointPlaceOf((value - input.Start) / scale + input.Left, MaxX);
    // Values below the start or without a logarithm get -1 instead of a place.
    if (value < input.Start || !(value > 0))
        return -1;
    const double multi = input.LogMulti > 0 ? input.LogMulti : 1.0;
    // A start of zero or less puts the value 1 / LogMulti at the left edge. With Start 1, LogMulti
    // 1, 0.01 decades per unit and Left 50, value 100 lies at 250.
    const double origin = input.Start > 0 ? std::log10(input.Start * multi) : 0.0;
    return PointPlaceOf((std::log10(value * multi) - origin) / scale + input.Left, MaxX);
}

int32_t TDataSeqPagePoints::YOf(double depth, const TDataSeqPointsInput& input)
{
    const double scale = input.VerticalScale > 0 ? input.VerticalScale : 1.0;
    return PointPlaceOf((depth - input.PageBegin) / scale + input.Top, MaxX);
}

void TDataSeqPagePoints::Compute(const TSVO_DataSeqPics& pictures, const TDataSeqPointsInput& input)
{
    // The table, both lists and both flags start over together: a y left from an earlier page
    // would give the first bar a false upper edge.
    FPoints = TW_Borlex::CreateRoot<TWClass_Table>();
    Peaks.clear();
    Texts.clear();
    FHasPrevious = false;
    FHasMark = false;
    const double pageStart = input.PageBegin;
    const double pageEnd = input.PageEnd;
    // The depth is given separately because points on the page's edges borrow the contents of a
    // picture that lies elsewhere.
    const auto pointOf = [](const TSVO_DataSeqPic& picture, double depth) {
        TPoint point;
        point.Depth = depth;
        point.Value = picture.Wert;
        point.ValueOK = picture.WertOK;
        point.SecValue = picture.SecWert;
        point.SecValueOK = picture.SecWertOK;
        point.Text = picture.TheText;
        point.Color = picture.PicColor;
        point.Angle = picture.Angle;
        return point;
    };

    // The nearest picture before the page.
    const qsizetype count = pictures.Count();
    qsizetype before = -1;
    // Stops at the first deeper picture, so the pictures must be sorted by LG. One exactly on the
    // page start still counts as before.
    for (qsizetype i = 0; i < count && pictures.At(i)->LG <= pageStart; ++i)
        before = i;
    const TSVO_DataSeqRangeInfo& range = pictures.RangeInfo();
    // The stored values from before the range stand in only when no picture precedes the page and
    // the range is not automatic.
    const bool storedBefore = before < 0 && !range.AutoRange;
    const bool hasBefore = before >= 0 || storedBefore;
    const double beforeDepth = before >= 0 ? pictures.At(before)->LG : range.BeforeRangeDepth;
    const double beforeValue = before >= 0 ? pictures.At(before)->Wert : range.BeforeRangeValue;
    const bool beforeOK = before >= 0 ? pictures.At(before)->WertOK : range.BeforeRangeFnd;
    const double beforeSec = before >= 0 ? pictures.At(before)->SecWert : range.BeforeRangeSecValue;
    const bool beforeSecOK = before >= 0 ? pictures.At(before)->SecWertOK : range.BeforeRangeSecFnd;
    const qsizetype firstIndex = before + 1;
    const TSVO_DataSeqPic* first = firstIndex < count ? pictures.At(firstIndex) : nullptr;

    // Where the page starts.
    if (first) {
        if (input.Kind == TDataSeqPointsKind::Bar) {
            if (first->LG > pageStart) {
                // A bar's value holds for the stretch above its picture's depth, so the page opens
                // with the value of the next picture below.
                TPoint point = pointOf(*first, pageStart + input.StartShift);
                point.StartPoint = true;
                AddPoint(point, input);
            } else if (hasBefore && beforeDepth < pageStart) {
                TPoint point = pointOf(*first, pageStart);
                point.Value = beforeValue;
                point.ValueOK = beforeOK;
                point.SecValue = beforeSec;
                point.SecValueOK = beforeSecOK;
                point.StartPoint = true;
                AddPoint(point, input);
            }
        } else if (input.Kind != TDataSeqPointsKind::Symbols && hasBefore) {
            TPoint point = pointOf(*first, pageStart);
            point.StartPoint = true;
            // The preceding point lies on the page start or, for stored values, possibly below it:
            // it is taken at its own depth, without interpolation, if the next picture is deeper.
            if (pageStart <= beforeDepth) {
                if (first->LG > beforeDepth) {
                    point.Depth = beforeDepth;
                    point.Value = beforeValue;
                    point.ValueOK = beforeOK;
                    point.SecValue = beforeSec;
                    point.SecValueOK = beforeSecOK;
                    AddPoint(point, input);
                }
            } else {
                // The curve enters the page between two pictures. The point is valid only if both
                // neighbours are; the second value is judged on its own in the same way.
                point.Value = PointInterpolated(pageStart, beforeDepth, beforeValue, first->LG, first->Wert);
                point.ValueOK = beforeOK && first->WertOK;
                point.SecValueOK = beforeSecOK && first->SecWertOK;
                point.SecValue = point.SecValueOK
                                     ? PointInterpolated(pageStart, beforeDepth, beforeSec, first->LG, first->SecWert)
                                     : 0.0;
                AddPoint(point, input);
            }
        }
    }

    // Every picture on the page.
    const bool skipCalculated =
        input.Kind == TDataSeqPointsKind::Table || input.Kind == TDataSeqPointsKind::Symbols;
    for (qsizetype i = 0; i < count; ++i) {
        const TSVO_DataSeqPic& picture = *pictures.At(i);
        const double depth = picture.LG;
        // The first picture past the page end is used only to close the page, and then the walk
        // ends.
        if (depth > pageEnd) {
            const TSVO_DataSeqPic* previous = i > 0 ? pictures.At(i - 1) : nullptr;
            if (input.Kind == TDataSeqPointsKind::Curve && previous) {
                TPoint point = pointOf(picture, pageEnd);
                point.Value = PointInterpolated(pageEnd, previous->LG, previous->Wert, depth, picture.Wert);
                point.ValueOK = previous->WertOK && picture.WertOK;
                point.SecValueOK = previous->SecWertOK && picture.SecWertOK;
                point.SecValue = point.SecValueOK
                                     ? PointInterpolated(pageEnd, previous->LG, previous->SecWert, depth, picture.SecWert)
                                     : 0.0;
                // The text belongs to a picture off this page, and StartPoint keeps the made-up
                // point from getting a peak mark.
                point.Text.clear();
                point.StartPoint = true;
                AddPoint(point, input);
            } else if (input.Kind == TDataSeqPointsKind::Bar) {
                // The last bar runs to the page end with the value of the picture below, whose
                // stretch reaches up into this page.
                TPoint point = pointOf(picture, pageEnd);
                point.Text.clear();
                point.StartPoint = true;
                AddPoint(point, input);
            }
            break;
        }
        if (input.Kind == TDataSeqPointsKind::Bar) {
            // A picture on the page start ends a bar of the stretch above. Its text is kept, but
            // the value comes from the next picture, whose bar begins here.
            if (depth == pageStart && i + 1 < count) {
                TPoint point = pointOf(*pictures.At(i + 1), pageStart);
                point.Text = picture.TheText;
                AddPoint(point, input);
            } else if (depth > pageStart) {
                TPoint point = pointOf(picture, depth);
                point.TableText = true;
                AddPoint(point, input);
            }
        } else if (depth >= pageStart && !(skipCalculated && picture.LGCalculated)) {
            // Curves also use pictures with LGCalculated set; tables and symbols leave them out. A
            // picture exactly on the page start gives a point but no value text.
            TPoint point = pointOf(picture, depth);
            point.TableText = depth > pageStart;
            AddPoint(point, input);
        }
        // This picture already closes the page, so no point from a deeper one is needed.
        if (depth == pageEnd)
            break;
    }
}

void TDataSeqPagePoints::AddPoint(const TPoint& point, const TDataSeqPointsInput& input)
{
    double value = point.Value;
    const TWClass_DataSeqTable* table = input.Table;
    // A valid zero is moved just left of the axis start when the table draws values without null
    // values: with Start 0, scale 0.01 and Left 100 it lies at 90. Only the place changes; the
    // value text below still gets the original value.
    if (point.ValueOK && value == 0 && !(input.Start < 0) && table && table->DrawValues() &&
        !table->UseNullValues())
        value = -0.1;
    const int32_t x = XOf(value, input);
    const int32_t y = YOf(point.Depth, input);
    const int32_t x2 = point.SecValueOK ? XOf(point.SecValue, input) : 0;
    const auto append = [this, &point](int32_t rx, int32_t ry, int32_t rx2, double difference, bool linked) {
        TWClass_Record* record = FPoints->AppendRecord();
        record->SetValueInt(dspf_X, rx);
        record->SetValueInt(dspf_Y, ry);
        record->SetValueInt(dspf_X2, rx2);
        record->SetValueReal(dspf_Difference, 6, difference);
        // Stored inverted: 1 marks an invalid value. Except for symbols, invalid points are
        // recorded too, so a reader of the table must check this field.
        record->SetValueInt(dspf_Missing, point.ValueOK ? 0 : 1);
        record->SetValueInt(dspf_Linked, linked ? 1 : 0);
        record->SetValue(dspf_Text, point.Text);
        record->SetValueInt(dspf_Color, int32_t(point.Color));
        record->SetValueReal(dspf_Angle, point.Angle);
    };
    switch (input.Kind) {
    case TDataSeqPointsKind::Bar:
        // Two records make a step: after a bar ending at y 100, a point at x 80 and y 160 adds
        // (80, 100) and (80, 160). The first point has no upper edge to start from and adds one
        // record.
        if (FHasPrevious)
            append(x, FPreviousY, x2, 0.0, false);
        append(x, y, x2, 0.0, false);
        break;
    case TDataSeqPointsKind::Symbols:
        // Leaves before the carried state changes, so an invalid symbol gets no peak mark and does
        // not count as the previous point.
        if (!point.ValueOK)
            return;
        if (point.SecValueOK)
            append(x, y, x2, point.SecValue - point.Value, true);
        else
            append(x, y, 0, 0.0, false);
        break;
    case TDataSeqPointsKind::Curve:
    case TDataSeqPointsKind::Table:
        append(x, y, x2, 0.0, false);
        break;
    }

    const bool symbolPass = input.Kind == TDataSeqPointsKind::Symbols;
    if (!point.StartPoint && input.DrawPeaks && input.Kind != TDataSeqPointsKind::Table &&
        !(symbolPass && input.SymbolsOfCurve) && x > input.Right) {
        // Marks are pushed down to keep one text height apart: after a mark at 100 with height 12,
        // a peak at 105 is marked at 112 while its own y stays 105. A mark that would pass the
        // element's bottom is dropped and does not move the next one.
        const int32_t markY = FHasMark && y < FLastMark + input.PeakTextHeight ? FLastMark + input.PeakTextHeight : y;
        if (markY <= input.ElementBottom) {
            Peaks.push_back({y, markY, point.Text});
            FLastMark = markY;
            FHasMark = true;
        }
    }

    if (table && table->DrawValues() && point.TableText && !symbolPass && !input.SymbolsOfCurve) {
        TDataSeqValueText text;
        if (input.Kind != TDataSeqPointsKind::Table) {
            text.HasLine = true;
            text.LineY = y;
        }
        text.Text = table->LabelText(point.ValueOK, point.Value, point.Text);
        const bool tablePass = input.Kind == TDataSeqPointsKind::Table;
        text.X = tablePass ? (input.Left + input.Right) / 2 : input.Left - 10;
        text.Align = tablePass ? TextCentreBottom : TextRightBottom;
        // The current point's records are already appended, so fewer than two means it is the
        // first; its interval then begins at the top of the box.
        const int32_t previousY = FPoints->RecordCount() < 2 || !FHasPrevious ? input.Top : FPreviousY;
        const int32_t high = input.TextHeight;
        int32_t bottom;
        // Places the text's bottom at the interval's top, at its end or around its middle. For an
        // interval from 100 to 160 and height 12 that is 112 (117 with Interline), 160 or 136.
        switch (table->VerticalTextAlign()) {
        case 1:
            bottom = previousY + high + (input.Interline ? 5 : 0);
            break;
        case 2:
            bottom = y;
            break;
        default:
            bottom = y + high / 2 - (y - previousY) / 2;
            break;
        }
        // The upper limit is raised to at least the lower one, which std::clamp requires, for a
        // box lower than one line of text.
        text.Y = std::clamp(bottom, input.Top + high, std::max(input.Top + high, input.Bottom));
        // Outside the table kind an empty text is still kept for its line.
        if (!text.Text.isEmpty() || text.HasLine)
            Texts.push_back(text);
    }
    // Updated last, because the bar records and the text placement above need the y of the point
    // before.
    FHasPrevious = true;
    FPreviousY = y;
}
