/*
 * Checks how the records of a measurement data type are spread over the intervals of a time ruler,
 * and how their counts are read piece by piece. The first tests fill an info object by hand and
 * need no database. The InfoLoader tests write samples of one INVID and follow the loader:
 * Initalize counts the records and picks the load mode, the test may load and report the newest
 * part, and ReadInfos leaves the older intervals to be counted in windows from the event loop.
 * Test and loader share the info object that DataTypeInfo() returns.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"

#include "foundation/text/Ext_Dates.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypeInfoLoader.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace InfoLoaderTest {

// --- The intervals alone ----------------------------------------------------------------------------

// An info over the span with the record counts of its statistics, intervals prepared.
std::unique_ptr<TWClass_MesdataDataTypeInfo> PreparedInfo(double minDate, double maxDate, int32_t records,
                                                          bool timeStamp)
{
    auto info = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfo>();
    info->UseTimeStamp = timeStamp;
    info->FStatRecordCount = records;
    info->FStatRecordMinDate = minDate;
    info->FStatRecordMaxDate = maxDate;
    info->FLoadMode = dtlm_timerange;
    // Comes last because the intervals are derived from the dates and options set above. The tests
    // then write counts and Loaded marks straight into the finished intervals.
    info->PrepareIntervals();
    return info;
}

TEST(DataTypeInfo, ShortSpansAreNotRounded)
{
    const double start = Ext_StrToDateTimeDMY(u"01.03.2021 08:00:00:000"_s);
    auto info = PreparedInfo(start, start + 500.0 / 1440.0, 10, true);
    // 500 minutes over 1,000 intervals give half a minute per interval. Bounds on whole minutes
    // could not express that, so the intervals stay unrounded.
    ASSERT_EQ(info->FIntervals.size(), 1000u);
    EXPECT_FALSE(info->IntervalRounded);
    // 3,000 minutes over 1,000 intervals give 3 minutes per interval, wide enough for bounds on
    // whole minutes.
    auto longer = PreparedInfo(start, start + 3000.0 / 1440.0, 10, true);
    EXPECT_TRUE(longer->IntervalRounded);
    // Rounded intervals end on whole minutes and follow each other without gaps.
    for (size_t i = 1; i < longer->FIntervals.size(); ++i)
        ASSERT_EQ(longer->FIntervals[i].IntervalStart, longer->FIntervals[i - 1].IntervalEnd) << i;
}

TEST(DataTypeInfo, UncountedIntervalsMakeARangeUnknown)
{
    auto info = PreparedInfo(45000, 45100, 100, false);
    // Marks the last 100 intervals as counted without entering a record. A counted interval with
    // no records and an uncounted one must stay distinguishable: the first adds 0 to a range, the
    // second makes the whole range unknown (-1).
    info->PrepareIntervalLoad(900, 999);
    info->FinishIntervalLoad();
    const double lastStart = info->FIntervals[900].IntervalStart;
    EXPECT_EQ(info->GetIntervalRecordCount(lastStart, info->RulerMaxDate), 0);
    // 100 days over 1,000 intervals make 0.1 day per interval, so one day earlier reaches about
    // ten intervals back into the uncounted part.
    EXPECT_EQ(info->GetIntervalRecordCount(lastStart - 1, info->RulerMaxDate), -1);
    // A range of no length holds no records, hence 0 and not unknown.
    EXPECT_EQ(info->GetIntervalRecordCount(lastStart, lastStart), 0);
}

TEST(DataTypeInfo, SmallCountsTakeTheDarkestClass)
{
    auto info = PreparedInfo(45000, 45100, 3, false);
    // The highest count is 2, too small to be split into three classes, so 1 and 2 both end up in
    // class 3. Class 0 is kept for intervals without records.
    info->FIntervals[10].RecordCount = 2;
    info->FIntervals[20].RecordCount = 1;
    // The counts are entered by hand, so the intervals have to be marked as counted by hand as
    // well.
    for (auto& interval : info->FIntervals)
        interval.Loaded = true;
    info->CalculateIntervalRecordRanges();
    EXPECT_EQ(info->FIntervals[10].FRecordRange, 3);
    EXPECT_EQ(info->FIntervals[20].FRecordRange, 3);
    EXPECT_EQ(info->FIntervals[30].FRecordRange, 0);
    // With 9 at most: up to 3 light, up to 6 middle, above dark.
    info->FIntervals[10].RecordCount = 9;
    // 4 and 3 lie on both sides of the first border at 9 / 3 = 3: a count equal to the border
    // still belongs to the lower class.
    info->FIntervals[20].RecordCount = 4;
    info->FIntervals[30].RecordCount = 3;
    info->CalculateIntervalRecordRanges();
    EXPECT_EQ(info->FIntervals[10].FRecordRange, 3);
    EXPECT_EQ(info->FIntervals[20].FRecordRange, 2);
    EXPECT_EQ(info->FIntervals[30].FRecordRange, 1);
}

// The ruler's position picks its interval by rounding halves to even: of 4 intervals on a ruler 8
// wide, position 5 (2.5 intervals in) is interval 2, position 1 (0.5) interval 0.
TEST(DataTypeInfo, RulerPositionsRoundHalvesToEven)
{
    auto info = PreparedInfo(45000, 45004, 40, false);
    // Cuts the prepared intervals down to four, so that a ruler 8 wide gives two positions per
    // interval.
    info->FIntervals.resize(4);
    for (size_t i = 0; i < info->FIntervals.size(); ++i) {
        info->FIntervals[i].Loaded = true;
        // The counts 1, 11, 21 and 31 tell the intervals apart in the hint text, which ends with
        // the count.
        info->FIntervals[i].RecordCount = int32_t(10 * i + 1);
    }
    // Position 7 is the edge case: 7 * 4 / 8 = 3.5 rounds to 4, one past the last index, and has
    // to be held at interval 3. Position 3 (1.5) rounds up to 2, while 5 (2.5) rounds down to 2.
    const std::pair<int32_t, int32_t> cases[] = {{5, 2}, {1, 0}, {3, 2}, {4, 2}, {6, 3}, {7, 3}, {0, 0}};
    for (const auto& [position, interval] : cases) {
        const QString hint = info->GetIntervalHint(position, 8);
        // The colon and blank belong to the comparison: without them the count 1 would also match
        // a hint ending in 11.
        EXPECT_TRUE(hint.endsWith(u": "_s + QString::number(10 * interval + 1)))
            << position << ": " << hint.toStdString();
    }
}

TEST(DataTypeInfo, MemoryEstimatesAverageOverLoads)
{
    auto info = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfo>();
    info->StartUsedMem = 1000;
    info->EndUsedMem = 3000;
    info->StartLoadTime = 45000;
    info->EndLoadTime = 45000 + 1.0 / 86400.0;
    // 2,000 bytes more over 100 records give 20 per record, and one second over 100 records gives
    // 10 ms. The tolerance still admits a second cut to 999 ms, which gives 9.99.
    info->CalculateRecordStatistic(100);
    EXPECT_DOUBLE_EQ(info->FRecMemAverage, 20.0);
    EXPECT_NEAR(info->FRecMSecAverage, 10.0, 0.011);
    // A use that shrank is no measurement.
    info->EndUsedMem = 500;
    info->CalculateRecordStatistic(100);
    // The count stays at 100 instead of rising to 200, so the second call did not enter the
    // average.
    EXPECT_EQ(info->FRecAverageCount, 100);
    info->StartFreeMem = 0;
    // With no free memory known there is nothing to divide by, and the answer is 100 percent.
    EXPECT_EQ(info->GetRecordMemoryPercent(10), 100);
    info->StartFreeMem = 4000;
    // 10 records of 20 bytes take 200 of 4000, which is 5 percent.
    EXPECT_EQ(info->GetRecordMemoryPercent(10), 5);
}

// --- The loader on a project database ------------------------------------------------------------------

using InfoLoader = ProjectDatabaseTest;

const QString Invid = u"ABC1230001GWM001"_s;

// 20,000 samples, one every 4.383 hours over 10 years from 01.01.2010.
const TWClass_MeasurementDataType* TenYears(TPJO_Database& database, int32_t records)
{
    // Prepares the database itself, so a test calls this once, directly after opening.
    PrepareDatabase(database);
    const TWClass_MeasurementDataType* dataType = AddDatabaseDataType(database, u"TLR"_s, OptLDM, {u"P1"_s});
    if (!dataType)
        return nullptr;
    auto table = NewSampleTable(*dataType);
    const double start = Ext_StrToDateDMY(u"01.01.2010"_s);
    const double span = Ext_StrToDateDMY(u"01.01.2020"_s) - start;
    for (int32_t i = 0; i < records; ++i) {
        // The step follows from the count: 2,000 records lie about 44 hours apart, 50 records
        // about 73 days. The last stamp is one step before the end date, since i stays below
        // records.
        const double stamp = start + span * i / records;
        // AddSample fills in the date; the time of day goes into field 5 separately, because the
        // data type has no time stamp option. P1 holds the running number.
        AddSample(*table, Invid, u"S"_s, Ext_DateToStrDMY(stamp), {{u"P1"_s, QString::number(i)}})
            ->SetValue(5, Ext_TimeToStrHM(stamp));
    }
    if (!database.MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, 6573))
        return nullptr;
    return dataType;
}

TEST_P(InfoLoader, TheNewestQuarterLoadsFirstAndTheRestIsCountedInWindows)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    const TWClass_MeasurementDataType* dataType = TenYears(*database, 20000);
    ASSERT_NE(dataType, nullptr);
    auto loader = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfoLoader>();
    loader->DataType = dataType;
    loader->Database = database.get();
    TWClass_MesdataDataTypeInfo& info = *loader->DataTypeInfo();
    // Data type, database and INVIDs have to be in place before Initalize, which counts the
    // records they select.
    info.FIDs = QStringList{Invid};
    loader->Initalize();
    EXPECT_EQ(info.FStatRecordCount, 20000);
    EXPECT_EQ(info.FLoadMode, dtlm_timerange);
    // A quarter of 3,652 days is 913 days, which holds about 5,000 of the 20,000 evenly spread
    // records.
    EXPECT_NEAR(info.FLoadMaxDate - info.FLoadMinDate, 3652.0 / 4, 3);
    ASSERT_EQ(info.FIntervals.size(), 1000u);
    EXPECT_NEAR(info.FIntervals[500].IntervalRange(), 3.65, 0.01);
    // A second start counts afresh.
    loader->Initalize();
    // Adding to the first result would show here as 40,000 records or 2,000 intervals.
    EXPECT_EQ(info.FStatRecordCount, 20000);
    EXPECT_EQ(info.FIntervals.size(), 1000u);

    // The first load: about the newest 5,000 records.
    auto loaded = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(database->MEASUREMENTS_LoadDataType(Invid, *dataType, &info, 6573, {}, *loaded));
    EXPECT_NEAR(loaded->RecordCount(), 5000, 10);
    // Reports the loaded records to the info, so that the newest quarter counts as known. The
    // position then stands near 750, the first of the 250 intervals covered by the load.
    info.AssignLoadedDataInfo(*loaded);
    EXPECT_NEAR(info.IntervalPosition, 750, 1);

    QList<std::pair<int32_t, int32_t>> windows;
    // Each window's counts are drawn once; the classification at the end draws again.
    info.OnDrawIntervals = [&] {
        const std::pair<int32_t, int32_t> window{info.FIntervalStart, info.FIntervalEnd};
        if (windows.isEmpty() || windows.last() != window)
            windows.append(window);
    };
    // Taken before ReadInfos, because the expected windows are reckoned from this starting
    // position.
    const int32_t first = info.IntervalPosition;
    loader->ReadInfos();
    // ReadInfos returns before the counting is done. The first window is still pending, and the
    // wait below runs the event loop that works it off.
    EXPECT_TRUE(loader->WindowPending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !info.ReadInfosStarted; }, 60000));
    // From about 750 downwards in steps of 100 there are seven full windows and a last one of
    // about 50 intervals that ends at 0.
    ASSERT_EQ(windows.size(), 8);
    EXPECT_EQ(windows.first(), std::make_pair(first - 100, first - 1));
    EXPECT_EQ(windows.last(), std::make_pair(0, first - 700 - 1));
    EXPECT_TRUE(info.IntervalCountFinished());
    int32_t total = 0;
    for (const TMesdataDataTypeInterval& interval : info.FIntervals) {
        EXPECT_TRUE(interval.Loaded);
        total += interval.RecordCount;
    }
    // The loaded quarter and the eight windows must meet without overlap or gap. A record counted
    // on both sides of the border would raise the sum, a skipped one would lower it.
    EXPECT_EQ(total, 20000);
    EXPECT_EQ(info.GetIntervalRecordCount(info.RulerMinDate, info.RulerMaxDate), 20000);
}

TEST_P(InfoLoader, ACancelWithTheWindowPendingReadsNothing)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    const TWClass_MeasurementDataType* dataType = TenYears(*database, 2000);
    ASSERT_NE(dataType, nullptr);
    auto loader = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfoLoader>();
    loader->DataType = dataType;
    loader->Database = database.get();
    TWClass_MesdataDataTypeInfo& info = *loader->DataTypeInfo();
    // With a limit of 100 the 2,000 records are not loaded whole, which leaves intervals for
    // ReadInfos to count.
    info.SetRecordLoadMax(100);
    info.FIDs = QStringList{Invid};
    loader->Initalize();
    int reads = 0;
    info.OnDrawIntervals = [&] { ++reads; };
    loader->ReadInfos();
    loader->Cancel();
    EXPECT_FALSE(loader->WindowPending());
    // Gives the event loop time in which a window that was not really cancelled would run and
    // raise reads.
    QTest::qWait(400);
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(info.IntervalCountFinished());
}

TEST_P(InfoLoader, FewRecordsLoadWhole)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    const TWClass_MeasurementDataType* dataType = TenYears(*database, 50);
    ASSERT_NE(dataType, nullptr);
    auto loader = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfoLoader>();
    loader->DataType = dataType;
    loader->Database = database.get();
    TWClass_MesdataDataTypeInfo& info = *loader->DataTypeInfo();
    info.FIDs = QStringList{Invid};
    loader->Initalize();
    EXPECT_EQ(info.FLoadMode, dtlm_all);
    // Loading everything leaves no interval open, so the ReadInfos call below has nothing to
    // start.
    EXPECT_TRUE(info.IntervalCountFinished());
    loader->ReadInfos();
    EXPECT_FALSE(loader->WindowPending());
    EXPECT_FALSE(info.ReadInfosStarted);
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(InfoLoader);

} // namespace InfoLoaderTest
