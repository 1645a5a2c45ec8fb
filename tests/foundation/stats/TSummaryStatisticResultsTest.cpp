/*
 * Runs the summary calculation on short series whose results can be worked out by hand. The caller
 * sets options and, for the weighted average, positions in the result record; the calculation then
 * reads them and writes its results into the same record. Res_ fields describe the whole series
 * and ResConf_ fields the series left after outliers have been excluded. Optional parts remain 0
 * unless requested, and a failure in the arithmetic sets a flag instead of throwing.
 */
#include "foundation/util/TSummaryStatisticResults.h"

#include "TextTestPrinters.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TSummaryStatisticResultsTestDetail {

using Opt = TSummaryStatisticOption;

// The options must be in the record before the call, because the calculation takes them from
// there. It starts from a fresh record, so nothing is left over from another series.
TSummaryStatisticResults Calc(const TWD_ValueArray& values, TSummaryStatisticOptions options = {})
{
    TSummaryStatisticResults r;
    r.StatisticOptions = options;
    CalcSummaryStatistics(values, r);
    return r;
}

// Alternating 1 and 3: a spread that never has a mean of 0.
TWD_ValueArray Alternating(int n)
{
    // The mean stays between 1 and 3, so dividing by it or by the variation coefficient is
    // possible from two values on.
    TWD_ValueArray values;
    for (int i = 0; i < n; ++i)
        values.push_back(i % 2 ? 3.0 : 1.0);
    return values;
}

// n - 1 values of alternately 1 and -1, then the given value.
TWD_ValueArray SpreadWithOutlier(int n, double outlier)
{
    // With n = 60 there are 30 times 1 and 29 times -1, then the outlier at position 59.
    TWD_ValueArray values;
    for (int i = 0; i < n - 1; ++i)
        values.push_back(i % 2 ? -1.0 : 1.0);
    values.push_back(outlier);
    return values;
}

// Compares exactly, without a tolerance, and is therefore used for values such as 0, 1 and 10.
void ExpectAlpha(const TAlphaResults& values, long double expected)
{
    for (long double v : values)
        EXPECT_EQ(v, expected);
}

} // namespace TSummaryStatisticResultsTestDetail

using namespace TSummaryStatisticResultsTestDetail;

TEST(SummaryStatistics, SingleValue)
{
    const TSummaryStatisticResults r = Calc({7}, Opt::tsumsto_alphastatistic);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 1);
    // For a single value the standard deviation is reported as the value itself, here 7, while the
    // variance and its coefficient are 0.
    for (double v : {r.Res_Min, r.Res_Max, r.Res_Sum, r.Res_Mean, r.Res_Median, r.Res_StdDev})
        EXPECT_EQ(v, 7);
    EXPECT_EQ(r.Res_Variance, 0);
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);
    // The reliability needs a spread.
    ExpectAlpha(r.Res_PAlpha, 0);
}

TEST(SummaryStatistics, FourValues)
{
    // The input is unsorted on purpose, as the median needs sorted values: the middle ones are 2
    // and 3, which gives 2.5.
    const TSummaryStatisticResults r = Calc({4, 1, 3, 2});
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 4);
    EXPECT_EQ(r.Res_Min, 1);
    EXPECT_EQ(r.Res_Max, 4);
    EXPECT_EQ(r.Res_Sum, 10);
    EXPECT_EQ(r.Res_Mean, 2.5);
    EXPECT_EQ(r.Res_Median, 2.5);
    // The squared deviations are 2.25 + 0.25 + 0.25 + 2.25 = 5, divided by n - 1 = 3 and not by n.
    EXPECT_EQ(r.Res_Variance, 5.0 / 3.0);
    EXPECT_EQ(r.Res_StdDev, std::sqrt(5.0 / 3.0));
    EXPECT_EQ(r.Res_VarianceCoefficient, std::sqrt(5.0 / 3.0) / 2.5);
    // Neither option was requested, so the reliability and the confidence results stay 0.
    ExpectAlpha(r.Res_PAlpha, 0);
    ExpectAlpha(r.ResConf_Yg, 0);
    EXPECT_EQ(r.ResConf_Count, 0);
}

