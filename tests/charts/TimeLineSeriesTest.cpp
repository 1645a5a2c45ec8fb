/*
 * Builds time line series in memory, runs one calculation step on them and compares the resulting
 * points, flags or statistics with values worked out by hand. A series keeps its points as
 * records, and the steps rewrite those records in place, so reading a column after a call shows
 * its effect. The collection's summary comes before the conversion to axis fractions, because that
 * conversion is handed the collection's smallest and largest stamps. Sources of an aggregation are
 * named by their position in the collection, counted from 1. The later tests place series inside
 * chart parameters or a graphic, since axis macros, storage and sample ids depend on those
 * parents.
 */
#include "BorlexTestSupport.h"

#include "charts/model/TW_WDChart.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

// Day numbers from GNU date with TZ=UTC (seconds since 30.12.1899 / 86400).
namespace {
// 2020 is a leap year: 1 March is 43831 + 31 + 29 = 43891, so 3 March is 43893. Whole numbers are
// midnight, and the fraction is the part of the day that has passed.
constexpr double Jan01 = 43831.0;
constexpr double Dec30_2019 = 43829.0; // a Monday
constexpr double Mar03 = 43893.0, Mar10 = 43900.0, Mar28 = 43918.0, May02 = 43953.0;
constexpr double Mar15 = 43905.0, May15 = 43966.0;
// 10:00 is 10 / 24 = 0.41666... of a day, and the second stamp lies 1 / 1440 of a day later. One
// minute apart is enough for the two to count as different stamps.
constexpr double At1000 = 43831.416666666664, At1001 = 43831.41736111111;

// The caller owns the collection. The tests hold plain pointers to its series and never delete
// them, so the returned pointer must stay in scope as long as a series is used.
std::unique_ptr<TWClass_WDTimeLineSeries> NewSeries()
{
    return TW_Borlex::CreateRoot<TWClass_WDTimeLineSeries>();
}

// Appends points (time stamp, value; an empty value text for none).
void AddPoints(TWClass_WDTimeLineSerie& serie, const std::vector<std::pair<double, QString>>& points)
{
    for (const auto& [t, v] : points) {
        // Stamp and value go into one record, in columns 0 and 1, which some tests address by
        // number. The value is passed on as text, so that a point without a value can be told from
        // a point with the value 0.
        TWClass_Record* record = serie.Pictures().AppendRecord();
        record->SetValueReal(TWClass_WDTimeLineSerie::ColTime, 8, t);
        record->SetValue(TWClass_WDTimeLineSerie::ColValue, v);
    }
}

// Reads the stored text, which shows the number of decimals and whether a flag is empty. A null
// and an empty QString compare equal, so QString() in an expected list stands for an empty field.
QStringList Column(const TWClass_WDTimeLineSerie& serie, int column)
{
    QStringList values;
    for (int32_t i = 0; i < serie.Pictures().RecordCount(); ++i)
        values.append(serie.Pictures().GetRecord(i)->GetValue(column));
    return values;
}

// Reads the same records as numbers, for checks where the written form does not matter.
std::vector<double> Values(const TWClass_WDTimeLineSerie& serie, int column)
{
    std::vector<double> values;
    for (int32_t i = 0; i < serie.Pictures().RecordCount(); ++i)
        values.push_back(serie.Pictures().GetRecord(i)->GetValueReal(column));
    return values;
}

// An axis range over the whole of 2020 (absolute ends).
std::unique_ptr<TWClass_WDTimeAxisRange> Range2020()
{
    auto range = TW_Borlex::CreateRoot<TWClass_WDTimeAxisRange>();
    range->SetStartType(tiaxt_absolut);
    range->SetEndType(tiaxt_absolut);
    range->SetStartAbsolute(Jan01);
    // The end is 1 January 2021 at 00:00, not 31 December, so the axis is exactly 366 days long.
    // The fractions expected further down are all divided by this length.
    range->SetEndAbsolute(Jan01 + 366);
    return range;
}
} // namespace

