// The data grid's model and controller on a table of 50,000 records of 12 fields: what users wait
// for when a large table opens in a grid and is sorted, filtered, grouped and summed, and how long
// one edited cell takes to be checked and stored. Each benchmark prints its time against the same
// work as a plain loop over the records ("ratio", our time divided by the loop's; "aim", at most 3
// times the loop); the sort is compared with std::stable_sort of the same values. The end prints
// each benchmark's best ratio against the aim, "NOT MET" where it is missed.
#include "BorlexBenchMain.h"
#include "commands/TW_MessageDialogs.h"
#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QGuiApplication>
#include <QSet>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <string>

using namespace Qt::StringLiterals;

namespace BenchGridModelDetail {

constexpr int RecordCount = 50'000;
constexpr int FieldCount = 12;
// Fields: 0 a name, 1 a soil text (100 values), 2..5 reals, 6..8 integers, 9..11 texts.
constexpr int NameField = 0;
constexpr int SoilField = 1;
constexpr int RealField = 2;

std::unique_ptr<TWClass_Table> MakeTable(int recordCount = RecordCount)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(u"BENCH"_s);
    table->TableStructure()->Description()->SetTab_Type(1);
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    fields->AddTextFieldDef(u"SOIL"_s, 20, u"Soil"_s);
    for (int i = 0; i < 4; ++i)
        fields->AddDoubleFieldDef(u"R%1"_s.arg(i), u"Real %1"_s.arg(i));
    for (int i = 0; i < 3; ++i)
        fields->AddLongFieldDef(u"I%1"_s.arg(i), u"Integer %1"_s.arg(i));
    for (int i = 0; i < 3; ++i)
        fields->AddTextFieldDef(u"T%1"_s.arg(i), 40, u"Text %1"_s.arg(i));
    uint32_t n = 12345;
    auto next = [&n] { return n = n * 1103515245u + 12345u; };
    for (int r = 0; r < recordCount; ++r) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(NameField, u"B-%1"_s.arg(r));
        record->SetValue(SoilField, u"soil %1"_s.arg(next() % 100));
        for (int f = 2; f < 6; ++f)
            record->SetValue(f, QString::number((next() % 1'000'000) / 1000.0, 'f', 3));
        for (int f = 6; f < 9; ++f)
            record->SetValue(f, QString::number(next() % 10000));
        for (int f = 9; f < FieldCount; ++f)
            record->SetValue(f, u"text %1"_s.arg(next() % 5000));
    }
    return table;
}

template <class Work> double TimeOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr double Aim = 3;

// The best ratio of each benchmark over its repetitions.
std::map<std::string, double>& BestRatios()
{
    static std::map<std::string, double> ratios;
    return ratios;
}

void Report(benchmark::State& state, const std::string& name, double ours, double baseline)
{
    state.SetIterationTime(ours);
    state.counters["loop_ms"] = baseline * 1000;
    state.counters["ratio"] = ours / baseline;
    state.counters["aim"] = Aim;
    const auto known = BestRatios().find(name);
    if (known == BestRatios().end() || ours / baseline < known->second)
        BestRatios()[name] = ours / baseline;
}

// One table and one grid for all benchmarks (made before any timing).
struct TGridBench
{
    std::unique_ptr<TWClass_Table> Table = MakeTable();
    TBorlexCxGridControl Grid;
    TBorlexCxTableView& View = *Grid.MainView();
    TGridBench() { View.Initialize(Table.get(), tuc_original, true); }
};

TGridBench& Bench()
{
    static TGridBench bench;
    return bench;
}

} // namespace BenchGridModelDetail

using namespace BenchGridModelDetail;

// Run in a sanitizer build, the benchmarks keep the sanitizer's checks but not its bookkeeping.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=0";
}

