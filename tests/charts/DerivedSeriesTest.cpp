/*
 * Checks the calculated members of a time line chart: checked limit lines, macro, mean and trend
 * lines, generated series and aggregated series. The series tests build a small in-memory model
 * with the measured series GW and P, configure a derived series through its parameter objects, add
 * points and then start the calculation explicitly. Results come back through picture tables,
 * legend and formula texts, or callbacks. The calculated-line tests need no model: they hand a
 * point table straight to the collection of lines. Setup has to be finished before the calculation
 * call, as the results reflect the state at that moment.
 */
#include "BorlexTestSupport.h"

#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/timeline/TW_EventFieldAction.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace DerivedSeriesTestDetail {

// Base time stamp of the tests. Points are placed at offsets from it, so time windows can be
// written as offsets too.
constexpr double Jan15 = 43845.0;

// Model with two empty data series, GW and P. They are created first, so a series that a test adds
// comes after them; the aggregation test relies on this when it names its sources by the IDs 1 and
// 2.
struct TSeries
{
    TSeries()
    {
        for (const QString& name : {u"GW"_s, u"P"_s})
            Series->AddSerie(wdtlsData, name);
    }
    // The series is looked up by type and caption and used unchecked, so name has to be the
    // caption of a wdtlsData series that already exists. A smpid of 0 stands for a point without a
    // sample.
    void AddPoint(const QString& name, double time, double value, int32_t smpid)
    {
        TWClass_Record* point = Series->SERIES_GetSerieByTypeAndCaption(wdtlsData, name)->Pictures().AppendRecord();
        point->SetValueReal(TWClass_WDTimeLineSerie::ColTime, time);
        point->SetValueReal(TWClass_WDTimeLineSerie::ColValue, value);
        point->SetValueInt(TWClass_WDTimeLineSerie::ColSampleID, smpid);
    }
    std::unique_ptr<TWClass_WDTimeLineSeries> Series = TW_Borlex::CreateRoot<TWClass_WDTimeLineSeries>();
};

} // namespace DerivedSeriesTestDetail

using namespace DerivedSeriesTestDetail;

TEST(CheckedFixedLine, ValuesAboveTheLineFireOnceEachAndPointsWithoutSampleAreSkipped)
{
    TSeries model;
    TWClass_WDTimeLineSerie* checked = model.Series->AddSerie(wdtlsCheckedFixedLine, u"Limit"_s);
    auto* line = dynamic_cast<TWClass_WDTimeLineCheckedFixedLine*>(checked->CheckedFixedLine());
    ASSERT_NE(line, nullptr);
    // The limit is not set on the checked line itself but on the fixed line object of the same
    // series, from which the check takes it.
    dynamic_cast<TWClass_WDTimeLineFixedLine*>(checked->FixedLine())->SetFixedValue(50.0);
    line->TimeLineSourceLink()->SetSourceSeriesName(u"GW"_s);
    auto* event = line->MesValueEvents()->AddClassToCollection<TWClass_RegressionMesValueEvent>();
    // Below a checked fixed line a new event fires above the limit.
    EXPECT_EQ(event->EventTrigger(), mvet_OnExceed);
    event->EventFieldActions()->AddAction(u"CHECKED"_s, u"X"_s);
    // Four cases against the limit of 50: 48 lies below it, 52 above it, 50 exactly on it, and 70
    // above it but without a sample. Just the second may fire, which also pins the comparison as
    // strictly greater.
    model.AddPoint(u"GW"_s, Jan15, 48.0, 1);
    model.AddPoint(u"GW"_s, Jan15 + 31.0, 52.0, 2);
    model.AddPoint(u"GW"_s, Jan15 + 60.0, 50.0, 3);
    model.AddPoint(u"GW"_s, Jan15 + 91.0, 70.0, 0);
    std::vector<std::pair<TValueCheckType, int32_t>> fired;
    // The handler holds fired by reference, so the list has to exist whenever a calculation runs.
    // The field action added above arrives as a single "name=value" string.
    line->OnValueCheckEvent = [&](TValueCheckType kind, int32_t smpid, const QString&, const QStringList& values) {
        fired.emplace_back(kind, smpid);
        EXPECT_EQ(values, QStringList{u"CHECKED=X"_s});
    };
    line->CalcCheckedFixedLine();
    // Stops the test here on a wrong count, because the next checks index the first entry.
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, cvt_ToHigh);
    EXPECT_EQ(fired[0].second, 2);
    EXPECT_EQ(line->DestDataSourceType(), 8);
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClass(1359), &TWClass_WDTimeLineCheckedFixedLine::StaticClass());
}

