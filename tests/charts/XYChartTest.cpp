// The XY chart of the chart element: the totals of its axes from the points of its series, the
// points as fractions of the axes, the categories of a categories chart, its axes with ticks,
// labels and frame, and its points clipped to the chart, on a recording device and on a raster
// against a reviewed picture.
#include "ChartTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_SignRegistriesScope.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace XYChartTestDetail {

// An XY chart of 1000 x 800 at 100, 100; x and y formulas set, so that its axes count as defined.
struct TXYChart
{
    TXYChart()
    {
        Chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
        Chart->SetElementPosition(100, 100, 1000, 800);
        Chart->WDChart()->SetChartType(wdtXY);
        TWClass_WDChartXY& xy = *Chart->WDChart()->XYChart();
        xy.XParameter()->SetFormula(u"$WAN:CA$"_s);
        xy.YParameter()->SetFormula(u"$WAN:MG$"_s);
        xy.XParameter()->SetTitle(u"Ca [mg/l]"_s);
        xy.YParameter()->SetTitle(u"Mg [mg/l]"_s);
    }
    TWClass_WDChartSerie& Serie(const QList<std::pair<double, double>>& points, const QString& label = QString())
    {
        TWClass_WDChartSerie& serie = *Chart->WDChartParams()->Series()->AddSerie();
        serie.Symbol()->SetXWide(30);
        serie.Symbol()->SetYWide(30);
        TWClass_Table& pictures = *serie.Pictures();
        ChartTestSupport::PreparePictureColumns(pictures);
        int number = 0;
        for (const auto& [x, y] : points) {
            TWClass_Record& record = *pictures.AppendRecord();
            record.SetValue(0, QString::number(x, 'f', 6));
            record.SetValue(1, QString::number(y, 'f', 6));
            record.SetValue(7, label + QString::number(++number));
        }
        return serie;
    }
    TWClass_ValueAxisParams& X() const { return *Chart->WDChart()->XYChart()->XAxis()->AxisParams(); }
    TWClass_ValueAxisParams& Y() const { return *Chart->WDChart()->XYChart()->YAxis()->AxisParams(); }
    void Calculate() const
    {
        Chart->FinalChartCalculation(X(), Y());
        TWO_DeviceContext information(nullptr);
        Chart->CalcDraw(information);
    }

    const TW_SignRegistriesScope Registries;
    ChartTestSupport::TInstalledChartHooks Hooks;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawWDChart* Chart = nullptr;
};

// The points of fits.R (x 1..5, y 2, 4, 5, 4, 5) in the order a query may give them.
const QList<std::pair<double, double>> FitPoints = {{4, 4}, {1, 2}, {5, 5}, {2, 4}, {3, 5}};

// Both axes from 0 to the value.
void UserRanges(TXYChart& chart, double xEnd, double yEnd)
{
    for (TWClass_ValueAxisParams* axis : {&chart.X(), &chart.Y()}) {
        axis->SetUserRange(true);
        axis->SetUserVon(0);
    }
    chart.X().SetUserBis(xEnd);
    chart.Y().SetUserBis(yEnd);
}

TWClass_WDTimeLineSpecial& AddLine(TWClass_WDChartSerie& serie, TtlsLine type, TtlsCOpt range)
{
    auto* line = serie.CalculatedLines()->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    line->SetSLineType(type);
    line->SetCalcTimeRange(range);
    return *line;
}

// What the element does with the loaded points of an XY chart: the calculated lines on the values,
// then the points, statistics and trend curves as fractions of the axes.
void CalculateLoaded(TXYChart& chart)
{
    TWClass_WDChartSeries& series = *chart.Chart->WDChartParams()->Series();
    series.CalculateSummaryStatistic();
    series.CalculateChartSpecialsLegendText();
    series.CalculateTrendStatistics();
    chart.Calculate();
}

QStringList RecordSeries(TXYChart& chart, const TWO_System& world)
{
    QStringList recorded;
    TWO_DeviceContext dc(nullptr, &recorded);
    chart.Chart->IntDrawChartSeries(&dc, nullptr, TWO_System::CreatePage(2100, 2970), world,
                                    ChartTestSupport::PrintOptions());
    return recorded;
}

// The points of a recorded "Polyline x,y x,y ..." line.
QList<QPoint> PolylinePoints(const QString& line)
{
    QList<QPoint> points;
    const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringList xy = parts[i].split(u',');
        if (xy.size() == 2)
            points.append(QPoint(xy[0].toInt(), xy[1].toInt()));
    }
    return points;
}

} // namespace XYChartTestDetail

using namespace XYChartTestDetail;

