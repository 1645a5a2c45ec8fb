// Loading and saving a large object tree: 1,000,000 property values in nested collections.
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A record-like item with 100 values of mixed classes.
class TBenchItem : public TW_Borlex
{
    BORLEX_CLASS(TBenchItem)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        for (uint8_t ident = 1; ident <= 100; ++ident) {
            switch (ident % 4) {
            case 0: InitProperty<TW_PropertyString>(ident); break;
            case 1: InitProperty<TW_PropertyInt32>(ident); break;
            case 2: InitProperty<TW_PropertyReal>(ident); break;
            default: InitProperty<TW_PropertyByte>(ident); break;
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

void BM_SaveObjectTree(benchmark::State& state)
{
    BenchClasses classes;
    auto root = BuildTree();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray data = root->SaveToBytes();
        bytes += data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.SetBytesProcessed(bytes);
}

void BM_LoadObjectTree(benchmark::State& state)
{
    BenchClasses classes;
    const QByteArray data = BuildTree()->SaveToBytes();
    for (auto _ : state) {
        auto root = TW_Borlex::CreateRoot<TBenchRoot>();
        root->LoadFromBytes(data);
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

} // namespace

BENCHMARK(BM_SaveObjectTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadObjectTree)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
