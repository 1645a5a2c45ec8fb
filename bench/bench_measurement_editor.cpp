// What users of the measurement editor wait for, on a SQLite file:
//
// - A page of 5,000 samples (100 measuring points of 50 samples, 40 numeric parameters each, one
//   sample-table row per sample as in a water analysis) loaded and made ready to show: the
//   editor's record table filled by MEASUREMENTS_LoadDataType and the grid's main view on it with
//   the display text of every cell worked out, as the editor's page does. The limit is the plain
//   sqlite3 C API: one prepared SELECT of the register joined with the sample table for the same
//   measuring points, every value taken as text into memory. Aim: at most 1.5 times the limit.
// - 200 new samples posted one after the other as the editor posts them: checked by the data
//   type's rules, then written by TMesEditRecordPoster (one MEASUREMENTS_RecordAction each, a new
//   sample id, register and sample row in one transaction). The limit is the plain sqlite3 C API:
//   per sample one transaction reading the highest sample id and inserting the two rows with
//   prepared statements. Aim: at most 1.3 times the limit.
//
// Every repetition runs the limit, then the product; the end prints the best times of both, their
// ratio (product time / limit time) and "NOT MET" where the aim is missed.
#include "BorlexBenchDatabases.h"
#include "BorlexBenchIterationTime.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchMeasurementTypes.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/measurementeditor/TMesEditRecordPoster.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchMeasurementEditorDetail {

// 100 points of 50 samples give the 5000 rows that Page expects from both sides, and Post numbers
// its samples from 5000 on. The two SQL texts, the record fields and the bind positions are built
// from Parameters, so a change here reaches them together.
constexpr int Parameters = 40;
constexpr int MeasuringPoints = 100;
constexpr int SamplesPerPoint = 50;
constexpr int PostedSamples = 200;
constexpr double PageAim = 1.5;
constexpr double PostAim = 1.3;

// PlainPosts binds the same descriptor as the literal "BWA" in the register row, so a change here
// has to be made there too.
const QString DataType = u"BWA"_s;

// Counts from zero, while the names count from one with at least two digits: 0 gives P01 and 39
// gives P40. The result serves both as parameter name of the data type and as column name in the
// plain SQL.
QString ParameterName(int p)
{
    return u"P"_s + QString::number(p + 1).rightJustified(2, u'0');
}

// Steps of a quarter are exact in binary, and with 40 parameters the largest value is 996 * 0.25 +
// 39 = 288, so the default six digits of QString::number lose nothing. Sample 1000 with p = 2
// gives 3 * 0.25 + 2 = 2.75. PlainPosts binds the same numbers as doubles.
double Value(int sample, int p)
{
    return (sample % 997) * 0.25 + p;
}

// Shared by both benchmarks and filled once by Prepare. Members are destroyed in reverse order
// after the destructor body: the plain connection closes first, then Database goes, and Dir
// removes the folder last, when neither connection holds the file open.
struct TBench
{
    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TPJO_Database> Database;
    // Points into the description held by Database, so it is valid only as long as that
    // description keeps the data type.
    const TWClass_MeasurementDataType* Type = nullptr;
    QStringList Invids;
    QString RegisterTable;
    QString SampleTable;
    sqlite3* Plain = nullptr;
    ~TBench()
    {
        if (Plain)
            sqlite3_close(Plain);
    }
};

// The editor's record table of the data type: every field of the complete table.
std::unique_ptr<TWClass_Table> RecordTable(const TWClass_MeasurementDataType& dataType)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    if (TWClass_TableDescription* description = table->TableStructure()->Description()) {
        description->SetAllowInsertRecord(true);
        description->SetAllowDeleteRecord(true);
    }
    return table;
}

// The measuring point follows from the sample number: 0 to 49 belong to point 1, 4999 to point
// 100, and 5000 starts point 101. The date repeats after 1000 samples; sample 31 gets 01.02.2020.
// Parameters are addressed by consecutive field numbers, in the order in which ParameterName
// counts them.
void FillSample(TWClass_Record& record, int sample)
{
    record.SetValue(MesFld_INVID, BenchMeasuringPoint(sample / SamplesPerPoint + 1));
    record.SetValue(MesFld_INVTYPE, u"GWM"_s);
    record.SetValue(MesFld_SMPNAME, u"S"_s + QString::number(sample));
    record.SetValue(MesFld_SMPDATE, QDate(2020, 1, 1).addDays(sample % 1000).toString(u"dd.MM.yyyy"_s));
    for (int p = 0; p < Parameters; ++p)
        record.SetValue(MesFld_FirstParameter + p, QString::number(Value(sample, p)));
}