TEST(CalculatedLines, AMacroThatIsNoNumberDoesNotWidenTheAxis)
{
    auto lines = TW_Borlex::CreateRoot<TWClass_WDTimeLineSpecials>();
    EXPECT_EQ(lines->GetUserClassName(), u"Calculated lines"_s);
    auto* text = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    text->SetSLineType(tlsl_macro);
    text->SetMacro(u"$NAME$"_s);
    EXPECT_EQ(text->GetUserClassName(), u"Object data"_s);
    const auto translate = [](const QString& macro) {
        // The three kinds of macro result: a number with a decimal comma, a negative number, and a
        // text that contains digits but is no number as a whole.
        return macro == u"$ELEV$"_s ? u"12,5"_s : macro == u"$LOW$"_s ? u"-3"_s : u"B 12"_s;
    };
    lines->CalculateMacros(translate);
    double minValue = 0.0;
    double maxValue = 0.0;
    // The false return means that no line supplied a number. Both outputs are overwritten all the
    // same and keep the inverted start values of the search, so a caller has to test the return
    // value before using them for an axis.
    EXPECT_FALSE(lines->GesamtMacroMinMax(minValue, maxValue));
    EXPECT_EQ(minValue, 1.7e38);
    EXPECT_EQ(maxValue, -1.7e38);
    // The legend stays as it was (empty).
    auto points = TWClass_WDTimeLineSerie::NewPictureTable();
    points->AppendRecord()->SetValueReal(1, 4.0);
    lines->CalculateLegendsText(*points, TSummaryStatisticResults(), TSummaryStatisticResults());
    EXPECT_EQ(text->LegendMakroText, QString());

    auto* elevation = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    elevation->SetSLineType(tlsl_macro);
    elevation->SetMacro(u"$ELEV$"_s);
    auto* hidden = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    hidden->SetSLineType(tlsl_macro);
    hidden->SetMacro(u"$LOW$"_s);
    hidden->SetShowLine(false);
    // The two lines added since the first pass have no resolved macro yet, so the macros are
    // calculated again before the range is asked for.
    lines->CalculateMacros(translate);
    EXPECT_TRUE(lines->GesamtMacroMinMax(minValue, maxValue));
    // Minimum and maximum are both 12.5: "12,5" is read with its decimal comma, the text line adds
    // nothing, and the hidden line is left out. Had it counted, the minimum would be -3.
    EXPECT_EQ(minValue, 12.5);
    EXPECT_EQ(maxValue, 12.5);
}

