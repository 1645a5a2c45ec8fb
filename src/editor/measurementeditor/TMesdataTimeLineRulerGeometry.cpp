/*
 * Translates between the dates held by the connected information object and the pixels of a bar on
 * a track. The stored dates lead, and the bar is placed again from them whenever the width, the
 * mode or the range changes. A drag works the other way round: it moves only pixels until EndDrag
 * turns them into dates or puts the bar back. Steps and typed dates change the dates first,
 * through SetRulerRange, which then places the bar and tells the listener.
 */
#include "editor/measurementeditor/TMesdataTimeLineRulerGeometry.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TMesdataTimeLineRulerGeometryDetail {

constexpr double MinutesPerDay = 1440.0;
constexpr uint16_t TextRecords = 5210;          // "Records"
constexpr uint16_t TextSeconds = 3080;          // "s"
constexpr uint16_t TextNoDataInRange = 4542;    // the range chosen before holds no data of the object
constexpr uint16_t TextOtherRangeLoaded = 4551; // another range was loaded

// The date of a ruler's pixel cut to its whole minute; a hair above a minute's end counts to it,
// so that 9.975 days after midnight is 23:24 and not 23:23.
double WholeMinute(double date)
{
    return std::floor(date * MinutesPerDay + 1e-6) / MinutesPerDay;
}

// The date in the user's order and with the user's separator, then "hh:nn".
QString DateTimeText(double date)
{
    return Ext_DateTimeToStrLocal(date);
}

} // namespace TMesdataTimeLineRulerGeometryDetail

using namespace TMesdataTimeLineRulerGeometryDetail;

TMesdataRulerMetrics TMesdataRulerMetrics::Of(TMesEditRulerRangeEditType type)
{
    if (type == tlre_edit)
        return {132, 125, 36, 23};
    return {32, 25, 38, 20};
}

void TMesdataTimeLineRulerGeometry::Connect(TWClass_MesdataDataTypeInfo* info)
{
    FInfo = info;
    PlaceRangeFromDates();
}

void TMesdataTimeLineRulerGeometry::DisConnect()
{
    FInfo = nullptr;
}

void TMesdataTimeLineRulerGeometry::SetRangeEditType(TMesEditRulerRangeEditType type)
{
    if (type == FRangeEditType)
        return;
    // The full width is worked out with the old margin before the metrics are replaced. A track of
    // 636 with margin 32 gives 700, and the margin 132 of tlre_edit then leaves a track of 436.
    const int rulerWidth = FTrackWidth + 2 * FMetrics.Margin;
    FRangeEditType = type;
    FMetrics = TMesdataRulerMetrics::Of(type);
    SetRulerWidth(rulerWidth);
}

void TMesdataTimeLineRulerGeometry::SetRulerWidth(int width)
{
    FTrackWidth = std::max(0, width - 2 * FMetrics.Margin);
    PlaceRangeFromDates();
}

double TMesdataTimeLineRulerGeometry::PositionToStartDate(int position) const
{
    if (!FInfo || FTrackWidth <= 0)
        return 0;
    // With a ruler of 10 days on 1000 pixels, position 250 stands for 2.5 days after RulerMinDate.
    const double date =
        WholeMinute(FInfo->RulerMinDate + double(position) * FInfo->RulerTimeRange() / FTrackWidth);
    // Cutting to the minute can fall just before a RulerMinDate that has seconds, hence the lower
    // bound. The inner max keeps the upper bound from lying below the lower one, which std::clamp
    // does not allow.
    return std::clamp(date, FInfo->RulerMinDate, std::max(FInfo->RulerMinDate, FInfo->RulerMaxDate));
}

double TMesdataTimeLineRulerGeometry::PositionToEndDate(int position) const
{
    if (!FInfo || FTrackWidth <= 0)
        return 0;
    // The added minute makes the range include the minute the end pixel falls in; the clamp takes
    // it away again at the ruler's last date.
    const double date =
        WholeMinute(FInfo->RulerMinDate + double(position) * FInfo->RulerTimeRange() / FTrackWidth) +
        1.0 / MinutesPerDay;
    return std::clamp(date, FInfo->RulerMinDate, std::max(FInfo->RulerMinDate, FInfo->RulerMaxDate));
}

