// Picture lists of a log: 10,000 layers of 5 components each are reduced to their 3 largest shares
// of at least 10 %, normalised to 100 and shifted to a common elevation. The limit is a plain vector
// loop doing the same sums, rounding and shifts on the same numbers; the benchmark reports its time
// as a ratio of that (limit_ratio), and the shift alone (shift_ms). Each component is a picture
// object of its own (its resolved fill included), so the walk over them is bound by memory, which
// the compact plain loop is not. The groundwater column lays out 50 levels on 13 pages (ms).
#include "BorlexBenchMain.h"

#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/TLayerSign.h"
#include "logdata/TSVO_ComponentPics.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TSVO_LayerPics.h"
#include "logs/elements/TGWaterLayout.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace BenchLogPicturesDetail {

constexpr int Layers = 10000;
constexpr int Components = 5;
constexpr double Offset = 1.5;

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
}
BENCHMARK(BM_GroundwaterOnThirteenPages)->Unit(benchmark::kMillisecond)->Iterations(10);

BORLEX_BENCHMARK_MAIN();