// The axes' user ranges 0 to 100 and 0 to 50 turn the points into fractions.
TEST(XYChart, PointsBecomeFractionsOfTheAxes)
{
    TXYChart chart;
    TWClass_WDChartSerie& serie = chart.Serie({{25, 10}, {80, 45}, {100, 0}});
    for (TWClass_ValueAxisParams* axis : {&chart.X(), &chart.Y()}) {
        axis->SetUserRange(true);
        axis->SetUserVon(0);
    }
    chart.X().SetUserBis(100);
    chart.Y().SetUserBis(50);
    chart.Calculate();
    const double expected[][2] = {{0.25, 0.2}, {0.8, 0.9}, {1.0, 0.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(serie.Pictures()->GetRecord(i)->GetValueReal(qsizetype(0)), expected[i][0], 1e-6);
        EXPECT_NEAR(serie.Pictures()->GetRecord(i)->GetValueReal(qsizetype(1)), expected[i][1], 1e-6);
    }
}

// The margins are measured on the labels as they are written: 12345.5 with three decimals cut is
// "12,345.5" like with one decimal, and gets the same margins; with three decimals kept it is wider.
TEST(XYChart, TheMarginsFollowTheWrittenLabels)
{
    const auto margin = [](uint8_t decimals, bool cut) {
        TXYChart chart;
        for (TWClass_ValueAxisParams* axis : {&chart.X(), &chart.Y()}) {
            axis->SetUserRange(true);
            axis->SetUserVon(0);
            axis->SetUserBis(12345.5);
            axis->SetDecimals(decimals);
            axis->SetCutDec(cut);
            axis->SetUseThousandSeparator(true);
        }
        chart.Calculate();
        return chart.Chart->ChartXOffset();
    };
    EXPECT_EQ(margin(3, true), margin(1, false));
    EXPECT_GT(margin(3, false), margin(1, false));
}

// A categories chart with series of 5 and 7 points gets 7 categories named after the second; with 7
// and 7 the first series names them.
TEST(XYChart, TheSeriesWithTheMostPointsNamesTheCategories)
{
    struct TCase
    {
        int First;
        int Second;
        const char16_t* Namer;
    };
    for (const TCase& item : {TCase{5, 7, u"B"}, TCase{7, 7, u"A"}}) {
        SCOPED_TRACE(item.First);
        TXYChart chart;
        chart.Chart->WDChart()->XYChart()->XParameter()->SetRecordsBuildXCategories(true);
        QList<std::pair<double, double>> first;
        QList<std::pair<double, double>> second;
        for (int i = 0; i < item.First; ++i)
            first.append({0, i});
        for (int i = 0; i < item.Second; ++i)
            second.append({0, i * 2});
        chart.Serie(first, u"A"_s);
        chart.Serie(second, u"B"_s);
        chart.Calculate();
        const TCategorieLabels& labels = *chart.X().CategorieLabels();
        ASSERT_EQ(labels.Count(), 7);
        EXPECT_EQ(labels.At(0)->LabelCaption, QString::fromUtf16(item.Namer) + u"1"_s);
        EXPECT_EQ(labels.At(6)->LabelCaption, QString::fromUtf16(item.Namer) + u"7"_s);
        EXPECT_LT(labels.At(0)->LabelPosition, labels.At(6)->LabelPosition);
    }
}

// A point at x 1.0 is drawn; at 1.000001 it is not, and the connection line leaves it out.
TEST(XYChart, APointJustBeyondTheAxisIsNeitherDrawnNorConnected)
{
    TXYChart chart;
    TWClass_WDChartSerie& serie = chart.Serie({});
    TWClass_Table& pictures = *serie.Pictures();
    const std::pair<const char16_t*, const char16_t*> points[] = {
        {u"0.2", u"0.5"}, {u"1.0", u"0.5"}, {u"1.000001", u"0.5"}};
    for (const auto& [x, y] : points) {
        TWClass_Record& record = *pictures.AppendRecord();
        record.SetValue(0, QString::fromUtf16(x));
        record.SetValue(1, QString::fromUtf16(y));
    }
    serie.LineConnection()->SetDrawConnection(true);
    TWO_DeviceContext information(nullptr);
    chart.Chart->CalcDraw(information);
    const std::optional<TWO_System> world = chart.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        chart.Chart->IntDrawChartSeries(&dc, nullptr, TWO_System::CreatePage(2100, 2970), *world,
                                        ChartTestSupport::PrintOptions());
    }
    const int32_t y = world->ConWY(0.5);
    const QString connection = u"Polyline %1,%3 %2,%3"_s.arg(world->ConWX(0.2)).arg(world->ConWX(1.0)).arg(y);
    EXPECT_TRUE(recorded.contains(connection)) << recorded.join(u'\n').toStdString();
    const QStringList symbols = recorded.filter(u"Ellipse"_s);
    // Without the point beyond the axis the drawing is the same.
    pictures.DeleteRecord(2);
    QStringList withoutIt;
    {
        TWO_DeviceContext dc(nullptr, &withoutIt);
        chart.Chart->IntDrawChartSeries(&dc, nullptr, TWO_System::CreatePage(2100, 2970), *world,
                                        ChartTestSupport::PrintOptions());
    }
    EXPECT_EQ(recorded, withoutIt);
    // The point at 1.0 has its symbol: twice the symbol of the first point alone.
    pictures.DeleteRecord(1);
    QStringList firstOnly;
    {
        TWO_DeviceContext dc(nullptr, &firstOnly);
        chart.Chart->IntDrawChartSeries(&dc, nullptr, TWO_System::CreatePage(2100, 2970), *world,
                                        ChartTestSupport::PrintOptions());
    }
    ASSERT_FALSE(firstOnly.filter(u"Ellipse"_s).isEmpty());
    EXPECT_EQ(symbols.size(), 2 * firstOnly.filter(u"Ellipse"_s).size());
}