void TMesdataTimeLineRulerGeometry::PlaceRangeFromDates()
{
    const double range = FInfo ? FInfo->RulerTimeRange() : 0.0;
    // An empty range would be a division by zero below, so the bar covers the whole track instead.
    if (!FInfo || range == 0.0) {
        PlaceStart(0);
        PlaceEnd(FTrackWidth);
        return;
    }
    // Halves to even, as the default rounding mode does.
    PlaceStart(int(std::nearbyint((FInfo->RulerRangeMinDate - FInfo->RulerMinDate) / range * FTrackWidth)));
    // Comes after PlaceStart because PlaceEnd measures the width from FStart. On a ruler of 10
    // days and 1000 pixels, a range from day 2 to day 5 gives start 200, end 500 and a bar width
    // of 314.
    PlaceEnd(int(std::nearbyint((FInfo->RulerRangeMaxDate - FInfo->RulerMinDate) / range * FTrackWidth)));
}

void TMesdataTimeLineRulerGeometry::PlaceStart(int position)
{
    // Read before FStart changes, since End() is computed from FStart. If the new start lies
    // beyond this end, the length becomes 0 and the end moves along with the start.
    const int end = End();
    FStart = std::clamp(position, 0, std::max(0, FTrackWidth));
    // The end stays where it was.
    FBarWidth = std::max(0, end - FStart) + 14;
}

void TMesdataTimeLineRulerGeometry::PlaceEnd(int position)
{
    const int end = std::clamp(position, 0, std::max(0, FTrackWidth));
    // FBarWidth is held 14 pixels wider than the interval; Length() takes them off again, so both
    // places must use the same number.
    FBarWidth = (end - FStart) + 14;
}

void TMesdataTimeLineRulerGeometry::BeginDrag(int x)
{
    FMouseDownPos = x;
    FIntervalChanged = false;
    FDragSetsMaxDate = false;
}

void TMesdataTimeLineRulerGeometry::MoveBar(int delta)
{
    if (!FInfo || delta == 0)
        return;
    // Set before the clamp, so pushing the bar against an end of the track also counts as a moved
    // drag. The delta is added to the current position, not to the one at the press.
    FIntervalChanged = true;
    const int length = Length();
    const int start = std::clamp(FStart + delta, 0, std::max(0, FTrackWidth - length));
    if (start == FStart)
        return;
    FStart = start;
    FBarWidth = length + 14;
    FDragSetsMaxDate = true;
}

void TMesdataTimeLineRulerGeometry::MoveLeftHandle(int delta)
{
    if (!FInfo)
        return;
    FIntervalChanged = true;
    const int end = End();
    // Leaves the interval at least one pixel long: with the end at 500 the start stops at 499.
    PlaceStart(std::clamp(FStart + delta, 0, std::max(0, end - 1)));
}

void TMesdataTimeLineRulerGeometry::MoveRightHandle(int delta)
{
    if (!FInfo)
        return;
    FIntervalChanged = true;
    // The right handle stops one pixel after the start, and PlaceEnd still holds it within the
    // track. The start does not move.
    PlaceEnd(std::max(std::min(End() + delta, FTrackWidth), FStart + 1));
    FDragSetsMaxDate = true;
}

bool TMesdataTimeLineRulerGeometry::EndDrag()
{
    bool changed = false;
    // FInRangeChange stays set while the permission callback runs, so a step, a typed date or
    // another EndDrag raised from inside it does not change the range a second time.
    if (FIntervalChanged && !FInRangeChange && FInfo) {
        FInRangeChange = true;
        if (!RangeChangeAllowed()) {
            // The stored dates were not touched during the drag, so placing from them brings back
            // the bar as it was before.
            PlaceRangeFromDates();
        } else {
            FInfo->RulerRangeMinDate = PositionToStartDate(FStart);
            FInfo->RulerRangeMaxDate = PositionToEndDate(End());
            // Only an applied range is the user's own: a refused drag leaves the warning of the
            // remembered range and whether the end was chosen as they were.
            FInfo->UserIntervalChecked = false;
            if (FDragSetsMaxDate)
                FInfo->RulerRangeMaxDateSet = true;
            FInfo->SetLoadMinDate(FInfo->RulerRangeMinDate);
            FInfo->SetLoadMaxDate(FInfo->RulerRangeMaxDate);
            changed = true;
        }
        FInRangeChange = false;
    }
    FIntervalChanged = false;
    FDragSetsMaxDate = false;
    // Runs for a release without movement as well, so pressing and releasing also drops the range
    // remembered by a step.
    ForgetRange();
    // The listener is called last, when the guard and the drag flags are already reset, so it may
    // itself start a new range change.
    if (changed)
        RangeChanged();
    return changed;
}

