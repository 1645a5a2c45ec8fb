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

#include <gtest/gtest.h>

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
