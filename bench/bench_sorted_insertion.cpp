// Sorted insertion: a collection of n child objects in random order is put in the order of their
// sort values (SortUp, which fills a sorted collection with every child). The time per item must
// grow no faster than log n. Every repetition sorts freshly shuffled children; the shuffling is
// not measured.
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

#include "BorlexBenchMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace BenchSortedInsertionDetail {

class TBenchSortItem : public TW_Borlex
{
    BORLEX_CLASS(TBenchSortItem)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyInt32>(1);
    }
    TWVariant GetSortValue() const override { return GetPropertyValue(1); }
};

BORLEX_CLASS_IMPL(TBenchSortItem, TW_Borlex)

class TBenchSortCollection : public TW_Borlex
{
    BORLEX_CLASS(TBenchSortCollection)
};

BORLEX_CLASS_IMPL(TBenchSortCollection, TW_Borlex)

using Clock = std::chrono::steady_clock;

} // namespace BenchSortedInsertionDetail

static void BM_SortUpChildren(benchmark::State& state)
{
    using namespace BenchSortedInsertionDetail;
    const int n = int(state.range(0));
    std::mt19937 random(20261218);
    auto collection = TW_Borlex::CreateRoot<TBenchSortCollection>();
    for (int i = 0; i < n; ++i) {
        auto child = TW_Borlex::CreateChild<TBenchSortItem>(collection.get());
        // Few enough distinct keys that equal keys are common.
        child->SetPVInt32(1, int32_t(random() % uint32_t(n / 2 + 1)));
        collection->Insert(std::move(child));
    }
    for (auto _ : state) {
        for (qsizetype i = n - 1; i > 0; --i)
            collection->Exchange(i, qsizetype(random() % uint32_t(i + 1)));
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        collection->SortUp(false);
        const Clock::time_point t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    for (qsizetype i = 1; i < n; ++i) {
        if (collection->At(i - 1)->AsBorlex()->GetPVInt32(1) > collection->At(i)->AsBorlex()->GetPVInt32(1))
            state.SkipWithError("the children are not in order");
    }
    state.SetComplexityN(n);
    state.counters["ns_per_item"] =
        benchmark::Counter(double(n) * double(state.iterations()) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SortUpChildren)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN()
