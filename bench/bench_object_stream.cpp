// Loading and saving a large object tree (100 groups of 100 items of 100 values: 1,000,000 values,
// about 11 MB) against the limit of the same work: a minimal reader of the same bytes into flat
// arrays, and a minimal writer of the same bytes from them. Both live here, never in the product.
//
// Every repetition loads into a fresh tree (and the baseline into fresh arrays); what a repetition
// made is freed after its time was taken. The baseline runs its repetitions first, then the
// product. The counters give both speeds and their ratio; the goal is a ratio of at least 1/2 for
// loading and for saving, and a ratio below its goal is labelled "NOT MET". The whole comparison
// runs five times; the median counts, since other work on the machine can slow either side for a
// while.
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

#include "BorlexBenchFlatStream.h"
#include "BorlexBenchMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchObjectStreamDetail {

// A record-like item with 100 values of mixed classes.
class TBenchItem : public TW_Borlex
{
    BORLEX_CLASS(TBenchItem)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        for (uint8_t ident = 1; ident <= 100; ++ident) {
            switch (ident % 4) {
            case 0:
                InitProperty<TW_PropertyString>(ident);
                break;
            case 1:
                InitProperty<TW_PropertyInt32>(ident);
                break;
            case 2:
                InitProperty<TW_PropertyReal>(ident);
                break;
            default:
                InitProperty<TW_PropertyByte>(ident);
                break;
            }
        }
    }
};

class TBenchGroup : public TW_Borlex
{
    BORLEX_CLASS(TBenchGroup)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        LoadClassCollection(TBenchItem::StaticClass());
    }
};

class TBenchRoot : public TW_Borlex
{
    BORLEX_CLASS(TBenchRoot)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        LoadClassCollection(TBenchGroup::StaticClass());
    }
};

BORLEX_CLASS_IMPL(TBenchItem, TW_Borlex)
BORLEX_CLASS_IMPL(TBenchGroup, TW_Borlex)
BORLEX_CLASS_IMPL(TBenchRoot, TW_Borlex)

struct BenchClasses
{
    BenchClasses() : Scope(Registry)
    {
        Registry.RegisterBorlexClass(TBenchItem::StaticClass(), 2001);
        Registry.RegisterBorlexClass(TBenchGroup::StaticClass(), 2002);
        Registry.RegisterBorlexClass(TBenchRoot::StaticClass(), 2003);
    }
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};

// 100 groups of 100 items of 100 values.
std::unique_ptr<TBenchRoot> BuildTree()
{
    auto root = TW_Borlex::CreateRoot<TBenchRoot>();
    for (int g = 0; g < 100; ++g) {
        auto* group = root->AddClassToCollection<TBenchGroup>();
        for (int i = 0; i < 100; ++i) {
            auto* item = group->AddClassToCollection<TBenchItem>();
            for (uint8_t ident = 4; ident <= 100; ident += 4)
                item->SetPVString(ident, u"value %1"_s.arg(g * 100 + i));
            item->SetPVInt32(1, g * i);
            item->SetPVReal(2, g * 0.5);
        }
    }
    return root;
}

} // namespace BenchObjectStreamDetail

static void BM_SaveObjectTree(benchmark::State& state)
{
    using namespace BenchObjectStreamDetail;
    using namespace BorlexBenchFlatStream;
    BenchClasses classes;
    const auto root = BuildTree();
    const QByteArray reference = root->SaveToBytes();
    RunSaveAgainstFlatWriter(state, reference, reference.size(), [&] { return root->SaveToBytes(); });
}
BENCHMARK(BM_SaveObjectTree)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

static void BM_LoadObjectTree(benchmark::State& state)
{
    using namespace BenchObjectStreamDetail;
    using namespace BorlexBenchFlatStream;
    BenchClasses classes;
    const QByteArray data = BuildTree()->SaveToBytes();
    RunLoadAgainstFlatReader(state, data, data.size(), [&] {
        auto root = TW_Borlex::CreateRoot<TBenchRoot>();
        root->LoadFromBytes(data);
        return root;
    }, 0.5);
}
BENCHMARK(BM_LoadObjectTree)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN()