TEST(TimeLineSeries, NewSeriesHoldTheirDefaults)
{
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData);
    EXPECT_EQ(serie->GetUserClassName(), u"Time line serie"_s);
    // The class name shown to the user gives way to the caption as soon as one is set.
    serie->SetUserCaption(u"Messwertserie"_s);
    EXPECT_EQ(serie->GetUserClassName(), u"Messwertserie"_s);
    EXPECT_EQ(serie->DataSource()->DataSourceType(), 8);
    EXPECT_EQ(serie->DataSource()->QueryName(), u"->UTQREP"_s);
    EXPECT_EQ(serie->DataSource()->INVObjIndex(), 1);
    EXPECT_EQ(serie->Calculation()->StatisticType(), tsm_Mean);
    EXPECT_EQ(serie->Calculation()->TimeRangeType(), tiaxrt_months);
    EXPECT_EQ(serie->Calculation()->TimePosType(), tiaxp_middle);
    EXPECT_TRUE(serie->Graphic()->DrawCurve());
    EXPECT_TRUE(serie->Graphic()->ShowInLegend());
    EXPECT_EQ(serie->Graphic()->BarWide(), 50);
    EXPECT_EQ(serie->Graphic()->BreakCurveValue(), 1u);
    EXPECT_TRUE(serie->Graphic()->IsVisible());
    EXPECT_FALSE(serie->TimeRange()->UseTimeRange());
    // The default window runs from 1 January of last year to 1 January of next year. Its length is
    // 730 or 731 days depending on leap years, so it is calculated from today's date rather than
    // written as a number.
    EXPECT_EQ(serie->TimeRange()->EndAbsolute() - serie->TimeRange()->StartAbsolute(),
              QDate(QDate::currentDate().year() - 1, 1, 1).daysTo(QDate(QDate::currentDate().year() + 1, 1, 1)));
    // The derived kinds' parameter objects are there, kept as stored.
    for (TW_Borlex* child : {serie->CalculatedLines(), serie->FixedLine(), serie->Aggregation(), serie->StackGraphic(),
                             serie->Regression(), serie->Generator(), serie->CheckedFixedLine()})
        EXPECT_NE(child, nullptr);
    // Positions count from 1, while Serie(i) counts from 0. The source lists of aggregations and
    // the series number of an axis range use the position.
    EXPECT_EQ(serie->Position(), 1);
    EXPECT_EQ(series->GetUserClassName(), u"Time series"_s);
}

TEST(TimeLineSeries, BreakDistancesInDays)
{
    struct TCase
    {
        uint32_t Value;
        TTimeRange Unit;
        double Days;
    };
    // A month counts as 365.25 / 12 = 30.4375 days and a year as 365.25, so two years give 730.5.
    // Minutes and hours become fractions of a day: 6 / 24 = 0.25.
    const TCase cases[] = {
        {2, tiaxrt_weeks, 60.875}, // weeks count 30.4375 days, not 7
        {3, tiaxrt_minutes, 3.0 / 1440}, {6, tiaxrt_hours, 0.25}, {1, tiaxrt_days, 1},
        {2, tiaxrt_years, 730.5},     {1, tiaxrt_months, 30.4375},
    };
    auto graphic = TW_Borlex::CreateRoot<TWClass_WDTimeLineGraphic>();
    for (const TCase& c : cases) {
        graphic->SetBreakCurveValue(c.Value);
        graphic->SetBreakCurveTime(c.Unit);
        EXPECT_DOUBLE_EQ(graphic->GetBreakTimeDiff(), c.Days) << int(c.Unit);
    }
}

// In these cases an empty flag lets the curve run on to the next point, 1 marks the last point of
// a connected piece, and 2 marks a point with a break on both sides. A series of one point is the
// exception and gets no flag.
TEST(TimeLineSeries, BreakFlagsFollowTheGaps)
{
    struct TCase
    {
        std::vector<double> Days;
        QStringList Flags;
    };
    // In the first case day 0 has a break before and after it and gets 2. Day 5 is followed by day
    // 6 at a distance of 1, so it stays empty. Day 6 has a near neighbour before it and a gap of
    // 14 after it, which gives 1, and day 20 stands alone and gets 2.
    const TCase cases[] = {
        // Gap 5 after the initial gap (counted as above the distance), gap 1 (not above 1),
        // gap 14 after a gap of 1, and the last point after a gap of 14.
        {{0, 5, 6, 20}, {u"2"_s, QString(), u"1"_s, u"2"_s}},
        {{0}, {QString()}},
        {{0, 1, 2}, {QString(), QString(), u"1"_s}},
    };
    const auto range = Range2020();
    for (const TCase& c : cases) {
        auto series = NewSeries();
        TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData);
        serie->Graphic()->SetBreakCurve(true);
        std::vector<std::pair<double, QString>> points;
        for (const double d : c.Days)
            points.emplace_back(Jan01 + d, u"1"_s);
        AddPoints(*serie, points);
        // The summary fills MinTimeStamp and MaxTimeStamp, which the next call takes as arguments.
        // The flags are read after both steps.
        series->CalculateSummaryStatistic();
        serie->NormiereTimeRange(*range, series->MinTimeStamp, series->MaxTimeStamp);
        EXPECT_EQ(Column(*serie, TWClass_WDTimeLineSerie::ColBreak), c.Flags) << c.Days.size();
    }
}

