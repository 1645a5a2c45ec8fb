#pragma once

// Timing for the benchmarks that measure whole runs by hand instead of through the benchmark library.

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>

// The best of three runs of run(), each after its own prepare() (not timed).
inline double BorlexBenchBestSeconds(const std::function<void()>& prepare, const std::function<void()>& run)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 3; ++round) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}
