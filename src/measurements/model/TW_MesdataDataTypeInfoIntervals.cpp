// The intervals of the time-line ruler of a data type: their bounds, their record counts window by
// window, their density classes and what the ruler asks of them.
#include "measurements/model/TW_MesdataDataTypeInfo.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_Math.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWMesdataDataTypeInfoIntervalsDetail {

// Dates are counted in days, and a day has 1440 minutes.
constexpr double OneMinute = 1.0 / 1440.0;

} // namespace TWMesdataDataTypeInfoIntervalsDetail

using namespace TWMesdataDataTypeInfoIntervalsDetail;

void TWClass_MesdataDataTypeInfo::ResetStatistics()
{
    FStatRecordCount = 0;
    FStatRecordMinDate = 2147483647.0;
    FStatRecordMaxDate = -2147483647.0;
    FLoadMode = dtlm_all;
    FIntervals.clear();
    // Start 0 with end -1 is an empty window, over which the counting and marking loops do
    // nothing.
    FIntervalStart = 0;
    FIntervalEnd = -1;
    IntervalPosition = 0;
    FIntervalTable.reset();
}

double TWClass_MesdataDataTypeInfo::RoundedMin(double value) const
{
    return UseTimeStamp ? Ext_TruncToMinute(value) : std::trunc(value);
}

// A value already on a full minute or day still moves up one unit, 45000.0 to 45001.0 in day mode.
// The interval ends are exclusive, so the latest record would otherwise fall outside.
double TWClass_MesdataDataTypeInfo::RoundedMax(double value) const
{
    return UseTimeStamp ? Ext_TruncToMinute(value) + OneMinute : std::trunc(value) + 1.0;
}

// Divides the span between the earliest and latest record into IntervalCount pieces, all
// uncounted, so the statistics dates must be filled in first. Ten days in 1000 intervals give a
// step of 14.4 minutes, which is rounded: the first interval ends at minute 14 and the second at
// minute 28.
void TWClass_MesdataDataTypeInfo::PrepareIntervals()
{
    RulerMinDate = RoundedMin(FStatRecordMinDate);
    RulerMaxDate = RoundedMax(FStatRecordMaxDate);
    const int32_t count = IntervalCount();
    FIntervals.clear();
    // No intervals means no division by the count, and position 0 lets IntervalCountFinished
    // report true.
    if (count <= 0) {
        IntervalPosition = 0;
        return;
    }
    const double step = (RulerMaxDate - RulerMinDate) / count;
    IntervalRounded = step >= OneMinute;
    FIntervals.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        TMesdataDataTypeInterval interval;
        // Rounded intervals start where the previous one ended, because a start computed from the
        // step would leave gaps after the ends were cut to the minute.
        if (i == 0)
            interval.IntervalStart = RulerMinDate;
        else if (IntervalRounded)
            interval.IntervalStart = FIntervals.back().IntervalEnd;
        else
            interval.IntervalStart = RulerMinDate + step * i;
        // The last interval takes the exact ruler end, so rounding cannot cut off the latest
        // records.
        if (i == count - 1) {
            interval.IntervalEnd = RulerMaxDate;
        } else if (IntervalRounded) {
            interval.IntervalEnd = Ext_TruncToMinute(RulerMinDate + step * (i + 1));
            // An interval whose end equals its start could never hold a stamp, so it gets one
            // minute.
            if (interval.IntervalEnd == interval.IntervalStart)
                interval.IntervalEnd = interval.IntervalStart + OneMinute;
        } else {
            interval.IntervalEnd = interval.IntervalStart + step;
        }
        FIntervals.push_back(interval);
    }
    // Counting runs backward from the newest interval, so the first window ends at the count.
    IntervalPosition = count;
}

// Adds a stamp to the uncounted intervals of the window that contain it; any other stamp is
// dropped. Skipping loaded intervals keeps records that are read again from being counted twice.
void TWClass_MesdataDataTypeInfo::CountIntoWindow(double stamp)
{
    const int32_t last = std::min<int32_t>(FIntervalEnd, static_cast<int32_t>(FIntervals.size()) - 1);
    for (int32_t i = std::max(FIntervalStart, 0); i <= last; ++i) {
        TMesdataDataTypeInterval& interval = FIntervals[static_cast<size_t>(i)];
        if (!interval.Loaded && interval.IntervalStart <= stamp && stamp < interval.IntervalEnd)
            ++interval.RecordCount;
    }
}

