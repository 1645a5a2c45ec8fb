// Charts of one analysis in the object frame of the real main window, whose borehole holds the
// water analysis W1. A Stiff chart: when the layout is calculated, each row takes its cations on
// the left and its anions on the right in meq/l as fractions of the 0 to 5 axis (python), the left
// half mirrored; the mirror flag of the axis is off again afterwards; the chart draws as reviewed.
// Single charts: the shares of Ca, Mg and Na as a pie (python's angles) and as bars.
#include "ChartFrameSupport.h"
#include "ChartTestSupport.h"
#include "MesdataListTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QImage>
#include <QPainter>

#include <tuple>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace OneAnalysisChartsInFrameDetail {

struct TRow
{
    const char16_t* Left;
    const char16_t* LeftTitle;
    const char16_t* Right;
    const char16_t* RightTitle;
    double LeftX;  // 1 - meq/l / 5, python
    double RightX; // meq/l / 5, python
};

constexpr TRow Rows[] = {
    {u"$WAN:NA$*0.0435+$WAN:K$*0.0256", u"Na+K", u"$WAN:CL$*0.0282", u"Cl", 0.779932, 0.20022},
    {u"$WAN:CA$*0.0499", u"Ca", u"$WAN:HCO3$*0.0164", u"HCO3", 0.2016, 0.80032},
    {u"$WAN:MG$*0.0823", u"Mg", u"$WAN:SO4$*0.0208", u"SO4", 0.60496, 0.39936},
};

class OneAnalysisChartsInFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Steps.Open();
        Driver.Settle();
        Steps.OpenInstalledLayout(u"BOREHOLE_LOG_CURVE.WLO"_s);
    }

    // The borehole frame with W1 and a new chart on its layer.
    std::unique_ptr<TWClass_DrawWDChart> NewChartOfW1()
    {
        Borehole = ChartFrameSupport::AddBoreholeFrame(Steps.Graphic());
        MesdataListTestSupport::AddLoaded(*Borehole.Frame->DATA_GetMesData(), *Borehole.Water, Borehole.Location,
                                          u"W1"_s, u"01.02.2024"_s, ChartTestSupport::W1Analysis());
        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->Basic()->SetLayer(Borehole.Layer);
        return chart;
    }

    TWClass_DrawWDChart& SingleChartsOfW1(TWDChartType type)
    {
        auto chart = NewChartOfW1();
        chart->SetElementPosition(200, 200, 800, 600);
        chart->WDChart()->SetChartType(wdtSingleCharts);
        TWClass_WDSingleCharts& single = *chart->WDChart()->SingleCharts();
        single.SetChartType(type);
        single.DataSource()->SetDataSourceType(1);
        for (const auto& [formula, title, colour] : {std::tuple{u"$WAN:CA$*0.0499"_s, u"Ca"_s, 0x3050D0u},
                                                     std::tuple{u"$WAN:MG$*0.0823"_s, u"Mg"_s, 0x30B050u},
                                                     std::tuple{u"$WAN:NA$*0.0435"_s, u"Na"_s, 0xD07030u}}) {
            TWClass_SingleChartParam* param = single.Params()->AddParam(formula, title);
            param->SignOutLine()->SetSolidSingleColor(colour);
        }
        return ChartFrameSupport::AddChartAndCalculate(Borehole, std::move(chart), Steps, Driver);
    }

    TWClass_DrawWDChart& StiffOfW1()
    {
        const ChartFrameSupport::TBoreholeFrame& borehole = Borehole;
        auto chart = NewChartOfW1();
        chart->SetElementPosition(200, 200, 1400, 800);
        chart->WDChart()->SetChartType(wdtStiff);
        TWClass_WDChartStiff& stiff = *chart->WDChart()->StiffChart();
        stiff.DataSource()->SetDataSourceType(1);
        for (const TRow& row : Rows) {
            TWClass_SingleChartParams& params = *stiff.Rows()->AddRow()->Params();
            while (params.Count() > 0)
                params.AtFree(0);
            params.AddParam(QString::fromUtf16(row.Left), QString::fromUtf16(row.LeftTitle));
            params.AddParam(QString::fromUtf16(row.Right), QString::fromUtf16(row.RightTitle));
        }
        stiff.AxisX()->ChartParameter()->SetTitle(u"Anions [meq/l]"_s);
        stiff.AxisX()->ChartParameter()->SetPVString(TWClass_WDChartParameter::PropTitleStiffLeft,
                                                     u"Cations [meq/l]"_s);
        stiff.AxisX()->ChartParameter()->SetDrawLeftBottom(true);
        chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
        chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(true);
        return ChartFrameSupport::AddChartAndCalculate(borehole, std::move(chart), Steps, Driver);
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    ChartFrameSupport::TBoreholeFrame Borehole;
};

} // namespace OneAnalysisChartsInFrameDetail

