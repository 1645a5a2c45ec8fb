/*
 * Chooses the time range to load first and then counts records per interval in the background.
 * Initalize has to come first, since it fills the statistics that the range check and the counting
 * build on; a remembered user range may then replace the computed one. ReadInfos and the
 * single-shot timer drive each other: ReadInfos prepares a window and starts the timer, the timer
 * reads the window and calls ReadInfos again, until the intervals are counted or FInCancel is set.
 * All results live in the info child object, which both sides share.
 */
#include "measurementdata/TW_MesdataDataTypeInfoLoader.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TW_Table.h"

#include <QTimer>

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_MesdataDataTypeInfoLoader, TW_Borlex)

namespace TWMesdataDataTypeInfoLoaderDetail {

// The pause between two windows.
constexpr int WindowGapMilliseconds = 200;

} // namespace TWMesdataDataTypeInfoLoaderDetail

TWClass_MesdataDataTypeInfoLoader::TWClass_MesdataDataTypeInfoLoader() = default;
TWClass_MesdataDataTypeInfoLoader::~TWClass_MesdataDataTypeInfoLoader() = default;

void TWClass_MesdataDataTypeInfoLoader::InitProperties()
{
    TW_Borlex::InitProperties();
    // The info object is created as a child here, so DataTypeInfo() can be dereferenced without a
    // test in the methods below.
    InitBorlexClass<TWClass_MesdataDataTypeInfo>(PropDataTypeInfo);
}

TWClass_MesdataDataTypeInfo* TWClass_MesdataDataTypeInfoLoader::DataTypeInfo() const
{
    return ChildAs<TWClass_MesdataDataTypeInfo>(PropDataTypeInfo);
}

void TWClass_MesdataDataTypeInfoLoader::Initalize()
{
    TWClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    info.ResetStatistics();
    TPJO_Database* database = Database;
    // Without a connection or data type the statistics stay reset and no range is set.
    if (!database || !DataType)
        return;
    database->MEASUREMENTS_LoadMESREGInfo(info, *DataType, mlopt_GetStatParams);
    const int32_t loadMax = info.RecordLoadMax();
    // Everything is loaded when the limit covers all records, or when the data has no time span
    // that could be divided.
    if (loadMax >= info.FStatRecordCount || info.FStatRecordMinDate >= info.FStatRecordMaxDate) {
        info.FLoadMode = dtlm_all;
        info.SetLoadMinDate(info.FStatRecordMinDate);
        info.SetLoadMaxDate(info.FStatRecordMaxDate);
    } else {
        info.FLoadMode = dtlm_timerange;
        // The span that holds the record limit at even density, ending at the newest record.
        info.SetLoadMinDate(info.FStatRecordMaxDate - loadMax * info.StatDataRange() / info.FStatRecordCount);
        info.SetLoadMaxDate(info.FStatRecordMaxDate);
        info.FIntervalCountMinDate = info.FLoadMinDate;
        info.FIntervalCountMaxDate = info.FLoadMaxDate;
        info.FIntervalCountCount = 0;
        // Real data is rarely even, so the records inside the estimated span are counted. If those
        // 10 days hold 4000 records, the span shrinks to 1000 * 10 / 4000 = 2.5 days. A span with
        // fewer records than the limit is not widened.
        database->MEASUREMENTS_LoadMESREGInfo(info, *DataType, mlopt_CountTimeRange);
        if (info.FIntervalCountCount > loadMax)
            info.SetLoadMinDate(info.FLoadMaxDate -
                                loadMax * info.IntervalCountRange() / info.FIntervalCountCount);
    }
    info.RulerRangeMinDate = info.FLoadMinDate;
    info.RulerRangeMaxDate = info.FLoadMaxDate;
    // The intervals are prepared last, once load range and ruler range are settled.
    info.PrepareIntervals();
}

