// The painters of the time-line chart on a recording device: bars are clamped to the chart at its
// edges and cut at its top, where only their sides remain; the margins follow the texts around
// the chart; a range that cannot be calculated leaves only the frame.
#include "ChartTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TimeLineDrawingTestDetail {

// A time line of 1000 x 600 at 100, 100 without labels and titles.
struct TTimeLine
{
    TTimeLine()
    {
        Chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
        Chart->SetElementPosition(100, 100, 1000, 600);
        Chart->WDChart()->SetChartType(wdtTimeLine);
        Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(false);
        Chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(false);
        Chart->WDChart()->TimeLineChart()->TimeAxis()->AxisText()->SetDoDraw(false);
        Serie = Chart->WDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(wdtlsData, u"A"_s);
        TWO_DeviceContext information(nullptr);
        Chart->CalcDraw(information);
    }
    // A point at the fractions of the axes.
    void Point(double x, double y) const
    {
        TWClass_Record* record = Serie->Pictures().AppendRecord();
        record->SetValueReal(0, 6, x);
        record->SetValueReal(1, 6, y);
    }

    // A fixed line at 5 on a left axis from 0 to 10, that is at half height, over the time axis from
    // its start to the fraction end.
    void FixedLine(TWDTimeLineSerieType type, double end) const
    {
        TWClass_ValueAxisParams& axis = *Chart->WDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
        axis.SetUserRange(true);
        axis.SetUserVon(0);
        axis.SetUserBis(10);
        TWClass_WDTimeLineSerie& limit =
            *Chart->WDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(type, u"Limit"_s);
        auto& fixed = static_cast<TWClass_WDTimeLineFixedLine&>(*limit.FixedLine());
        fixed.SetFixedValue(5);
        fixed.SetShowLine(true);
        fixed.Line()->SetStyle(1);
        limit.FullStatisticResults.NSerieMinX = 0;
        limit.FullStatisticResults.NSerieMaxX = end;
    }

    // What drawing all series into the chart world records.
    QStringList RecordSeries(const TWO_System& world) const
    {
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            Chart->IntDrawTimeLineSeries(&dc, nullptr, nullptr, TWO_System::CreatePage(2100, 2970), world,
                                         ChartTestSupport::PrintOptions());
        }
        return recorded;
    }

    // What drawing the value axis into the chart world with the options records.
    QStringList RecordValueAxis(TWClass_ValueAxisParams& axis, uint8_t options, const TWO_System& world) const
    {
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            Chart->DrawValueAxis(&dc, nullptr, TWO_System::CreatePage(2100, 2970), world, axis, options,
                                 QString(), ChartTestSupport::PrintOptions());
        }
        return recorded;
    }

    const TW_SignRegistriesScope Registries;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawWDChart* Chart = nullptr;
    TWClass_WDTimeLineSerie* Serie = nullptr;
};

// A position on an axis as the painter rounds it, to four decimals.
double AxisPosition(double position)
{
    return std::nearbyint(position * 10000.0) / 10000.0;
}

} // namespace TimeLineDrawingTestDetail

using namespace TimeLineDrawingTestDetail;

// Without labels, titles and time labels both margins are 20 + 20, the top margin 20.
TEST(TimeLineDrawing, TheMarginsOfATimeLineWithoutTextsAreTheDefaults)
{
    TTimeLine timeLine;
    EXPECT_EQ(timeLine.Chart->ChartXOffset(), 40);
    EXPECT_EQ(timeLine.Chart->ChartYOffset(), 40);
    EXPECT_EQ(timeLine.Chart->TimeLineYTopYOffset(), 20);
    timeLine.Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
    TWO_DeviceContext information(nullptr);
    timeLine.Chart->CalcDraw(information);
    EXPECT_GT(timeLine.Chart->ChartXOffset(), 50) << "the range texts and 10 more";
    EXPECT_GT(timeLine.Chart->TimeLineYTopYOffset(), 20) << "the right axis' end text";
}