// The coefficient divides by the mean, so a mean of 0 must be caught before the division. The
// coefficient stays 0, which gives PAlpha 0, then Yg = 1 / (1 + 0) = 1 and GroundX = 0 / 1 = 0.
TEST(SummaryStatistics, ZeroMeanKeepsCoefficientZero)
{
    const TSummaryStatisticResults r = Calc({-3, 1, 2}, Opt::tsumsto_alphastatistic);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Mean, 0);
    EXPECT_GT(r.Res_StdDev, 0);
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);
    ExpectAlpha(r.Res_PAlpha, 0);
    ExpectAlpha(r.Res_Yg, 1);
    ExpectAlpha(r.Res_GroundX, 0);
}

// The table row follows from the number of values less one, so 5 values use row 4 with 2.13. Two
// values share the row of four, and above 60 the last factor, 1.67, is kept. The counts in between
// lie on both sides of the steps, such as 25 and 26.
TEST(SummaryStatistics, StudentTRowByCount)
{
    struct Case
    {
        int n;
        double t95;
    };
    const Case cases[] = {
        {2, 2.35},  {4, 2.35},  {5, 2.13},  {12, 1.80}, {21, 1.72}, {22, 1.72}, {25, 1.72},
        {26, 1.71}, {30, 1.71}, {31, 1.70}, {41, 1.68}, {60, 1.68}, {61, 1.67}, {200, 1.67},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "n " << tc.n);
        const TSummaryStatisticResults r = Calc(Alternating(tc.n), Opt::tsumsto_alphastatistic);
        ASSERT_FALSE(r.HasException);
        ASSERT_NE(r.Res_VarianceCoefficient, 0);
        // Solves PAlpha = t * V / sqrt(n) for t, so the table factor can be read from the result
        // without access to the table.
        const long double t =
            r.Res_PAlpha[talpha95] * std::sqrt(static_cast<long double>(tc.n)) / r.Res_VarianceCoefficient;
        EXPECT_NEAR(static_cast<double>(t), tc.t95, 1e-12);
    }

    // A whole row, and the derived values.
    const TSummaryStatisticResults r = Calc({10, 12, 11, 9, 13}, Opt::tsumsto_alphastatistic);
    // The mean is 11 and the variance 10 / 4 = 2.5, so V is about 0.1437. At 95 percent PAlpha is
    // 2.13 * 0.1437 / sqrt(5), about 0.137, Yg about 0.880 and GroundX about 12.51.
    const double row4[] = {1.19, 1.53, 2.13, 2.78, 3.02, 3.75};
    const long double v = r.Res_VarianceCoefficient;
    // The alpha constants serve as the index for the result arrays and for row4 alike, so both
    // must have the same order.
    for (int i = talpha85; i <= talpha99; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(static_cast<double>(r.Res_PAlpha[i]), row4[i] * v / std::sqrt(5.0L), 1e-15);
        EXPECT_NEAR(static_cast<double>(r.Res_Yg[i]), 1.0L / (1.0L + r.Res_PAlpha[i]), 1e-15);
        EXPECT_NEAR(static_cast<double>(r.Res_GroundX[i]), 11.0L / r.Res_Yg[i], 1e-12);
    }
}

