#include "foundation/util/TSummaryStatisticResults.h"

#include "foundation/text/Ext_Numbers.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Strings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace SummaryStatisticsDetail {

// One-sided Student's t for k = 3 to 20, 25, 30, 40 and 60 degrees of freedom, at the
// confidence levels of TAlphaTypes.
constexpr double StudentT[22][6] = {
    {1.25, 1.64, 2.35, 3.18, 3.45, 4.54}, // 3
    {1.19, 1.53, 2.13, 2.78, 3.02, 3.75}, // 4
    {1.16, 1.48, 2.01, 2.57, 2.74, 3.36}, // 5
    {1.13, 1.44, 1.94, 2.45, 2.63, 3.14}, // 6
    {1.12, 1.41, 1.90, 2.37, 2.54, 3.00}, // 7
    {1.11, 1.40, 1.86, 2.31, 2.49, 2.90}, // 8
    {1.10, 1.38, 1.83, 2.26, 2.44, 2.82}, // 9
    {1.10, 1.37, 1.81, 2.23, 2.40, 2.76}, // 10
    {1.09, 1.36, 1.80, 2.20, 2.36, 2.72}, // 11
    {1.08, 1.36, 1.78, 2.18, 2.33, 2.68}, // 12
    {1.08, 1.35, 1.77, 2.16, 2.30, 2.65}, // 13
    {1.08, 1.34, 1.76, 2.15, 2.28, 2.62}, // 14
    {1.07, 1.34, 1.75, 2.13, 2.27, 2.60}, // 15
    {1.07, 1.34, 1.75, 2.12, 2.26, 2.58}, // 16
    {1.07, 1.33, 1.74, 2.11, 2.25, 2.57}, // 17
    {1.07, 1.33, 1.73, 2.10, 2.24, 2.55}, // 18
    {1.07, 1.33, 1.73, 2.09, 2.23, 2.54}, // 19
    {1.06, 1.32, 1.72, 2.09, 2.22, 2.53}, // 20
    {1.06, 1.32, 1.71, 2.06, 2.19, 2.49}, // 25
    {1.05, 1.31, 1.70, 2.04, 2.17, 2.46}, // 30
    {1.05, 1.30, 1.68, 2.02, 2.14, 2.42}, // 40
    {1.05, 1.30, 1.67, 2.00, 2.12, 2.39}, // 60
};

// GOST 20522 criterion nu(n) for n = 3 to 50 values.
constexpr double GostNu[48] = {
    1.41, 1.71, 1.92, 2.07, 2.18, 2.27, 2.35, 2.41, 2.47, 2.52, 2.56, 2.60, 2.64, 2.67, 2.70, 2.73,
    2.75, 2.78, 2.80, 2.82, 2.84, 2.86, 2.88, 2.90, 2.91, 2.93, 2.94, 2.96, 2.97, 2.98, 3.00, 3.01,
    3.02, 3.03, 3.04, 3.05, 3.06, 3.07, 3.08, 3.09, 3.10, 3.11, 3.12, 3.13, 3.14, 3.14, 3.15, 3.16,
};

int StudentRow(int32_t n)
{
    if (n < 1)
        return 21;
    const int32_t k = n - 1;
    if (k < 4)
        return 0;
    if (k <= 20)
        return k - 3;
    if (k < 25)
        return 17;
    if (k < 30)
        return 18;
    if (k < 40)
        return 19;
    if (k < 60)
        return 20;
    return 21;
}

double GostNuOf(int32_t n)
{
    return GostNu[std::min<int32_t>(n, 50) - 3];
}

// The summary values of one series.
struct TSeriesSummary
{
    int32_t Count = 0;
    double Min = 0;
    double Max = 0;
    double Sum = 0;
    double Mean = 0;
    double Median = 0;
    double StdDev = 0;
    double Variance = 0;
    double VarianceCoefficient = 0;
};

