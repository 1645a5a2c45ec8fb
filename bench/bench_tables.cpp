// An in-memory table of 1,000,000 records (a text, a number and a date field): what users wait for
// when a large measurement or layer table is filled, put in the order of a field or reduced by a
// selection condition. Each benchmark does the same work on the same rows in an in-memory SQLite
// database (one prepared statement, as a program would use it) and prints its time beside ours:
// "ours/sqlite time" is our time divided by SQLite's, "limit" the quotient we must stay within.
//
// Every repetition works on freshly filled, unsorted rows; building the rows beforehand and freeing
// them afterwards are not timed.
#include "BorlexBenchMain.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TBorlexSortedObjectCollection.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace BenchTablesDetail {

constexpr int RecordCount = 1'000'000;
constexpr qsizetype NameField = 0;
constexpr qsizetype ValueField = 1;
constexpr qsizetype DateField = 2;
// 01.01.2015 as a day count since 30.12.1899.
constexpr int FirstDate = 42005;
const QString Selection = u"$VALUE$ >= 250.5 and $SMPDATE$ < '20210101' and $NAME$ LIKE 'B%'"_s;
// The same condition in SQL, the date held as the number yyyymmdd.
constexpr const char* SqlCondition = "value >= 250.5 AND smpdate < 20210101 AND name LIKE 'B%'";

// One row as both sides receive it.
struct TRow
{
    QString Name;
    double Value = 0;
    int Date = 0;
};

// The same pseudo-random rows on every run.
class TRowSource
{
public:
    void Next(TRow& row)
    {
        const uint32_t n = NextNumber();
        row.Name = QChar(u'A' + n % 26) + u"-"_s + QString::number(n % 10000);
        row.Value = (NextNumber() % 1'000'000) / 1000.0;
        row.Date = FirstDate + static_cast<int>(NextNumber() % 3650);
    }

private:
    uint32_t NextNumber()
    {
        FSeed = FSeed * 1664525u + 1013904223u;
        return FSeed >> 8;
    }
    uint32_t FSeed = 12345;
};

// yyyymmdd of a day count since 30.12.1899 (proleptic Gregorian calendar).
int DateKey(int day)
{
    const int z = day - 25569 + 719468; // 25569: 01.01.1970; 719468: 01.03.0000 before it
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return y * 10000 + m * 100 + d;
}

void RegisterClassesOnce()
{
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        return true;
    }();
    benchmark::DoNotOptimize(registered);
}

std::unique_ptr<TWClass_Table> MakeEmptyTable()
{
    RegisterClassesOnce();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, QString());
    fields->AddDoubleFieldDef(u"VALUE"_s, QString());
    fields->AddDateFieldDef(u"SMPDATE"_s, QString());
    return table;
}

// Row by row, as the database layer fills a table it loads.
void FillTable(TWClass_Table& table, int recordCount)
{
    TWClass_TableData* data = table.TableData();
    TRowSource source;
    TRow row;
    for (int i = 0; i < recordCount; ++i) {
        source.Next(row);
        TWClass_Record* record = data->AppendRecord();
        record->SetValue(NameField, row.Name);
        record->SetValueReal(ValueField, 3, row.Value);
        record->SetValueDate(DateField, row.Date);
    }
}

// Row by row as an editor or import adds new rows: each takes the free record id.
void FillObjectRecords(TWClass_Table& table, int recordCount)
{
    TRowSource source;
    TRow row;
    for (int i = 0; i < recordCount; ++i) {
        source.Next(row);
        TWClass_Record* record = table.AppendObjectRecord(false);
        record->SetValue(NameField, row.Name);
        record->SetValueReal(ValueField, 3, row.Value);
        record->SetValueDate(DateField, row.Date);
    }
}

std::unique_ptr<TWClass_Table> MakeTable(int recordCount)
{
    std::unique_ptr<TWClass_Table> table = MakeEmptyTable();
    FillTable(*table, recordCount);
    return table;
}