TEST(SummaryStatistics, GostExcludesOutlier)
{
    // n = 10, nu = 2.41: a value 2.44 standard deviations out goes, one 2.38 out stays. The
    // neighbouring criteria (2.35 and 2.47) would decide both the other way.
    struct Case
    {
        TWD_ValueArray values;
        std::vector<int32_t> removed;
    };
    // In the first row the mean is 0.35 and the deviation about 3.96, so 10 lies 9.65 / 3.96 =
    // 2.44 out. With 60 values, 3.56 lies about 3.169 out and goes, while 3.54 lies about 3.154
    // out and stays.
    const Case cases[] = {
        {{0, 0, 0, 0, 10, 0, 0, 0, 0, -6.5}, {4}},
        {{0, 0, 0, 0, 10, 0, 0, 0, 0, -7.1}, {}},
        {{10, 10, 10, 20, 10, 10, 10, 10, 10, 10}, {3}},
        // Above 50 values the criterion of 50 (3.16) holds, not that of 49 (3.15).
        {SpreadWithOutlier(60, 3.56), {59}},
        {SpreadWithOutlier(60, 3.54), {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::PrintToString(tc.values));
        const TSummaryStatisticResults r = Calc(tc.values, Opt::tsumsto_confidence_gost);
        EXPECT_FALSE(r.HasException);
        // The list holds positions in the original series, counted from 0, and not the removed
        // values.
        EXPECT_EQ(r.RemovedConfidenceValues, tc.removed);
        EXPECT_EQ(r.ResConf_Count, r.Res_Count - static_cast<int32_t>(tc.removed.size()));
    }

    const TSummaryStatisticResults r =
        Calc({10, 10, 10, 20, 10, 10, 10, 10, 10, 10}, Opt::tsumsto_confidence_gost);
    // The whole series still includes the 20, so its mean is 110 / 10 = 11, while the nine kept
    // values give 10.
    EXPECT_EQ(r.Res_Mean, 11);
    EXPECT_EQ(r.ResConf_Count, 9);
    EXPECT_EQ(r.ResConf_Sum, 90);
    EXPECT_EQ(r.ResConf_Min, 10);
    EXPECT_EQ(r.ResConf_Max, 10);
    EXPECT_EQ(r.ResConf_Mean, 10);
    EXPECT_EQ(r.ResConf_Median, 10);
    EXPECT_EQ(r.ResConf_StdDev, 0);
    EXPECT_EQ(r.ResConf_Variance, 0);
    EXPECT_EQ(r.ResConf_VarianceCoefficient, 0);
    // The reliability of the kept series is computed even without the alpha option.
    ExpectAlpha(r.ResConf_PAlpha, 0);
    // The kept values have no spread, so PAlpha is 0, Yg becomes 1 and GroundX equals the mean of
    // 10.
    ExpectAlpha(r.ResConf_Yg, 1);
    ExpectAlpha(r.ResConf_GroundX, 10);
    // The whole series gets no reliability here, because its alpha option was not set.
    ExpectAlpha(r.Res_Yg, 0);
}

// When nothing is excluded, both groups of results must agree exactly, which holds only if they
// are calculated in the same way.
TEST(SummaryStatistics, GostWithoutExclusionMatchesSummary)
{
    for (const TWD_ValueArray& values :
         {TWD_ValueArray{1, 3}, TWD_ValueArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}) {
        SCOPED_TRACE(values.size());
        const TSummaryStatisticResults r =
            Calc(values, Opt::tsumsto_confidence_gost | Opt::tsumsto_alphastatistic);
        EXPECT_FALSE(r.HasException);
        EXPECT_TRUE(r.RemovedConfidenceValues.empty());
        EXPECT_EQ(r.ResConf_Count, r.Res_Count);
        EXPECT_EQ(r.ResConf_Sum, r.Res_Sum);
        EXPECT_EQ(r.ResConf_Mean, r.Res_Mean);
        EXPECT_EQ(r.ResConf_Median, r.Res_Median);
        EXPECT_EQ(r.ResConf_StdDev, r.Res_StdDev);
        EXPECT_EQ(r.ResConf_Variance, r.Res_Variance);
        EXPECT_EQ(r.ResConf_VarianceCoefficient, r.Res_VarianceCoefficient);
        // Makes sure that the array comparisons below do not merely compare zeros with zeros.
        EXPECT_NE(r.Res_PAlpha[talpha90], 0);
        EXPECT_EQ(r.ResConf_PAlpha, r.Res_PAlpha);
        EXPECT_EQ(r.ResConf_Yg, r.Res_Yg);
        EXPECT_EQ(r.ResConf_GroundX, r.Res_GroundX);
    }
}

TEST(SummaryStatistics, GostListsOnlyThisCalculation)
{
    TSummaryStatisticResults r;
    r.StatisticOptions = Opt::tsumsto_confidence_gost;
    CalcSummaryStatistics({10, 10, 10, 20, 10, 10, 10, 10, 10, 10}, r);
    EXPECT_EQ(r.RemovedConfidenceValues, std::vector<int32_t>{3});
    // Resetting leaves the list of removed positions alone. It takes the next calculation to
    // replace it.
    r.ResetValues();
    EXPECT_EQ(r.RemovedConfidenceValues, std::vector<int32_t>{3});
    CalcSummaryStatistics({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, r);
    EXPECT_TRUE(r.RemovedConfidenceValues.empty());
}

TEST(SummaryStatistics, WeightedAverage)
{
    TSummaryStatisticResults r;
    r.StatisticOptions = Opt::tsumsto_WeightedAvarage;
    // The average is the area under the line through the points, divided by its width: (1 + 3) / 2
    // * 1 = 2 and (3 + 2) / 2 * 2 = 5 make 7, over a width of 3.
    r.WeightedAvarageX = {0, 1, 3};
    CalcSummaryStatistics({1, 3, 2}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_WeightedAvarage, 7.0 / 3.0);

    TSummaryStatisticResults normalized;
    normalized.StatisticOptions = Opt::tsumsto_WeightedAvarage | Opt::tsumsto_NormiereWeightedAvarage;
    normalized.WeightedAvarageX = {10, 11, 13};
    CalcSummaryStatistics({1, 3, 2}, normalized);
    // Normalising writes back into the caller's positions: 10, 11, 13 are shifted by 10 and
    // divided by 3. The average does not depend on that scaling.
    EXPECT_EQ(normalized.WeightedAvarageX, (TWD_ValueArray{0, 1.0 / 3.0, 1}));
    EXPECT_NEAR(static_cast<double>(normalized.Res_WeightedAvarage), 7.0 / 3.0, 1e-15);

    // Fewer positions than values: the average fails, the summary stands.
    TSummaryStatisticResults missing;
    missing.StatisticOptions = Opt::tsumsto_WeightedAvarage;
    missing.WeightedAvarageX = {0, 1};
    CalcSummaryStatistics({1, 3, 2}, missing);
    // The flag is set even though the mean is valid, so a caller cannot conclude from it that all
    // results are missing.
    EXPECT_TRUE(missing.HasException);
    EXPECT_EQ(missing.Res_WeightedAvarage, 0);
    EXPECT_EQ(missing.Res_Mean, 2);
}

TEST(SummaryStatistics, ArithmeticFailureSetsFlag)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        TWD_ValueArray values;
        double mean; // still 0 when the failure comes before the mean
    };
    // In the last row the sum is 1e200 and the mean is still reached. Squaring deviations of that
    // size gives about 1e400, beyond the range of a double.
    const Case cases[] = {
        {{1, nan, 3}, 0},
        {{1, inf}, 0},
        {{1e308, 1e308}, 0},                 // the sum overflows
        {{1e200, 1e200, -1e200}, 1e200 / 3}, // the squares overflow after the mean
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::PrintToString(tc.values));
        const TSummaryStatisticResults r =
            Calc(tc.values, Opt::tsumsto_alphastatistic | Opt::tsumsto_confidence_gost);
        EXPECT_TRUE(r.HasException);
        // The count is set before the arithmetic starts, so it is right even when the calculation
        // fails.
        EXPECT_EQ(r.Res_Count, static_cast<int32_t>(tc.values.size()));
        EXPECT_EQ(r.Res_Mean, tc.mean);
        EXPECT_EQ(r.ResConf_Count, 0); // the calculation ended
    }
}

