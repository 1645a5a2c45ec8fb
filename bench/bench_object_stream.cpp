// Loading and saving a large object tree (100 groups of 100 items of 100 values: 1,000,000 values,
// about 11 MB) against the limit of the same work: a minimal reader of the same bytes into flat
// arrays, and a minimal writer of the same bytes from them. Both live here, never in the product.
//
// Every repetition loads into a fresh tree (and the baseline into fresh arrays); what a repetition
// made is freed after its time was taken. The baseline runs its repetitions first, then the
// product. The counters give both speeds and their ratio; the goal is a ratio of at least 1/3 for
// loading and 1/2 for saving. The whole comparison runs five times; the median counts, since other
// work on the machine can slow either side for a while.
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

#include <QtEndian>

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

// --- The baseline: the same format, read into and written from flat arrays ------------------------

// One item of a record: a value, or (tag 1) a child record.
struct FlatItem
{
    uint8_t Tag = 0;
    uint8_t Ident = 0;
    uint32_t Index = 0; // child record, text or byte block
    uint64_t Bits = 0;  // number values
};

struct FlatRecord
{
    uint8_t Ident = 0;
    uint16_t ClassNumber = 0;
    uint32_t FirstItem = 0;
    uint32_t ItemCount = 0;
};

struct FlatTree
{
    std::vector<FlatRecord> Records;
    std::vector<FlatItem> Items;
    std::vector<QString> Texts;
    std::vector<QByteArray> Blocks;
};

// Reads with the same checks as the product: every read against the bytes left, every count
// against what the rest can hold, the nesting depth.
class FlatReader
{
public:
    explicit FlatReader(const QByteArray& bytes)
        : FNext(bytes.constData()), FEnd(bytes.constData() + bytes.size())
    {
    }

    FlatTree Read()
    {
        FlatTree tree;
        tree.Records.reserve(16384);
        tree.Items.reserve(1 << 20);
        tree.Texts.reserve(1 << 18);
        if (Take<uint8_t>() != 1)
            Bad();
        ReadRecord(tree, 0);
        return tree;
    }

private:
    [[noreturn]] static void Bad() { throw std::runtime_error("bad block"); }

    const char* Bytes(size_t count)
    {
        if (count > size_t(FEnd - FNext))
            Bad();
        const char* at = FNext;
        FNext += count;
        return at;
    }

    template <class V> V Take() { return qFromLittleEndian<V>(Bytes(sizeof(V))); }

    uint32_t ReadRecord(FlatTree& tree, int depth)
    {
        if (depth > 256)
            Bad();
        const auto recordIndex = uint32_t(tree.Records.size());
        tree.Records.emplace_back();
        const uint8_t ident = Take<uint8_t>();
        const uint16_t classNumber = Take<uint16_t>();
        const int32_t stated = Take<int32_t>();
        const uint32_t count = stated <= 0 ? 0 : uint32_t(stated);
        if (count > size_t(FEnd - FNext) / 2)
            Bad();
        const auto first = uint32_t(tree.Items.size());
        tree.Items.resize(tree.Items.size() + count);
        for (uint32_t i = 0; i < count; ++i) {
            FlatItem item;
            item.Tag = Take<uint8_t>();
            if (item.Tag == 1) {
                item.Index = ReadRecord(tree, depth + 1);
                item.Ident = tree.Records[item.Index].Ident;
                tree.Items[first + i] = item;
                continue;
            }
            item.Ident = Take<uint8_t>();
            switch (item.Tag) {
            case 2:
            case 11: {
                const uint32_t byteCount = Take<uint32_t>();
                if (byteCount % 2 != 0)
                    Bad();
                const char* text = Bytes(byteCount);
                QString value(byteCount / 2, Qt::Uninitialized);
                if (byteCount != 0)
                    std::memcpy(value.data(), text, byteCount);
                item.Index = uint32_t(tree.Texts.size());
                tree.Texts.push_back(std::move(value));
                break;
            }
            case 3:
                item.Bits = Take<uint8_t>();
                break;
            case 4:
            case 6:
                item.Bits = Take<uint16_t>();
                break;
            case 5:
            case 7:
                item.Bits = Take<uint32_t>();
                break;
            case 8:
            case 9:
            case 12:
                item.Bits = Take<uint64_t>();
                break;
            case 10: {
                const int32_t size = Take<int32_t>();
                item.Index = uint32_t(tree.Blocks.size());
                tree.Blocks.emplace_back(size < 1 ? QByteArray() : QByteArray(Bytes(size_t(size)), size));
                break;
            }
            default:
                Bad();
            }
            tree.Items[first + i] = item;
        }
        FlatRecord& record = tree.Records[recordIndex];
        record.Ident = ident;
        record.ClassNumber = classNumber;
        record.FirstItem = first;
        record.ItemCount = count;
        return recordIndex;
    }

    const char* FNext;
    const char* FEnd;
};

