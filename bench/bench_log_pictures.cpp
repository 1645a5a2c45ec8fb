// Picture lists of a log: 10,000 layers of 5 components each are reduced to their 3 largest shares
// of at least 10 %, normalised to 100 and shifted to a common elevation. The limit is a plain vector
// loop doing the same sums, rounding and shifts on the same numbers; the benchmark reports its time
// as a ratio of that (limit_ratio), and the shift alone (shift_ms). Each component is a picture
// object of its own (its resolved fill included), so the walk over them is bound by memory, which
// the compact plain loop is not. The groundwater column lays out 50 levels on 13 pages, the sample
// column calculates 500 samples as the master of a frame of 13 pages, and a depth scale lays out a
// step of 1e-9 m on a page of 1,000 m (its loops bounded to 10,000 ticks); each in ms. The end
// prints every figure against its aim, "NOT MET" where it is missed.
#include "BorlexBenchMain.h"
#include "TW_FakeGraphicGroup.h"

#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/TLayerSign.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_GWaterPics.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TDrawSign.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TGWaterLayout.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BenchLogPicturesDetail {

constexpr int Layers = 10000;
constexpr int Components = 5;
constexpr double Offset = 1.5;

// The best figure of each measurement, printed against its aim at the end.
struct TAim
{
    double Best = 1e300;
    double Aim = 0;
    const char* Unit = "";
};
std::map<std::string, TAim>& Figures()
{
    static std::map<std::string, TAim> figures;
    return figures;
}
void Report(const std::string& name, double value, double aim, const char* unit)
{
    TAim& figure = Figures()[name];
    figure.Best = std::min(figure.Best, value);
    figure.Aim = aim;
    figure.Unit = unit;
}

int32_t ShareOf(int layer, int component)
{
    static const std::array<int32_t, Components> shares{40, 25, 15, 12, 8};
    return component == 4 && layer % 3 == 0 ? -1 : shares[(component + layer) % Components];
}

std::unique_ptr<TSVO_LayerPics> MakeLayers()
{
    auto pictures = std::make_unique<TSVO_LayerPics>();
    TLayerSign sign;
    TConsistencyRefs konsistenz;
    InitConsistencyRefs(konsistenz);
    for (int layer = 0; layer < Layers; ++layer) {
        auto* picture = new TSVO_LayerPic(sign, konsistenz, layer, layer + 1.0);
        for (int c = 0; c < Components; ++c) {
            auto* component = new TSVO_ComponentPic();
            component->Anteil = ShareOf(layer, c);
            component->HG = layer;
            component->LG = layer + 1.0;
            picture->SubPicsNeeded().Insert(component);
        }
        pictures->Insert(picture);
    }
    return pictures;
}

// The same numbers in plain vectors: the least the work needs.
struct PlainLayer
{
    double HG = 0;
    double LG = 0;
    int Count = 0;
    std::array<int32_t, Components> Shares{};
    std::array<double, Components> Tops{};
    std::array<double, Components> Bottoms{};
};