TEST(TimeLineSeries, TimeStampsBecomeAxisFractions)
{
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData);
    // 1 January, 2 July 12:00 (183.5 days) and 1 January 2021 of an axis of 366 days.
    AddPoints(*serie, {{Jan01, u"1"_s}, {Jan01 + 183.5, u"2"_s}, {Jan01 + 366, u"3"_s}});
    series->CalculateSummaryStatistic();
    const auto range = Range2020();
    serie->NormiereTimeRange(*range, series->MinTimeStamp, series->MaxTimeStamp);
    // 183.5 / 366 = 0.50136..., rounded to four decimals and written with six.
    EXPECT_EQ(Column(*serie, 0), (QStringList{u"0.000000"_s, u"0.501400"_s, u"1.000000"_s}));
    // The extent of the series along the axis is kept as fractions too: the first and last point
    // lie exactly on the ends of the range.
    EXPECT_DOUBLE_EQ(serie->FullStatisticResults.NSerieMinX, 0.0);
    EXPECT_DOUBLE_EQ(serie->FullStatisticResults.NSerieMaxX, 1.0);

    // A range that is not valid leaves the stamps alone.
    auto other = NewSeries();
    TWClass_WDTimeLineSerie* kept = other->AddSerie(wdtlsData);
    AddPoints(*kept, {{Jan01, u"1"_s}});
    auto invalid = TW_Borlex::CreateRoot<TWClass_WDTimeAxisRange>();
    // With both ends relative, neither end supplies a date to start from. The stamp must then
    // remain a day number, even though the smallest and largest stamps passed in are ten days
    // apart.
    invalid->SetStartType(tiaxt_relativ);
    invalid->SetEndType(tiaxt_relativ);
    kept->NormiereTimeRange(*invalid, Jan01, Jan01 + 10);
    EXPECT_DOUBLE_EQ(Values(*kept, 0)[0], Jan01);
}

// A fixed line has no points here; its extent comes from its own time window, or from the axis
// when the window is switched off. That is why 0 can be passed for both the smallest and the
// largest stamp.
TEST(TimeLineSeries, FixedLinesSpanTheirWindowOrTheAxis)
{
    struct TCase
    {
        double Start;
        double End;
        double MinX;
        double MaxX;
    };
    // Each bound is (date - 1 January) / 366. In the first case -100 / 366 is raised to 0 and 183
    // / 366 gives 0.5. In the second, 400 / 366 is lowered to 1, but the end keeps 500 / 366,
    // about 1.37, so a line may end beyond the axis. The third gives 91.5 / 366 = 0.25 and 274.5 /
    // 366 = 0.75.
    const TCase cases[] = {
        {Jan01 - 100, Jan01 + 183, 0.0, 0.5},       // starts before the axis
        {Jan01 + 400, Jan01 + 500, 1.0, 500.0 / 366}, // starts after its end
        {Jan01 + 91.5, Jan01 + 274.5, 0.25, 0.75},
    };
    const auto range = Range2020();
    for (const TCase& c : cases) {
        auto series = NewSeries();
        TWClass_WDTimeLineSerie* line = series->AddSerie(wdtlsFixedLine);
        line->TimeRange()->SetUseTimeRange(true);
        line->TimeRange()->SetStartAbsolute(c.Start);
        line->TimeRange()->SetEndAbsolute(c.End);
        line->NormiereTimeRange(*range, 0, 0);
        EXPECT_NEAR(line->FullStatisticResults.NSerieMinX, c.MinX, 1e-12) << c.Start;
        EXPECT_NEAR(line->FullStatisticResults.NSerieMaxX, c.MaxX, 1e-12) << c.Start;
    }
    // UseTimeRange is off by default, so this line covers the axis from 0 to 1. The checked kind
    // of fixed line follows the same rule as the plain one.
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* whole = series->AddSerie(wdtlsCheckedFixedLine);
    whole->NormiereTimeRange(*range, 0, 0);
    EXPECT_EQ(whole->FullStatisticResults.NSerieMinX, 0.0);
    EXPECT_EQ(whole->FullStatisticResults.NSerieMaxX, 1.0);
}

// Points without a value are removed from the records, and the gap they leave survives as a flag
// on the last point before them. Five points become two, and a run of two empty points produces
// one flag, not two.
TEST(TimeLineSeries, PointsWithoutValueBreakTheCurve)
{
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData);
    AddPoints(*serie, {{1, QString()}, {2, u"5"_s}, {3, QString()}, {4, QString()}, {5, u"7"_s}});
    serie->CheckLineBreakNULL();
    // The first point goes without a flag; the point before the two empty ones gets 1.
    EXPECT_EQ(Column(*serie, 1), (QStringList{u"5"_s, u"7"_s}));
    EXPECT_EQ(Column(*serie, TWClass_WDTimeLineSerie::ColBreak), (QStringList{u"1"_s, QString()}));
}