// --- SQLite -----------------------------------------------------------------------------------

struct TSqliteClose
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using TSqliteDb = std::unique_ptr<sqlite3, TSqliteClose>;

struct TSqliteFinalize
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using TSqliteStatement = std::unique_ptr<sqlite3_stmt, TSqliteFinalize>;

TSqliteDb OpenSqlite()
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    TSqliteDb owned(db);
    sqlite3_exec(db, "CREATE TABLE t(name TEXT, value REAL, smpdate INTEGER)", nullptr, nullptr, nullptr);
    return owned;
}

TSqliteStatement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return TSqliteStatement(statement);
}

void FillSqlite(sqlite3* db, int recordCount)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    {
        const TSqliteStatement insert = Prepare(db, "INSERT INTO t(name, value, smpdate) VALUES(?, ?, ?)");
        TRowSource source;
        TRow row;
        for (int i = 0; i < recordCount; ++i) {
            source.Next(row);
            sqlite3_bind_text16(insert.get(), 1, row.Name.utf16(), static_cast<int>(row.Name.size() * 2),
                                SQLITE_TRANSIENT);
            sqlite3_bind_double(insert.get(), 2, row.Value);
            sqlite3_bind_int(insert.get(), 3, DateKey(row.Date));
            sqlite3_step(insert.get());
            sqlite3_reset(insert.get());
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

TSqliteDb MakeSqlite(int recordCount)
{
    TSqliteDb db = OpenSqlite();
    FillSqlite(db.get(), recordCount);
    return db;
}

// Steps through every result row; returns their number.
int64_t StepAll(sqlite3* db, const char* sql)
{
    const TSqliteStatement statement = Prepare(db, sql);
    int64_t rows = 0;
    double sum = 0;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        sum += sqlite3_column_double(statement.get(), 0);
        ++rows;
    }
    benchmark::DoNotOptimize(sum);
    return rows;
}

// --- Measuring ----------------------------------------------------------------------------------

class TStopwatch
{
public:
    double Seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
    }

private:
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
};

template <class Work> double TimeOf(Work&& work)
{
    const TStopwatch stopwatch;
    work();
    return stopwatch.Seconds();
}

// Bytes of the heap in use, small and large blocks together.
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void ReportAgainst(benchmark::State& state, double ours, double baseline, double limit)
{
    state.SetIterationTime(ours);
    state.counters["sqlite_ms"] = baseline * 1000;
    state.counters["ours/sqlite time"] = ours / baseline;
    state.counters["limit"] = limit;
}

} // namespace BenchTablesDetail

// Run in a sanitizer build, the benchmarks would mostly measure how the address sanitizer records
// and poisons every allocation; they keep its checks but not that bookkeeping.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=0";
}