// A bar at x 0 keeps its right half only; a bar above the chart's top is filled to the top and
// shows its two sides; a bar inside shows left side, top and right side.
TEST(TimeLineDrawing, BarsAreClampedToTheChartAndCutAtItsTop)
{
    TTimeLine timeLine;
    TWClass_WDTimeLineGraphic& graphic = *timeLine.Serie->Graphic();
    graphic.SetDrawBar(true);
    graphic.SetBarWide(100);
    auto* outline = static_cast<TWClass_SignOutLine*>(graphic.BarSignOutLine());
    outline->OutLine()->SetStyle(1);
    timeLine.Point(0, 0.5);
    timeLine.Point(0.5, 1.5);
    timeLine.Point(0.75, 0.25);
    timeLine.Point(0.9, -0.1);
    const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        timeLine.Chart->IntDrawBalken(&dc, nullptr, TWO_System::CreatePage(2100, 2970), *world,
                                      ChartTestSupport::PrintOptions(), *timeLine.Serie);
    }
    const int32_t left = world->ConWX(0);
    const int32_t base = world->ConWY(0);
    const int32_t top = world->ConWY(1);
    const auto points = [](std::initializer_list<std::pair<int32_t, int32_t>> list) {
        QStringList parts;
        for (const auto& [x, y] : list)
            parts << u"%1,%2"_s.arg(x).arg(y);
        return parts.join(u' ');
    };
    const QString half =
        points({{left, base}, {left, world->ConWY(0.5)}, {left + 50, world->ConWY(0.5)}, {left + 50, base}});
    EXPECT_EQ(recorded.filter(half).size(), 2) << "filled and outlined\n"
                                               << recorded.join(u'\n').toStdString();
    const int32_t middle = world->ConWX(0.5);
    EXPECT_TRUE(recorded.contains(
        u"Polygon "_s +
        points({{middle - 50, base}, {middle - 50, top}, {middle + 50, top}, {middle + 50, base}})))
        << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(recorded.contains(u"Line %1 %2 %1 %3"_s.arg(middle - 50).arg(base).arg(top)));
    EXPECT_TRUE(recorded.contains(u"Line %1 %2 %1 %3"_s.arg(middle + 50).arg(base).arg(top)));
    EXPECT_EQ(recorded.filter(u"%1,%2"_s.arg(middle - 50).arg(top)).size(), 1)
        << "no outline over the cut top";
    const int32_t inside = world->ConWX(0.75);
    EXPECT_TRUE(recorded.contains(u"Polyline "_s + points({{inside - 50, base},
                                                           {inside - 50, world->ConWY(0.25)},
                                                           {inside + 50, world->ConWY(0.25)},
                                                           {inside + 50, base}})))
        << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(recorded.filter(u"%1,"_s.arg(world->ConWX(0.9) - 50)).isEmpty())
        << "no bar below the base line";
}

// Both ends relative: the time range cannot be calculated and only the bottom line and the lines
// of the value axes that draw theirs are drawn.
TEST(TimeLineDrawing, ATimeRangeThatCannotBeCalculatedLeavesOnlyTheFrame)
{
    TTimeLine timeLine;
    TWClass_WDTimeLineChart& chart = *timeLine.Chart->WDChart()->TimeLineChart();
    chart.TimeAxis()->AxisRange()->SetStartType(tiaxt_relativ);
    chart.TimeAxis()->AxisRange()->SetEndType(tiaxt_relativ);
    chart.LeftYAxis()->SetDrawAxis(true);
    chart.LeftYAxis()->SetDrawTicks(false);
    chart.RightYAxis()->SetDrawAxis(false);
    chart.RightYAxis()->SetDrawTicks(false);
    timeLine.Serie->Graphic()->SetDrawCurve(true);
    timeLine.Point(0.2, 0.2);
    timeLine.Point(0.8, 0.8);
    const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        timeLine.Chart->DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970),
                                     ChartTestSupport::PrintOptions());
    }
    const auto line = [&](double x1, double y1, double x2, double y2) {
        return u"Line %1 %2 %3 %4"_s.arg(world->ConWX(x1))
            .arg(world->ConWY(y1))
            .arg(world->ConWX(x2))
            .arg(world->ConWY(y2));
    };
    EXPECT_EQ(recorded, QStringList({line(0, 0, 1, 0), line(0, 0, 0, 1)}))
        << recorded.join(u'\n').toStdString();
}

