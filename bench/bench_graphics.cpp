// The drawing of every graphic converts each point from world to device coordinates. 10^7
// conversions (ConWX and ConWY in turn) are compared with the simplest correct loop: multiply,
// add, round halves to even. The conversions must not allocate; the counter of this program's
// allocations checks it. The ratio ours / plain loop is printed; the aim is at most 1.5.
#include "foundation/graphics/world/TWO_System.h"

#include "BorlexBenchMain.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace BenchGraphicsDetail {

std::atomic<long> Allocations{0};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

constexpr int Conversions = 10000000;

// World values spread over a page, with fractions.
std::vector<double> WorldValues()
{
    std::vector<double> values(Conversions);
    for (int i = 0; i < Conversions; ++i)
        values[size_t(i)] = (i % 29700) * 0.1 + (i % 7) * 0.013;
    return values;
}

} // namespace BenchGraphicsDetail

void* operator new(std::size_t size)
{
    ++BenchGraphicsDetail::Allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

static void BM_WorldToDevice(benchmark::State& state)
{
    using namespace BenchGraphicsDetail;
    const std::vector<double> values = WorldValues();
    // An A4 page fitted into a window of 1000 x 700 pixels.
    const TWO_System world(0, 2970, 2100, 0, 0, 700, 1000, 0, true, Center);
    const double ax = 1.0 / world.WorldXS;
    const double bx = world.WorldVX1 - world.WorldX1 / world.WorldXS;
    const double ay = 1.0 / world.WorldYS;
    const double by = world.WorldVY1 - world.WorldY1 / world.WorldYS;
    double productSeconds = 0;
    double baselineSeconds = 0;
    long allocations = 0;
    for (auto _ : state) {
        int64_t ours = 0;
        const long before = Allocations.load();
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < Conversions; i += 2) {
            ours += world.ConWX(values[size_t(i)]);
            ours += world.ConWY(values[size_t(i) + 1]);
        }
        const Clock::time_point t1 = Clock::now();
        allocations += Allocations.load() - before;
        int64_t plain = 0;
        for (int i = 0; i < Conversions; i += 2) {
            plain += int32_t(std::nearbyint(values[size_t(i)] * ax + bx));
            plain += int32_t(std::nearbyint(values[size_t(i) + 1] * ay + by));
        }
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(ours);
        benchmark::DoNotOptimize(plain);
        productSeconds += Seconds(t0, t1);
        baselineSeconds += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    if (allocations != 0)
        state.SkipWithError("the conversions allocated memory");
    const double iterations = double(state.iterations());
    state.counters["ms_per_1e7"] = productSeconds / iterations * 1e3;
    state.counters["plain_loop_ms"] = baselineSeconds / iterations * 1e3;
    state.counters["ours/plain_loop"] = productSeconds / baselineSeconds;
}
BENCHMARK(BM_WorldToDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

BORLEX_BENCHMARK_MAIN();
