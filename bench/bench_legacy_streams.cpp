// Reading a dictionary of the older generation: a composed file of 20,000 codes with their long
// texts is read as a legacy tree (the product), beside a reader that takes the same fields with the
// stream primitives and keeps nothing (the limit). The same for a layout of 10,000 rectangles. The
// ratio product/limit is printed; aim at 2 or less. Then the layout is read and converted into a
// current graphic document (the product) beside the read alone (the limit); aim at 2 or less.
// Composing the files is not measured.
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/convert/TLegacyGraphicConverter.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"
#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchLegacyStreamsDetail {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

QByteArray Dictionary(int codes)
{
    TLegacyStreamComposer c;
    c.Obj(2049).Header(u"Borlex20-DICSTM"_s, 1, 2).D9(u"BENCH"_s).Str(u"Bench"_s).I32(0).I16(7).S16(u";"_s);
    c.Obj(2042).Count(codes);
    for (int i = 0; i < codes; ++i)
        c.Obj(2040).Str(u"C%1"_s.arg(i)).Str(u"DB%1"_s.arg(i)).I32(0).I16(static_cast<int16_t>(i));
    c.U8(0);
    c.Obj(2043).Count(codes);
    for (int i = 0; i < codes; ++i)
        c.Obj(2041).Str(u"Long text of code %1"_s.arg(i)).I16(static_cast<int16_t>(i));
    c.U8(0);
    for (int trace = 0; trace < 32; ++trace)
        c.Nil();
    c.Coll(0).Obj(2048).Count(0).U8(0).Coll(0).SList({}).Nil().Nil();
    return c.Data();
}

// The same fields taken and dropped.
void Skip(TSReader& reader, int codes)
{
    reader.ReadInt16();
    reader.Skip(reader.ReadWord16() + 2);
    reader.Skip(9);
    reader.Skip(reader.ReadWord16());
    reader.Skip(4 + 2 + 17);
    reader.Skip(2 + 4);
    for (int i = 0; i < codes; ++i) {
        reader.ReadInt16();
        benchmark::DoNotOptimize(reader.ReadString());
        benchmark::DoNotOptimize(reader.ReadString());
        reader.Skip(4 + 2);
    }
    reader.Skip(1 + 2 + 4);
    for (int i = 0; i < codes; ++i) {
        reader.ReadInt16();
        benchmark::DoNotOptimize(reader.ReadString());
        reader.Skip(2);
    }
}

QByteArray Layout(int elements)
{
    namespace G = LegacyGraphicComposer;
    TLegacyStreamComposer c;
    G::Document(c, 0, 17, 1, [&] {
        // A group (kind 20) of rectangles (kind 5).
        G::Group(
            c, 17, 3032, static_cast<uint32_t>(elements),
            [&] {
                for (int i = 0; i < elements; ++i)
                    G::Rectangle(c, 17, i, -i, 10, 20, 5);
            },
            20);
    });
    return c.Data();
}

// The fields of one rectangle taken and dropped: base, size and fill record.
void SkipRectangle(TSReader& reader)
{
    reader.ReadInt16();
    reader.ReadByte();
    benchmark::DoNotOptimize(reader.ReadInt32() + reader.ReadInt32());
    benchmark::DoNotOptimize(reader.ReadReal() + reader.ReadReal());
    reader.ReadInt16();
    benchmark::DoNotOptimize(reader.Rect32Read());
    reader.Skip(1 + 2 + 1 + 4);
    benchmark::DoNotOptimize(reader.ReadInt32() + reader.ReadInt32());
    benchmark::DoNotOptimize(reader.ReadReal() + reader.ReadReal());
    reader.Skip(2 + 2);
    benchmark::DoNotOptimize(reader.ReadDescriptor());
    reader.Skip(1 + 1 + 5 * 3 + 4 + 4 + 1 + 2 + 2 + 4 + 2 + 4);
}

// The document's header and group up to the rectangles.
void SkipLayoutHead(TSReader& reader)
{
    reader.ReadInt16();
    reader.Skip(reader.ReadWord16() + 2);
    reader.Skip(1 + 2 + 1 + 17 + 4);
    reader.Skip(2 + 1 + 4 + 4 + 12 + 2 + 16 + 1 + 2 + 1 + 4 + 4 + 4 + 12 + 2 + 2);
    reader.Skip(1 + 4 + 4 + 2 + 4);
}

} // namespace BenchLegacyStreamsDetail