// Filling a table row by row, against one prepared insert in one transaction; also the memory a
// record takes, against the same rows in SQLite.
static void BM_FillTable(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    for (auto _ : state) {
        const double sqliteBefore = static_cast<double>(sqlite3_memory_used());
        TSqliteDb db = OpenSqlite();
        const double sqliteTime = TimeOf([&] { FillSqlite(db.get(), RecordCount); });
        const double sqliteBytes = static_cast<double>(sqlite3_memory_used()) - sqliteBefore;
        db.reset();

        std::unique_ptr<TWClass_Table> table = MakeEmptyTable();
        const double before = HeapInUse();
        const double ours = TimeOf([&] { FillTable(*table, RecordCount); });
        const double bytes = HeapInUse() - before;
        ReportAgainst(state, ours, sqliteTime, 1.0);
        state.counters["bytes_per_record"] = bytes / RecordCount;
        state.counters["sqlite_bytes_per_record"] = sqliteBytes / RecordCount;
        state.counters["limit_bytes_per_record"] = 160;
        benchmark::DoNotOptimize(table->RecordCount());
    }
}
BENCHMARK(BM_FillTable)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Adding new rows one by one (each with the free record id), against the same inserts in SQLite, at
// two sizes: "growth" is how much longer twice the rows take (2 for work that grows linearly).
static void BM_FillObjectRecords(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    constexpr int Rows = 50'000;
    for (auto _ : state) {
        double ours[2] = {};
        double sqliteTime = 0;
        for (int size = 0; size < 2; ++size) {
            const int rows = Rows << size;
            std::unique_ptr<TWClass_Table> table = MakeEmptyTable();
            ours[size] = TimeOf([&] { FillObjectRecords(*table, rows); });
            benchmark::DoNotOptimize(table->RecordCount());
            if (size == 1) {
                TSqliteDb db = OpenSqlite();
                sqliteTime = TimeOf([&] { FillSqlite(db.get(), rows); });
            }
        }
        ReportAgainst(state, ours[1], sqliteTime, 1.0);
        state.counters["2n/n time"] = ours[1] / ours[0];
    }
}
BENCHMARK(BM_FillObjectRecords)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Sorting by a number field, as a chart or report over a large measurement series waits for it,
// against ORDER BY stepping through the sorted rows.
static void BM_SortByNumberField(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    for (auto _ : state) {
        const TSqliteDb db = MakeSqlite(RecordCount);
        const double sqliteTime =
            TimeOf([&] { StepAll(db.get(), "SELECT value, name, smpdate FROM t ORDER BY value"); });
        const std::unique_ptr<TWClass_Table> table = MakeTable(RecordCount);
        const double ours = TimeOf([&] { table->SortByField(ValueField, u'N'); });
        ReportAgainst(state, ours, sqliteTime, 1.0);
        benchmark::DoNotOptimize(table->GetRecord(0));
    }
}
BENCHMARK(BM_SortByNumberField)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The condition language decides every row: a number, a date compared as yyyymmdd and a LIKE
// clause; the rows that do not satisfy it are freed. Against SELECT ... WHERE stepping through the
// rows that satisfy it. "decide" is the deciding alone (the rows a selection keeps, the table left
// as it is); "delete_ratio" compares the whole selection with DELETE of the other rows.
static void BM_MakeSelection(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    const QString notCondition = u"DELETE FROM t WHERE NOT ("_s + QString::fromLatin1(SqlCondition) + u')';
    const QByteArray deleteSql = notCondition.toUtf8();
    const QByteArray selectSql = "SELECT value FROM t WHERE " + QByteArray(SqlCondition);
    for (auto _ : state) {
        const TSqliteDb db = MakeSqlite(RecordCount);
        int64_t sqliteKept = 0;
        const double sqliteTime = TimeOf([&] { sqliteKept = StepAll(db.get(), selectSql.constData()); });
        const double sqliteDelete =
            TimeOf([&] { sqlite3_exec(db.get(), deleteSql.constData(), nullptr, nullptr, nullptr); });

        const std::unique_ptr<TWClass_Table> table = MakeTable(RecordCount);
        const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        size_t decided = 0;
        const double decide = TimeOf(
            [&] { decided = table->TableData()->SelectionRecords(fields, Selection, u'_', u'%').size(); });
        const double ours = TimeOf([&] { table->TableData()->MakeSelection(fields, Selection, u'_', u'%'); });
        if (table->RecordCount() != sqliteKept || static_cast<int64_t>(decided) != sqliteKept)
            state.SkipWithError("the selection keeps other rows than SQLite");
        ReportAgainst(state, ours, sqliteTime, 2.0);
        state.counters["decide_ms"] = decide * 1000;
        state.counters["decide/sqlite time"] = decide / sqliteTime;
        state.counters["ours/sqlite_delete time"] = ours / sqliteDelete;
        state.counters["kept"] = static_cast<double>(table->RecordCount());
    }
}
BENCHMARK(BM_MakeSelection)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same selection on a table sorted by the number field first, as a report selects from a
// sorted measurement series: the rows the selection keeps stay in the sort's order. SQLite
// selects from a copy of the rows made in the same order.
static void BM_MakeSelectionAfterSort(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    const QByteArray selectSql = "SELECT value FROM s WHERE " + QByteArray(SqlCondition);
    for (auto _ : state) {
        const TSqliteDb db = MakeSqlite(RecordCount);
        sqlite3_exec(db.get(), "CREATE TABLE s AS SELECT * FROM t ORDER BY value", nullptr, nullptr, nullptr);
        int64_t sqliteKept = 0;
        const double sqliteTime = TimeOf([&] { sqliteKept = StepAll(db.get(), selectSql.constData()); });

        const std::unique_ptr<TWClass_Table> table = MakeTable(RecordCount);
        table->SortByField(ValueField, u'N');
        const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        const double decide = TimeOf([&] {
            benchmark::DoNotOptimize(table->TableData()->SelectionRecords(fields, Selection, u'_', u'%'));
        });
        const double ours = TimeOf([&] { table->TableData()->MakeSelection(fields, Selection, u'_', u'%'); });
        if (table->RecordCount() != sqliteKept)
            state.SkipWithError("the selection keeps other rows than SQLite");
        for (int32_t i = 1; i < table->RecordCount(); ++i)
            if (table->GetRecord(i - 1)->GetValueReal(ValueField) >
                table->GetRecord(i)->GetValueReal(ValueField)) {
                state.SkipWithError("the selection lost the order of the sort");
                break;
            }
        ReportAgainst(state, ours, sqliteTime, 2.0);
        state.counters["decide_ms"] = decide * 1000;
        state.counters["decide/sqlite time"] = decide / sqliteTime;
        state.counters["kept"] = static_cast<double>(table->RecordCount());
    }
}
BENCHMARK(BM_MakeSelectionAfterSort)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