double BaselineSeconds()
{
    static const double seconds = [] {
        double best = 1e9;
        for (int repeat = 0; repeat < 5; ++repeat) {
            std::vector<PlainLayer> layers(Layers);
            for (int layer = 0; layer < Layers; ++layer) {
                PlainLayer& plain = layers[size_t(layer)];
                plain.HG = layer;
                plain.LG = layer + 1.0;
                std::array<int32_t, Components> given{};
                for (int c = 0; c < Components; ++c)
                    given[size_t(c)] = ShareOf(layer, c);
                std::sort(given.begin(), given.end(), std::greater<>());
                plain.Shares = given;
                plain.Count = Components;
                plain.Tops.fill(layer);
                plain.Bottoms.fill(layer + 1.0);
            }
            const auto start = std::chrono::steady_clock::now();
            for (PlainLayer& plain : layers) {
                int kept = 0;
                for (int c = 0; c < plain.Count; ++c) {
                    const int32_t share = plain.Shares[size_t(c)];
                    if (share == -1 || share >= 10)
                        plain.Shares[size_t(kept++)] = share;
                }
                plain.Count = std::min(kept, 3);
                const double unknown = 100.0 / plain.Count;
                double total = 0;
                for (int c = 0; c < plain.Count; ++c)
                    total += plain.Shares[size_t(c)] == -1 ? unknown : plain.Shares[size_t(c)];
                if (total != 0) {
                    for (int c = 0; c < plain.Count; ++c) {
                        const double share =
                            plain.Shares[size_t(c)] == -1 ? unknown : plain.Shares[size_t(c)];
                        plain.Shares[size_t(c)] = static_cast<int32_t>(std::nearbyint(share * 100.0 / total));
                    }
                }
                plain.HG += Offset;
                plain.LG += Offset;
                for (int c = 0; c < plain.Count; ++c) {
                    plain.Tops[size_t(c)] += Offset;
                    plain.Bottoms[size_t(c)] += Offset;
                }
            }
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(layers.data());
        }
        return best;
    }();
    return seconds;
}

} // namespace BenchLogPicturesDetail

static void BM_ReduceNormaliseAndShiftLayers(benchmark::State& state)
{
    using namespace BenchLogPicturesDetail;
    const double limit = BaselineSeconds();
    double seconds = 0;
    double shiftSeconds = 0;
    for (auto _ : state) {
        std::unique_ptr<TSVO_LayerPics> pictures = MakeLayers();
        BorlexBenchSettleFreedMemory();
        const auto start = std::chrono::steady_clock::now();
        pictures->ReduceComponents();
        const auto reduced = std::chrono::steady_clock::now();
        pictures->RecalcElevation(Offset);
        const auto end = std::chrono::steady_clock::now();
        seconds += std::chrono::duration<double>(end - start).count();
        shiftSeconds += std::chrono::duration<double>(end - reduced).count();
        if (pictures->Count() != Layers + 1 || pictures->At(1)->SubPics()->Count() != 3)
            state.SkipWithError("the layers were not reduced and shifted");
        pictures.reset();
        BorlexBenchSettleFreedMemory();
    }
    state.counters["limit_ratio"] = seconds / static_cast<double>(state.iterations()) / limit;
    state.counters["limit_ms"] = limit * 1000.0;
    state.counters["ms"] = seconds / static_cast<double>(state.iterations()) * 1000.0;
    state.counters["shift_ms"] = shiftSeconds / static_cast<double>(state.iterations()) * 1000.0;
    Report("layers: ours / plain loop", state.counters["limit_ratio"], 2.0, "x");
    Report("layers: reduce, normalise, shift", state.counters["ms"], 10.0, "ms");
    Report("layers: elevation shift", state.counters["shift_ms"], 2.0, "ms");
}
BENCHMARK(BM_ReduceNormaliseAndShiftLayers)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_GroundwaterOnThirteenPages(benchmark::State& state)
{
    TSVO_GWaterPics pictures;
    for (int level = 0; level < 50; ++level)
        pictures.Insert(new TSVO_GWaterPic(level * 2.5, static_cast<uint8_t>(1 + level % 14), {},
                                           QStringLiteral("\r12.03.2024"), {}, level / 4, -1));
    double seconds = 0;
    size_t drawn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int page = 0; page < 13; ++page) {
            TGWaterPage window;
            window.TBeg = page * 10.0;
            window.TEnd = window.TBeg + 10.0;
            window.YWide = 1000;
            window.ATextHigh = 40;
            TGWaterLayout layout;
            layout.Compute(pictures, window);
            drawn += layout.Levels.size() + layout.Marks.size();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    benchmark::DoNotOptimize(drawn);
    state.counters["ms"] = seconds / static_cast<double>(state.iterations()) * 1000.0;
    BenchLogPicturesDetail::Report("groundwater: 50 levels on 13 pages", state.counters["ms"], 100.0, "ms");
}
BENCHMARK(BM_GroundwaterOnThirteenPages)->Unit(benchmark::kMillisecond)->Iterations(10);

