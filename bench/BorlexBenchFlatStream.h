#pragma once

// The limit the stream benchmarks compare with: the stream format read into and written from flat
// arrays with the same checks as the product, and the timing of that baseline. Only benchmarks use
// it, never the product.

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace BorlexBenchFlatStream {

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
    // Small inputs (a file of a few kilobytes) reserve room by their size instead of the room of
    // a large tree.
    explicit FlatReader(const QByteArray& bytes, bool reserveBySize = false)
        : FNext(bytes.constData()), FEnd(bytes.constData() + bytes.size()), FReserveBySize(reserveBySize)
    {
    }

    FlatTree Read()
    {
        FlatTree tree;
        const size_t size = size_t(FEnd - FNext);
        tree.Records.reserve(FReserveBySize ? size / 8 : 16384);
        tree.Items.reserve(FReserveBySize ? size / 3 : 1 << 20);
        tree.Texts.reserve(FReserveBySize ? size / 6 : 1 << 18);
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
    bool FReserveBySize = false;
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

// One run of the work on settled memory, in processor seconds of the process (so that another
// program's work on the machine does not count); what it made is freed after its time was taken.
template <class Work> double TimedRun(Work& work)
{
    BorlexBenchSettleFreedMemory();
    const double t0 = BorlexBenchCPUSeconds();
    auto result = work();
    const double t1 = BorlexBenchCPUSeconds();
    benchmark::DoNotOptimize(&result);
    return t1 - t0;
}

// The baseline's mean time over its own repetitions, run before the product's so that neither
// works in the memory the other left behind. What a repetition made is freed outside its time.
template <class Work> double BaselineSeconds(Work work)
{
    constexpr int Repetitions = 10;
    work(); // warm-up
    double seconds = 0;
    for (int i = 0; i < Repetitions; ++i)
        seconds += TimedRun(work);
    return seconds / Repetitions;
}

// The product's mean time over the benchmark's iterations. What an iteration made is freed after its
// time was taken.
template <class Work> double ProductSeconds(benchmark::State& state, Work work)
{
    double seconds = 0;
    for (auto _ : state) {
        const double run = TimedRun(work);
        seconds += run;
        state.SetIterationTime(run);
    }
    return seconds / double(state.iterations());
}

// Speeds per repetition and their ratio (product to baseline).
inline void ReportRatio(benchmark::State& state, qint64 bytes, double productSeconds, double baselineSeconds,
                        double goal)
{
    const double megabytes = double(bytes) / 1e6;
    state.counters["product_MBps"] = megabytes / productSeconds;
    state.counters["baseline_MBps"] = megabytes / baselineSeconds;
    state.counters["product/baseline speed"] = baselineSeconds / productSeconds;
    state.counters["goal"] = goal;
    if (baselineSeconds / productSeconds < goal)
        state.SetLabel("NOT MET");
    state.SetBytesProcessed(bytes * state.iterations());
}

// The product's save against the flat writer of the same stream body (whose bytes it must match):
// the ratio over `bytes`, with the save goal of one half.
template <class Save>
void RunSaveAgainstFlatWriter(benchmark::State& state, const QByteArray& body, qint64 bytes, Save save)
{
    const FlatTree flat = FlatReader(body).Read();
    if (FlatWriter().Write(flat) != body) {
        state.SkipWithError("the baseline writer does not write the product's bytes");
        return;
    }
    const double baselineSeconds = BaselineSeconds([&] { return FlatWriter().Write(flat); });
    const double productSeconds = ProductSeconds(state, save);
    ReportRatio(state, bytes, productSeconds, baselineSeconds, 0.5);
}

// The product's load against the flat reader of the same stream body, with its goal (one third
// unless given).
template <class Load>
void RunLoadAgainstFlatReader(benchmark::State& state, const QByteArray& body, qint64 bytes, Load load,
                              double goal = 1.0 / 3.0)
{
    const double baselineSeconds = BaselineSeconds([&] { return FlatReader(body).Read(); });
    const double productSeconds = ProductSeconds(state, load);
    ReportRatio(state, bytes, productSeconds, baselineSeconds, goal);
}

} // namespace BorlexBenchFlatStream
