// The value axis turning the values of a chart table into positions: NormiereWerte over 100,000
// records of a value table (the product), against a plain loop that does the same arithmetic and
// formatting on the same value texts held in a vector (the limit): read the number, subtract the
// axis start, divide by the scale, round to six decimals and write it as text. The ratio
// product/limit is printed with its aim (2 or less) and "NOT MET" when it is missed.
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchValueAxisDetail {

constexpr int Records = 100000;
constexpr double Aim = 2.0;

QString ValueText(int record)
{
    return QString::number((record * 37) % 1000 / 10.0 + 0.25, 'f', 2);
}

std::unique_ptr<TWClass_Table> ValueTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (int r = 0; r < Records; ++r) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::number(r * 0.01, 'f', 2));
        record->SetValue(1, ValueText(r));
    }
    return table;
}

// The same work without the table and the axis object.
void Limit(std::vector<QString>& values, double start, double scale)
{
    for (QString& text : values) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            continue;
        text = Ext_FloatToStrFixedDot(RoundTo((value - start) / scale, -6), 6);
    }
}

} // namespace BenchValueAxisDetail

static void BM_NormiereWerte(benchmark::State& state)
{
    using namespace BenchValueAxisDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    // Once per process: a second registration raises.
    static const bool gisClasses = (RegisterGISClasses(TW_ClassRegistry::Current()), true);
    (void)gisClasses;
    TBenchSide product;
    TBenchSide limit;
    for (auto _ : state) {
        auto table = ValueTable();
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
        axis->ResetGesamtMinMax();
        axis->SetGesamtMinMax(0.25, 100.15);
        std::vector<QString> values;
        values.reserve(Records);
        for (int r = 0; r < Records; ++r)
            values.push_back(ValueText(r));
        BorlexBenchSettleFreedMemory();
        double start = 0;
        double scale = 1;
        BorlexBenchInterleave(
            1, [&] { product.Add(BorlexBenchMeasure([&] { axis->NormiereWerte(table.get(), 1); })); },
            [&] {
                // The axis range is worked out once outside the measured loop for the limit too.
                auto range = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
                range->ResetGesamtMinMax();
                range->SetGesamtMinMax(0.25, 100.15);
                scale = range->GetOutHorScale01();
                start = range->StartValue;
                limit.Add(BorlexBenchMeasure([&] { Limit(values, start, scale); }));
            });
        for (int r = 0; r < Records; r += 9973) {
            if (table->GetRecord(r)->GetValue(1) != values[size_t(r)])
                throw std::runtime_error("the positions differ");
        }
    }
    const double ratio = product.MedianRatioTo(limit);
    state.counters["product_ms"] = product.CPU() * 1e3;
    state.counters["limit_ms"] = limit.CPU() * 1e3;
    state.counters["product/limit"] = ratio;
    std::printf("NormiereWerte over %d records: %.1f ms, plain loop %.1f ms, ratio %.2f (aim %.0f: %s)\n",
                Records, product.CPU() * 1e3, limit.CPU() * 1e3, ratio, Aim,
                BorlexBenchVerdict(ratio <= Aim));
}
BENCHMARK(BM_NormiereWerte)->Unit(benchmark::kMillisecond)->Iterations(3);

BORLEX_BENCHMARK_MAIN();
