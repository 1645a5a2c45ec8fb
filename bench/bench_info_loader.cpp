// One window of the time-line ruler's counting: the sample dates of 100 of the 1,000 intervals of
// a data type of 200,000 samples over 10 years read from the register and counted into the
// intervals, on a SQLite file and (when BORLEX_TEST_PG_* name a server) on PostgreSQL. The windows
// follow each other 200 ms apart so that the editor stays usable; the ratio is the window's time
// against that gap (aim well below 1).
#include "BorlexBenchDatabases.h"
#include "BorlexBenchMain.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurementdata/TW_MesdataDataTypeInfoLoader.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace BenchInfoLoaderDetail {

constexpr int Samples = 200'000;
// Used only to work out the ratio; the benchmark runs its windows without pausing between them.
constexpr double WindowGapMilliseconds = 200.0;
const QString Descriptor = u"BIL"_s;
// Written into every sample and later given to the loader as its only ID, so both places must use
// the same value.
const QString Invid = u"PRJ0010001GWM001"_s;

// A data type of one number, its old tables of an earlier run removed, and its samples written.
const TWClass_MeasurementDataType& PrepareSamples(TPJO_Database& database)
{
    database.TABLES_CheckSystemTables(true);
    database.MEASUREMENTS_LoadSystemData();
    // The system data has to be loaded first, or a type left by an earlier run on a lasting server
    // would not be found. A new SQLite file has none.
    if (const TWClass_MeasurementDataType* old =
            database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(Descriptor))
        database.MEASUREMENTS_DeleteDataType(*old);
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"GWM"_s);
    invType->SetOptions(1);
    auto* dataType = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(Descriptor);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->ParamDefs()
        ->AddField(u"P1"_s, u"N"_s, 0, QString(), QString(), QString(), u"G1"_s, QString(), u"P1"_s, 0, 1, 2,
                   20)
        ->SetParam_ID(1);
    // The investigation type refers to the data type by its descriptor, so this string must equal
    // the one set on the data type above.
    invType->DataTypes()->AddString(Descriptor);
    if (!database.MEASUREMENTS_ROOT_AddDataType(*dataType, {}, nullptr, {}))
        throw std::runtime_error("the data type was refused");
    // Looked up again because the local description ends with this function, while the caller goes
    // on using the type.
    const TWClass_MeasurementDataType* added =
        database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(Descriptor);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // Gives the empty table its columns; the positions and the name used in SetValue below depend
    // on this layout.
    added->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                  dtfltp_CompleteTable);
    const QDate first(2010, 1, 1);
    const int days = static_cast<int>(first.daysTo(QDate(2020, 1, 1)));
    for (int s = 0; s < Samples; ++s) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, Invid);
        record->SetValue(1, u"GWM"_s);
        // Spreads the samples evenly in date order over 3,652 days, about 55 to a day. Sample 0
        // falls on 01.01.2010, sample 100,000 on day 1,826, which is 01.01.2015, and the last one
        // on 31.12.2019.
        record->SetValue(4, first.addDays(static_cast<qint64>(s) * days / Samples).toString(u"dd.MM.yyyy"_s));
        record->SetValue(u"P1"_s, QString::number(s % 100));
    }
    if (!database.MEASUREMENTS_InsertTable(*added, *table, msop_NewSMPID, 6573))
        throw std::runtime_error("the samples were not written");
    return *added;
}

} // namespace BenchInfoLoaderDetail

// Connecting, writing the samples and setting up the loader come before the loop and stay out of
// the measured time.
static void BM_InfoLoaderWindow(benchmark::State& state, const TBenchBackend& backend)
{
    using namespace BenchInfoLoaderDetail;
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
    const TWClass_MeasurementDataType& dataType = PrepareSamples(database);
    auto loader = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfoLoader>();
    // The loader is given plain pointers to the data type and the database. Both are declared
    // before it, so they outlive it.
    loader->DataType = &dataType;
    loader->Database = &database;
    TWClass_MesdataDataTypeInfo& info = *loader->DataTypeInfo();
    info.FIDs = QStringList{Invid};
    // Comes after the data type, database and IDs are set. The loop below relies on at least 1,000
    // intervals being there, as it indexes up to 999.
    loader->Initalize();
    double best = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Both bounds belong to the window, so 900 to 999 makes 100 intervals, the last tenth of
        // the time line. Preparing, loading and finishing are timed together, as one window needs
        // all three.
        info.PrepareIntervalLoad(900, 999);
        database.MEASUREMENTS_LoadMESREGInfo(info, dataType, mlopt_LoadTimeInterval);
        info.FinishIntervalLoad();
        const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The library expects seconds, and with UseManualTime this is the only time it reports.
        state.SetIterationTime(milliseconds / 1e3);
        // Zero stands for no measurement yet; without that test no real time could ever be
        // smaller.
        if (best == 0 || milliseconds < best)
            best = milliseconds;
        // Puts the window back to not loaded with counts of zero, so each iteration starts from
        // the same state. It runs after the clock was read and is not timed.
        for (int32_t i = 900; i < 1000; ++i) {
            info.FIntervals[static_cast<size_t>(i)].Loaded = false;
            info.FIntervals[static_cast<size_t>(i)].RecordCount = 0;
        }
    }
    state.counters["window_ms"] = best;
    state.counters["gap_ms"] = WindowGapMilliseconds;
    // Taken from the fastest iteration, not the mean: a best window of 30 ms gives 0.15.
    state.counters["ratio"] = best / WindowGapMilliseconds;
    std::printf("%s: one window of 100 intervals %.1f ms beside the gap of %.0f ms (ratio %.3f)\n",
                backend.Name.c_str(), best, WindowGapMilliseconds, best / WindowGapMilliseconds);
}

int main(int argc, char** argv)
{
    // Keeps glibc from giving blocks below 32 MiB their own mapping and from returning free heap
    // memory until 1 GiB has gathered. Memory freed in one iteration is then reused in the next
    // without new page faults.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QCoreApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    // Holds the SQLite file and lives until main returns, so it is still there while the
    // benchmarks run.
    QTemporaryDir folder;
    static const std::vector<TBenchBackend> backends = BenchBackends(folder.filePath(u"bench.sqlite"_s));
    // The backends are known only at run time, so the benchmarks are registered here, one for
    // each, with the backend's name as part of the benchmark's name.
    for (const TBenchBackend& backend : backends)
        benchmark::RegisterBenchmark(("BM_InfoLoaderWindow/" + backend.Name).c_str(), BM_InfoLoaderWindow,
                                     backend)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    // Takes the library's own options out of argv; whatever is left is reported as unknown and
    // ends the program with 1 before a benchmark has run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