// Builds the file through the product's own database class first and opens the plain connection
// last, so that both sides work on the same tables. Each failed check throws, and the half-filled
// bench is then released by its unique_ptr; main reports the message.
std::unique_ptr<TBench> Prepare()
{
    auto bench = std::make_unique<TBench>();
    bench->File = bench->Dir.filePath(u"bench.db"_s);
    const TBenchBackend backend = BenchSQLiteBackend(bench->File);
    auto& database = bench->Database;
    database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
    database->TABLES_CheckSystemTables(true);
    database->MEASUREMENTS_LoadSystemData();
    auto description = BenchMeasuringPointsDescription();
    BenchAddNumericDataType(*description, DataType, u"Water analysis"_s, 0, Parameters, ParameterName);
    if (!database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(DataType), {},
                                                 nullptr, {}))
        throw std::runtime_error("the data type was not added");
    // The type is looked up again in the database's own description because the local one it was
    // added from ends with this function, while Type is used by all later runs.
    bench->Type = database->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(DataType);
    if (!bench->Type)
        throw std::runtime_error("the data type is not in the database");
    auto samples = RecordTable(*bench->Type);
    for (int s = 0; s < MeasuringPoints * SamplesPerPoint; ++s)
        FillSample(*samples->AppendRecord(), s);
    // All 5000 samples are inserted in one call, outside any timing.
    database->MEASUREMENTS_InsertTable(*bench->Type, *samples, msop_NewSMPID, 6573);
    for (int i = 1; i <= MeasuringPoints; ++i)
        bench->Invids.append(BenchMeasuringPoint(i));
    // The plain SQL takes the real table names from the database object instead of composing them
    // itself, so both sides address the same register and sample table.
    bench->RegisterTable = database->WDO_GetPrefixTabName(u"MES_MESREG"_s);
    bench->SampleTable = database->MES_TableName(DataType + u"TAB01"_s);
    if (sqlite3_open(bench->File.toUtf8().constData(), &bench->Plain) != SQLITE_OK)
        throw std::runtime_error("the plain connection did not open");
    // Two connections share the file. With the timeout a plain statement that meets a lock waits
    // up to five seconds instead of failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(bench->Plain, 5000);
    return bench;
}

// Accepts the results of prepare and exec as well as those of step, where SQLITE_ROW and
// SQLITE_DONE both mean success. The message belongs to the latest call on the connection, so
// check before making another one.
void Check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The caller owns the statement and has to finalize it; sqlite3_close refuses to close a
// connection that still has open statements. The temporary UTF-8 text may end with the call
// because SQLite keeps no pointer to it.
sqlite3_stmt* Prepared(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr), db);
    return statement;
}

// ---- The page

size_t PlainPage(TBench& bench)
{
    QString columns = u"R.INVID, R.SMPID, R.SMPNAME, R.SMPDATE"_s;
    for (int p = 0; p < Parameters; ++p)
        columns += u", V."_s + ParameterName(p);
    // One placeholder per measuring point, so three points would give "?, ?, ?". Placeholders are
    // numbered from 1, hence the i + 1 when binding.
    QString marks;
    for (int i = 0; i < MeasuringPoints; ++i)
        marks += i == 0 ? u"?"_s : u", ?"_s;
    sqlite3_stmt* query =
        Prepared(bench.Plain, u"SELECT "_s + columns + u" FROM "_s + bench.RegisterTable + u" R JOIN "_s +
                                  bench.SampleTable + u" V ON V.SMPID = R.SMPID WHERE R.INVID IN ("_s +
                                  marks + u") ORDER BY R.INVID, R.SMPID"_s);
    // SQLITE_STATIC makes SQLite use these bytes without copying them, so the vector has to stay
    // unchanged until the query has been finalized.
    std::vector<QByteArray> invids;
    for (const QString& invid : bench.Invids)
        invids.push_back(invid.toUtf8());
    for (int i = 0; i < MeasuringPoints; ++i)
        sqlite3_bind_text(query, i + 1, invids[size_t(i)].constData(), -1, SQLITE_STATIC);
    std::vector<std::vector<QString>> rows;
    const int count = sqlite3_column_count(query);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
        std::vector<QString>& row = rows.emplace_back();
        row.reserve(size_t(count));
        for (int c = 0; c < count; ++c)
            row.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, c))));
    }
    sqlite3_finalize(query);
    // The loop ends on anything but a row, so rc is SQLITE_DONE after a full read and an error
    // code otherwise. Checking after the finalize releases the statement in both cases.
    Check(rc, bench.Plain);
    return rows.size();
}