// Must run after the counting, since CountIntoWindow passes over loaded intervals. Intervals
// without records are marked too: from then on a count of 0 means none, not unknown.
void TWClass_MesdataDataTypeInfo::MarkWindowLoaded()
{
    const int32_t last = std::min<int32_t>(FIntervalEnd, static_cast<int32_t>(FIntervals.size()) - 1);
    for (int32_t i = std::max(FIntervalStart, 0); i <= last; ++i)
        FIntervals[static_cast<size_t>(i)].Loaded = true;
}

// Takes every interval as the window, or in time range mode those from the one containing
// FLoadMinDate onward. What lies before that is left for the backward windows.
void TWClass_MesdataDataTypeInfo::AssignLoadedDataInfo(const TWClass_Table& loadedData)
{
    FIntervalStart = 0;
    FIntervalEnd = static_cast<int32_t>(FIntervals.size()) - 1;
    if (FLoadMode == dtlm_timerange) {
        for (int32_t i = FIntervalEnd; i >= 0; --i) {
            TMesdataDataTypeInterval& interval = FIntervals[static_cast<size_t>(i)];
            if (interval.IntervalStart <= FLoadMinDate && FLoadMinDate < interval.IntervalEnd) {
                FIntervalStart = i;
                // The load began inside this interval, so its earlier part was not read. That part
                // goes to the previous, still uncounted interval: with a load from 45010.5, the
                // interval from 45010 to 45011 starts at 45010.5 and its neighbour now ends there.
                if (FLoadMinDate > interval.IntervalStart) {
                    interval.IntervalStart = FLoadMinDate;
                    if (i > 0)
                        FIntervals[static_cast<size_t>(i - 1)].IntervalEnd = FLoadMinDate;
                }
                break;
            }
        }
    }
    const TWClass_TableData* records = loadedData.TableData();
    for (qsizetype r = 0; r < records->RecordCount(); ++r)
        CountIntoWindow(records->Record(r)->GetValueTimeStamp(4, 5));
    MarkWindowLoaded();
    // The next backward window ends here; 0 means that nothing is left to count.
    IntervalPosition = FIntervalStart;
}

// Counts the records loaded for a part of the ruler while the backward counting is still under
// way. Only the intervals that the ruler range touches become loaded.
void TWClass_MesdataDataTypeInfo::AssignRulerRangeLoadedDataInfo(const TWClass_Table& loadedData)
{
    if (FLoadMode != dtlm_timerange || IntervalCountFinished())
        return;
    FIntervalStart = 0;
    FIntervalEnd = static_cast<int32_t>(FIntervals.size()) - 1;
    const TWClass_TableData* records = loadedData.TableData();
    for (qsizetype r = 0; r < records->RecordCount(); ++r)
        CountIntoWindow(records->Record(r)->GetValueTimeStamp(4, 5));
    for (TMesdataDataTypeInterval& interval : FIntervals) {
        if (!interval.Loaded && interval.IntersectInterval(RulerRangeMinDate, RulerRangeMaxDate))
            interval.Loaded = true;
    }
    // Once no interval is open, the density classes can be set and position 0 ends the counting.
    // Both happen before the repaint, which depends on them.
    if (std::all_of(FIntervals.begin(), FIntervals.end(),
                    [](const TMesdataDataTypeInterval& interval) { return interval.Loaded; })) {
        ClassifyIntervals();
        IntervalPosition = 0;
    }
    if (OnDrawIntervals)
        OnDrawIntervals();
}

// Opens a window for counting. An index outside the intervals falls back to the first or last one,
// so -1 and 2000 with 1000 intervals give 0 to 999.
void TWClass_MesdataDataTypeInfo::PrepareIntervalLoad(int32_t startInterval, int32_t endInterval)
{
    const auto count = static_cast<int32_t>(FIntervals.size());
    FIntervalStart = startInterval >= 0 && startInterval < count ? startInterval : 0;
    FIntervalEnd = endInterval >= 0 && endInterval < count ? endInterval : count - 1;
    if (count > 0) {
        // The date range is widened to full units: in day mode 45010.25 to 45012.5 becomes 45010
        // to 45013. CountIntoWindow later ignores stamps beyond the window's intervals.
        FIntervalCountMinDate = RoundedMin(FIntervals[static_cast<size_t>(FIntervalStart)].IntervalStart);
        FIntervalCountMaxDate = RoundedMax(FIntervals[static_cast<size_t>(FIntervalEnd)].IntervalEnd);
    }
    // Starts empty; the stamps have to be in it before FinishIntervalLoad counts and releases it.
    FIntervalTable = TW_Borlex::CreateRoot<TWClass_Table>();
}