// The chart of three points on a raster with its axes, labels and titles, as reviewed.
TEST(XYChart, TheChartMatchesItsReviewedPicture)
{
    TXYChart chart;
    chart.Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
    chart.Chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(true);
    TWClass_WDChartSerie& serie = chart.Serie({{25, 10}, {60, 30}, {80, 45}});
    serie.LineConnection()->SetDrawConnection(true);
    serie.LineConnection()->Line()->SetColor(0xFF0000);
    for (TWClass_ValueAxisParams* axis : {&chart.X(), &chart.Y()}) {
        axis->SetUserRange(true);
        axis->SetUserVon(0);
        axis->SetUseAnzahlHaupt(false);
        axis->SetAnzahlTeil(1);
    }
    chart.X().SetUserBis(100);
    chart.X().SetStep(20);
    chart.Y().SetUserBis(50);
    chart.Y().SetStep(10);
    chart.Calculate();
    const QImage image = ChartTestSupport::PrintChart(*chart.Chart, 1200, 1000);
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-xy-three-points"_s));
}

// Every trend kind of an XY series fits the values as R's lm() does on the same points (fits.R):
// the curve runs through the sorted x with the fitted y, both as fractions of the axes (0 to 10).
TEST(XYChart, TrendLinesFitTheValuesAsRDoes)
{
    using ChartTestSupport::FitRef;
    struct TCase
    {
        TtlsLine Type;
        std::function<double(double)> Curve;
    };
    const auto c = [](const char* name) { return FitRef(QString::fromLatin1(name)); };
    const TCase cases[] = {
        {tlsl_TrendLinear, [&](double x) { return c("lin_c0") + c("lin_c1") * x; }},
        {tlsl_TrendPolynomisch2,
         [&](double x) { return c("par_c0") + c("par_c1") * x + c("par_c2") * x * x; }},
        {tlsl_TrendPolynomisch3,
         [&](double x) { return c("cub_c0") + c("cub_c1") * x + c("cub_c2") * x * x + c("cub_c3") * x * x * x; }},
        {tlsl_TrendLogarithmisch, [&](double x) { return c("log_c0") + c("log_c1") * std::log(x); }},
        {tlsl_TrendExponentiell, [&](double x) { return std::exp(c("ex2_c0") + c("ex2_c1") * x); }},
    };
    for (const TCase& item : cases) {
        SCOPED_TRACE(int(item.Type));
        TXYChart chart;
        TWClass_WDChartSerie& serie = chart.Serie(FitPoints);
        UserRanges(chart, 10, 10);
        const TWClass_WDTimeLineSpecial& trend = AddLine(serie, item.Type, tlslo_full);
        CalculateLoaded(chart);
        const TWClass_Table& curve = trend.CalcResultPictures();
        ASSERT_EQ(curve.RecordCount(), 5);
        for (int32_t i = 0; i < 5; ++i) {
            const double x = i + 1;
            // Fractions of the axes are kept with six decimals.
            EXPECT_NEAR(curve.GetRecord(i)->GetValueReal(qsizetype(0)), x / 10, 1e-6) << i;
            EXPECT_NEAR(curve.GetRecord(i)->GetValueReal(qsizetype(1)), item.Curve(x) / 10, 1e-6) << i;
        }
        if (item.Type == tlsl_TrendLinear)
            EXPECT_EQ(trend.TrendLineInfo.Formula, u"y = 0.6x + 2.2"_s);
    }
}