TEST(TimeLineSeries, StatisticsPerPeriod)
{
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData);
    // Setting the calculation type is enough here: mean, months and the middle of the period are
    // the defaults. The call replaces the four measured points with one point per month that has
    // data, (1 + 2 + 6) / 3 = 3 for March and 4 for May.
    serie->Calculation()->SetCalcType(tlca_CStatistic);
    AddPoints(*serie, {{Mar03, u"1"_s}, {Mar10, u"2"_s}, {Mar28, u"6"_s}, {May02, u"4"_s}});
    serie->CheckCalcStatistic();
    // Monthly means in the middle: 15 March (the mean of 1, 2, 6) and 15 May; April has none.
    ASSERT_EQ(serie->Pictures().RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Values(*serie, 0)[0], Mar15);
    EXPECT_DOUBLE_EQ(Values(*serie, 1)[0], 3.0);
    EXPECT_DOUBLE_EQ(Values(*serie, 0)[1], May15);
    EXPECT_DOUBLE_EQ(Values(*serie, 1)[1], 4.0);

    // Weeks begin on Monday 00:00: Wednesday 1 January 2020 lies in the week of 30 December 2019.
    TWClass_WDTimeLineSerie* weekly = series->AddSerie(wdtlsData);
    weekly->Calculation()->SetCalcType(tlca_CStatistic);
    weekly->Calculation()->SetStatisticType(tsm_Max);
    weekly->Calculation()->SetTimeRangeType(tiaxrt_weeks);
    weekly->Calculation()->SetTimePosType(tiaxp_begin);
    // Both stamps, Wednesday noon and Thursday midnight, fall into the same week. They merge into
    // one point that carries the larger value, 8, and the stamp of that week's Monday, which lies
    // in the previous year.
    AddPoints(*weekly, {{Jan01 + 0.5, u"3"_s}, {Jan01 + 1, u"8"_s}});
    weekly->CheckCalcStatistic();
    ASSERT_EQ(weekly->Pictures().RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Values(*weekly, 0)[0], Dec30_2019);
    EXPECT_DOUBLE_EQ(Values(*weekly, 1)[0], 8.0);

    // Measured values stay as they are.
    TWClass_WDTimeLineSerie* data = series->AddSerie(wdtlsData);
    // Both points lie in March, so a monthly statistic would have merged them. Two remaining
    // records show that the default calculation type leaves the points untouched.
    AddPoints(*data, {{Mar03, u"1"_s}, {Mar10, u"2"_s}});
    data->CheckCalcStatistic();
    EXPECT_EQ(data->Pictures().RecordCount(), 2);
}

TEST(TimeLineSeries, AggregationsCombineEqualTimeStamps)
{
    struct TCase
    {
        const char* Name;
        TStatisticMethod Statistic;
        bool Bars;
        std::vector<double> Expected;
    };
    // The sources are 10, 3 and 2 at one stamp. The difference starts from the first listed source
    // and subtracts the others, so the order of the list matters. The mean, 15 / 3, also happens
    // to be 5.
    const TCase cases[] = {
        {"difference", tsm_Diff, false, {5}}, // 10 - 3 - 2
        {"mean", tsm_Mean, false, {5}},
        {"sum", tsm_Sum, false, {15}},
        {"minimum", tsm_Min, false, {2}},
        {"maximum", tsm_Max, false, {10}},
    };
    for (const TCase& c : cases) {
        auto series = NewSeries();
        const char* values[] = {"10", "3", "2"};
        for (const char* v : values)
            AddPoints(*series->AddSerie(wdtlsData), {{Jan01, QString::fromLatin1(v)}});
        TWClass_WDTimeLineSerie* agg = series->AddSerie(wdtlsAggregation);
        TTimeLineAggregationParams params;
        params.SourceSeries = {1, 2, 3};
        params.Statistic = c.Statistic;
        series->CalcAggregation(*agg, params);
        EXPECT_EQ(Values(*agg, 1), c.Expected) << c.Name;
        // The value must be written with exactly six decimals, such as 5.000000. Text with no
        // point, or an empty result, counts as 0 decimals and fails, and the second column read is
        // reached when the first has found a value.
        EXPECT_EQ(Column(*agg, 1).value(0).count(u'.') == 1 ? Column(*agg, 1)[0].section(u'.', 1).size() : 0, 6)
            << c.Name;
    }
    // A stack of 1, 2, 3: the top first, as running totals or, for bars, the own values.
    for (const bool bars : {false, true}) {
        auto series = NewSeries();
        for (const char* v : {"1", "2", "3"})
            AddPoints(*series->AddSerie(wdtlsData), {{Jan01, QString::fromLatin1(v)}});
        TWClass_WDTimeLineSerie* stack = series->AddSerie(wdtlsAggregation);
        TTimeLineAggregationParams params;
        params.SourceSeries = {1, 2, 3};
        params.Statistic = tsm_Stack;
        params.StackAsBars = bars;
        series->CalcAggregation(*stack, params);
        // The result has one point per source, all at the same stamp. Running totals are 1, 1 + 2
        // = 3 and 3 + 3 = 6, listed from the top as 6, 3, 1; bars keep the single values in the
        // same order.
        EXPECT_EQ(Values(*stack, 1), bars ? (std::vector<double>{3, 2, 1}) : (std::vector<double>{6, 3, 1}));
        // A stack that lists itself stays empty, whatever else it lists.
        params.SourceSeries = {1, 2, 4};
        series->CalcAggregation(*stack, params);
        EXPECT_FALSE(stack->HasPictures());
    }
}