// Closes the window opened by PrepareIntervalLoad: count, mark, release, then repaint.
// IntervalPosition is not moved here.
void TWClass_MesdataDataTypeInfo::FinishIntervalLoad()
{
    if (FIntervalTable) {
        const TWClass_TableData* rows = FIntervalTable->TableData();
        for (qsizetype r = 0; r < rows->RecordCount(); ++r)
            CountIntoWindow(rows->Record(r)->GetValueTimeStamp(0, 1));
    }
    MarkWindowLoaded();
    FIntervalTable.reset();
    if (OnDrawIntervals)
        OnDrawIntervals();
}

// Grades each interval against the fullest one, so the classes are out of date as soon as a count
// changes. With a maximum of 10 a third is 3: counts of 1 to 3 give class 1, 4 to 6 class 2, and 7
// or more class 3.
void TWClass_MesdataDataTypeInfo::ClassifyIntervals()
{
    int32_t maximum = 0;
    for (const TMesdataDataTypeInterval& interval : FIntervals)
        maximum = std::max(maximum, interval.RecordCount);
    const int32_t third = maximum / 3;
    for (TMesdataDataTypeInterval& interval : FIntervals) {
        if (interval.RecordCount <= 0) {
            interval.FRecordRange = 0;
            continue;
        }
        // Preset because integer division can leave counts above three thirds, such as 10 above 9.
        // With a maximum below 3 the third is 0 and every interval with records keeps class 3.
        interval.FRecordRange = 3;
        for (int32_t i = 1; i <= 3; ++i) {
            if (third * i >= interval.RecordCount) {
                interval.FRecordRange = i;
                break;
            }
        }
    }
}

void TWClass_MesdataDataTypeInfo::CalculateIntervalRecordRanges()
{
    ClassifyIntervals();
    if (OnDrawIntervals)
        OnDrawIntervals();
}

void TWClass_MesdataDataTypeInfo::AdjustLoadMode()
{
    FLoadMode =
        FLoadMinDate > FStatRecordMinDate || FLoadMaxDate < FStatRecordMaxDate ? dtlm_timerange : dtlm_all;
}

// Compares with the ruler range, and exactly, so the caller must pass dates rounded in the same
// way as the stored ones.
bool TWClass_MesdataDataTypeInfo::SameLoadInterval(double minDate, double maxDate) const
{
    return FLoadMode == dtlm_timerange && RulerRangeMinDate == minDate && RulerRangeMaxDate == maxDate;
}

// Keeps running averages of memory and time per record, weighted by the number of records, which
// the two estimate methods below use. Loads without records are skipped, as they would divide by
// zero.
void TWClass_MesdataDataTypeInfo::CalculateRecordStatistic(int32_t recordCount)
{
    if (recordCount <= 0 || (ReadInfosStarted && !IntervalCountFinished()))
        return;
    // A use that shrank says nothing about the memory a record takes.
    if (EndUsedMem <= StartUsedMem)
        return;
    const double bytesPerRecord = static_cast<double>(EndUsedMem - StartUsedMem) / recordCount;
    if (bytesPerRecord < 1)
        return;
    // The times are in days, and a day has 86400000 milliseconds.
    const double milliseconds = std::trunc((EndLoadTime - StartLoadTime) * 86400000.0);
    const double msPerRecord = milliseconds / recordCount;
    // The first usable load has nothing to be averaged with and sets the values directly.
    if (FRecAverageCount == 0) {
        FRecMemAverage = bytesPerRecord;
        FRecMSecAverage = msPerRecord;
        FRecAverageCount = recordCount;
        return;
    }
    FRecMemAverage = Ext_WeightedMean2(FRecAverageCount, recordCount, FRecMemAverage, bytesPerRecord);
    // A load measured at 0 milliseconds leaves the time average as it is.
    if (msPerRecord > 0)
        FRecMSecAverage = Ext_WeightedMean2(FRecAverageCount, recordCount, FRecMSecAverage, msPerRecord);
    FRecAverageCount += recordCount;
}