// Loads into a fresh table each time, so no repetition profits from an earlier one. The table is
// declared before the grid and therefore outlives the view that was initialized with it. Building
// and destroying both falls into the measured time, as the row vectors do in PlainPage.
size_t EditorPage(TBench& bench)
{
    auto table = RecordTable(*bench.Type);
    bench.Database->MEASUREMENTS_LoadDataType(bench.Invids, *bench.Type, nullptr, 6210, {}, *table);
    TBorlexCxGridControl grid;
    TBorlexCxTableView& view = *grid.MainView();
    view.Initialize(table.get(), tuc_original, true);
    std::vector<int> shown{MesFld_INVID, MesFld_SMPNAME, MesFld_SMPDATE, MesFld_SMPTIME};
    for (int p = 0; p < Parameters; ++p)
        shown.push_back(MesFld_FirstParameter + p);
    view.ShowFields(shown);
    const TBorlexCxDataSource* source = view.BorlexCxDataSource();
    // Counting the non-empty texts gives the work a used result. Without a data source, or if no
    // cell has text, the function returns 0 and Page reports an error instead of a very short
    // time.
    size_t cells = 0;
    for (int row = 0; source && row < source->RecordCount(); ++row) {
        const TWClass_Record* record = source->GetRecord(row);
        for (int field : shown)
            cells += source->DisplayText(record, field).isEmpty() ? 0 : 1;
    }
    return cells > 0 ? size_t(table->RecordCount()) : 0;
}

// Each clock reading is taken before freed memory is settled and before the counts are compared,
// so neither is charged to a side. A wrong count ends the run before its times are recorded.
void Page(benchmark::State& state, TBench* bench)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const size_t plain = PlainPage(*bench);
        const qint64 limit = timer.nsecsElapsed();
        BorlexBenchSettleFreedMemory();
        timer.restart();
        const size_t shown = EditorPage(*bench);
        const qint64 product = timer.nsecsElapsed();
        if (plain != size_t(MeasuringPoints * SamplesPerPoint) || shown != plain) {
            state.SkipWithError("the page did not hold every sample");
            break;
        }
        // PrintRatio finds the times by these names: the work's name followed by " limit" or "
        // product".
        BorlexBenchRecordSeconds(state, "page limit", limit);
        BorlexBenchRecordSeconds(state, "page product", product);
        BorlexBenchSettleFreedMemory();
    }
}

// ---- Posting

