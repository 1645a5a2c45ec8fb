#pragma once

// Timing for the benchmarks that measure whole runs by hand instead of through the benchmark library.
//
// A comparison counts the processor time of the process (every thread): a wait for the disk or a
// server that both sides share does not hide a difference in the work this program does. The wall
// time is printed beside it. Both sides run interleaved (each first every other round) and the
// medians of their rounds are compared.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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

// The processor seconds the process has used so far, all its threads together.
inline double BorlexBenchCPUSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

inline double BorlexBenchMedian(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The processor and wall seconds of one run.
struct TBenchTime
{
    double CPU = 0;
    double Wall = 0;
};

// Started at construction.
class TBenchStopwatch
{
public:
    TBenchStopwatch() : FCPU(BorlexBenchCPUSeconds()), FWall(std::chrono::steady_clock::now()) {}

    TBenchTime Elapsed() const
    {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - FWall;
        return {BorlexBenchCPUSeconds() - FCPU, wall.count()};
    }

private:
    double FCPU;
    std::chrono::steady_clock::time_point FWall;
};

inline TBenchTime BorlexBenchMeasure(const std::function<void()>& run)
{
    const TBenchStopwatch watch;
    run();
    return watch.Elapsed();
}

// The runs of one side of a comparison, each with the units of work it did (objects, rows).
class TBenchSide
{
public:
    void Add(const TBenchTime& time, double units = 1)
    {
        FCPU.push_back(time.CPU / units);
        FWall.push_back(time.Wall / units);
    }
    // Seconds per unit, median over the runs.
    double CPU() const { return BorlexBenchMedian(FCPU); }
    double Wall() const { return BorlexBenchMedian(FWall); }
    bool Empty() const { return FCPU.empty(); }
    size_t Runs() const { return FCPU.size(); }
    // The median over the rounds of the ratio of this side's run to the other's run of the same
    // round (processor time): the machine's load, as it changes, meets both runs of a round alike.
    double MedianRatioTo(const TBenchSide& other) const
    {
        std::vector<double> ratios;
        for (size_t i = 0; i < FCPU.size() && i < other.FCPU.size(); ++i)
            if (other.FCPU[i] > 0)
                ratios.push_back(FCPU[i] / other.FCPU[i]);
        return BorlexBenchMedian(ratios);
    }

private:
    std::vector<double> FCPU;
    std::vector<double> FWall;
};

// Runs both sides the given number of rounds, each first every other round.
inline void BorlexBenchInterleave(int rounds, const std::function<void()>& ours,
                                  const std::function<void()>& limit)
{
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours();
            limit();
        } else {
            limit();
            ours();
        }
    }
}

// Runs the sides of one round, each first in turn: round r begins with side r modulo their count.
inline void BorlexBenchRotate(int round, const std::vector<std::function<void()>>& sides)
{
    const size_t count = sides.size();
    for (size_t i = 0; i < count; ++i)
        sides[(size_t(round) + i) % count]();
}

inline const char* BorlexBenchVerdict(bool met)
{
    return met ? "met" : "NOT MET";
}

// One line of a speed comparison: our processor time per unit beside the limit's (medians), their
// ratio S = limit / ours (the median of the rounds' ratios of processor time; the ratio of the wall
// times' medians beside it) and the goal S >= goal. True when met.
// A line of a limit printed beside the one the goal is judged on (judged false) names no verdict.
inline bool BorlexBenchPrintSpeed(const std::string& label, const TBenchSide& ours, const TBenchSide& limit,
                                  const char* unit, double goal, bool judged = true)
{
    const double s = limit.MedianRatioTo(ours);
    const double wall = ours.Wall() > 0 ? limit.Wall() / ours.Wall() : 0;
    std::printf("%-44s ours %9.1f us/%s  limit %9.1f us/%s  S %.2f (wall %.2f)  %s%.2f  %s\n", label.c_str(),
                ours.CPU() * 1e6, unit, limit.CPU() * 1e6, unit, s, wall,
                judged ? "goal S >= " : "beside, goal judged above: ", goal,
                judged ? BorlexBenchVerdict(s >= goal) : "");
    return s >= goal;
}

// One line of a cost comparison: our processor time beside the limit's (medians), their ratio
// ours / limit (the median of the rounds' ratios; the wall-time ratio beside it) and the aim
// ours / limit <= aim. True when met.
// As in BorlexBenchPrintSpeed, a line beside the judged one (judged false) names no verdict.
inline bool BorlexBenchPrintCost(const std::string& label, const TBenchSide& ours, const TBenchSide& limit,
                                 const char* unit, double aim, bool judged = true)
{
    const double ratio = ours.MedianRatioTo(limit);
    const double wall = limit.Wall() > 0 ? ours.Wall() / limit.Wall() : 0;
    std::printf("%-44s ours %9.1f us/%s  limit %9.1f us/%s  ours/limit %.2f (wall %.2f)  %s%.2f  %s\n",
                label.c_str(), ours.CPU() * 1e6, unit, limit.CPU() * 1e6, unit, ratio, wall,
                judged ? "aim <= " : "beside, aim judged above: ", aim,
                judged ? BorlexBenchVerdict(ratio <= aim) : "");
    return ratio <= aim;
}

// One line of a growth comparison (the cost at 2n over the cost at n) of both sides: a linear cost
// grows 2 times. The aim is our growth at most the given factor of the limit's.
inline bool BorlexBenchPrintGrowth(const std::string& label, const TBenchSide& oursN,
                                   const TBenchSide& ours2N, const TBenchSide& limitN,
                                   const TBenchSide& limit2N, double aim)
{
    const double ours = oursN.CPU() > 0 ? ours2N.CPU() / oursN.CPU() : 0;
    const double limit = limitN.CPU() > 0 ? limit2N.CPU() / limitN.CPU() : 0;
    const bool met = limit > 0 && ours <= limit * aim;
    std::printf("%-44s growth 2n/n: ours %.2f  limit %.2f  (%zu runs each)  aim ours <= %.2f x limit's  %s\n",
                label.c_str(), ours, limit, std::min(oursN.Runs(), limitN.Runs()), aim,
                BorlexBenchVerdict(met));
    return met;
}