// The maximum is the first argument. When start and end cross, the end wins because it is applied
// second: a start of day 60 with an end of day 50 gives a range from 50 to 50. The load dates are
// kept equal to the range dates throughout.
void TMesdataTimeLineRulerGeometry::SetRulerRange(double newMax, double newMin)
{
    if (!FInfo)
        return;
    newMin = std::max(newMin, FInfo->RulerMinDate);
    FInfo->RulerRangeMinDate = newMin;
    FInfo->SetLoadMinDate(newMin);
    if (newMin > FInfo->RulerRangeMaxDate) {
        FInfo->RulerRangeMaxDate = newMin;
        FInfo->SetLoadMaxDate(newMin);
    }
    newMax = std::min(newMax, FInfo->RulerMaxDate);
    FInfo->RulerRangeMaxDate = newMax;
    FInfo->SetLoadMaxDate(newMax);
    if (newMax < FInfo->RulerRangeMinDate) {
        FInfo->RulerRangeMinDate = newMax;
        FInfo->SetLoadMinDate(newMax);
    }
    FInfo->UserIntervalChecked = false;
    PlaceRangeFromDates();
    RangeChanged();
}

void TMesdataTimeLineRulerGeometry::RangeChanged() const
{
    if (OnRangeChanged)
        OnRangeChanged();
}

void TMesdataTimeLineRulerGeometry::ForgetRange()
{
    FBeforeRangeMin = -1.0;
    FBeforeRangeMax = -1.0;
}

// Callers must have checked FInfo. The values are copied out first because ForgetRange resets
// them, and they are forgotten before the listener runs, so it finds no remembered range.
void TMesdataTimeLineRulerGeometry::RestoreRange()
{
    const double rangeMin = FBeforeRangeMin;
    const double rangeMax = FBeforeRangeMax;
    ForgetRange();
    SetRulerRange(rangeMax, rangeMin);
    FInfo->RulerRangeMaxDateSet = true;
}

bool TMesdataTimeLineRulerGeometry::Earlier()
{
    if (!FInfo || FInRangeChange || !RangeChangeAllowed() || FStart <= 0)
        return false;
    if (HasRememberedRange()) {
        RestoreRange();
        return true;
    }
    // With the ruler starting at day 0, a range from 3 to 10 has length 7 and would start at -4.
    // It is remembered and cut to 0 to 3, and Later then brings back 3 to 10.
    const double length = FInfo->RulerRangeMaxDate - FInfo->RulerRangeMinDate;
    // A step cut short at the start of the data is undone exactly by the next step back.
    if (FInfo->RulerRangeMinDate - length < FInfo->RulerMinDate) {
        FBeforeRangeMin = FInfo->RulerRangeMinDate;
        FBeforeRangeMax = FInfo->RulerRangeMaxDate;
    }
    SetRulerRange(FInfo->RulerRangeMaxDate - length, FInfo->RulerRangeMinDate - length);
    FInfo->RulerRangeMaxDateSet = true;
    return true;
}

bool TMesdataTimeLineRulerGeometry::Later()
{
    if (!FInfo || FInRangeChange || !RangeChangeAllowed() || End() >= FTrackWidth)
        return false;
    if (HasRememberedRange()) {
        RestoreRange();
        return true;
    }
    const double length = FInfo->RulerRangeMaxDate - FInfo->RulerRangeMinDate;
    // With the ruler ending at day 100, a range from 85 to 95 becomes 95 to 100. Without the
    // remembered range, Earlier would step by the shortened length of 5 and land on 90 to 95.
    if (FInfo->RulerRangeMaxDate + length > FInfo->RulerMaxDate) {
        FBeforeRangeMin = FInfo->RulerRangeMinDate;
        FBeforeRangeMax = FInfo->RulerRangeMaxDate;
    }
    SetRulerRange(FInfo->RulerRangeMaxDate + length, FInfo->RulerRangeMinDate + length);
    FInfo->RulerRangeMaxDateSet = true;
    return true;
}

bool TMesdataTimeLineRulerGeometry::StartDateEntered(double date)
{
    // A typed date changes the range as a drag does: only when the shown record may be left.
    if (!FInfo || FInRangeChange || !RangeChangeAllowed())
        return false;
    // A remembered range left over from a cut step would otherwise replace the typed date at the
    // next step.
    ForgetRange();
    SetRulerRange(FInfo->RulerRangeMaxDate, date);
    return true;
}

bool TMesdataTimeLineRulerGeometry::EndDateEntered(double date)
{
    if (!FInfo || FInRangeChange || !RangeChangeAllowed())
        return false;
    ForgetRange();
    SetRulerRange(date, FInfo->RulerRangeMinDate);
    FInfo->RulerRangeMaxDateSet = true;
    return true;
}

