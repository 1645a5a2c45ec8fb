#pragma once

#include "foundation/util/TW_Math.h"

#include <QFlags>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

enum class TSummaryStatisticOption : uint8_t
{
    tsumsto_alphastatistic = 1u << 0,
    tsumsto_confidence_gost = 1u << 1,
    tsumsto_WeightedAvarage = 1u << 2,
    tsumsto_NormiereWeightedAvarage = 1u << 3,
};
Q_DECLARE_FLAGS(TSummaryStatisticOptions, TSummaryStatisticOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSummaryStatisticOptions)

// Confidence levels 0.85, 0.90, 0.95, 0.975, 0.98, 0.99.
enum TAlphaTypes : uint8_t
{
    talpha85,
    talpha90,
    talpha95,
    talpha975,
    talpha98,
    talpha99,
};
using TAlphaResults = std::array<long double, 6>;

// Summary statistics of a value series, with the optional statistics of soil-test series:
// reliability at six confidence levels, outlier exclusion by GOST 20522 and a depth-weighted
// average. The NRes_ values, the series extents and the dates are filled by the callers.
class TSummaryStatisticResults
{
public:
    // Day numbers of 01.01.9999 and 01.01.1000, the reset first and last value dates.
    static constexpr double FirstValueDateUnset = 2958101.0;
    static constexpr double LastValueDateUnset = -328716.0;

    TSummaryStatisticResults();

    // Zeroes every result and empties WeightedAvarageX; the options and the removed indices stay.
    void ResetValues();
    // One result as text by an operator word (MIN, MAX, SUM, COUNT, MEAN, STDDEV, VARIANCE,
    // VARIANCECOEFF, letters without case); empty for any other word.
    QString GetCalculatedValue(const QString& aOperator) const;

    TSummaryStatisticOptions StatisticOptions;
    // A calculation step failed (overflow, or a value that is not a number).
    bool HasException = false;

    int32_t Res_Count = 0;
    double Res_Min = 0;
    double Res_Max = 0;
    double Res_Sum = 0;
    double Res_Mean = 0;
    double Res_Median = 0;
    double Res_StdDev = 0;
    double Res_Variance = 0;
    double Res_VarianceCoefficient = 0;

    double NRes_Min = 0;
    double NRes_Max = 0;
    double NRes_Sum = 0;
    double NRes_Mean = 0;
    double NRes_Median = 0;
    double NRes_StdDev = 0;
    double NRes_Variance = 0;
    double NRes_VarianceCoefficient = 0;

    TAlphaResults Res_PAlpha{};
    TAlphaResults Res_Yg{};
    TAlphaResults Res_GroundX{};

    int32_t ResConf_Count = 0;
    double ResConf_Min = 0;
    double ResConf_Max = 0;
    double ResConf_Sum = 0;
    double ResConf_Mean = 0;
    double ResConf_Median = 0;
    double ResConf_StdDev = 0;
    double ResConf_Variance = 0;
    double ResConf_VarianceCoefficient = 0;
    TAlphaResults ResConf_PAlpha{};
    TAlphaResults ResConf_Yg{};
    TAlphaResults ResConf_GroundX{};
    // Indices of the values the outlier exclusion removed.
    std::vector<int32_t> RemovedConfidenceValues;

    // Positions of the values (depths), one per value, for the weighted average.
    TWD_ValueArray WeightedAvarageX;
    long double Res_WeightedAvarage = 0;
    double NRes_WeightedAvarage = 0;

    double SerieMinX = 0;
    double SerieMaxX = 0;
    double NSerieMinX = 0;
    double NSerieMaxX = 0;
    // Day numbers (days since 30.12.1899).
    double FirstValueDate = 0;
    double LastValueDate = 0;
    double MinValueDate = 0;
    double MaxValueDate = 0;
    double FirstValue = 0;
    double LastValue = 0;
};

// Fills results from the series; the caller resets them and sets the options (and
// WeightedAvarageX) first. An empty series changes nothing. Never raises: a failed step sets
// HasException.
void CalcSummaryStatistics(const TWD_ValueArray& values, TSummaryStatisticResults& results);
