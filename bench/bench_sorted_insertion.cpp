// Sorted insertion: n items in random order go into a sorted collection at once (InsertAll), beside
// std::stable_sort of the same items by the same keys; and a collection of n child objects is put
// in the order of their sort values (SortUp, which fills a sorted collection with every child). The
// time per item must grow no faster than log n. Every repetition works on freshly shuffled items;
// making and shuffling them is not measured.
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"

#include "BorlexBenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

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

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace BenchSortedInsertionDetail

static void BM_SortedCollectionInsertAll(benchmark::State& state)
{
    using namespace BenchSortedInsertionDetail;
    const int n = int(state.range(0));
    std::mt19937 random(20261219);
    {
        // Once unmeasured, so that no repetition gets its memory from the system for the first time.
        std::vector<TBorlexIDIndexItem*> items;
        for (int i = 0; i < n; ++i)
            items.push_back(new TBorlexIDIndexItem(int32_t(random() % uint32_t(n)), i));
        TBorlexSortedIDIndexCollection(true).InsertAll(items);
    }
    double productSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        std::vector<TBorlexIDIndexItem*> items;
        std::vector<TBorlexIDIndexItem> plain;
        for (int i = 0; i < n; ++i) {
            const auto id = int32_t(random() % uint32_t(n));
            items.push_back(new TBorlexIDIndexItem(id, i));
            plain.emplace_back(id, i);
        }
        BorlexBenchSettleFreedMemory();
        TBorlexSortedIDIndexCollection collection(true);
        const Clock::time_point t0 = Clock::now();
        collection.InsertAll(items);
        const Clock::time_point t1 = Clock::now();
        std::stable_sort(
            plain.begin(), plain.end(),
            [](const TBorlexIDIndexItem& a, const TBorlexIDIndexItem& b) { return a.ID < b.ID; });
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(plain.data());
        productSeconds += Seconds(t0, t1);
        baselineSeconds += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
        if (collection.Count() != n)
            state.SkipWithError("not every item was inserted");
        // The items are freed with the collection, outside the measured time.
    }
    state.SetComplexityN(n);
    state.counters["ns_per_item"] =
        benchmark::Counter(double(n) * double(state.iterations()) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["stable_sort_ms"] = baselineSeconds / double(state.iterations()) * 1e3;
    state.counters["ours/stable_sort speed"] = baselineSeconds / productSeconds;
}
BENCHMARK(BM_SortedCollectionInsertAll)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 19)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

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
        state.SetIterationTime(Seconds(t0, t1));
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
