// Start-up: the built-in text tables are read and merged into the global text table, against
// loading the same texts from a flat array (a QString per text, ordered by text number). A second
// benchmark loads synthetic text tables of growing size, stored in order and in random order: the
// time per entry must not grow with the table (no quadratic work).
//
// Every repetition builds a fresh table; the previous one is freed outside the measured time.
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"

#include "BorlexEmbeddedTexts.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchStartupDetail {

constexpr TResourceLanguage Languages[] = {gstr_german,  gstr_english, gstr_france,  gstr_russian,
                                           gstr_italian, gstr_turkish, gstr_spanish, gstr_portugese};
constexpr size_t LanguageCount = std::size(Languages);

void PrepareOnce()
{
    static const bool prepared = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
            RegisterEmbeddedTextTable(table.Name, table.Record);
        return true;
    }();
    benchmark::DoNotOptimize(prepared);
}

// The texts of the built-in tables in one array of characters, entry by entry in the order the
// tables hold them.
struct FlatTexts
{
    struct Entry
    {
        uint32_t Id = 0;
        uint32_t Offset[LanguageCount] = {};
        uint32_t Length[LanguageCount] = {};
    };
    std::vector<Entry> Entries;
    std::vector<char16_t> Characters;
};

FlatTexts FlatCopyOfBuiltInTables()
{
    FlatTexts flat;
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables()) {
        auto part = TW_Borlex::CreateRoot<TWClass_StringResources>();
        part->LoadFromBytes(table.Record);
        for (const auto& item : part->Items()) {
            const auto* entry = static_cast<const TWClass_StringResourceEntry*>(item->AsBorlex());
            FlatTexts::Entry flatEntry;
            flatEntry.Id = entry->GetResourceID();
            for (size_t k = 0; k < LanguageCount; ++k) {
                const QString text = entry->GetResourceString(Languages[k]);
                flatEntry.Offset[k] = uint32_t(flat.Characters.size());
                flatEntry.Length[k] = uint32_t(text.size());
                flat.Characters.insert(flat.Characters.end(), text.utf16(), text.utf16() + text.size());
            }
            flat.Entries.push_back(flatEntry);
        }
    }
    return flat;
}

// The limit of the same work: every text becomes a QString, the entries are put in order.
struct LoadedText
{
    uint32_t Id = 0;
    QString Texts[LanguageCount];
};

std::vector<LoadedText> LoadFlat(const FlatTexts& flat)
{
    std::vector<LoadedText> loaded(flat.Entries.size());
    for (size_t i = 0; i < flat.Entries.size(); ++i) {
        const FlatTexts::Entry& entry = flat.Entries[i];
        loaded[i].Id = entry.Id;
        for (size_t k = 0; k < LanguageCount; ++k) {
            if (entry.Length[k] != 0)
                loaded[i].Texts[k] =
                    QString(reinterpret_cast<const QChar*>(flat.Characters.data() + entry.Offset[k]),
                            qsizetype(entry.Length[k]));
        }
    }
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const LoadedText& a, const LoadedText& b) { return a.Id < b.Id; });
    return loaded;
}

// A text table of n entries with a German and an English text each, stored in order of the text
// numbers or in random order.
QByteArray SyntheticTable(int n, bool inOrder)
{
    std::vector<uint32_t> ids(static_cast<size_t>(n));
    std::iota(ids.begin(), ids.end(), 1u);
    if (!inOrder)
        std::shuffle(ids.begin(), ids.end(), std::mt19937(20261217));
    auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
    for (uint32_t id : ids) {
        auto* entry = table->AddClassToCollection<TWClass_StringResourceEntry>();
        entry->SetResourceID(id);
        entry->SetResourceString(gstr_german, u"Text Nummer %1"_s.arg(id));
        entry->SetResourceString(gstr_english, u"Text number %1"_s.arg(id));
    }
    return table->SaveToBytes();
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace BenchStartupDetail

static void BM_StartupTextTables(benchmark::State& state)
{
    using namespace BenchStartupDetail;
    PrepareOnce();
    const FlatTexts flat = FlatCopyOfBuiltInTables();
    // The flat array first, in repetitions of its own, so that neither works in memory the other
    // left behind.
    constexpr int BaselineRepetitions = 50;
    double baselineSeconds = 0;
    for (int i = 0; i <= BaselineRepetitions; ++i) {
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        std::vector<LoadedText> loaded = LoadFlat(flat);
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(loaded.data());
        if (i > 0) // the first is a warm-up
            baselineSeconds += Seconds(t0, t1);
    }
    baselineSeconds /= BaselineRepetitions;
    double productSeconds = 0;
    for (auto _ : state) {
        // The previous table is freed outside the measured time.
        DoneStringResources();
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        InitStringResources();
        const Clock::time_point t1 = Clock::now();
        productSeconds += Seconds(t0, t1);
        state.SetIterationTime(Seconds(t0, t1));
    }
    productSeconds /= double(state.iterations());
    if (GlobalStringResources()->Count() != qsizetype(flat.Entries.size()))
        state.SkipWithError("the start-up did not load every text");
    state.counters["entries"] = double(flat.Entries.size());
    state.counters["startup_ms"] = productSeconds * 1e3;
    state.counters["flat_array_ms"] = baselineSeconds * 1e3;
    state.counters["ours/flat_array speed"] = baselineSeconds / productSeconds;
}
BENCHMARK(BM_StartupTextTables)
    ->UseManualTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

static void BM_TextTableLoad(benchmark::State& state)
{
    using namespace BenchStartupDetail;
    PrepareOnce();
    const int n = int(state.range(0));
    const bool inOrder = state.range(1) != 0;
    const QByteArray record = SyntheticTable(n, inOrder);
    for (auto _ : state) {
        // The table is freed outside the measured time.
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        auto table = TW_Borlex::CreateRoot<TWClass_StringResources>();
        table->LoadFromBytes(record);
        const Clock::time_point t1 = Clock::now();
        if (table->Count() != n)
            state.SkipWithError("not every entry was loaded");
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.SetComplexityN(n);
    state.counters["ns_per_entry"] =
        benchmark::Counter(double(n) * double(state.iterations()) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextTableLoad)
    ->ArgNames({"entries", "in_order"})
    ->ArgsProduct({{1 << 10, 1 << 12, 1 << 14, 1 << 16}, {1}})
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextTableLoad)
    ->ArgNames({"entries", "in_order"})
    ->ArgsProduct({{1 << 10, 1 << 12, 1 << 14, 1 << 16}, {0}})
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN()