// An empty series sets no flag and leaves earlier results and removed positions as they were, so a
// record used again still shows the old values.
TEST(SummaryStatistics, EmptySeriesChangesNothing)
{
    TSummaryStatisticResults r;
    r.StatisticOptions = Opt::tsumsto_confidence_gost;
    r.Res_Mean = 5;
    r.RemovedConfidenceValues = {1};
    CalcSummaryStatistics({}, r);
    EXPECT_EQ(r.Res_Count, 0);
    EXPECT_EQ(r.Res_Mean, 5);
    EXPECT_EQ(r.RemovedConfidenceValues, std::vector<int32_t>{1});
    EXPECT_FALSE(r.HasException);
}

TEST(SummaryStatistics, ResetValues)
{
    // The 30 lies about 2.66 standard deviations out, above the criterion of 2.41 for ten values,
    // so there is a removed position for the check after the reset.
    TSummaryStatisticResults r =
        Calc({1, 2, 30, 4, 5, 6, 7, 8, 9, 10}, Opt::tsumsto_alphastatistic | Opt::tsumsto_confidence_gost);
    r.HasException = true;
    r.NRes_Mean = 3;
    r.WeightedAvarageX = {1, 2};
    r.SerieMaxX = 4;
    r.FirstValue = 9;
    r.ResetValues();
    EXPECT_FALSE(r.HasException);
    // The options survive the reset, so the same record can be used for another calculation
    // without setting them again.
    EXPECT_EQ(r.StatisticOptions, Opt::tsumsto_alphastatistic | Opt::tsumsto_confidence_gost);
    EXPECT_EQ(r.Res_Count, 0);
    EXPECT_EQ(r.Res_Mean, 0);
    EXPECT_EQ(r.NRes_Mean, 0);
    EXPECT_EQ(r.ResConf_Count, 0);
    EXPECT_EQ(r.ResConf_Mean, 0);
    ExpectAlpha(r.Res_Yg, 0);
    ExpectAlpha(r.ResConf_GroundX, 0);
    EXPECT_TRUE(r.WeightedAvarageX.empty());
    EXPECT_EQ(r.SerieMaxX, 0);
    EXPECT_EQ(r.FirstValue, 0);
    // Dates are kept as day numbers counted from 30 December 1899. The first date starts in the
    // year 9999 and the last in the year 1000, the usual starting points for a running minimum and
    // maximum.
    const QDate dayZero(1899, 12, 30);
    EXPECT_EQ(r.FirstValueDate, dayZero.daysTo(QDate(9999, 1, 1)));
    EXPECT_EQ(r.LastValueDate, dayZero.daysTo(QDate(1000, 1, 1)));
    EXPECT_EQ(r.MinValueDate, 0);
    EXPECT_FALSE(r.RemovedConfidenceValues.empty());

    // A new record begins with the same date limits as a reset one, but without options.
    const TSummaryStatisticResults fresh;
    EXPECT_TRUE(fresh.StatisticOptions == TSummaryStatisticOptions());
    EXPECT_EQ(fresh.FirstValueDate, r.FirstValueDate);
}

