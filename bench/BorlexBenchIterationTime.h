#pragma once

// For benchmarks that time each iteration by hand: the iteration's time goes to the benchmark
// library, and the best time of every named measure is kept for the ratios printed at the end.

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <map>
#include <string>

// The best seconds of each named measure so far.
inline std::map<std::string, double>& BorlexBenchNamedBestSeconds()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

inline void BorlexBenchRecordSeconds(benchmark::State& state, const std::string& name, qint64 nanoseconds)
{
    const double seconds = static_cast<double>(nanoseconds) / 1e9;
    state.SetIterationTime(seconds);
    double& best = BorlexBenchNamedBestSeconds()[name];
    if (best == 0 || seconds < best)
        best = seconds;
}