// 500 samples of 0.15 m every 0.2 m (100 m), the master of a frame whose column is 13 cm high:
// the pictures' texts measured and placed and the pages broken between samples (13 pages, each
// as full as the samples' texts and boxes make it).
static void BM_SamplesOnThirteenPages(benchmark::State& state)
{
    auto frame = TW_FakeGraphicGroup::Create();
    TWClass_ScaleParams* scale = frame->WithScaleParams();
    scale->SetAutoScale(false);
    scale->SetAutoRange(true);
    auto* samples = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawSamples>());
    samples->SetElementPosition(100, 100, 300, 1300);
    samples->IsMaster = true;
    frame->Master = samples;
    double seconds = 0;
    int32_t pages = 0;
    for (auto _ : state) {
        samples->PRBPics = std::make_unique<TSVO_SamplePics>();
        TDrawSign sign;
        sign.Reset();
        for (int i = 0; i < 500; ++i)
            samples->PRBPics->Insert(new TSVO_SamplePic(sign, 0, QStringLiteral("Core"),
                                                        QStringLiteral("BP%1").arg(i + 1), 1, 2, i * 0.2,
                                                        i * 0.2 + 0.15));
        TWO_DeviceContext information(nullptr);
        const auto start = std::chrono::steady_clock::now();
        samples->CalcDraw(information);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!samples->CalcOK)
            state.SkipWithError("the sample column was not calculated");
        pages = samples->CALC_GetPageCount();
    }
    state.counters["pages"] = pages;
    state.counters["ms"] = seconds / static_cast<double>(state.iterations()) * 1000.0;
    BenchLogPicturesDetail::Report("samples: 500 on 13 pages", state.counters["ms"], 100.0, "ms");
}
BENCHMARK(BM_SamplesOnThirteenPages)->Unit(benchmark::kMillisecond)->Iterations(5);

// A step of 1e-9 m with 255 help ticks on one page of 1,000 m: the loops stop at 10,000 ticks.
static void BM_DepthScaleTinyStepOnALongPage(benchmark::State& state)
{
    auto scale = TW_Borlex::CreateRoot<TWClass_DepthScale>();
    scale->Axis()->SetStep(1e-9);
    scale->Axis()->SetAnzahlTeil(255);
    TLogDepthWindow window;
    window.TBeg = 0.0;
    window.TEnd = 1000.0;
    window.PageLength = 1000.0;
    window.OutScale = 0.01;
    window.YPos = 100;
    window.YWide = 100000;
    double seconds = 0;
    size_t ticks = 0;
    for (auto _ : state) {
        TLogDepthTicks layout;
        const auto start = std::chrono::steady_clock::now();
        layout.Compute(window, *scale);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks = layout.Ticks.size();
        if (ticks > size_t(TLogDepthTicks::MaxTicks) || layout.HelpTicks.size() > size_t(TLogDepthTicks::MaxTicks))
            state.SkipWithError("the tick loops are not bounded");
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["ms"] = seconds / static_cast<double>(state.iterations()) * 1000.0;
    BenchLogPicturesDetail::Report("depth scale: step 1e-9 on 1,000 m", state.counters["ms"], 10.0, "ms");
}
BENCHMARK(BM_DepthScaleTinyStepOnALongPage)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    BorlexBenchKeepFreedMemory();
    // The sample texts are measured in their font.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nBest figure of each benchmark against its aim:\n");
    for (const auto& [name, figure] : BenchLogPicturesDetail::Figures())
        std::printf("%-40s %9.3f %-2s aim <= %6.1f %-2s %s\n", name.c_str(), figure.Best, figure.Unit, figure.Aim,
                    figure.Unit, figure.Best <= figure.Aim ? "met" : "NOT MET");
    return 0;
}