// A main tick that falls at -0.0001 of the axis draws neither tick, label nor grid line; its
// sub-division inside the axis is drawn.
TEST(TimeLineDrawing, AMainTickJustBeforeTheAxisLeavesOnlyItsSubDivisions)
{
    TTimeLine timeLine;
    timeLine.Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
    auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    axis->SetUserRange(true);
    axis->SetUserVon(0.001);
    axis->SetUserBis(10.001);
    axis->SetUseAnzahlHaupt(false);
    axis->SetStep(2);
    axis->SetAnzahlTeil(1);
    axis->SetDecimals(0);
    const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    const QStringList recorded = timeLine.RecordValueAxis(*axis, vapdo_Outerticks | vapdo_Innerticks, *world);
    const int32_t base = world->ConWY(0);
    const auto mainTick = [&](double position) {
        const int32_t x = world->ConWX(position);
        return u"Line %1 %2 %1 %3"_s.arg(x).arg(base).arg(base + 20);
    };
    EXPECT_FALSE(recorded.contains(mainTick(-0.0001))) << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(recorded.contains(mainTick(0.1999))) << "the tick of 2";
    const int32_t sub = world->ConWX(0.0999);
    EXPECT_TRUE(recorded.contains(u"Line %1 %2 %1 %3"_s.arg(sub).arg(base).arg(base + 10)))
        << "the sub-division of 1\n" << recorded.join(u'\n').toStdString();
    const QStringList labels = recorded.filter(u"TextOut"_s);
    EXPECT_TRUE(labels.filter(QRegularExpression(u" 0$"_s)).isEmpty()) << labels.join(u'\n').toStdString();
    EXPECT_FALSE(labels.filter(QRegularExpression(u" 2$"_s)).isEmpty()) << labels.join(u'\n').toStdString();
}

// With ticks on the right axis only its grid lines cross the chart; with both axes ticked the
// grid is drawn once, by the left axis.
TEST(TimeLineDrawing, TheGridIsDrawnOnceByTheAxesWithTicks)
{
    struct TCase
    {
        bool Left;
        bool Right;
    };
    std::vector<qsizetype> gridCounts;
    for (const TCase& item : {TCase{false, true}, TCase{true, false}, TCase{true, true}}) {
        TTimeLine timeLine;
        TWClass_WDTimeLineChart& chart = *timeLine.Chart->WDChart()->TimeLineChart();
        chart.LeftYAxis()->SetDrawTicks(item.Left);
        chart.RightYAxis()->SetDrawTicks(item.Right);
        for (TWClass_WDTimeLineYAxis* axis : {chart.LeftYAxis(), chart.RightYAxis()}) {
            axis->AxisParams()->SetUserRange(true);
            axis->AxisParams()->SetUserVon(0);
            axis->AxisParams()->SetUserBis(10);
            axis->AxisParams()->SetUseAnzahlHaupt(false);
            axis->AxisParams()->SetStep(5);
            axis->AxisParams()->SetAnzahlTeil(0);
        }
        const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
        ASSERT_TRUE(world.has_value());
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            timeLine.Chart->DrawTimeLineTemplate(&dc, nullptr, TWO_System::CreatePage(2100, 2970), *world,
                                                 ChartTestSupport::PrintOptions());
        }
        // The grid line at half height: from the left to the right edge.
        const QString grid =
            u"Line %1 %2 %3 %2"_s.arg(world->ConWX(0)).arg(world->ConWY(0.5)).arg(world->ConWX(1));
        gridCounts.push_back(recorded.count(grid));
    }
    EXPECT_EQ(gridCounts, (std::vector<qsizetype>{1, 1, 1}));
}

// A regression's text at (1.2, 0.5), right of the chart, is written there unless it is clipped to
// the chart.
TEST(TimeLineDrawing, ARegressionTextBesideTheChartIsDrawnUnlessClipped)
{
    for (const bool clip : {false, true}) {
        SCOPED_TRACE(clip);
        TTimeLine timeLine;
        TWClass_WDTimeLineSerie& serie =
            *timeLine.Chart->WDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(wdtlsRegression, u"R"_s);
        auto& regression = static_cast<TWClass_WDTimeLineRegression&>(*serie.Regression());
        TWClass_RegressionTextResult& text = *regression.RegressionTextResults()->AddResult(rrtt_ChiSquare);
        text.SetRxPos(1.2);
        text.SetRyPos(0.5);
        text.SetClipText(clip);
        ASSERT_FALSE(text.DisplayText().isEmpty());
        const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
        ASSERT_TRUE(world.has_value());
        QStringList recorded;
        {
            TWO_DeviceContext dc(nullptr, &recorded);
            timeLine.Chart->IntDrawRegressionTexts(*regression.RegressionTextResults(), &dc, nullptr,
                                                   TWO_System::CreatePage(2100, 2970), *world,
                                                   ChartTestSupport::PrintOptions());
        }
        const QStringList written = recorded.filter(u"TextOut"_s).filter(text.DisplayText());
        EXPECT_EQ(written.size(), clip ? 0 : 1) << recorded.join(u'\n').toStdString();
    }
}