// Fills s stage by stage, starting from its current values; false at the first stage whose
// arithmetic fails (a value that is not a number, or an overflow), leaving the later ones as
// they were.
bool Summarize(const TWD_ValueArray& values, TSeriesSummary& s)
{
    const auto count = static_cast<int32_t>(values.size());
    s.Count = count;
    double min = values.front();
    double max = values.front();
    double sum = 0.0;
    for (double v : values) {
        min = std::min(min, v);
        max = std::max(max, v);
        sum += v;
    }
    if (!std::isfinite(sum))
        return false;
    s.Min = min;
    s.Max = max;
    s.Sum = sum;

    const double mean = sum / count;
    s.Mean = mean;
    double squares = 0.0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    const double variance = count > 1 ? squares / (count - 1) : 0.0;
    if (!std::isfinite(variance))
        return false;
    // A single value is its own spread, as the reports have always shown it.
    s.StdDev = count > 1 ? std::sqrt(variance) : values.front();
    s.Median = Ext_MedianOfArray(values);

    if (count > 1) {
        s.Variance = variance;
        if (s.Mean != 0.0) {
            const double coefficient = s.StdDev / s.Mean;
            if (!std::isfinite(coefficient))
                return false;
            s.VarianceCoefficient = coefficient;
        }
    }
    return true;
}

// Reliability of the mean at every confidence level, for count n, variation coefficient v and
// mean m; false when a result is not finite.
bool CalcReliability(int32_t n, double v, double m, TAlphaResults& pAlpha, TAlphaResults& yg,
                     TAlphaResults& groundX)
{
    const int row = StudentRow(n);
    const long double root = std::sqrt(static_cast<long double>(n));
    for (int i = talpha85; i <= talpha99; ++i) {
        const long double p = StudentT[row][i] * static_cast<long double>(v) / root;
        const long double y = 1.0L / (1.0L + p);
        const long double g = static_cast<long double>(m) / y;
        if (!std::isfinite(p) || !std::isfinite(y) || !std::isfinite(g))
            return false;
        pAlpha[i] = p;
        yg[i] = y;
        groundX[i] = g;
    }
    return true;
}

TSeriesSummary ResSummary(const TSummaryStatisticResults& r)
{
    return TSeriesSummary{r.Res_Count,  r.Res_Min,      r.Res_Max,
                          r.Res_Sum,    r.Res_Mean,     r.Res_Median,
                          r.Res_StdDev, r.Res_Variance, r.Res_VarianceCoefficient};
}

void SetRes(TSummaryStatisticResults& r, const TSeriesSummary& s)
{
    r.Res_Count = s.Count;
    r.Res_Min = s.Min;
    r.Res_Max = s.Max;
    r.Res_Sum = s.Sum;
    r.Res_Mean = s.Mean;
    r.Res_Median = s.Median;
    r.Res_StdDev = s.StdDev;
    r.Res_Variance = s.Variance;
    r.Res_VarianceCoefficient = s.VarianceCoefficient;
}

void SetResConf(TSummaryStatisticResults& r, const TSeriesSummary& s)
{
    r.ResConf_Count = s.Count;
    r.ResConf_Min = s.Min;
    r.ResConf_Max = s.Max;
    r.ResConf_Sum = s.Sum;
    r.ResConf_Mean = s.Mean;
    r.ResConf_Median = s.Median;
    r.ResConf_StdDev = s.StdDev;
    r.ResConf_Variance = s.Variance;
    r.ResConf_VarianceCoefficient = s.VarianceCoefficient;
}

TSeriesSummary ResConfSummary(const TSummaryStatisticResults& r)
{
    return TSeriesSummary{r.ResConf_Count,  r.ResConf_Min,      r.ResConf_Max,
                          r.ResConf_Sum,    r.ResConf_Mean,     r.ResConf_Median,
                          r.ResConf_StdDev, r.ResConf_Variance, r.ResConf_VarianceCoefficient};
}

void CalcWeightedAverage(const TWD_ValueArray& values, TSummaryStatisticResults& r)
{
    const auto n = static_cast<int32_t>(values.size());
    if (r.StatisticOptions.testFlag(TSummaryStatisticOption::tsumsto_NormiereWeightedAvarage))
        Ext_NormalizeArray(r.WeightedAvarageX, n);
    try {
        const double average = Ext_WeightedAverageByX(values, r.WeightedAvarageX, n);
        if (std::isfinite(average))
            r.Res_WeightedAvarage = average;
        else
            r.HasException = true;
    } catch (const EBorlexError&) {
        // Fewer positions than values.
        r.HasException = true;
    }
}