// By default a stamp yields a value when the sources share it exactly. Stamps one minute apart
// give no point at all, while tlago_AllValues takes over the points of both sources unmerged.
TEST(TimeLineSeries, AggregationsMatchOnlyIdenticalStamps)
{
    auto series = NewSeries();
    AddPoints(*series->AddSerie(wdtlsData), {{At1000, u"4"_s}});
    AddPoints(*series->AddSerie(wdtlsData), {{At1001, u"6"_s}});
    series->AddSerie(wdtlsFixedLine);
    TWClass_WDTimeLineSerie* agg = series->AddSerie(wdtlsAggregation);
    TTimeLineAggregationParams params;
    params.SourceSeries = {1, 2};
    params.Statistic = tsm_Mean;
    series->CalcAggregation(*agg, params);
    EXPECT_FALSE(agg->HasPictures());
    params.AggregationType = tlago_AllValues;
    series->CalcAggregation(*agg, params);
    EXPECT_EQ(Values(*agg, 1), (std::vector<double>{4, 6}));
    // Sources that are fixed lines, the series itself or outside the collection are skipped.
    params.SourceSeries = {3, 4, 9};
    series->CalcAggregation(*agg, params);
    EXPECT_FALSE(agg->HasPictures());
    // Its window limits the sources' points (both ends inclusive).
    agg->TimeRange()->SetUseTimeRange(true);
    // The window opens half a minute after 10:00, so the point at 10:00 drops out and the one at
    // 10:01 stays.
    agg->TimeRange()->SetStartAbsolute((At1000 + At1001) / 2);
    agg->TimeRange()->SetEndAbsolute(At1001 + 1);
    params.SourceSeries = {1, 2};
    series->CalcAggregation(*agg, params);
    EXPECT_EQ(Values(*agg, 1), (std::vector<double>{6}));
}

TEST(TimeLineSeries, TheSpanOfTheChart)
{
    auto series = NewSeries();
    // Without any points there is still a span to draw: from 1 January five years back to 31
    // December five years ahead, both as whole day numbers.
    series->CalculateSummaryStatistic();
    const int year = QDate::currentDate().year();
    EXPECT_EQ(series->MinTimeStamp, QDate(1899, 12, 30).daysTo(QDate(year - 5, 1, 1)));
    EXPECT_EQ(series->MaxTimeStamp, QDate(1899, 12, 30).daysTo(QDate(year + 5, 12, 31)));
    TWClass_WDTimeLineSerie* a = series->AddSerie(wdtlsData);
    AddPoints(*a, {{Mar03, u"1"_s}, {Mar28, u"5"_s}});
    TWClass_WDTimeLineSerie* b = series->AddSerie(wdtlsData);
    AddPoints(*b, {{Mar10, u"2"_s}, {May02, u"3"_s}});
    // A fixed line's points do not widen the span.
    AddPoints(*series->AddSerie(wdtlsFixedLine), {{Jan01, u"9"_s}});
    series->CalculateSummaryStatistic();
    EXPECT_EQ(series->MinTimeStamp, Mar03);
    EXPECT_EQ(series->MaxTimeStamp, May02);
    // Each series keeps its own extent beside the common one: this series ends on 28 March
    // although the span runs to 2 May. Its mean is (1 + 5) / 2 = 3.
    EXPECT_EQ(a->FullStatisticResults.SerieMaxX, Mar28);
    EXPECT_DOUBLE_EQ(a->FullStatisticResults.Res_Mean, 3.0);
    EXPECT_EQ(a->CalculateShowRangeStatistic(false), 2);
}