bool TWClass_MesdataDataTypeInfoLoader::CheckAssignLastUserRulerInterval(double minDate, double maxDate,
                                                                         bool maxDateSet)
{
    TWClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    info.UserIntervalChecked = false;
    info.UserIntervalAssigned = false;
    // Either date being -1 means nothing is remembered. Both flags are already cleared then, and
    // the ranges stay unchanged.
    if (minDate == -1 || maxDate == -1)
        return false;
    bool assigned = false;
    if (info.FStatRecordMinDate <= minDate && minDate <= info.FStatRecordMaxDate) {
        info.RulerRangeMinDate = minDate;
        assigned = true;
    }
    // An open end follows the data: for records from 100 to 200 and a remembered start of 150 the
    // ruler covers 150 to 200. The open end alone does not count as an assignment.
    if (!maxDateSet) {
        info.RulerRangeMaxDate = info.FStatRecordMaxDate;
    } else if (info.FStatRecordMinDate <= maxDate && maxDate <= info.FStatRecordMaxDate) {
        info.RulerRangeMaxDate = maxDate;
        assigned = true;
    }
    info.UserIntervalChecked = true;
    info.UserIntervalAssigned = assigned;
    info.UserIntervalMin = minDate;
    info.UserIntervalMax = maxDate;
    // The load range follows the ruler only if at least one remembered date was accepted.
    // Otherwise the mode and load range from Initalize stay in force.
    if (assigned) {
        info.FLoadMode = dtlm_timerange;
        info.SetLoadMinDate(info.RulerRangeMinDate);
        info.SetLoadMaxDate(info.RulerRangeMaxDate);
    }
    return assigned;
}

void TWClass_MesdataDataTypeInfoLoader::ReadInfos()
{
    using namespace TWMesdataDataTypeInfoLoaderDetail;
    TWClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    if (!info.BuildMesFrequency)
        return;
    // A cancelled count ends here as well, so the intervals counted so far are still classified.
    if (info.IntervalCountFinished() || FInCancel) {
        info.CalculateIntervalRecordRanges();
        info.ReadInfosStarted = false;
        return;
    }
    const int32_t position = info.IntervalPosition;
    // Windows move from the newest interval to the oldest. From position 50 with a range of 20
    // they cover 30 to 49, then 10 to 29, then 0 to 9, where max stops the position from going
    // negative.
    info.IntervalPosition = std::max(0, position - info.IntervalRange());
    info.PrepareIntervalLoad(info.IntervalPosition, position - 1);
    if (!FLoaderTimer) {
        FLoaderTimer = std::make_unique<QTimer>();
        FLoaderTimer->setSingleShot(true);
        FLoaderTimer->setInterval(WindowGapMilliseconds);
        // The timer is owned by this object and destroyed with it, so the captured this cannot be
        // called afterwards.
        QObject::connect(FLoaderTimer.get(), &QTimer::timeout, [this] { OnLoaderTimer(); });
    }
    FLoaderTimer->start();
    info.ReadInfosStarted = true;
}

void TWClass_MesdataDataTypeInfoLoader::OnLoaderTimer()
{
    if (FInCancel)
        return;
    try {
        // The window's read shows no progress window.
        const TProgressSilenceScope silence;
        LoadIntervalTimes();
    } catch (const std::exception& e) {
        // Nobody waits for the window: its failure stops the counting and is kept for the editor.
        LastLoadError = GetErrorTextSingleLine(e);
        FInCancel = true;
        // Drops the table of the failed window, so no partly read interval data is kept.
        DataTypeInfo()->FIntervalTable.reset();
    }
    // After a good window this schedules the next one. After a failure FInCancel makes it finish
    // instead, so OnLoadError is told only when the counting has been wound up.
    ReadInfos();
    if (FInCancel && !LastLoadError.isEmpty() && OnLoadError)
        OnLoadError(LastLoadError);
}

void TWClass_MesdataDataTypeInfoLoader::LoadIntervalTimes()
{
    TWClass_MesdataDataTypeInfo& info = *DataTypeInfo();
    TPJO_Database* database = Database;
    if (database && DataType) {
        database->MEASUREMENTS_LoadMESREGInfo(info, *DataType, mlopt_LoadTimeInterval);
    }
    // Called even when there was nothing to read from, so each prepared window is also closed.
    info.FinishIntervalLoad();
}

void TWClass_MesdataDataTypeInfoLoader::Cancel()
{
    // Nothing in this class clears the flag again, so a later ReadInfos only classifies what has
    // been counted.
    FInCancel = true;
    if (FLoaderTimer)
        FLoaderTimer->stop();
    DataTypeInfo()->ReadInfosStarted = false;
}

bool TWClass_MesdataDataTypeInfoLoader::WindowPending() const
{
    return FLoaderTimer && FLoaderTimer->isActive();
}