TEST(SummaryStatistics, GetCalculatedValue)
{
    TSummaryStatisticResults r = Calc({4, 1, 3, 2});
    struct Case
    {
        QString word;
        QString text;
    };
    // Words match regardless of case but only exactly, so a trailing space gives an empty text.
    // MEDIAN is not a known word, although the median is calculated. Numbers are rounded to 12
    // significant digits, as in 1.66666666667.
    const Case cases[] = {
        {u"mean"_s, u"2.5"_s},
        {u"Min"_s, u"1"_s},
        {u"MAX"_s, u"4"_s},
        {u"SUM"_s, u"10"_s},
        {u"count"_s, u"4"_s},
        {u"VARIANCE"_s, u"1.66666666667"_s},
        {u"STDDEV"_s, u"1.29099444874"_s},
        {u"VarianceCoeff"_s, u"0.516397779494"_s},
        {u"MEDIAN"_s, u""_s},
        {u""_s, u""_s},
        {u"MEAN "_s, u""_s},
    };
    for (const Case& tc : cases)
        EXPECT_EQ(r.GetCalculatedValue(tc.word), tc.text) << tc.word.toStdString();

    // Written out in plain digits, never in exponent notation.
    r.Res_Min = 1.5e-7;
    // 1 followed by 20 zeros has more digits than the 12 that are kept, so the places after them
    // must be filled with zeros.
    r.Res_Max = -1e20;
    EXPECT_EQ(r.GetCalculatedValue(u"MIN"_s), u"0.00000015"_s);
    EXPECT_EQ(r.GetCalculatedValue(u"MAX"_s), u"-100000000000000000000"_s);
}
