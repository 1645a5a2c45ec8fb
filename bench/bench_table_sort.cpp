// Sorting a table of 1,000,000 records by a numeric field, as a chart or report over a large
// measurement series waits for it.
#include "foundation/model/TW_ClassRegistry.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchTableSortDetail {

std::unique_ptr<TWClass_Table> MakeTable(int32_t records)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(u"SERIES"_s);
    table->TableStructure()->FieldDefs()->AddTextFieldDef(u"NAME"_s, 20, QString());
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"VALUE"_s, QString());
    // A fixed pseudo-random sequence, so that every run sorts the same data.
    uint32_t state = 12345;
    for (int32_t i = 0; i < records; ++i) {
        state = state * 1664525u + 1013904223u;
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, u"R"_s + QString::number(i));
        record->SetValueReal(1, static_cast<double>(state % 100000u) / 100.0);
    }
    return table;
}

} // namespace BenchTableSortDetail

static void BM_SortByField(benchmark::State& state)
{
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    std::unique_ptr<TWClass_Table> table = BenchTableSortDetail::MakeTable(1000000);
    for (auto _ : state)
        table->SortByField(1, u'N');
    benchmark::DoNotOptimize(table->GetRecord(0));
}
BENCHMARK(BM_SortByField)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
