#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TWClass_Table;

// What a load covers: all samples or a time range.
enum TDataTypeLoadMode : uint8_t
{
    dtlm_all,
    dtlm_timerange,
};

// One interval of the time-line ruler: the half-open span [IntervalStart, IntervalEnd).
struct TMesdataDataTypeInterval
{
    bool Loaded = false;
    double IntervalStart = 0;
    double IntervalEnd = 0;
    int32_t RecordCount = 0;
    // Density class 0 (no records) to 3 (densest).
    int32_t FRecordRange = 0;

    double IntervalRange() const { return IntervalEnd - IntervalStart; }
    bool IntersectInterval(double start, double end) const
    {
        return end >= IntervalStart && start < IntervalEnd;
    }
};

// Statistics and time intervals of one measurement data type for the objects being edited: the
// ids, the load range, the register statistics and the interval counts the time-line ruler
// shows. It is never streamed and has no class number.
class TWClass_MesdataDataTypeInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesdataDataTypeInfo)

    enum : uint8_t
    {
        PropRecordLoadMax = 1,
        PropIntervalCount = 2,
        PropIntervalSteps = 3,
    };

    TWClass_MesdataDataTypeInfo();
    ~TWClass_MesdataDataTypeInfo() override;

    void InitProperties() override;
    void InitRuntimeFields() override;

    int32_t RecordLoadMax() const { return GetPVInt32(PropRecordLoadMax); }
    void SetRecordLoadMax(int32_t value) { SetPVInt32(PropRecordLoadMax, value); }
    int16_t IntervalCount() const { return GetPVInt16(PropIntervalCount); }
    int16_t IntervalSteps() const { return GetPVInt16(PropIntervalSteps); }
    // The intervals counted per window.
    int32_t IntervalRange() const;

    // The load range, in time-stamp mode cut to the minute (the end one minute later), otherwise
    // to the day (the end one day later).
    void SetLoadMinDate(double value);
    void SetLoadMaxDate(double value);
    double StatDataRange() const { return FStatRecordMaxDate - FStatRecordMinDate; }

    // The data type keeps date and time in one time stamp.
    bool UseTimeStamp = false;
    // The object ids whose records are counted.
    QStringList FIDs;
    TDataTypeLoadMode FLoadMode = dtlm_all;
    double FLoadMinDate = 0;
    double FLoadMaxDate = 0;
    int32_t FStatRecordCount = 0;
    double FStatRecordMinDate = 2147483647.0;
    double FStatRecordMaxDate = -2147483647.0;
    // The time stamps of one counted window; none otherwise.
    std::unique_ptr<TWClass_Table> FIntervalTable;
    double FIntervalCountMinDate = 0;
    double FIntervalCountMaxDate = 0;
    int32_t FIntervalCountCount = 0;
    bool BuildMesFrequency = true;

    // --- Intervals of the time-line ruler ---
    std::vector<TMesdataDataTypeInterval> FIntervals;
    int32_t FIntervalStart = 0;
    int32_t FIntervalEnd = -1;
    // Where the next backward window ends.
    int32_t IntervalPosition = 0;
    double IntervalCountRange() const { return FIntervalCountMaxDate - FIntervalCountMinDate; }
    bool IntervalCountFinished() const { return FLoadMode != dtlm_timerange || IntervalPosition < 1; }
    // Intervals are at least one minute long and end on whole minutes.
    bool IntervalRounded = false;
    bool UserIntervalChecked = false;
    bool UserIntervalAssigned = false;
    double UserIntervalMin = 0;
    double UserIntervalMax = 0;
    double RulerMinDate = 0;
    double RulerMaxDate = 0;
    double RulerTimeRange() const { return RulerMaxDate - RulerMinDate; }
    double RulerRangeMinDate = 0;
    double RulerRangeMaxDate = 0;
    bool RulerRangeMaxDateSet = false;
    // Fired whenever counts changed (the ruler repaints).
    std::function<void()> OnDrawIntervals;
    // Measured around each load of the data type.
    double StartLoadTime = 0;
    double EndLoadTime = 0;
    int64_t StartFreeMem = 0;
    int64_t StartUsedMem = 0;
    int64_t EndUsedMem = 0;
    double FRecMemAverage = 0;
    double FRecMSecAverage = 0;
    int32_t FRecAverageCount = 0;
    bool ReadInfosStarted = false;

    // Statistics, load range and intervals back to their state at creation.
    void ResetStatistics();
    void PrepareIntervals();
    // The loaded records counted into the intervals of the load range.
    void AssignLoadedDataInfo(const TWClass_Table& loadedData);
    void AssignRulerRangeLoadedDataInfo(const TWClass_Table& loadedData);
    void PrepareIntervalLoad(int32_t startInterval, int32_t endInterval);
    void FinishIntervalLoad();
    void CalculateIntervalRecordRanges();
    void AdjustLoadMode();
    bool SameLoadInterval(double minDate, double maxDate) const;
    void CalculateRecordStatistic(int32_t recordCount);
    // For the ruler: the interval under a position of a ruler of the width.
    uint32_t GetIntervalColor(int32_t position, int32_t width) const;
    QString GetIntervalHint(int32_t position, int32_t width) const;
    // The records of the range; -1 while an interval it touches is not counted yet.
    int32_t GetIntervalRecordCount(double startDate, double endDate) const;
    int32_t GetRecordMemoryPercent(int32_t recordCount) const;
    double GetRecordTimeSeconds(int32_t recordCount) const;

private:
    int32_t IntervalAt(int32_t position, int32_t width) const;
    void CountIntoWindow(double stamp);
    void MarkWindowLoaded();
    void ClassifyIntervals();
    double RoundedMin(double value) const;
    double RoundedMax(double value) const;
};