// The trend curve is drawn through its points on the chart after the series' symbols; a mean line
// runs across the chart at the mean of all values or of those on the chart (python3: the X axis
// to 4 leaves out x 5: mean(2, 4, 5, 4) = 3.75 against 4.0 of all five).
TEST(XYChart, CalculatedLinesAreDrawnOverTheSeries)
{
    struct TCase
    {
        TtlsCOpt Range;
        double Mean;
    };
    for (const TCase& item : {TCase{tlslo_full, 4.0}, TCase{tlslo_show, 3.75}}) {
        SCOPED_TRACE(int(item.Range));
        TXYChart chart;
        TWClass_WDChartSerie& serie = chart.Serie(FitPoints);
        UserRanges(chart, 4, 10);
        AddLine(serie, tlsl_mean, item.Range).Line()->SetColor(0x0000FF);
        TWClass_WDTimeLineSpecial& trend = AddLine(serie, tlsl_TrendLinear, tlslo_full);
        CalculateLoaded(chart);
        const std::optional<TWO_System> world = chart.Chart->CreateChartWorld();
        ASSERT_TRUE(world.has_value());
        const QStringList recorded = RecordSeries(chart, *world);
        const QString mean = u"Line %1 %3 %2 %3"_s.arg(world->ConWX(0)).arg(world->ConWX(1)).arg(
            world->ConWY(item.Mean / 10));
        const qsizetype meanAt = recorded.indexOf(mean);
        EXPECT_GE(meanAt, 0) << mean.toStdString() << "\n" << recorded.join(u'\n').toStdString();
        EXPECT_GT(meanAt, recorded.lastIndexOf(QRegularExpression(u"^Ellipse"_s)));
        // The line of R's fit through x 1, 2 and 3 inside the chart (y = 2.2 + 0.6 x).
        QList<QPoint> expected;
        for (const double x : {1.0, 2.0, 3.0})
            expected.append(QPoint(world->ConWX(x / 4), world->ConWY((2.2 + 0.6 * x) / 10)));
        bool found = false;
        for (const QString& line : recorded.filter(QRegularExpression(u"^Polyline"_s))) {
            const QList<QPoint> points = PolylinePoints(line);
            if (points.size() < 3)
                continue;
            bool same = true;
            for (qsizetype i = 0; i < 3; ++i)
                same = same && std::abs(points[i].x() - expected[i].x()) <= 1 &&
                       std::abs(points[i].y() - expected[i].y()) <= 1;
            found = found || same;
        }
        EXPECT_TRUE(found) << recorded.join(u'\n').toStdString();
        // A hidden line is not drawn.
        trend.SetShowLine(false);
        const QStringList withoutTrend = RecordSeries(chart, *world);
        EXPECT_LT(withoutTrend.filter(QRegularExpression(u"^Polyline"_s)).size(),
                  recorded.filter(QRegularExpression(u"^Polyline"_s)).size());
    }
}

// A connection of spline curve type runs through the points on the natural spline of
// xyspline.py (quality 4); the straight one through the points themselves.
TEST(XYChart, TheConnectionFollowsItsCurveSettings)
{
    const QList<QStringList> rows =
        ChartTestSupport::TsvRows(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/ref/xyspline.tsv"));
    QList<QPoint> inputs;
    QStringList smoothed;
    for (const QStringList& row : rows) {
        ASSERT_EQ(row.size(), 3);
        if (row[0] == u"in"_s)
            inputs.append(QPoint(row[1].toInt(), row[2].toInt()));
        else
            smoothed.append(row[1] + u',' + row[2]);
    }
    ASSERT_EQ(inputs.size(), 4);
    ASSERT_EQ(smoothed.size(), 13);
    TXYChart chart;
    chart.Chart->WDChart()->XYChart()->SetFixedGrid(true);
    TWClass_WDChartSerie& serie =
        chart.Serie({{0.1, 0.2}, {0.3, 0.7}, {0.6, 0.4}, {0.9, 0.8}});
    serie.LineConnection()->SetDrawConnection(true);
    TWO_DeviceContext information(nullptr);
    chart.Chart->CalcDraw(information);
    const std::optional<TWO_System> world = chart.Chart->CreateChartWorld();
    ASSERT_TRUE(world.has_value());
    QStringList straight;
    for (const auto& [x, y] : {std::pair{0.1, 0.2}, {0.3, 0.7}, {0.6, 0.4}, {0.9, 0.8}}) {
        const QPoint point(world->ConWX(x), world->ConWY(y));
        EXPECT_TRUE(inputs.contains(point)) << point.x() << "," << point.y();
        straight.append(QString::number(point.x()) + u',' + QString::number(point.y()));
    }
    EXPECT_TRUE(RecordSeries(chart, *world).contains(u"Polyline "_s + straight.join(u' ')));
    TWClass_PolyCurve& curve = *serie.LineConnection()->PolyCurve();
    curve.SetPolyCurveType(twpdt_spline);
    curve.SetSplineQuality(4);
    const QStringList recorded = RecordSeries(chart, *world);
    EXPECT_TRUE(recorded.contains(u"Polyline "_s + smoothed.join(u' '))) << recorded.join(u'\n').toStdString();
}
