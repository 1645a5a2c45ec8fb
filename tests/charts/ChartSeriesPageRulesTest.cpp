// The rules of the regression, series and assistant pages, each a table of known answers: the
// texts beside the test formulas, the list items stored values select, the calculated lines a
// place offers, the stack's scale switch and the stored pen widths.
#include "charts/ui/ChartSeriesPageRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace R = ChartSeriesPageRules;

// The level is halved only for a two-sided test and is then written with three decimals and a
// point: 0.05 gives 0.025 with two tails and 0.050 with one.
TEST(ChartSeriesPageRules, TheTailsShowTheLevelHalvedWhenTwoSided)
{
    struct TCase
    {
        double Level;
        bool TwoSided;
        QString Text;
    };
    const TCase cases[] = {
        {0.05, true, u"a = 0.025"_s}, {0.05, false, u"a = 0.050"_s}, {1, true, u"a = 0.500"_s},
        {0.01, true, u"a = 0.005"_s}, {0.15, false, u"a = 0.150"_s},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(R::TailLevelText(test.Level, test.TwoSided), test.Text) << test.Level;
}

TEST(ChartSeriesPageRules, TheFormulaTakesTheFieldTextAndTheLevelInWholePercent)
{
    // The first placeholder takes the typed text unchanged, so the decimal comma survives; the
    // percentage comes from the number passed beside it, here 0.05 * 100 = 5.
    EXPECT_EQ(R::LevelFormulaText(u"a = %s (%s)"_s, u"0,05"_s, 0.05), u"a = 0,05 (5%)"_s);
    EXPECT_EQ(R::LevelFormulaText(u"p = %s (%s)"_s, u"0.95"_s, 0.95), u"p = 0.95 (95%)"_s);
    // 0.125 * 100 rounds half away from zero.
    EXPECT_EQ(R::LevelFormulaText(u"a = %s (%s)"_s, u"0.125"_s, 0.125), u"a = 0.125 (13%)"_s);
}

TEST(ChartSeriesPageRules, ADataTypeItemIsItsBracketsOrItself)
{
    EXPECT_EQ(R::DataTypeCodeOfItem(u"Water analysis [WAN]"_s), u"WAN"_s);
    // With several bracket pairs the last one holds the code, so x is passed over.
    EXPECT_EQ(R::DataTypeCodeOfItem(u"A [x] b [GWS]"_s), u"GWS"_s);
    // Without brackets the whole item is the code, with the blanks around it trimmed.
    EXPECT_EQ(R::DataTypeCodeOfItem(u" WAN "_s), u"WAN"_s);
    EXPECT_EQ(R::DataTypeCodeOfItem(QString()), QString());
}

TEST(ChartSeriesPageRules, AStoredUnitOutsideTheListShowsMonths)
{
    // Stored units 0 to 4 are their own list item. Anything else, negative values included, falls
    // back to item 3.
    const std::pair<int, int> shown[] = {{0, 0}, {2, 2}, {4, 4}, {5, 3}, {7, 3}, {-1, 3}, {255, 3}};
    for (const auto& [stored, item] : shown)
        EXPECT_EQ(R::TimeUnitItem(stored), item) << stored;
    // The way back has the same fallback, so -1, the index Qt reports when nothing is selected, is
    // stored as 3.
    const std::pair<int, uint8_t> stores[] = {{0, 0}, {4, 4}, {-1, 3}, {5, 3}};
    for (const auto& [item, stored] : stores)
        EXPECT_EQ(R::TimeUnitOfItem(item), stored) << item;
}

TEST(ChartSeriesPageRules, OnlyATimeLineSeriesOffersTheWeightedAverageAndTheObjectValue)
{
    const auto within = R::CalculatedLineTypes(true);
    const auto outside = R::CalculatedLineTypes(false);
    // The sizes are asserted, not just expected, because the loop below indexes the order list
    // with positions of the offered list.
    ASSERT_EQ(within.size(), 11);
    ASSERT_EQ(outside.size(), 9);
    const QList<TtlsLine> order{tlsl_min,
                                tlsl_mean,
                                tlsl_weightedAvarage,
                                tlsl_max,
                                tlsl_median,
                                tlsl_macro,
                                tlsl_TrendLinear,
                                tlsl_TrendExponentiell,
                                tlsl_TrendLogarithmisch,
                                tlsl_TrendPolynomisch2,
                                tlsl_TrendPolynomisch3};
    for (qsizetype i = 0; i < within.size(); ++i)
        EXPECT_EQ(within[i].first, order[i]) << i;
    for (const auto& [type, text] : outside)
        EXPECT_TRUE(type != tlsl_weightedAvarage && type != tlsl_macro) << text;
    // A type missing from the list selects item 1 instead of returning -1, so the caller gets a
    // valid index.
    EXPECT_EQ(R::CalculatedLineItem(outside, tlsl_macro), 1) << "not offered: the mean value";
    EXPECT_EQ(R::CalculatedLineItem(within, tlsl_macro), 5);
    // Without the weighted average at index 2, the maximum moves up from item 3 to item 2.
    EXPECT_EQ(R::CalculatedLineItem(outside, tlsl_max), 2);
}

TEST(ChartSeriesPageRules, TheStackTurnsTheScaleOnlyBetweenPercentAndStackedTypes)
{
    struct TCase
    {
        TWDTimeLineStackGraphicType Stored;
        TWDTimeLineStackGraphicType Chosen;
        // Three outcomes: false when a stacked type turns to percent, true when percent turns to a
        // stacked or bar type, and empty when the scale stays as it is.
        std::optional<bool> Switch;
    };
    // The rule is not symmetric for bars: percent trend to bar switches the scale, while bar to
    // percent leaves it alone.
    const TCase cases[] = {
        {wdtsStack, wdtsPercent, false},     {wdtsStackTrend, wdtsPercentTrend, false},
        {wdtsPercent, wdtsStack, true},      {wdtsPercentTrend, wdtsBar, true},
        {wdtsPercent, wdtsPercentTrend, {}}, {wdtsStack, wdtsBar, {}},
        {wdtsBar, wdtsPercent, {}},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(R::StackScaleSwitch(test.Stored, test.Chosen), test.Switch)
            << int(test.Stored) << int(test.Chosen);
}

TEST(ChartSeriesPageRules, PixelWidthsAreStoredLessOne)
{
    // The smallest width, 1, is stored as 0, so a stored zero means a pen one pixel wide.
    EXPECT_EQ(R::StoredPixelWidth(1), 0);
    EXPECT_EQ(R::StoredPixelWidth(50), 49);
}