// Values further than nu(n) standard deviations from the mean are left out of the ResConf_
// statistics and their indices listed.
void CalcConfidenceGost(const TWD_ValueArray& values, TSummaryStatisticResults& r)
{
    // The list describes this calculation only, even on a results object used before.
    r.RemovedConfidenceValues.clear();
    const int32_t n = r.Res_Count;
    if (n <= 2) {
        SetResConf(r, ResSummary(r));
        r.ResConf_PAlpha = r.Res_PAlpha;
        r.ResConf_Yg = r.Res_Yg;
        r.ResConf_GroundX = r.Res_GroundX;
        return;
    }
    const double limit = GostNuOf(n) * r.Res_StdDev;
    TWD_ValueArray kept;
    kept.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::fabs(values[i] - r.Res_Mean) <= limit)
            kept.push_back(values[i]);
        else
            r.RemovedConfidenceValues.push_back(static_cast<int32_t>(i));
    }
    r.ResConf_Count = static_cast<int32_t>(kept.size());
    if (kept.empty())
        return;
    TSeriesSummary s = ResConfSummary(r);
    const bool summarized = Summarize(kept, s);
    SetResConf(r, s);
    if (!summarized || !CalcReliability(s.Count, s.VarianceCoefficient, s.Mean, r.ResConf_PAlpha,
                                        r.ResConf_Yg, r.ResConf_GroundX))
        r.HasException = true;
}

} // namespace SummaryStatisticsDetail

TSummaryStatisticResults::TSummaryStatisticResults()
{
    ResetValues();
}

void TSummaryStatisticResults::ResetValues()
{
    HasException = false;
    SummaryStatisticsDetail::SetRes(*this, SummaryStatisticsDetail::TSeriesSummary{});
    NRes_Min = NRes_Max = NRes_Sum = NRes_Mean = NRes_Median = 0;
    NRes_StdDev = NRes_Variance = NRes_VarianceCoefficient = 0;
    Res_PAlpha = Res_Yg = Res_GroundX = TAlphaResults{};
    SummaryStatisticsDetail::SetResConf(*this, SummaryStatisticsDetail::TSeriesSummary{});
    ResConf_PAlpha = ResConf_Yg = ResConf_GroundX = TAlphaResults{};
    WeightedAvarageX.clear();
    Res_WeightedAvarage = 0;
    NRes_WeightedAvarage = 0;
    SerieMinX = SerieMaxX = NSerieMinX = NSerieMaxX = 0;
    // Outside any real series, so that the first date seen replaces them.
    FirstValueDate = FirstValueDateUnset;
    LastValueDate = LastValueDateUnset;
    FirstValue = LastValue = 0;
    MinValueDate = MaxValueDate = 0;
}

QString TSummaryStatisticResults::GetCalculatedValue(const QString& aOperator) const
{
    struct Entry
    {
        QString Word;
        double Value;
    };
    const Entry entries[] = {
        {u"MIN"_s, Res_Min},           {u"MAX"_s, Res_Max},
        {u"SUM"_s, Res_Sum},           {u"COUNT"_s, static_cast<double>(Res_Count)},
        {u"MEAN"_s, Res_Mean},         {u"STDDEV"_s, Res_StdDev},
        {u"VARIANCE"_s, Res_Variance}, {u"VARIANCECOEFF"_s, Res_VarianceCoefficient},
    };
    for (const Entry& e : entries) {
        if (Ext_SameTextAZ(aOperator, e.Word))
            return Ext_FloatToStrGeneralDot(e.Value);
    }
    return QString();
}

void CalcSummaryStatistics(const TWD_ValueArray& values, TSummaryStatisticResults& results)
{
    if (values.empty())
        return;
    SummaryStatisticsDetail::TSeriesSummary s = SummaryStatisticsDetail::ResSummary(results);
    const bool summarized = SummaryStatisticsDetail::Summarize(values, s);
    SummaryStatisticsDetail::SetRes(results, s);
    if (!summarized) {
        results.HasException = true;
        return;
    }
    if (s.Count > 1 && results.StatisticOptions.testFlag(TSummaryStatisticOption::tsumsto_alphastatistic)) {
        if (!SummaryStatisticsDetail::CalcReliability(s.Count, s.VarianceCoefficient, s.Mean,
                                                      results.Res_PAlpha, results.Res_Yg,
                                                      results.Res_GroundX)) {
            results.HasException = true;
            return;
        }
    }
    if (results.StatisticOptions.testFlag(TSummaryStatisticOption::tsumsto_WeightedAvarage))
        SummaryStatisticsDetail::CalcWeightedAverage(values, results);
    if (results.StatisticOptions.testFlag(TSummaryStatisticOption::tsumsto_confidence_gost))
        SummaryStatisticsDetail::CalcConfidenceGost(values, results);
}