namespace BenchTablesDetail {

// Orders records by the number in one field, as the table's sorted collections compare them; the
// key is read once per record rather than at every comparison.
class TRecordsByNumber : public TBorlexSortedObjectCollection<TWClass_Record>
{
public:
    explicit TRecordsByNumber(qsizetype fieldIndex)
        : TBorlexSortedObjectCollection<TWClass_Record>(true, false), FFieldIndex(fieldIndex)
    {
    }
    TWVariant KeyOf(const TWClass_Record* item) const override
    {
        return TWVariant(item->GetValueReal(FFieldIndex));
    }
    int Compare(const TWVariant& key1, const TWVariant& key2) const override
    {
        const double a = key1.ToDouble();
        const double b = key2.ToDouble();
        return a < b ? -1 : (b < a ? 1 : 0);
    }

private:
    qsizetype FFieldIndex;
};

} // namespace BenchTablesDetail

// The object model's sorted collection inserts one item at a time into a list kept in order: its
// cost grows with the square of the row count, so it is measured on small tables.
static void BM_SortedCollectionByNumberField(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    const std::unique_ptr<TWClass_Table> table = MakeTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TRecordsByNumber sorted(ValueField);
        table->TableData()->WorkAllRecords([&sorted](TWClass_Record* record) { sorted.Insert(record); });
        benchmark::DoNotOptimize(sorted.Count());
    }
}
BENCHMARK(BM_SortedCollectionByNumberField)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The first table is built once before any timing: the repetitions then measure the work on the
// rows, not how fast the machine hands out fresh pages (in virtual machines the first touch of a
// page can cost more than the work on it).
BORLEX_BENCHMARK_MAIN_PREPARED([] {
    using namespace BenchTablesDetail;
    const TSqliteDb db = MakeSqlite(RecordCount);
    const std::unique_ptr<TWClass_Table> table = MakeTable(RecordCount);
    benchmark::DoNotOptimize(table->RecordCount());
})
