#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_Table;

// What a load covers: all samples or a time range.
enum TDataTypeLoadMode : uint8_t
{
    dtlm_all,
    dtlm_timerange,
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
};
