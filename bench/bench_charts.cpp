// Water analyses: 10,000 analyses checked and placed in the Piper, Durov and genesis diagrams,
// against the simplest loop over the same data: one that only reads the 22 values of every
// analysis. Prints ours / limit with the aim <= 20 and the time per analysis.
#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include "charts/model/THydroAnalysis.h"

#include <cstdio>
#include <vector>

namespace BenchChartsDetail {

constexpr int Analyses = 10000;
constexpr int Rounds = 7;
constexpr double Aim = 20.0;

// Analyses around a calcium-sulphate water, every tenth without Cl (estimated), every
// twenty-third with m- and p-value instead of HCO3.
std::vector<Datensatz> MakeAnalyses()
{
    std::vector<Datensatz> analyses(Analyses);
    for (int i = 0; i < Analyses; ++i) {
        auto& p = analyses[i].Param;
        const double f = 1.0 + (i % 97) / 200.0;
        p = {80 * f, 24 / f, 23 * f, 3.9, 244 / f, 0, 35.5 * f, 96 / f, 0.1, 0.05, 0.05, 6.2, 0.02, 0.1,
             0, 7.5, 0, 0, 0, 0, 0, 0};
        if (i % 10 == 0)
            p[hr_Cl] = 0;
        if (i % 23 == 0) {
            p[hr_HCO3] = 0;
            p[hr_MValue] = 4.0;
            p[hr_PValue] = 0.2;
        }
    }
    return analyses;
}

} // namespace BenchChartsDetail

int main()
{
    using namespace BenchChartsDetail;
    BorlexBenchKeepFreedMemory();
    const std::vector<Datensatz> analyses = MakeAnalyses();
    volatile double sink = 0;
    std::vector<double> ours;
    std::vector<double> limit;
    int points = 0;
    for (int round = 0; round < Rounds; ++round) {
        const double startLimit = BorlexBenchCPUSeconds();
        double sum = 0;
        for (const Datensatz& analysis : analyses)
            for (const double value : analysis.Param)
                sum += value;
        sink = sum;
        limit.push_back(BorlexBenchCPUSeconds() - startLimit);

        const double startOurs = BorlexBenchCPUSeconds();
        points = 0;
        for (const Datensatz& analysis : analyses) {
            Datensatz data = analysis;
            THydroAnalysis::Check(data, THydroMode::Long, nullptr);
            if (data.Durchfuehrbarkeit == 0)
                continue;
            Piper_Parameter piper;
            Durov_Parameter durov;
            Valjasko_Parameter genese;
            points += THydroAnalysis::Piper(data, piper) + THydroAnalysis::Durov(data, durov) +
                      THydroAnalysis::Genese(data, genese, nullptr);
            sum += piper.x_Kation + durov.y_Anion + genese.x;
        }
        sink = sum;
        ours.push_back(BorlexBenchCPUSeconds() - startOurs);
    }
    (void)sink;
    const double oursSeconds = BorlexBenchMedian(ours);
    const double limitSeconds = BorlexBenchMedian(limit);
    const double ratio = limitSeconds > 0 ? oursSeconds / limitSeconds : 0;
    std::printf("water analyses: %d analyses, %d diagram points\n", Analyses, points);
    std::printf("ours %.6f s (%.3f us per analysis), limit (reading the values) %.6f s\n", oursSeconds,
                oursSeconds / Analyses * 1e6, limitSeconds);
    std::printf("ratio ours/limit %.1f, aim <= %.0f%s\n", ratio, Aim, ratio <= Aim ? "" : "  NOT MET");
    return 0;
}
