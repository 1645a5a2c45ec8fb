/*
 * Checks how stored samples are read back: the splitting of long id lists into statements,
 * wildcard patterns, the bounds of a time range, and the sort order. A case opens and prepares a
 * project database, adds a data type, fills a sample table and stores it with
 * MEASUREMENTS_InsertTable, then loads into a fresh table and compares the records. The chunk case
 * also reads the SQL trace, so tracing has to run while the load takes place. The sort case swaps
 * the system measurement description, which lives outside the fixture, and puts the previous one
 * back before it compares.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "sql/TW_DatabaseTrace.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace MeasurementLoadingTest {

// Builds a 16-character id from a six-character project, the object number padded to four digits
// and a six-character ending, so Invid(7) is PRJ0010007GWM001. Numbers from 1 to 9999 keep this
// length, which the wildcard patterns below count on.
QString Invid(int i)
{
    return u"PRJ001"_s + QString::number(i).rightJustified(4, u'0') + u"GWM001"_s;
}

using MeasurementLoading = ProjectDatabaseTest;

TEST_P(MeasurementLoading, IdsGoInChunksOfAHundredAndComeBackInTheirOrder)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* added = AddDatabaseDataType(*database, u"ABC"_s, OptLDM, {u"P1"_s});
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& dataType = *added;
    auto table = NewSampleTable(dataType);
    // 250 samples make two full chunks of 100 and a rest of 50, so both the full and the partial
    // chunk are exercised. P1 carries the loop number, which lets a loaded record be matched to
    // its id.
    for (int i = 1; i <= 250; ++i)
        AddSample(*table, Invid(i), u"S"_s, u"01.02.2020"_s, {{u"P1"_s, QString::number(i)}});
    ASSERT_TRUE(database->MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573));

    QStringList ids;
    // The ids are asked for in descending order, the reverse of how the samples were stored. A
    // load that returned the stored order would then fail the comparison below.
    for (int i = 250; i >= 1; --i)
        ids.append(Invid(i));
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    DatabaseTraceStart();
    ASSERT_TRUE(database->MEASUREMENTS_LoadDataType(ids, dataType, nullptr, 6573, {}, *result));
    // The statements are fetched while the trace still runs and kept in a list, so the two chunk
    // checks work on the same recording.
    const QStringList registerReads = TraceStatements({u"SELECT"_s});
    DatabaseTraceStop();
    // Gives the number of ids in each traced SELECT on the given table, in the order the
    // statements ran. An id shows up as one "INVID = " comparison, so counting that text counts
    // the ids.
    const auto chunkSizes = [&](const QString& table) {
        QList<int> sizes;
        for (const QString& statement : registerReads)
            if (statement.contains(u" FROM BORLEX_MES_"_s + table))
                sizes.append(int(statement.count(u"INVID = "_s)));
        return sizes;
    };
    EXPECT_EQ(chunkSizes(u"MESREG"_s), (QList<int>{100, 100, 50}));
    // The value table is read in the same chunks as the register, not with one statement for the
    // whole list.
    EXPECT_EQ(chunkSizes(u"ABCVAL01"_s), (QList<int>{100, 100, 50}));
    ASSERT_EQ(result->RecordCount(), 250);
    for (int i = 0; i < 250; ++i) {
        EXPECT_EQ(result->GetRecord(i)->GetValue(0), ids[i]);
        // Position i holds id 250 - i: record 0 is Invid(250) with P1 "250", record 249 is
        // Invid(1) with P1 "1".
        EXPECT_EQ(result->GetRecord(i)->GetValue(u"P1"_s), QString::number(250 - i));
    }

    // The pattern of sixteen single wildcards loads every sample.
    auto all = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(database->MEASUREMENTS_LoadDataType(database->WDO_SingleJoker(16), dataType, nullptr, 6573,
                                                    {}, *all));
    EXPECT_EQ(all->RecordCount(), 250);
    // A pattern of one object.
    auto one = TW_Borlex::CreateRoot<TWClass_Table>();
    // Ten fixed characters and six wildcards again make 16, so the pattern matches whatever
    // follows object 0007 of the project.
    ASSERT_TRUE(database->MEASUREMENTS_LoadDataType(u"PRJ0010007"_s + database->WDO_SingleJoker(6), dataType,
                                                    nullptr, 6573, {}, *one));
    ASSERT_EQ(one->RecordCount(), 1);
    EXPECT_EQ(one->GetRecord(0)->GetValue(u"P1"_s), u"7"_s);
    // A pattern together with further ids is refused.
    EXPECT_THROW(database->MEASUREMENTS_LoadDataType(QStringList{database->WDO_SingleJoker(16), Invid(1)},
                                                     dataType, nullptr, 6573, {}, *one),
                 EBorlexError);
}

TEST_P(MeasurementLoading, TheTimeRangeIsInclusiveBelowAndExclusiveAboveAcrossMidnight)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* added =
        AddDatabaseDataType(*database, u"TSP"_s, OptLDM | OptTimeStamp, {u"P1"_s});
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& dataType = *added;
    // Makes sure the option reached the data type; without time stamps the millisecond differences
    // below would mean nothing.
    ASSERT_TRUE(dataType.INFO_UseTimeStamp());
    auto table = NewSampleTable(dataType);
    // The stamps lie one millisecond apart around midnight, so a bound that is off by one step, or
    // that compares day and time separately, changes the result.
    const QStringList stamps = {u"01.03.2021 23:59:59:998"_s, u"01.03.2021 23:59:59:999"_s,
                                u"02.03.2021 00:00:00:000"_s, u"02.03.2021 00:00:00:001"_s,
                                u"02.03.2021 00:00:00:002"_s};
    for (int i = 0; i < stamps.size(); ++i)
        AddSample(*table, Invid(1), u"S"_s + QString::number(i), stamps[i], {{u"P1"_s, QString::number(i)}});
    ASSERT_TRUE(database->MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573));

    auto info = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfo>();
    info->UseTimeStamp = true;
    info->FLoadMode = dtlm_timerange;
    // The range runs from S1 to S3. S1 lies exactly on the lower bound and is kept, S3 lies
    // exactly on the upper bound and is left out, which leaves S1 and S2.
    info->FLoadMinDate = Ext_StrToDateTimeDMY(stamps[1]);
    info->FLoadMaxDate = Ext_StrToDateTimeDMY(stamps[3]);
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(database->MEASUREMENTS_LoadDataType(Invid(1), dataType, info.get(), 6573, {}, *result));
    QStringList names;
    // Field 3 is the sample name; the names tell the samples apart because the five share one id.
    for (int32_t i = 0; i < result->RecordCount(); ++i)
        names.append(result->GetRecord(i)->GetValue(3));
    EXPECT_EQ(names, (QStringList{u"S1"_s, u"S2"_s}));

    // The register statistics of the same samples.
    info->FIDs = QStringList{Invid(1)};
    // The statistics ignore the load range still set in info: they count the five samples and give
    // the first and last stamp, not just S1 and S2.
    database->MEASUREMENTS_LoadMESREGInfo(*info, dataType, mlopt_GetStatParams);
    EXPECT_EQ(info->FStatRecordCount, 5);
    EXPECT_EQ(Ext_DateTimeToStrMs(info->FStatRecordMinDate), stamps[0]);
    EXPECT_EQ(Ext_DateTimeToStrMs(info->FStatRecordMaxDate), stamps[4]);
    info->FIntervalCountMinDate = Ext_StrToDateTimeDMY(stamps[2]);
    // Adding 1.0 moves the upper bound beyond the last stamp, so the exclusive end does not cut
    // off S4. The interval then holds S2, S3 and S4.
    info->FIntervalCountMaxDate = Ext_StrToDateTimeDMY(stamps[4]) + 1.0;
    database->MEASUREMENTS_LoadMESREGInfo(*info, dataType, mlopt_CountTimeRange);
    EXPECT_EQ(info->FIntervalCountCount, 3);
}

TEST_P(MeasurementLoading, TheOffsetParameterElseTheSortFieldOrdersTheSamples)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* added = AddDatabaseDataType(*database, u"SRT"_s, 0, {u"DEPTH"_s, u"P1"_s});
    ASSERT_NE(added, nullptr);
    const TWClass_MeasurementDataType& dataType = *added;
    auto table = NewSampleTable(dataType);
    // The values are chosen so that the sort has to be numeric. Descending as text they would be
    // 2.5, 10, 1, which is also the order of the dates, and the sort could not be told from no
    // sort at all.
    const QStringList depths = {u"2.5"_s, u"10"_s, u"1"_s};
    for (int i = 0; i < depths.size(); ++i)
        AddSample(*table, Invid(1), u"S"_s + QString::number(i),
                  u"0"_s + QString::number(i + 1) + u".02.2020"_s, {{u"DEPTH"_s, depths[i]}});
    ASSERT_TRUE(database->MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573));
    // Loads afresh on each call, so the same samples can be read before and after the sort rule is
    // set. It uses EXPECT_TRUE because the ASSERT macros return without a value and cannot stand
    // in a lambda that returns a list.
    const auto loadedDepths = [&] {
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        EXPECT_TRUE(database->MEASUREMENTS_LoadDataType(Invid(1), dataType, nullptr, 6573, {}, *result));
        QStringList values;
        for (int32_t i = 0; i < result->RecordCount(); ++i)
            values.append(result->GetRecord(i)->GetValue(u"DEPTH"_s));
        return values;
    };
    // Without a sort rule: the register's order (the dates).
    EXPECT_EQ(loadedDepths(), depths);

    // The system's data type names the field in the last bracket of its sort text, downwards.
    auto system = NewDescription();
    TWClass_MeasurementDataType* systemType = AddDataType(*system, u"SRT"_s, 0, {u"DEPTH"_s, u"P1"_s});
    // Two brackets are given on purpose: taking the first one would sort by date, and only the
    // last one leads to DEPTH.
    systemType->SetSortField(u"[SMPDATE] then [DEPTH]"_s);
    systemType->SetSortFieldDown(true);
    std::unique_ptr<TWClass_MeasurementDescription> previous;
    // The current description is copied, since the setter below takes over a new one in its place.
    // If none was set, previous stays null and null is put back.
    if (SystemMeasurementDescription()) {
        previous = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        previous->AssignClass(SystemMeasurementDescription());
    }
    SetSystemMeasurementDescription(std::move(system));
    // The result is stored first and compared after the old description is back, so a failed
    // comparison cannot leave the changed description behind for later tests.
    const QStringList sorted = loadedDepths();
    SetSystemMeasurementDescription(std::move(previous));
    EXPECT_EQ(sorted, (QStringList{u"10"_s, u"2.5"_s, u"1"_s}));
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(MeasurementLoading);

} // namespace MeasurementLoadingTest
