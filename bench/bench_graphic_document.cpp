// Loading a layout as a graphic document (the product) beside a walk of the same bytes with the
// stream reader that takes every record and value and makes no objects (the limit): a layout of
// 600 rectangles in 60 groups (about 220 KB; the program ships no default log layout yet), loaded
// 1,000 times. The ratio product/limit is printed; aim at 2 or less. Then an undo step of a layout of about 1
// MB is written and restored, each timed and printed (aim: under 10 ms each).
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchStreamWalk.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace BenchGraphicDocumentDetail {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Both benchmarks call this before they build a layout. The function-local static runs its lambda
// on the first call only, so either benchmark can run alone or after the other without registering
// the classes twice.
void Prepare()
{
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        return true;
    }();
    (void)registered;
}

// The caller owns the returned tree. Each rectangle starts at its group's corner moved by i units
// both ways: rectangle 3 of group 2 lies at 23, 43. Layout(60, 10) gives 600 rectangles,
// Layout(60, 50) gives 3,000.
std::unique_ptr<TWClass_Graphic> Layout(int groups, int perGroup)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(u"Bench layout"_s);
    for (int g = 0; g < groups; ++g) {
        auto* group = graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
        group->GetBasic()->SetElementName(u"Frame %1"_s.arg(g));
        group->SetElementPosition(10 * g, 20 * g, 500, 800);
        for (int i = 0; i < perGroup; ++i) {
            auto* rectangle = group->Children()->AddClassToCollection<TWClass_DrawRectangle>();
            rectangle->SetElementPosition(10 * g + i, 20 * g + i, 40, 60);
            rectangle->GetBasic()->SetElementName(u"Rectangle %1.%2"_s.arg(g).arg(i));
        }
    }
    return graphic;
}


} // namespace BenchGraphicDocumentDetail

static void BM_LoadLayout(benchmark::State& state)
{
    using namespace BenchGraphicDocumentDetail;
    Prepare();
    const QByteArray bytes = Layout(60, 10)->SaveToBytes();
    constexpr int Loads = 1000;
    double productSeconds = 0;
    double limitSeconds = 0;
    for (auto _ : state) {
        // Stands before the first clock reading, so its cost falls into neither side.
        BorlexBenchSettleFreedMemory();
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < Loads; ++i) {
            // A new root and a new stream for each load: the stream is read from its start each
            // time, and destroying the loaded tree counts as product time.
            auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
            TBorlexStream stream(bytes);
            graphic->LoadBorlexClassFromStream(stream);
            benchmark::DoNotOptimize(graphic.get());
        }
        const Clock::time_point t1 = Clock::now();
        for (int i = 0; i < Loads; ++i)
            BorlexBenchStreamWalk::Walk(bytes);
        const Clock::time_point t2 = Clock::now();
        productSeconds += Seconds(t0, t1);
        limitSeconds += Seconds(t1, t2);
        // The iteration time covers all 1,000 loads, so 1 ms printed here means 1 microsecond per
        // load. The counters come from the sums over the iterations instead.
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["layout_kB"] = double(bytes.size()) / 1024.0;
    state.counters["limit_ms"] = limitSeconds / double(state.iterations()) * 1e3;
    state.counters["product/limit"] = productSeconds / limitSeconds;
}
BENCHMARK(BM_LoadLayout)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_UndoStepOf1MB(benchmark::State& state)
{
    using namespace BenchGraphicDocumentDetail;
    Prepare();
    auto graphic = Layout(60, 50);
    graphic->PrepareBackFunction();
    double writeSeconds = 0;
    double restoreSeconds = 0;
    for (auto _ : state) {
        // The edit comes before the first clock reading, so the write time holds the storing of
        // the step and not the change itself.
        graphic->SetDescription(u"Edit"_s);
        const Clock::time_point t0 = Clock::now();
        graphic->StoreToBackStream(QString(), 1519, true);
        const Clock::time_point t1 = Clock::now();
        auto previous = graphic->CreateUndoDocument();
        const Clock::time_point t2 = Clock::now();
        // This test must come before the move below: a null document moved into graphic would be
        // dereferenced in the next iteration.
        if (!previous) {
            state.SkipWithError("no undo step");
            return;
        }
        // The restored document becomes the one that the next iteration edits. The replaced one is
        // destroyed here, after the last clock reading, so its release is not timed.
        graphic = std::move(previous);
        writeSeconds += Seconds(t0, t1);
        restoreSeconds += Seconds(t1, t2);
        // The iteration time is writing and restoring together; the two counters below split it.
        state.SetIterationTime(Seconds(t0, t2));
    }
    state.counters["step_kB"] = double(graphic->TheSize) / 1024.0;
    state.counters["write_ms"] = writeSeconds / double(state.iterations()) * 1e3;
    state.counters["restore_ms"] = restoreSeconds / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_UndoStepOf1MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BORLEX_BENCHMARK_MAIN();