TEST(TimeLineSeries, FormulasSymbolsAndLookUps)
{
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* left = series->AddSerie(wdtlsData, u"Messwertserie"_s);
    TWClass_WDTimeLineSerie* right = series->AddSerie(wdtlsData, u"Temperatur"_s);
    right->Calculation()->SetAxisType(tlca_aRight);
    series->AddSerie(wdtlsRegression, u"Trend"_s);
    left->DataSource()->SetFormula(u"$GWM:WERT$ + $GWM:KORR$ * $LAB:PH$"_s);
    EXPECT_EQ(series->FindFormula(tlca_aLeft), left->DataSource()->Formula());
    EXPECT_EQ(series->FindFormula(tlca_aRight), QString());
    // The formula is set by axis and reaches the series assigned to it. The left series keeps its
    // own formula, as the data types collected next still include GWM and LAB.
    series->SetFormula(tlca_aRight, u"$TMP:GRAD$"_s);
    EXPECT_EQ(right->DataSource()->Formula(), u"$TMP:GRAD$"_s);
    QStringList types;
    series->GetUsedDatTypes(types);
    // A data type is the part of a field name before the colon. GWM occurs twice in the formula
    // but is listed once. Sorting makes the comparison independent of the order in which types are
    // found.
    types.sort();
    EXPECT_EQ(types, (QStringList{u"GWM"_s, u"LAB"_s, u"TMP"_s}));
    series->ShowSymbols(true);
    series->BreakCurves(true, 60, tiaxrt_days);
    EXPECT_TRUE(left->Graphic()->DrawSymbols());
    EXPECT_TRUE(right->Graphic()->BreakCurve());
    EXPECT_EQ(right->Graphic()->BreakCurveValue(), 60u);
    EXPECT_EQ(series->SERIES_GetSerieByTypeAndCaption(wdtlsData, u"Temperatur"_s), right);
    EXPECT_EQ(series->SERIES_GetSerieByTypeAndCaption(wdtlsRegression, u"Temperatur"_s), nullptr);
    EXPECT_NE(series->SERIES_GetRegression(u"Trend"_s), nullptr);
    EXPECT_EQ(series->SERIES_GetRegression(u"Messwertserie"_s), nullptr);
    QStringList names;
    series->SERIES_GetNamesByType(wdtlsData, names);
    EXPECT_EQ(names, (QStringList{u"Messwertserie"_s, u"Temperatur"_s}));
    // The list is refilled, not extended: appending to the two names from the call before would
    // give five entries instead of three.
    series->SERIES_GetNamesByTypes({wdtlsData, wdtlsRegression}, names);
    EXPECT_EQ(names.size(), 3);

    left->DataSource()->SetQueryName(u"-> Pegel"_s);
    right->DataSource()->SetQueryName(u"-> Temperatur"_s);
    QStringList frameNames;
    // Old and new name are passed without the arrow, which is kept in the stored query name. The
    // list receives the names as they stand after the renaming, including the one that did not
    // match; the regression series adds none.
    series->DATA_HandleFrameQueryNames(u"Pegel"_s, u"Wasserstand"_s, &frameNames);
    EXPECT_EQ(left->DataSource()->QueryName(), u"-> Wasserstand"_s);
    EXPECT_EQ(frameNames, (QStringList{u"-> Wasserstand"_s, u"-> Temperatur"_s}));
}