void PlainPosts(TBench& bench, int firstSample)
{
    QString columns = u"INVID, INVTYPE, SMPID, SMPNAME, SMPDATE"_s;
    QString marks = u"?, ?, ?, ?, ?"_s;
    for (int p = 0; p < Parameters; ++p) {
        columns += u", "_s + ParameterName(p);
        marks += u", ?"_s;
    }
    sqlite3* db = bench.Plain;
    sqlite3_stmt* highest = Prepared(db, u"SELECT MAX(SMPID) FROM "_s + bench.RegisterTable);
    sqlite3_stmt* registerRow = Prepared(
        db, u"INSERT INTO "_s + bench.RegisterTable +
                u" (SMPID, INVID, SMPNAME, SMPDATE, INV_TYPE, DAT_TYPE) VALUES (?, ?, ?, ?, ?, ?)"_s);
    sqlite3_stmt* sampleRow = Prepared(db, u"INSERT INTO "_s + bench.SampleTable + u" ("_s + columns +
                                               u") VALUES ("_s + marks + u')');
    for (int s = firstSample; s < firstSample + PostedSamples; ++s) {
        // IMMEDIATE takes the write lock before the highest id is read, so no other connection can
        // insert the same id between the reading and the insert.
        Check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
        Check(sqlite3_step(highest), db);
        // MAX over an empty table yields NULL, which is read as 0, so the first id would be 1. The
        // column has to be read before the reset, which discards the row and makes the statement
        // ready for the next sample.
        const int smpid = sqlite3_column_int(highest, 0) + 1;
        sqlite3_reset(highest);
        // The three byte arrays are bound without a copy and must live until both inserts have
        // been stepped. A reset keeps the old bindings, but the next pass binds them anew before
        // it steps again.
        const QByteArray invid = BenchMeasuringPoint(s / SamplesPerPoint + 1).toUtf8();
        const QByteArray name = (u"S"_s + QString::number(s)).toUtf8();
        const QByteArray date = QDate(2020, 1, 1).addDays(s % 1000).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_int(registerRow, 1, smpid);
        sqlite3_bind_text(registerRow, 2, invid.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(registerRow, 3, name.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(registerRow, 4, date.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(registerRow, 5, "GWM", -1, SQLITE_STATIC);
        sqlite3_bind_text(registerRow, 6, "BWA", -1, SQLITE_STATIC);
        Check(sqlite3_step(registerRow), db);
        sqlite3_reset(registerRow);
        sqlite3_bind_text(sampleRow, 1, invid.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(sampleRow, 2, "GWM", -1, SQLITE_STATIC);
        sqlite3_bind_int(sampleRow, 3, smpid);
        sqlite3_bind_text(sampleRow, 4, name.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(sampleRow, 5, date.constData(), -1, SQLITE_STATIC);
        for (int p = 0; p < Parameters; ++p)
            sqlite3_bind_double(sampleRow, 6 + p, Value(s, p));
        Check(sqlite3_step(sampleRow), db);
        sqlite3_reset(sampleRow);
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    sqlite3_finalize(highest);
    sqlite3_finalize(registerRow);
    sqlite3_finalize(sampleRow);
}

// One poster and one record table serve all 200 samples, and their construction is part of the
// measured time. Each record is validated before it is posted; a refusal throws, because skipping
// a sample would make the product look faster.
void EditorPosts(TBench& bench, int firstSample)
{
    auto data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    TMesEditRecordPoster poster(*bench.Database, *data);
    auto table = RecordTable(*bench.Type);
    for (int s = firstSample; s < firstSample + PostedSamples; ++s) {
        TWClass_Record& record = *table->AppendRecord();
        FillSample(record, s);
        TTW_ValidInfo valid;
        if (!poster.Validate(*bench.Type, record, valid))
            throw std::runtime_error("a sample was refused");
        poster.Post(*bench.Type, record, true, nullptr);
    }
}

// Counts through the plain connection, which sees only what the product's connection has
// committed.
int SampleCount(TBench& bench)
{
    sqlite3_stmt* count = Prepared(bench.Plain, u"SELECT COUNT(*) FROM "_s + bench.RegisterTable);
    Check(sqlite3_step(count), bench.Plain);
    const int result = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    return result;
}

// Both sides write different samples of equal shape: 5000 to 5199 by the limit, 5200 to 5399 by
// the product. They belong to points 101 to 108, outside the 100 points that the page selects, so
// posting does not change the page's row count. Numbering restarts with every call, so names recur
// between repetitions while the register keeps growing.
void Post(benchmark::State& state, TBench* bench)
{
    int next = MeasuringPoints * SamplesPerPoint;
    for (auto _ : state) {
        const int before = SampleCount(*bench);
        QElapsedTimer timer;
        timer.start();
        PlainPosts(*bench, next);
        const qint64 limit = timer.nsecsElapsed();
        next += PostedSamples;
        BorlexBenchSettleFreedMemory();
        timer.restart();
        EditorPosts(*bench, next);
        const qint64 product = timer.nsecsElapsed();
        next += PostedSamples;
        // Two rounds of 200 must add exactly 400 register rows; otherwise the times are not
        // recorded.
        if (SampleCount(*bench) != before + 2 * PostedSamples) {
            state.SkipWithError("the samples were not written");
            break;
        }
        BorlexBenchRecordSeconds(state, "post limit", limit);
        BorlexBenchRecordSeconds(state, "post product", product);
    }
}

// Prints nothing and returns false if either time is absent, as when a benchmark filter left the
// work out. The comparison uses the unrounded ratio: 1.304 against an aim of 1.3 is printed as
// 1.30 and still counts as "NOT MET".
bool PrintRatio(const std::string& work, double aim)
{
    const auto& results = BorlexBenchNamedBestSeconds();
    const auto product = results.find(work + " product");
    const auto limit = results.find(work + " limit");
    if (product == results.end() || limit == results.end())
        return false;
    const double ratio = product->second / limit->second;
    std::printf("%-6s product %8.1f ms   limit %8.1f ms   ratio %.2f   aim <= %.1f  %s\n", work.c_str(),
                product->second * 1e3, limit->second * 1e3, ratio, aim, ratio <= aim ? "met" : "NOT MET");
    return true;
}

} // namespace BenchMeasurementEditorDetail

int main(int argc, char** argv)
{
    using namespace BenchMeasurementEditorDetail;
    BorlexBenchKeepFreedMemory();
    // The grid measures its columns in the application's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the environment variable
    // has to be set before it. The offscreen default lets the grid work without a display.
    QGuiApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    // Declared after the application, so it is destroyed before it. The benchmarks receive only
    // the raw pointer, which has to stay valid until RunSpecifiedBenchmarks returns.
    std::unique_ptr<TBench> bench;
    try {
        bench = Prepare();
    } catch (const std::exception& e) {
        std::printf("preparing failed: %s\n", e.what());
        return 1;
    }
    // One iteration per repetition means five separate calls of Page, each timing the limit and
    // the product once.
    benchmark::RegisterBenchmark("MeasurementEditor/Page", Page, bench.get())
        ->Iterations(1)
        ->Repetitions(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MeasurementEditor/Post", Post, bench.get())
        ->Iterations(1)
        ->Repetitions(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nTimes of the best repetition; ratio = product time / limit time (plain sqlite3 C API)\n");
    PrintRatio("page", PageAim);
    PrintRatio("post", PostAim);
    return 0;
}