// A data series with its labels switched on writes each point's label beside it, but not that of a
// point after the end of the time axis.
TEST(TimeLineDrawing, PointLabelsStandBesideThePointsOnTheChart)
{
    TTimeLine timeLine;
    auto& label = static_cast<TWClass_WDChartPointLabel&>(*timeLine.Serie->Graphic()->PointLabel());
    label.SetDrawLabel(true);
    timeLine.Point(0.5, 0.5);
    timeLine.Point(1.2, 0.5);
    timeLine.Serie->Pictures().GetRecord(0)->SetValue(TWClass_WDTimeLineSerie::ColLabel, u"inside"_s);
    timeLine.Serie->Pictures().GetRecord(1)->SetValue(TWClass_WDTimeLineSerie::ColLabel, u"outside"_s);
    const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        timeLine.Chart->IntDrawPointLabels(&dc, nullptr, TWO_System::CreatePage(2100, 2970), *world,
                                           timeLine.Serie->Pictures(), 0, 1, TWClass_WDTimeLineSerie::ColLabel,
                                           nullptr, label, ChartTestSupport::PrintOptions());
    }
    EXPECT_EQ(recorded.filter(u"TextOut"_s).filter(u"inside"_s).size(), 1) << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(recorded.filter(u"outside"_s).isEmpty());
    EXPECT_TRUE(timeLine.Serie->DoDrawLabels());
}

// A fixed line at 5 on a value axis from 0 to 10 crosses the chart at half height once, checked
// or not.
TEST(TimeLineDrawing, AFixedLineIsDrawnOnce)
{
    for (const TWDTimeLineSerieType type : {wdtlsFixedLine, wdtlsCheckedFixedLine}) {
        SCOPED_TRACE(int(type));
        TTimeLine timeLine;
        timeLine.FixedLine(type, 1);
        const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
        ASSERT_TRUE(world.has_value());
        const QStringList recorded = timeLine.RecordSeries(*world);
        const QString line =
            u"Line %1 %2 %3 %2"_s.arg(world->ConWX(0)).arg(world->ConWY(0.5)).arg(world->ConWX(1));
        EXPECT_EQ(recorded.count(line), 1) << recorded.join(u'\n').toStdString();
    }
}

// A mirrored time axis runs from right to left: a symbol, a bar and a fixed line from the start of
// the time axis to its middle are drawn where the mirrored fractions lie, as the curves are.
TEST(TimeLineDrawing, AMirroredTimeAxisMirrorsSymbolsBarsAndLines)
{
    TTimeLine timeLine;
    timeLine.Chart->WDChart()->TimeLineChart()->TimeAxis()->AxisScale()->SetSpiegel(true);
    TWClass_WDTimeLineGraphic& graphic = *timeLine.Serie->Graphic();
    graphic.SetDrawSymbols(true);
    auto& symbol = static_cast<TWClass_DataSeqSymbol&>(*graphic.Symbol());
    symbol.SetXWide(40);
    symbol.SetYWide(40);
    graphic.SetDrawBar(true);
    graphic.SetBarWide(100);
    timeLine.Point(0.25, 0.5);
    timeLine.FixedLine(wdtlsFixedLine, 0.5);
    const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    const QStringList recorded = timeLine.RecordSeries(*world);
    const QString all = recorded.join(u'\n');
    const int32_t at = world->ConWX(0.75);
    const int32_t base = world->ConWY(0);
    const int32_t y = world->ConWY(0.5);
    EXPECT_TRUE(recorded.contains(
        u"Polygon %1,%2 %1,%3 %4,%3 %4,%2"_s.arg(at - 50).arg(base).arg(y).arg(at + 50)))
        << "the bar\n" << all.toStdString();
    EXPECT_TRUE(recorded.filter(u"%1,"_s.arg(world->ConWX(0.25) - 50)).isEmpty()) << "no bar unmirrored";
    EXPECT_EQ(recorded.count(u"Line %1 %2 %3 %2"_s.arg(world->ConWX(1)).arg(y).arg(world->ConWX(0.5))), 1)
        << "the fixed line\n" << all.toStdString();
    // The round symbol is drawn as its ellipses about the point.
    const QStringList ellipses = recorded.filter(u"Ellipse"_s);
    EXPECT_FALSE(ellipses.isEmpty()) << all.toStdString();
    const QRegularExpression numbers(u"^Ellipse (-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)$"_s);
    for (const QString& ellipse : ellipses) {
        const QRegularExpressionMatch match = numbers.match(ellipse);
        ASSERT_TRUE(match.hasMatch()) << ellipse.toStdString();
        EXPECT_NEAR((match.captured(1).toInt() + match.captured(3).toInt()) / 2.0, at, 1.0) << ellipse.toStdString();
        EXPECT_NEAR((match.captured(2).toInt() + match.captured(4).toInt()) / 2.0, y, 1.0) << ellipse.toStdString();
    }
}