TEST(TimeLineSeries, TheChartKeepsItsSeriesInItsFile)
{
    auto params = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDTimeLineDrawSeries* draw = params->TimeLineDrawSeries();
    ASSERT_NE(draw, nullptr);
    TWClass_WDTimeLineSerie* serie = draw->Series()->AddSerie(wdtlsData, u"Pegel"_s);
    serie->DataSource()->SetDataSourceType(1);
    serie->DataSource()->SetFormula(u"$GWM:WERT$"_s);
    serie->Graphic()->SetBreakCurveValue(14);
    draw->Series()->AddSerie(wdtlsFixedLine, u"Grenzwert"_s)->Calculation()->SetAxisType(tlca_aRight);
    EXPECT_EQ(draw->FindDataSourceType(tlca_aLeft), 1);
    // The right axis holds just the fixed line, whose data source was not changed and so reports
    // the default 8.
    EXPECT_EQ(draw->FindDataSourceType(tlca_aRight), 8);
    EXPECT_EQ(draw->GetFrameQueryName(), u"->UTQREP"_s);

    TBorlexStream saved;
    params->SaveBorlexClassToStream(saved);
    // Loading starts from a fresh stream that has nothing but the saved bytes, so it cannot depend
    // on the state in which writing left the first one.
    TBorlexStream stored;
    stored.SetData(saved.Data());
    auto loaded = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    loaded->LoadBorlexClassFromStream(stored);
    TWClass_WDTimeLineSeries* back = loaded->TimeLineDrawSeries()->Series();
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->Serie(0)->UserCaption(), u"Pegel"_s);
    EXPECT_EQ(back->Serie(0)->DataSource()->Formula(), u"$GWM:WERT$"_s);
    EXPECT_EQ(back->Serie(0)->Graphic()->BreakCurveValue(), 14u);
    EXPECT_EQ(back->Serie(1)->SerieType(), wdtlsFixedLine);
    EXPECT_EQ(back->Serie(0)->HelpClassID(), 475);
    TBorlexStream written;
    loaded->SaveBorlexClassToStream(written);
    // Writing the loaded object again must give the same bytes. This also covers properties that
    // are not read back one by one above, such as the axis of the fixed line.
    EXPECT_EQ(written.Data(), saved.Data());

    // The classes stand under their numbers.
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const std::pair<uint16_t, const TW_MetaClass*> numbers[] = {
        {379, &TWClass_WDTimeLineSerie::StaticClass()},        {380, &TWClass_WDTimeLineDataSource::StaticClass()},
        {381, &TWClass_WDTimeLineSeries::StaticClass()},       {382, &TWClass_WDTimeLineDrawSeries::StaticClass()},
        {383, &TWClass_WDTimeLineChart::StaticClass()},        {384, &TWClass_WDTimeLineAxis::StaticClass()},
        {385, &TWClass_WDTimeLineYAxis::StaticClass()},        {386, &TWClass_WDTimeLineGraphic::StaticClass()},
        {387, &TWClass_WDTimeAxisScale::StaticClass()},        {388, &TWClass_WDTimeAxisText::StaticClass()},
        {389, &TWClass_WDTimeLineCalculation::StaticClass()},  {391, &TWClass_WDTimeAxisRange::StaticClass()},
        {646, &TWClass_WDTimeLineSerieTimeRange::StaticClass()},
    };
    // The lookup must return the very class object, so addresses are compared. A missing or
    // exchanged entry is reported with its number.
    for (const auto& [number, cls] : numbers)
        EXPECT_EQ(registry.GetBorlexClass(number), cls) << number;
}

TEST(TimeLineSeries, AxisRangesFollowTheirSeriesMacros)
{
    auto params = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDTimeLineSeries* series = params->TimeLineDrawSeries()->Series();
    series->AddSerie(wdtlsData, u"Pegel"_s);
    TWClass_WDTimeLineSerie* followed = series->AddSerie(wdtlsData, u"Grundwasser"_s);
    TWClass_WDTimeLineChart* timeLines = params->WDChart()->TimeLineChart();
    TWClass_ExtValueAxisRange* left = timeLines->LeftYAxis()->AxisParams()->ExtValueAxisRange();
    ASSERT_NE(left, nullptr);
    left->SetRangeData(true);
    // The number is a position counted from 1, so 2 means the series with the caption Grundwasser,
    // which is Serie(1).
    left->SetRangeDataSerie(2);
    left->SetUpperRangeMacro(u"$%MAX$"_s);
    left->SetLowerRangeMacro(u"$%MIN$"_s);
    left->SetUpperRangeDataType(TRangeDataType::trdt_MacroAbsolut);
    left->SetLowerRangeDataType(TRangeDataType::trdt_MacroMax);

    // Only the followed series carries the axis' two macros.
    series->Serie(0)->PrepareSpecialMacros();
    EXPECT_EQ(series->Serie(0)->SpecialMacros().Count(), 0);
    followed->PrepareSpecialMacros();
    // The macro for the upper end comes first and the one for the lower end second. The texts are
    // later assigned by these indexes, so the order is part of what callers rely on.
    ASSERT_EQ(followed->SpecialMacros().Count(), 2);
    EXPECT_EQ(followed->SpecialMacros().Macro(0)->Macro(), u"$%MAX$"_s);
    EXPECT_EQ(followed->SpecialMacros().Macro(1)->Macro(), u"$%MIN$"_s);
    // What the loader made of them: a number with a decimal comma, and no number.
    followed->SpecialMacros().Macro(0)->LegendText = u"47,25"_s;
    followed->SpecialMacros().Macro(1)->LegendText = u"n/a"_s;
    // Copies the macro results into the axis range, each with its own OK flag. A text that is not
    // a number clears the flag for that end alone, so the flag has to be checked before the value
    // is used.
    followed->ExtValueAxisRangeFromMacros();
    EXPECT_TRUE(left->UpperRangeOK);
    EXPECT_EQ(left->UpperRange, 47.25);
    EXPECT_FALSE(left->LowerRangeOK);

    // A series outside chart parameters changes nothing.
    auto loose = NewSeries();
    TWClass_WDTimeLineSerie* alone = loose->AddSerie(wdtlsData);
    alone->PrepareSpecialMacros();
    EXPECT_EQ(alone->SpecialMacros().Count(), 0);
    alone->ExtValueAxisRangeFromMacros();
}