int32_t TWClass_MesdataDataTypeInfo::IntervalAt(int32_t position, int32_t width) const
{
    if (FIntervals.empty())
        return -1;
    const auto count = static_cast<int32_t>(FIntervals.size());
    // Maps the position in proportion to the width: 50 of 200 with 1000 intervals gives 250. The
    // multiplication is done in double so that it cannot overflow an int32_t.
    const int32_t index = width <= 0 ? 0 : Ext_RoundEven32(static_cast<double>(position) * count / width);
    // The right edge would give the count itself, one past the last interval.
    return std::clamp(index, 0, count - 1);
}

uint32_t TWClass_MesdataDataTypeInfo::GetIntervalColor(int32_t position, int32_t width) const
{
    const int32_t index = IntervalAt(position, width);
    if (index < 0)
        return 0xFFFFFF;
    const TMesdataDataTypeInterval& interval = FIntervals[static_cast<size_t>(index)];
    if (!interval.Loaded)
        return 0x4696F7;
    if (interval.RecordCount == 0)
        return 0xFFFFFF;
    // Density classes are compared only after all counting is done; until then every interval with
    // records gets the one colour at the end.
    if (IntervalCountFinished() && BuildMesFrequency) {
        switch (interval.FRecordRange) {
        case 1:
            return 0xE4CCB8;
        case 2:
            return 0xD7B395;
        default:
            return 0xBD814F;
        }
    }
    return 0xD7B395;
}

QString TWClass_MesdataDataTypeInfo::GetIntervalHint(int32_t position, int32_t width) const
{
    const int32_t index = IntervalAt(position, width);
    if (index < 0 || !FIntervals[static_cast<size_t>(index)].Loaded)
        return QString();
    const TMesdataDataTypeInterval& interval = FIntervals[static_cast<size_t>(index)];
    // A QString, not the string builder of the concatenation, which would outlive its parts.
    const auto format = [this](double stamp) -> QString {
        // Rounded bounds lie on whole minutes, so hours and minutes suffice; finer intervals need
        // the longer text to tell their bounds apart.
        return Ext_DateToLocalText(stamp) + u' ' +
               (IntervalRounded ? Ext_TimeToStrHM(stamp) : Ext_TimeToStrMs(stamp).left(8));
    };
    return format(interval.IntervalStart) + u" - "_s + format(interval.IntervalEnd) + u"\r\n"_s +
           LocalizedString(5210) + u": "_s + QString::number(interval.RecordCount);
}

// Estimates partly covered intervals as if their records were spread evenly. For 100 records
// between 10 and 20, the range 12 to 15 takes off 20 for the start and 50 for the end, leaving 30.
int32_t TWClass_MesdataDataTypeInfo::GetIntervalRecordCount(double startDate, double endDate) const
{
    if (endDate <= startDate)
        return 0;
    int32_t total = 0;
    for (const TMesdataDataTypeInterval& interval : FIntervals) {
        if (!(startDate < interval.IntervalEnd && endDate >= interval.IntervalStart))
            continue;
        if (!interval.Loaded)
            return -1;
        int32_t count = interval.RecordCount;
        const double range = interval.IntervalRange();
        // Guards the divisions below against an interval of no length.
        if (range > 0) {
            if (startDate > interval.IntervalStart && startDate <= interval.IntervalEnd)
                count -= Ext_RoundEven32(interval.RecordCount * (startDate - interval.IntervalStart) / range);
            if (endDate > interval.IntervalStart && endDate <= interval.IntervalEnd)
                count -= Ext_RoundEven32(interval.RecordCount * (interval.IntervalEnd - endDate) / range);
        }
        total += count;
    }
    return total;
}

int32_t TWClass_MesdataDataTypeInfo::GetRecordMemoryPercent(int32_t recordCount) const
{
    // Unknown free memory counts as all of it used.
    if (StartFreeMem <= 0)
        return 100;
    // 5000 records of 2000 bytes against 100000000 free bytes give 10 percent. Before the first
    // measured load the average is 0, and so is the result.
    return std::min(
        100, Ext_RoundEven32(recordCount * FRecMemAverage * 100.0 / static_cast<double>(StartFreeMem)));
}

double TWClass_MesdataDataTypeInfo::GetRecordTimeSeconds(int32_t recordCount) const
{
    // The average is in milliseconds: 5000 records at 0.4 each give 2 seconds.
    return recordCount * FRecMSecAverage / 1000.0;
}