QString TMesdataTimeLineRulerGeometry::StatCountText() const
{
    if (!FInfo || FInfo->FStatRecordCount <= 0)
        return QString();
    return QString::number(FInfo->FStatRecordCount) + u' ' + LocalizedString(TextRecords);
}

QString TMesdataTimeLineRulerGeometry::StatDateText(double date) const
{
    if (!FInfo || FInfo->FStatRecordCount <= 0)
        return u"-"_s;
    // The short date form writes its separator as "/": the user's separator comes from the local text.
    if (!FInfo->UseTimeStamp)
        return Ext_DateToLocalText(date);
    return Ext_DateToLocalText(date) + u' ' + Ext_FormatDateValue(date, UserFormatSettings().LongTimeFormat);
}

QString TMesdataTimeLineRulerGeometry::StatMinText() const
{
    return StatDateText(FInfo ? FInfo->RulerMinDate : 0.0);
}

QString TMesdataTimeLineRulerGeometry::StatMaxText() const
{
    return StatDateText(FInfo ? FInfo->RulerMaxDate : 0.0);
}

TMesdataRulerRangeInfo TMesdataTimeLineRulerGeometry::RangeInfo(int32_t recordCount,
                                                                bool useStoredRange) const
{
    TMesdataRulerRangeInfo info;
    if (!FInfo)
        return info;
    int32_t count = recordCount;
    // In the -1 case the count belongs to the bar's pixels even when useStoredRange takes the
    // shown dates from the stored range.
    if (recordCount == -1) {
        info.RangeMin = useStoredRange ? FInfo->RulerRangeMinDate : PositionToStartDate(FStart);
        info.RangeMax = useStoredRange ? FInfo->RulerRangeMaxDate : PositionToEndDate(End());
        count = FInfo->GetIntervalRecordCount(PositionToStartDate(FStart), PositionToEndDate(End()));
    } else {
        info.RangeMin = FInfo->RulerRangeMinDate;
        info.RangeMax = FInfo->RulerRangeMaxDate;
    }
    info.Caption = DateTimeText(info.RangeMin) + u" - "_s + DateTimeText(info.RangeMax);
    if (FInfo->UserIntervalChecked && !FInfo->UserIntervalAssigned) {
        info.CaptionWarns = true;
        info.CaptionHint =
            LocalizedStringFmt(TextNoDataInRange, {TWVariant(DateTimeText(FInfo->UserIntervalMin) + u" - "_s +
                                                             DateTimeText(FInfo->UserIntervalMax))}) +
            u"\r\n"_s + LocalizedString(TextOtherRangeLoaded);
    }
    const QString seconds = u' ' + LocalizedString(TextSeconds);
    // A negative count means that the number is not known, so no memory or time is asked for.
    if (count < 0) {
        info.Count = u"?"_s;
        info.Memory = u"?"_s;
        info.Time = u"?"_s + seconds;
        return info;
    }
    info.Count = QString::number(count);
    const int32_t memory = FInfo->GetRecordMemoryPercent(count);
    info.Memory = (memory == 0 ? u"<1"_s : QString::number(memory)) + u'%';
    const double time = FInfo->GetRecordTimeSeconds(count);
    // Whole seconds are cut and one is added: 0.4 shows as "<1", 3.2 as 4 and exactly 3.0 also as
    // 4.
    info.Time = (time < 1.0 ? u"<1"_s : QString::number(int64_t(time) + 1)) + seconds;
    return info;
}

int TMesdataTimeLineRulerGeometry::CentredLeft(int width) const
{
    // Start 200, length 300 and width 100 give 300, then 307 with margin 32 and side panel 25. A
    // row wider than the track begins at the track's left end.
    const int left = std::clamp(FStart + Length() / 2 - width / 2, 0, std::max(0, FTrackWidth - width));
    return left + FMetrics.Margin - FMetrics.SidePanel;
}

bool TMesdataTimeLineRulerGeometry::EarlierEnabled() const
{
    return FInfo && FInfo->RulerRangeMinDate > FInfo->RulerMinDate;
}

bool TMesdataTimeLineRulerGeometry::LaterEnabled() const
{
    return FInfo && FInfo->RulerRangeMaxDate < FInfo->RulerMaxDate;
}

bool TMesdataTimeLineRulerGeometry::RangeEnabled() const
{
    return FInfo && FInfo->FStatRecordCount > 0;
}

void TMesdataTimeLineRulerGeometry::SetLoadedRecordCount(int32_t count)
{
    FLoadedRecordCount = count;
    // Placing from the stored dates also replaces bar pixels that a drag has moved but not yet
    // applied.
    PlaceRangeFromDates();
}