TEST(TimeLineSeries, SampleIdsOnlyWhenTheGraphicAsksForRegressionEvents)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The series is created as a child of the graphic, because the setting is looked up in the
    // graphic the series belongs to.
    auto series = TW_Borlex::CreateChild<TWClass_WDTimeLineSeries>(graphic.get());
    TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData);
    EXPECT_FALSE(serie->NeedSMPIds());
    auto* config = dynamic_cast<TWClass_GraphicExtConfig*>(graphic->GetChildObject(TWClass_Graphic::PropGraphicExtConfig));
    ASSERT_NE(config, nullptr);
    auto* parameters = dynamic_cast<TWClass_StringList*>(config->GraphicExtParameters());
    ASSERT_NE(parameters, nullptr);
    parameters->SetValue(u"REGRESSIONEVENTS"_s, u"0"_s);
    EXPECT_FALSE(serie->NeedSMPIds());
    // The setting is read on each call: the same series changes its answer once the value turns
    // from 0 to 1. A missing entry, the value 0 and a series without a graphic all mean no.
    parameters->SetValue(u"REGRESSIONEVENTS"_s, u"1"_s);
    EXPECT_TRUE(serie->NeedSMPIds());
    EXPECT_FALSE(NewSeries()->AddSerie(wdtlsData)->NeedSMPIds());
}

TEST(TimeLineSeries, StatisticsBecomeAxisFractions)
{
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* serie = series->AddSerie(wdtlsData);
    AddPoints(*serie, {{Mar03, u"20"_s}, {Mar10, u"40"_s}, {Mar28, u"30"_s}});
    // The summary provides the results over all points and the next call those over the shown
    // range. Both must exist before NormiereStatistic adds the scaled values to them.
    series->CalculateSummaryStatistic();
    serie->CalculateShowRangeStatistic(false);
    auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(100);
    // The limits have to be set before this call, and the scaling follows it. On an axis from 0 to
    // 100 the minimum 20 becomes 0.2, the maximum 40 becomes 0.4 and the mean 90 / 3 = 30 becomes
    // 0.3.
    axis->CalculateDrawing();
    serie->NormiereStatistic(*axis);
    EXPECT_NEAR(serie->FullStatisticResults.NRes_Min, 0.2, 1e-12);
    EXPECT_NEAR(serie->FullStatisticResults.NRes_Max, 0.4, 1e-12);
    EXPECT_NEAR(serie->RangeStatisticResults.NRes_Mean, 0.3, 1e-12);
}

TEST(TimeLineSeries, QuickViewSelectorsOfThePreSelections)
{
    auto series = NewSeries();
    TWClass_WDTimeLineSerie* a = series->AddSerie(wdtlsData);
    TWClass_WDTimeLineSerie* b = series->AddSerie(wdtlsData);
    EXPECT_FALSE(series->HasQVSelectors(nullptr));
    for (TWClass_WDTimeLineSerie* serie : {a, b}) {
        auto* selector = serie->DataSource()->PreSelection()->Selectors()->AddClassToCollection<TWClass_Selector>();
        selector->SetSelectorName(serie == a ? u"Messstelle"_s : u"Tiefe"_s);
        selector->SetExpressionMacro(u"$GWM:NR$=1"_s);
        selector->SetAllowQuickConfig(true);
    }
    EXPECT_TRUE(series->HasQVSelectors(nullptr));
    std::vector<std::pair<QString, TWClass_Selector*>> list;
    // With a null pointer the call just answers whether such selectors exist; with a list it also
    // collects their names and pointers, in the order of the series.
    EXPECT_TRUE(series->HasQVSelectors(&list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].first, u"Tiefe"_s);
    EXPECT_FALSE(series->HasChangedQVSelectors(u"Anderer"_s, u"1=1"_s));
    // Despite its name the call writes: it finds the selector by name, ignoring case, stores the
    // new expression and returns true. An unknown name returns false.
    EXPECT_TRUE(series->HasChangedQVSelectors(u"tiefe"_s, u"$GWM:NR$=2"_s));
    // The list points to the selectors themselves, so the change shows through it without
    // collecting again, and the selector of the other series keeps its expression.
    EXPECT_EQ(list[1].second->ExpressionMacro(), u"$GWM:NR$=2"_s);
    EXPECT_EQ(list[0].second->ExpressionMacro(), u"$GWM:NR$=1"_s);
}