namespace BenchLegacyStreamsDetail {

// What one side made in a round, kept until the round is timed.
using TMade = std::shared_ptr<void>;
using TSide = std::function<TMade(TSReader&)>;

// Times the product's work on the bytes against the limit's; whole says whether the product made
// all of it. The ratio product/limit is printed with the aim.
void MeasureAgainstLimit(benchmark::State& state, const char* label, const QByteArray& bytes,
                         const TSide& productRun, const TSide& limitRun,
                         const std::function<bool(const TMade&)>& whole, const char* notWhole)
{
    constexpr double Aim = 2.0;
    RegisterStreamRecordClasses();
    double productSeconds = 0;
    double limitSeconds = 0;
    for (auto _ : state) {
        BorlexBenchSettleFreedMemory();
        TBorlexStream productStream(bytes);
        TSReader product(productStream, sfAnsiSystem);
        const Clock::time_point t0 = Clock::now();
        const TMade made = productRun(product);
        const Clock::time_point t1 = Clock::now();
        TBorlexStream limitStream(bytes);
        TSReader limit(limitStream, sfAnsiSystem);
        const Clock::time_point t2 = Clock::now();
        const TMade limitMade = limitRun(limit);
        const Clock::time_point t3 = Clock::now();
        productSeconds += Seconds(t0, t1);
        limitSeconds += Seconds(t2, t3);
        state.SetIterationTime(Seconds(t0, t1));
        if (!whole(made))
            state.SkipWithError(notWhole);
    }
    TLegacyFamilies::ResetAll();
    const double rounds = double(state.iterations());
    const double ratio = productSeconds / limitSeconds;
    state.counters["limit_ms"] = limitSeconds / rounds * 1e3;
    state.counters["product/limit"] = ratio;
    std::printf("%s: %.1f ms, limit %.1f ms, ratio %.2f (aim %.0f: %s)\n", label,
                productSeconds / rounds * 1e3, limitSeconds / rounds * 1e3, ratio, Aim,
                BorlexBenchVerdict(ratio <= Aim));
}

// The legacy tree read of the bytes.
TMade ReadTree(TSReader& reader)
{
    return TMade(reader.Get());
}

const TSObject* TreeOf(const TMade& made)
{
    return static_cast<const TSObject*>(made.get());
}

} // namespace BenchLegacyStreamsDetail

static void BM_LegacyDictionary(benchmark::State& state)
{
    using namespace BenchLegacyStreamsDetail;
    const int codes = int(state.range(0));
    MeasureAgainstLimit(
        state, "Reading a dictionary against the field walk", Dictionary(codes), ReadTree,
        [codes](TSReader& limit) {
            Skip(limit, codes);
            return TMade();
        },
        [codes](const TMade& made) {
            const auto* dic = dynamic_cast<const TWBO_DIC*>(TreeOf(made));
            return dic && dic->CodeTab->Count() == codes;
        },
        "the dictionary was not read whole");
}
BENCHMARK(BM_LegacyDictionary)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_LegacyLayout(benchmark::State& state)
{
    using namespace BenchLegacyStreamsDetail;
    const int elements = int(state.range(0));
    MeasureAgainstLimit(
        state, "Reading a layout against the field walk", Layout(elements), ReadTree,
        [elements](TSReader& limit) {
            SkipLayoutHead(limit);
            for (int i = 0; i < elements; ++i)
                SkipRectangle(limit);
            return TMade();
        },
        [elements](const TMade& made) {
            const auto* document = dynamic_cast<const TWL_Coll*>(TreeOf(made));
            const auto* group = document ? document->AtAs<TWLO_EGroup>(0) : nullptr;
            return group && group->TheObjects->Count() == elements;
        },
        "the layout was not read whole");
}
BENCHMARK(BM_LegacyLayout)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The read and the conversion into a current document (the product) against the read alone.
static void BM_LegacyLayoutConversion(benchmark::State& state)
{
    using namespace BenchLegacyStreamsDetail;
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        return true;
    }();
    (void)registered;
    const int elements = int(state.range(0));
    struct TConverted
    {
        std::unique_ptr<TSObject> Tree;
        std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    };
    MeasureAgainstLimit(
        state, "Converting a layout against the read alone", Layout(elements),
        [](TSReader& product) {
            auto converted = std::make_shared<TConverted>();
            converted->Tree = product.Get();
            if (converted->Tree)
                ConvertLegacyGraphic(*converted->Tree, *converted->Graphic);
            return TMade(converted);
        },
        ReadTree,
        [elements](const TMade& made) {
            const auto* converted = static_cast<const TConverted*>(made.get());
            const auto* group =
                dynamic_cast<const TWClass_GraphicGroup*>(converted->Graphic->GraphicObjects()->ElementAt(0));
            return group && group->ChildCount() == elements;
        },
        "the layout was not converted whole");
}
BENCHMARK(BM_LegacyLayoutConversion)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN();
