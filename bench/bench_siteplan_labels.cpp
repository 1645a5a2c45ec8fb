// Site-plan labels: 2,000 objects in a crowded map get a free place for their label each. The
// placer looks blocking symbols and labels up in a grid of cells; the simplest correct program
// tests every other object for every try. The benchmark reports the grid's time as a ratio of the
// simple search's (limit_ratio, aim at most 1) and labels a ratio above the aim "NOT MET".
#include "BorlexBenchMain.h"

#include "sections/siteplan/TSitePlanLabelPlacer.h"

#include <chrono>
#include <random>
#include <vector>

namespace BenchSitePlanLabelsDetail {

constexpr int Objects = 2000;
constexpr double Aim = 1.0;

std::vector<TSiteLabelObject> Crowd()
{
    std::mt19937 random(2000);
    std::uniform_int_distribution<int32_t> position(0, 5000);
    std::uniform_int_distribution<int32_t> width(40, 250);
    std::vector<TSiteLabelObject> objects;
    for (int i = 0; i < Objects; ++i) {
        const int32_t x = position(random);
        const int32_t y = position(random);
        TSiteLabelObject object;
        object.SymbolRect = {x - 10, y - 10, x + 10, y + 10};
        object.TextWidth = width(random);
        object.TextHeight = 30;
        objects.push_back(object);
    }
    return objects;
}

double PlaceAll(bool useIndex, int& found)
{
    std::vector<TSiteLabelObject> objects = Crowd();
    TSiteLabelSearch search;
    search.Map = {0, 0, 5000, 5000};
    const auto start = std::chrono::steady_clock::now();
    TSitePlanLabelPlacer placer(objects, search, useIndex);
    found = 0;
    for (size_t i = 0; i < objects.size(); ++i)
        found += placer.Place(i).Found ? 1 : 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace BenchSitePlanLabelsDetail

static void BM_SitePlanLabels(benchmark::State& state)
{
    using namespace BenchSitePlanLabelsDetail;
    double grid = 0;
    double simple = 0;
    int foundGrid = 0;
    int foundSimple = 0;
    for (auto _ : state) {
        grid += PlaceAll(true, foundGrid);
        state.PauseTiming();
        simple += PlaceAll(false, foundSimple);
        state.ResumeTiming();
    }
    const double ratio = grid / simple;
    state.counters["limit_ratio"] = ratio;
    state.counters["limit_ms"] = simple * 1000.0 / static_cast<double>(state.iterations());
    state.counters["placed"] = foundGrid;
    if (foundGrid != foundSimple)
        state.SkipWithError("the grid placed other labels than the simple search");
    state.SetLabel(ratio <= Aim ? "aim <= 1 met" : "aim <= 1 NOT MET");
}
BENCHMARK(BM_SitePlanLabels)->Unit(benchmark::kMillisecond)->Iterations(3);

BORLEX_BENCHMARK_MAIN();