// A mirrored log axis from 1 to 1000: the value 10 lies a third from the top, where its tick and
// label are drawn; 10 and 100 are a decade apart, not mirrored back to the bottom.
TEST(TimeLineDrawing, AMirroredLogAxisLabelsItsValuesWhereTheyAreDrawn)
{
    TTimeLine timeLine;
    timeLine.Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
    auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    axis->SetLogScale(true);
    axis->SetSpiegel(true);
    axis->SetUserRange(true);
    axis->SetUserVon(1);
    axis->SetUserBis(1000);
    axis->SetUseAnzahlHaupt(true);
    axis->SetAnzahlTeil(0);
    axis->SetDecimals(0);
    const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    const QStringList recorded = timeLine.RecordValueAxis(*axis, vapdo_AsLeftYAxis | vapdo_Outerticks, *world);
    const double ten = axis->NormiereEinzelWert(10);
    ASSERT_NEAR(ten, 2.0 / 3.0, 1e-6) << "a value of 10 is drawn a third from the top";
    const int32_t left = world->ConWX(0);
    const auto tickAt = [&](double q) {
        const int32_t y = world->ConWY(q);
        return u"Line %1 %2 %3 %2"_s.arg(left).arg(y).arg(left - 20);
    };
    EXPECT_TRUE(recorded.contains(tickAt(AxisPosition(ten)))) << recorded.join(u'\n').toStdString();
    EXPECT_TRUE(recorded.contains(tickAt(AxisPosition(axis->NormiereEinzelWert(100)))))
        << recorded.join(u'\n').toStdString();
    // The label of 10 stands beside its tick, nearer to it than to the tick of the third below.
    const QStringList tens = recorded.filter(QRegularExpression(u"^TextOut -?\\d+ -?\\d+ -?\\d+ 10$"_s));
    ASSERT_EQ(tens.size(), 1) << recorded.join(u'\n').toStdString();
    const int32_t labelY = tens.first().split(u' ').at(2).toInt();
    const int32_t tickY = world->ConWY(ten);
    const int32_t third = std::abs(world->ConWY(1.0 / 3.0) - tickY);
    EXPECT_LT(std::abs(labelY - tickY), third / 2) << tens.first().toStdString();
}

// A log axis stepped in values rather than decades has no sub-divisions: on an axis from 1 to 9
// in steps of 2 with three sub-divisions only the main ticks (20 long) are drawn, no short ones.
TEST(TimeLineDrawing, ALogAxisSteppedInValuesHasNoSubDivisions)
{
    TTimeLine timeLine;
    auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    axis->SetLogScale(true);
    axis->SetUserRange(true);
    axis->SetUserVon(1);
    axis->SetUserBis(9);
    axis->SetUseAnzahlHaupt(false);
    axis->SetStep(2);
    axis->SetAnzahlTeil(3);
    const std::optional<TWO_System> world = timeLine.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    const QStringList recorded = timeLine.RecordValueAxis(*axis, vapdo_Outerticks, *world);
    const int32_t base = world->ConWY(0);
    const QStringList ticks = recorded.filter(QRegularExpression(u"^Line (-?\\d+) %1 \\1 "_s.arg(base)));
    const QStringList main = ticks.filter(QRegularExpression(u" %1$"_s.arg(base + 20)));
    EXPECT_EQ(main.size(), 5) << recorded.join(u'\n').toStdString();
    EXPECT_EQ(ticks.size(), main.size()) << "no sub-division\n" << recorded.join(u'\n').toStdString();
    // The tick of 3 where a value of 3 is drawn.
    EXPECT_TRUE(main.contains(u"Line %1 %2 %1 %3"_s.arg(world->ConWX(AxisPosition(axis->NormiereEinzelWert(3))))
                                  .arg(base)
                                  .arg(base + 20)))
        << recorded.join(u'\n').toStdString();
}