TEST(CalculatedLines, LegendsTakeTheStatisticAndTrendLinesTheFit)
{
    auto lines = TW_Borlex::CreateRoot<TWClass_WDTimeLineSpecials>();
    auto* mean = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    EXPECT_EQ(mean->GetUserClassName(), u"Mean value (Presentation time period)"_s);
    mean->SetCalcTimeRange(tlslo_full);
    EXPECT_EQ(mean->GetUserClassName(), u"Mean value (All values)"_s);
    // The placeholder in the legend is replaced by the statistic of the line. This line is set to
    // all values, so it reads Res_Mean from the full results and not from those of the
    // presentation period.
    mean->SetLegendText(u"Mean $%trendformula$ m"_s);
    auto* unchanged = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    unchanged->SetSLineType(tlsl_min);
    unchanged->SetLegendText(u"Min $%TRENDFORMULA$"_s);
    auto points = TWClass_WDTimeLineSerie::NewPictureTable();
    // The points are deliberately not in x order. Their means are x = 3 and y = 4, with deviation
    // sums Sxy = 6 and Sxx = 10, so the slope is 0.6 and the intercept 4 - 0.6 * 3 = 2.2. With Syy
    // = 6 the fit quality is 36 / 60 = 0.6.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{3, 5}, {1, 2}, {5, 5}, {2, 4}, {4, 4}}) {
        TWClass_Record* point = points->AppendRecord();
        point->SetValueReal(0, x);
        point->SetValueReal(1, y);
    }
    TSummaryStatisticResults full;
    full.Res_Mean = 4.0;
    TSummaryStatisticResults range;
    range.Res_Min = -1.0;
    lines->CalculateLegendsText(*points, full, range);
    EXPECT_EQ(mean->LegendMakroText, u"Mean 4 m"_s);
    // A statistic of exactly -1 leaves the legend as it was.
    EXPECT_EQ(unchanged->LegendMakroText, QString());

    auto* trend = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    trend->SetSLineType(tlsl_TrendLinear);
    trend->SetCalcTimeRange(tlslo_full);
    EXPECT_TRUE(trend->IsTrendLine());
    EXPECT_EQ(trend->GetUserClassName(), u"Trend linear (All values)"_s);
    // The shown range 0..1 would cover just the point at x = 1. The trend is set to all values, so
    // the range does not restrict it and the five points enter the fit.
    lines->CalculateTrends(*points, 0.0, 1.0, true);
    // The fit of fits.R's points: y = 0.6x + 2.2.
    EXPECT_EQ(trend->TrendLineInfo.Formula, u"y = 0.6x + 2.2"_s);
    EXPECT_EQ(trend->TrendLineInfo.FitQuality, u"Fit = 0.6"_s);
    ASSERT_EQ(trend->CalcResultPictures().RecordCount(), 5);
    // Record 4 holds 0.6 * 5 + 2.2 = 5.2, the value at x = 5. The fifth input point has x = 4,
    // which would give 4.6, so the result table is ordered by x and not by input.
    EXPECT_NEAR(trend->CalcResultPictures().GetRecord(4)->GetValueReal(1), 5.2, 1e-9);
    // A trend over the shown range 10..20 finds no point: the line keeps what it had.
    trend->SetCalcTimeRange(tlslo_show);
    lines->CalculateTrends(*points, 10.0, 20.0, false);
    EXPECT_EQ(trend->TrendLineInfo.Formula, u"y = 0.6x + 2.2"_s);
    EXPECT_EQ(trend->CalcResultPictures().RecordCount(), 5);
    EXPECT_TRUE(lines->HasTimeRangeUser());

    // Into fractions of the axes: x over 0..10, y over 0..8; the band follows.
    trend->SetCalcTimeRange(tlslo_full);
    auto* band = trend->CurveVisualResults()->AddClassToCollection<TWClass_CurveVisualResult>();
    band->SetCalculationMode(clm_ToleranceBand);
    // The band was added after the last fit, so the trend has to be calculated again to fill its
    // tables.
    lines->CalculateTrends(*points, 0.0, 1.0, false);
    auto xAxis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    xAxis->SetUserRange(true);
    xAxis->SetUserVon(0);
    xAxis->SetUserBis(10);
    auto yAxis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    yAxis->SetUserRange(true);
    yAxis->SetUserVon(0);
    yAxis->SetUserBis(8);
    // The results are rewritten in place: afterwards the tables hold axis fractions instead of
    // values. Anything that needs the raw values has to read them before this call.
    lines->NormiereTrendLines(*xAxis, *yAxis);
    // The last point 5 / 5.2 is at 0.5 / 0.65.
    EXPECT_DOUBLE_EQ(trend->CalcResultPictures().GetRecord(4)->GetValueReal(0), 0.5);
    EXPECT_DOUBLE_EQ(trend->CalcResultPictures().GetRecord(4)->GetValueReal(1), 0.65);
    // The low band ends on the same 0.65 as the line. No level was set on this band, and it adds
    // no width here.
    EXPECT_DOUBLE_EQ(band->TABLE_LowBand()->GetRecord(4)->GetValueReal(1), 0.65);
}