using namespace OneAnalysisChartsInFrameDetail;

// Each row at its place from the top (3/4, 2/4, 1/4), its values as python's fractions of the
// axis; the mirror flag is off after the calculation and after drawing.
TEST_F(OneAnalysisChartsInFrame, TheRowsOfTheAnalysisLieAtTheirFractionsOnBothHalves)
{
    TWClass_DrawWDChart& chart = StiffOfW1();
    const TWClass_WDChartStiff& stiff = *chart.WDChart()->StiffChart();
    const TWClass_Table& left = *stiff.ResultTableLeft();
    const TWClass_Table& right = *stiff.ResultTableRight();
    ASSERT_EQ(left.RecordCount(), 3) << stiff.Protokoll.toStdString();
    ASSERT_EQ(right.RecordCount(), 3);
    for (int32_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(left.GetRecord(r)->GetValueReal(qsizetype(0)), Rows[r].LeftX, 1e-5);
        EXPECT_NEAR(right.GetRecord(r)->GetValueReal(qsizetype(0)), Rows[r].RightX, 1e-5);
        EXPECT_NEAR(right.GetRecord(r)->GetValueReal(qsizetype(1)), (3 - r) / 4.0, 1e-6);
    }
    EXPECT_FALSE(stiff.AxisX()->AxisParams()->Spiegel());
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        chart.DrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), ChartTestSupport::PrintOptions());
    }
    EXPECT_FALSE(stiff.AxisX()->AxisParams()->Spiegel());
    const QStringList texts = recorded.filter(u"TextOut"_s);
    for (const char16_t* title : {u"Na+K", u"HCO3", u"Cations [meq/l]", u"Anions [meq/l]"})
        EXPECT_FALSE(texts.filter(QString::fromUtf16(title)).isEmpty()) << QString::fromUtf16(title).toStdString();
    EXPECT_EQ(recorded.filter(u"Polygon"_s).size(), 2) << "one polygon per half\n" << recorded.join(u'\n').toStdString();
}

TEST_F(OneAnalysisChartsInFrame, TheChartMatchesItsReviewedPicture)
{
    TWClass_DrawWDChart& chart = StiffOfW1();
    EXPECT_TRUE(ImageMatchesReference(ChartFrameSupport::ChartOnRaster(chart, 1400, 800), u"chart-stiff-w1"_s));
}

// The pie's result holds python's angles of the shares (Ca 206.2546, Mg 102.0526, Na 51.6928) in
// whole degrees that make the circle; one slice each and the circle; the bars are three
// rectangles; the pie draws as reviewed.
TEST_F(OneAnalysisChartsInFrame, SingleChartsShowTheSharesOfTheAnalysisAsPieAndBars)
{
    TWClass_DrawWDChart& pie = SingleChartsOfW1(wdpie);
    const TWClass_Table& results = *pie.WDChart()->SingleCharts()->ResultTable();
    ASSERT_EQ(results.RecordCount(), 1);
    const double angles[] = {206, 102, 52};
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(results.GetRecord(0)->GetValueReal(i), angles[i]) << i;
    EXPECT_EQ(pie.CALC_GetPageCount(), 1);
    QStringList recorded;
    {
        TWO_DeviceContext dc(nullptr, &recorded);
        pie.IntDrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), ChartTestSupport::PrintOptions());
    }
    EXPECT_EQ(recorded.filter(u"Pie"_s).size(), 3) << recorded.join(u'\n').toStdString();
    EXPECT_EQ(recorded.filter(u"Ellipse"_s).size(), 1) << "the circle";

    EXPECT_TRUE(ImageMatchesReference(ChartFrameSupport::ChartOnRaster(pie, 800, 600), u"chart-single-pie-w1"_s));

    pie.WDChart()->SingleCharts()->SetChartType(wdbar);
    QStringList bars;
    {
        TWO_DeviceContext dc(nullptr, &bars);
        pie.IntDrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), ChartTestSupport::PrintOptions());
    }
    EXPECT_EQ(bars.filter(u"Rectangle"_s).size(), 3) << bars.join(u'\n').toStdString();
}