// Counts the bytes first, then writes them into a buffer of exactly that size.
class FlatWriter
{
public:
    QByteArray Write(const FlatTree& tree)
    {
        QByteArray buffer(qsizetype(1 + RecordSize(tree, 0)), Qt::Uninitialized);
        FNext = buffer.data();
        Put<uint8_t>(1);
        WriteRecord(tree, 0);
        return buffer;
    }

private:
    static size_t RecordSize(const FlatTree& tree, uint32_t recordIndex)
    {
        const FlatRecord& record = tree.Records[recordIndex];
        size_t size = 7 + 2 * size_t(record.ItemCount);
        for (uint32_t i = 0; i < record.ItemCount; ++i) {
            const FlatItem& item = tree.Items[record.FirstItem + i];
            switch (item.Tag) {
            case 1:
                size += RecordSize(tree, item.Index) - 1;
                break;
            case 2:
            case 11:
                size += 4 + size_t(tree.Texts[item.Index].size()) * 2;
                break;
            case 3:
                size += 1;
                break;
            case 4:
            case 6:
                size += 2;
                break;
            case 5:
            case 7:
                size += 4;
                break;
            case 10:
                size += 4 + size_t(tree.Blocks[item.Index].size());
                break;
            default:
                size += 8;
                break;
            }
        }
        return size;
    }

    char* Room(size_t count)
    {
        char* at = FNext;
        FNext += count;
        return at;
    }

    template <class V> void Put(V value) { qToLittleEndian(value, Room(sizeof(V))); }

    void WriteRecord(const FlatTree& tree, uint32_t recordIndex)
    {
        const FlatRecord& record = tree.Records[recordIndex];
        Put<uint8_t>(record.Ident);
        Put<uint16_t>(record.ClassNumber);
        Put<int32_t>(int32_t(record.ItemCount));
        for (uint32_t i = 0; i < record.ItemCount; ++i) {
            const FlatItem& item = tree.Items[record.FirstItem + i];
            Put<uint8_t>(item.Tag);
            if (item.Tag == 1) {
                WriteRecord(tree, item.Index);
                continue;
            }
            Put<uint8_t>(item.Ident);
            switch (item.Tag) {
            case 2:
            case 11: {
                const QString& text = tree.Texts[item.Index];
                Put<uint32_t>(uint32_t(text.size() * 2));
                std::memcpy(Room(size_t(text.size()) * 2), text.utf16(), size_t(text.size()) * 2);
                break;
            }
            case 3:
                Put<uint8_t>(uint8_t(item.Bits));
                break;
            case 4:
            case 6:
                Put<uint16_t>(uint16_t(item.Bits));
                break;
            case 5:
            case 7:
                Put<uint32_t>(uint32_t(item.Bits));
                break;
            case 10: {
                const QByteArray& block = tree.Blocks[item.Index];
                Put<uint32_t>(uint32_t(block.size()));
                std::memcpy(Room(size_t(block.size())), block.constData(), size_t(block.size()));
                break;
            }
            default:
                Put<uint64_t>(item.Bits);
                break;
            }
        }
    }

    char* FNext = nullptr;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The baseline's mean time over its own repetitions, run before the product's so that neither
// works in the memory the other left behind. What a repetition made is freed outside its time.
template <class Work> double BaselineSeconds(Work work)
{
    constexpr int Repetitions = 10;
    work(); // warm-up
    double seconds = 0;
    for (int i = 0; i < Repetitions; ++i) {
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        auto result = work();
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(&result);
        seconds += Seconds(t0, t1);
    }
    return seconds / Repetitions;
}

// Speeds per repetition and their ratio (product to baseline).
void ReportRatio(benchmark::State& state, qint64 bytes, double productSeconds, double baselineSeconds,
                 double goal)
{
    const double megabytes = double(bytes) / 1e6;
    state.counters["product_MBps"] = megabytes / productSeconds;
    state.counters["baseline_MBps"] = megabytes / baselineSeconds;
    state.counters["ratio"] = baselineSeconds / productSeconds;
    state.counters["goal"] = goal;
    state.SetBytesProcessed(bytes * state.iterations());
}

} // namespace BenchObjectStreamDetail

static void BM_SaveObjectTree(benchmark::State& state)
{
    using namespace BenchObjectStreamDetail;
    BenchClasses classes;
    const auto root = BuildTree();
    const QByteArray reference = root->SaveToBytes();
    const FlatTree flat = FlatReader(reference).Read();
    if (FlatWriter().Write(flat) != reference) {
        state.SkipWithError("the baseline writer does not write the product's bytes");
        return;
    }
    const double baselineSeconds = BaselineSeconds([&] { return FlatWriter().Write(flat); });
    double productSeconds = 0;
    for (auto _ : state) {
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        QByteArray product = root->SaveToBytes();
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(product.constData());
        productSeconds += Seconds(t0, t1);
        state.SetIterationTime(Seconds(t0, t1));
        // The bytes are freed here, outside the measured time.
    }
    ReportRatio(state, reference.size(), productSeconds / double(state.iterations()), baselineSeconds, 0.5);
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
    BenchClasses classes;
    const QByteArray data = BuildTree()->SaveToBytes();
    const double baselineSeconds = BaselineSeconds([&] { return FlatReader(data).Read(); });
    double productSeconds = 0;
    for (auto _ : state) {
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        auto root = TW_Borlex::CreateRoot<TBenchRoot>();
        root->LoadFromBytes(data);
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(root.get());
        productSeconds += Seconds(t0, t1);
        state.SetIterationTime(Seconds(t0, t1));
        // The loaded tree is freed here, outside the measured time.
    }
    ReportRatio(state, data.size(), productSeconds / double(state.iterations()), baselineSeconds, 1.0 / 3.0);
}
BENCHMARK(BM_LoadObjectTree)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN()