TEST(Generator, OneMasterPointInItsWindowGivesOnePointAtItsTime)
{
    TSeries model;
    TWClass_WDTimeLineSerie* generated = model.Series->AddSerie(wdtlsGenerator, u"Computed"_s);
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(generated->Generator());
    ASSERT_NE(generator, nullptr);
    generator->GeneratorMasterSource()->SetSourceSeriesName(u"GW"_s);
    generator->GeneratorMasterSource()->SetTimeSlot(0);
    TWClass_TimeLineSourceLink* p = generator->GeneratorSources()->AddLink(u"P"_s);
    p->SetMultiLinRegrCoeff(0.5);
    // With the coefficient 0.5 for P the computed value is 40 + 0.5 * P, so P = 10 gives 45. GW,
    // the master, supplies the times and the measured values to compare with, but does not enter
    // the formula.
    generator->SetConstCoefficient(40.0);
    auto* band = generator->CurveVisualResults()->AddClassToCollection<TWClass_CurveVisualResult>();
    // Below a generator a new band is a tolerance of 1.
    EXPECT_EQ(band->CalculationMode(), clm_ToleranceBand);
    EXPECT_DOUBLE_EQ(band->LevelValue(), 1.0);
    auto* event = dynamic_cast<TWClass_RegressionMesValueEvents*>(band->MesValueEvents())
                      ->AddClassToCollection<TWClass_RegressionMesValueEvent>();
    EXPECT_EQ(event->EventTrigger(), mvet_OnExceedOrBelow);
    event->EventFieldActions()->AddAction(u"CHECKED"_s, u"T"_s);
    // The window from +20 to +40 lets through just the GW point at +31; those at 0 and +60 fall
    // outside. P has a value at exactly that time, which matters because the time slot is 0.
    generated->TimeRange()->SetUseTimeRange(true);
    generated->TimeRange()->SetStartAbsolute(Jan15 + 20.0);
    generated->TimeRange()->SetEndAbsolute(Jan15 + 40.0);
    model.AddPoint(u"GW"_s, Jan15, 44.0, 1);
    model.AddPoint(u"GW"_s, Jan15 + 31.0, 47.0, 2);
    model.AddPoint(u"GW"_s, Jan15 + 60.0, 45.0, 3);
    model.AddPoint(u"P"_s, Jan15 + 31.0, 10.0, 12);
    std::vector<TValueCheckType> fired;
    generator->OnToleranceCheckEvent = [&](TValueCheckType kind, int32_t smpid, const QString&, const QStringList&) {
        fired.push_back(kind);
        // The reported sample is that of the measured GW point, 2, and not 12 from the source P.
        EXPECT_EQ(smpid, 2);
    };
    generator->CalcGeneratorLines();
    ASSERT_EQ(generated->Pictures().RecordCount(), 1);
    EXPECT_EQ(generated->Pictures().GetRecord(0)->GetValueReal(TWClass_WDTimeLineSerie::ColTime), Jan15 + 31.0);
    EXPECT_EQ(generated->Pictures().GetRecord(0)->GetValueReal(TWClass_WDTimeLineSerie::ColValue), 45.0);
    EXPECT_EQ(generator->StartDateTime(), 0.0);
    // The band is the computed 45 plus and minus the default level of 1.
    EXPECT_EQ(band->TABLE_HighBand()->GetRecord(0)->GetValueReal(1), 46.0);
    EXPECT_EQ(band->TABLE_LowBand()->GetRecord(0)->GetValueReal(1), 44.0);
    // The measured 47 lies above the tolerance of 45 + 1.
    EXPECT_EQ(fired, std::vector<TValueCheckType>{cvt_ToHigh});
    QStringList names;
    generator->GetAllDataSeriesNames(names);
    // The list names the master as well as the sources, with the master first.
    EXPECT_EQ(names, (QStringList{u"GW"_s, u"P"_s}));
    EXPECT_EQ(generator->GeneratorFormula(), u"y = 5.0E-1  x1 +  40"_s);
}

TEST(Aggregation, TheSeriesAggregationReadsItsParameterObject)
{
    TSeries model;
    TWClass_WDTimeLineSerie* sum = model.Series->AddSerie(wdtlsAggregation, u"Sum"_s);
    auto* aggregation = dynamic_cast<TWClass_WDTimeLineAggregation*>(sum->Aggregation());
    ASSERT_NE(aggregation, nullptr);
    EXPECT_EQ(aggregation->GetUserClassName(), u"Aggregation preferences"_s);
    // The sources are given by series ID; 1 and 2 are GW and P.
    aggregation->SourceSeries()->AddIDs({1, 2});
    aggregation->SetStatisticType(tsm_Sum);
    model.AddPoint(u"GW"_s, Jan15, 44.0, 1);
    model.AddPoint(u"P"_s, Jan15, 10.0, 2);
    model.AddPoint(u"P"_s, Jan15 + 1.0, 3.0, 3);
    model.Series->CalcAggregation(*sum);
    // Equal time stamps only: the one stamp both series have.
    ASSERT_EQ(sum->Pictures().RecordCount(), 1);
    // 44 from GW plus 10 from P. The P point one step later has no partner in GW and is dropped in
    // this mode.
    EXPECT_EQ(sum->Pictures().GetRecord(0)->GetValueReal(TWClass_WDTimeLineSerie::ColValue), 54.0);
    aggregation->SetAggregationType(tlago_AllValues);
    model.Series->CalcAggregation(*sum);
    // Now the unpaired P stamp counts as well. Two records and not three also show that a new
    // calculation replaces the earlier result instead of appending to it.
    EXPECT_EQ(sum->Pictures().RecordCount(), 2);
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    // Each number has to lead to the one static class object of its type; the comparison is by
    // address, not by name.
    EXPECT_EQ(registry.GetBorlexClass(392), &TWClass_WDTimeLineSpecial::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(393), &TWClass_WDTimeLineSpecials::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(394), &TWClass_WDTimeLineFixedLine::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(395), &TWClass_WDTimeLineAggregation::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(538), &TWClass_WDTimeLineStackGraphic::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1357), &TWClass_WDTimeLineGenerator::StaticClass());
}
