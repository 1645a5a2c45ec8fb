// An in-memory table of 1,000,000 records (a text, a number and a date field): what users wait for
// when a large measurement or layer table is filled, put in the order of a field or reduced by a
// selection condition.
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TBorlexSortedObjectCollection.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace BenchTablesDetail {

constexpr int RecordCount = 1'000'000;
constexpr qsizetype NameField = 0;
constexpr qsizetype ValueField = 1;
constexpr qsizetype DateField = 2;
// 01.01.2015 as a day count since 30.12.1899.
constexpr double FirstDate = 42005.0;

// The same pseudo-random rows on every run.
std::unique_ptr<TWClass_Table> MakeTable(int recordCount)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, QString());
    fields->AddDoubleFieldDef(u"VALUE"_s, QString());
    fields->AddDateFieldDef(u"SMPDATE"_s, QString());
    TWClass_TableData* data = table->TableData();
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < recordCount; ++i) {
        TWClass_Record* record = data->AppendRecord();
        const uint32_t n = next();
        record->SetValue(NameField, QChar(u'A' + n % 26) + u"-"_s + QString::number(n % 10000));
        record->SetValueReal(ValueField, 3, (next() % 1'000'000) / 1000.0);
        record->SetValueDate(DateField, FirstDate + next() % 3650);
    }
    return table;
}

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

void RegisterClassesOnce()
{
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        return true;
    }();
    benchmark::DoNotOptimize(registered);
}

// The table of RecordCount rows, built once for the benchmarks that follow one another: sorting
// keeps it, a selection takes it away.
std::unique_ptr<TWClass_Table>& SharedTableSlot()
{
    static std::unique_ptr<TWClass_Table> table;
    return table;
}

TWClass_Table& SharedTable()
{
    RegisterClassesOnce();
    std::unique_ptr<TWClass_Table>& table = SharedTableSlot();
    if (!table)
        table = MakeTable(RecordCount);
    return *table;
}

} // namespace BenchTablesDetail

// Run in a sanitizer build, the benchmarks would mostly measure how the address sanitizer records
// and poisons every allocation; they keep its checks but not that bookkeeping.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=0";
}

// Filling the table row by row, as the database layer fills a table it loads.
static void BM_AppendRecords(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    RegisterClassesOnce();
    for (auto _ : state)
        SharedTableSlot() = MakeTable(RecordCount);
}
BENCHMARK(BM_AppendRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

// Sorting by a number field, as a chart or report over a large measurement series waits for it.
static void BM_SortByNumberField(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    TWClass_Table& table = SharedTable();
    for (auto _ : state)
        table.SortByField(ValueField, u'N');
    benchmark::DoNotOptimize(table.GetRecord(0));
}
BENCHMARK(BM_SortByNumberField)->Iterations(1)->Unit(benchmark::kMillisecond);

// The condition language decides every row: a number, a date compared as yyyymmdd and a LIKE
// clause. The rows that do not satisfy it are freed.
static void BM_MakeSelection(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    SharedTable();
    const std::unique_ptr<TWClass_Table> table = std::move(SharedTableSlot());
    const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    for (auto _ : state)
        table->TableData()->MakeSelection(
            fields, u"$VALUE$ >= 250.5 and $SMPDATE$ < '20210101' and $NAME$ LIKE 'B%'"_s, u'_', u'%');
    state.counters["kept"] = static_cast<double>(table->RecordCount());
}
BENCHMARK(BM_MakeSelection)->Iterations(1)->Unit(benchmark::kMillisecond);

// The object model's sorted collection inserts one item at a time into a list kept in order: its
// cost grows with the square of the row count, so it is measured on small tables.
static void BM_SortedCollectionByNumberField(benchmark::State& state)
{
    using namespace BenchTablesDetail;
    RegisterClassesOnce();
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

BENCHMARK_MAIN();