static void BM_DisplayTexts(benchmark::State& state)
{
    TGridBench& bench = Bench();
    TBorlexCxDataSource* source = bench.View.BorlexCxDataSource();
    for (auto _ : state) {
        qsizetype length = 0;
        const double ours = TimeOf([&] {
            for (int row = 0; row < bench.View.RowCount(); ++row)
                for (int field = 0; field < FieldCount; ++field)
                    length += source->data(source->index(bench.View.RecordIndexOfRow(row), field))
                                  .toString()
                                  .size();
        });
        qsizetype plain = 0;
        const double loop = TimeOf([&] {
            for (int r = 0; r < RecordCount; ++r)
                for (int field = 0; field < FieldCount; ++field)
                    plain += bench.Table->GetRecord(r)->GetValue(field).size();
        });
        benchmark::DoNotOptimize(length + plain);
        Report(state, "DisplayTexts", ours, loop);
    }
}
BENCHMARK(BM_DisplayTexts)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_SortByRealColumn(benchmark::State& state)
{
    TGridBench& bench = Bench();
    for (auto _ : state) {
        const double ours = TimeOf([&] { bench.View.SortByColumn(RealField, gcx_soAscending); });
        std::vector<int> indexes(RecordCount);
        const double loop = TimeOf([&] {
            std::vector<double> values(RecordCount);
            for (int r = 0; r < RecordCount; ++r)
                values[size_t(r)] = bench.Table->GetRecord(r)->GetValueReal(RealField);
            std::iota(indexes.begin(), indexes.end(), 0);
            std::stable_sort(indexes.begin(), indexes.end(),
                             [&values](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
        });
        if (bench.View.FilteredRecordIndexes() != indexes)
            state.SkipWithError("the grid sorted differently");
        bench.View.SortByColumn(RealField, gcx_soNone);
        Report(state, "SortByRealColumn", ours, loop);
    }
}
BENCHMARK(BM_SortByRealColumn)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_TextFilter(benchmark::State& state)
{
    TGridBench& bench = Bench();
    for (auto _ : state) {
        const double ours =
            TimeOf([&] { bench.View.SetFilter(u"T0"_s, gcx_foContains, u"12"_s, QString()); });
        int matches = 0;
        const double loop = TimeOf([&] {
            for (int r = 0; r < RecordCount; ++r)
                matches += bench.Table->GetRecord(r)->GetValue(9).contains(u"12"_s, Qt::CaseInsensitive);
        });
        if (int(bench.View.FilteredRecordIndexes().size()) != matches)
            state.SkipWithError("the grid filtered differently");
        bench.View.ClearFilter();
        Report(state, "TextFilter", ours, loop);
    }
}
BENCHMARK(BM_TextFilter)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_Grouping(benchmark::State& state)
{
    TGridBench& bench = Bench();
    for (auto _ : state) {
        const double ours = TimeOf([&] { bench.View.SetColumnGroupIndex(SoilField, 0); });
        int groups = 0;
        const double loop = TimeOf([&] {
            std::vector<QString> values(RecordCount);
            for (int r = 0; r < RecordCount; ++r)
                values[size_t(r)] = bench.Table->GetRecord(r)->GetValue(SoilField);
            std::vector<int> indexes(RecordCount);
            std::iota(indexes.begin(), indexes.end(), 0);
            std::stable_sort(indexes.begin(), indexes.end(), [&values](int a, int b) {
                return values[size_t(a)].compare(values[size_t(b)], Qt::CaseInsensitive) < 0;
            });
            for (size_t i = 0; i < indexes.size(); ++i)
                groups += i == 0 || values[size_t(indexes[i])] != values[size_t(indexes[i - 1])];
        });
        benchmark::DoNotOptimize(groups);
        bench.View.SetColumnGroupIndex(SoilField, -1);
        Report(state, "Grouping", ours, loop);
    }
}
BENCHMARK(BM_Grouping)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_FooterSums(benchmark::State& state)
{
    TGridBench& bench = Bench();
    for (auto _ : state) {
        double sum = 0;
        const double ours = TimeOf([&] {
            for (int field = 2; field < 6; ++field)
                sum += bench.View.FooterSummaryText({field, gcx_skSum}).size();
        });
        double plain = 0;
        const double loop = TimeOf([&] {
            for (int field = 2; field < 6; ++field)
                for (int r = 0; r < RecordCount; ++r)
                    plain += bench.Table->GetRecord(r)->GetValueReal(field);
        });
        benchmark::DoNotOptimize(sum + plain);
        Report(state, "FooterSums", ours, loop);
    }
}
BENCHMARK(BM_FooterSums)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10,000 checked cell edits (each one posted), against writing the texts into the records.
static void BM_ApplyEditValue(benchmark::State& state)
{
    TGridBench& bench = Bench();
    bench.Grid.BeginDataEdit();
    constexpr int Edits = 10'000;
    for (auto _ : state) {
        const double ours = TimeOf([&] {
            for (int i = 0; i < Edits; ++i) {
                TWClass_Record* record = bench.Table->GetRecord(i);
                bench.View.ApplyEditValue(record, 6, QString::number(i));
                bench.View.PostEdit();
            }
        });
        const double loop = TimeOf([&] {
            for (int i = 0; i < Edits; ++i)
                bench.Table->GetRecord(i)->SetValue(7, QString::number(i));
        });
        Report(state, "ApplyEditValue", ours, loop);
        state.counters["post_ms"] = ours / Edits * 1000;
        state.counters["post_limit_ms"] = 5;
    }
    bench.Grid.EndDataEdit();
}
BENCHMARK(BM_ApplyEditValue)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every other row of a grid of N and of 2N records selected and deleted with the grid's delete
// command (the question answered yes); the runs alternate between the sizes, so that both meet the
// same load of the machine, and their medians give the growth 2N/N of the work (2 when it grows
// linearly with the table; the aim is at most 2.2). The limit is the same rows taken out of a plain
// list of the records by a hashed set of them.
static void BM_DeleteHalfOfTheRows(benchmark::State& state)
{
    constexpr int N = 40'000;
    constexpr int Runs = 9;
    const TMessageDialogHook previous =
        SetMessageDialogHook([](const TMessageDialogRequest&) { return mrYes; });
    const auto medianOf = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    for (auto _ : state) {
        std::vector<double> oursRuns[2];
        std::vector<double> loopRuns[2];
        bool ok = true;
        const auto measure = [&](int size) {
            const int count = size == 0 ? N : 2 * N;
            std::unique_ptr<TWClass_Table> table = MakeTable(count);
            TBorlexCxGridControl grid;
            TBorlexCxTableView& view = *grid.MainView();
            view.Initialize(table.get(), tuc_original, true);
            grid.BeginDataEdit();
            for (int row = 0; row < count; row += 2)
                view.SelectRow(row, true);
            oursRuns[size].push_back(TimeOf([&] { grid.DeleteRecords(); }));
            ok = ok && table->RecordCount() == count / 2;
            std::unique_ptr<TWClass_Table> plainTable = MakeTable(count);
            std::vector<std::unique_ptr<TWClass_Record>> records;
            for (std::unique_ptr<TW_Object>& item : plainTable->TableData()->DeleteAll())
                records.emplace_back(static_cast<TWClass_Record*>(item.release()));
            loopRuns[size].push_back(TimeOf([&] {
                QSet<const TWClass_Record*> doomed;
                for (int r = 0; r < count; r += 2)
                    doomed.insert(records[size_t(r)].get());
                std::erase_if(records, [&doomed](const std::unique_ptr<TWClass_Record>& record) {
                    return doomed.contains(record.get());
                });
            }));
            ok = ok && int(records.size()) == count / 2;
        };
        for (int run = 0; run < Runs; ++run) {
            measure(run % 2);
            measure(1 - run % 2);
        }
        const double ours[2] = {medianOf(oursRuns[0]), medianOf(oursRuns[1])};
        const double loop[2] = {medianOf(loopRuns[0]), medianOf(loopRuns[1])};
        if (!ok)
            state.SkipWithError("the grid kept other rows than half of them");
        Report(state, "DeleteHalfOfTheRows", ours[1], loop[1]);
        state.counters["n_ms"] = ours[0] * 1000;
        state.counters["2n_ms"] = ours[1] * 1000;
        state.counters["growth"] = ours[1] / ours[0];
        state.counters["loop_growth"] = loop[1] / loop[0];
        state.counters["growth_aim"] = 2.2;
        std::printf("delete every other row: N = %d %.1f ms, 2N %.1f ms: growth 2N/N ours %.2f, limit %.2f "
                    "(aim <= 2.2) %s\n",
                    N, ours[0] * 1000, ours[1] * 1000, ours[1] / ours[0], loop[1] / loop[0],
                    ours[1] / ours[0] <= 2.2 ? "met" : "NOT MET");
    }
    SetMessageDialogHook(previous);
}
BENCHMARK(BM_DeleteHalfOfTheRows)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Column widths are measured in a font: the grid needs the application's fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    benchmark::DoNotOptimize(Bench().View.RowCount());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nBest ratio of each benchmark, ours / plain loop:\n");
    for (const auto& [name, ratio] : BestRatios())
        std::printf("%-36s %8.2f  aim <= %.0f  %s\n", name.c_str(), ratio, Aim,
                    ratio <= Aim ? "met" : "NOT MET");
    return 0;
}
