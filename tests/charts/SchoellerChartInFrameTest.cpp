// A Schoeller chart built in code and put into an object frame of the real main window, whose
// borehole holds the water analysis W1 filled in memory: when the layout is calculated, the seven
// ions of W1 become points in meq/l on a logarithmic axis from 0.1 to 100 at the fractions python's
// log10 gives (K, just below 0.1 meq/l, lies below the axis and is not drawn); the chart draws as
// reviewed.
#include "ChartFrameSupport.h"
#include "ChartTestSupport.h"
#include "MesdataListTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SchoellerChartInFrameDetail {

struct TIon
{
    const char16_t* Formula;
    const char16_t* Title;
    double Y; // log10(meq/l / 0.1) / 3, python
};

constexpr TIon Ions[] = {
    {u"$WAN:CA$*0.0499", u"Ca", 0.53373},    {u"$WAN:MG$*0.0823", u"Mg", 0.43187},
    {u"$WAN:NA$*0.0435", u"Na", 0.333406},   {u"$WAN:K$*0.0256", u"K", -0.000232},
    {u"$WAN:CL$*0.0282", u"Cl", 0.333492},   {u"$WAN:SO4$*0.0208", u"SO4", 0.433445},
    {u"$WAN:HCO3$*0.0164", u"HCO3", 0.534078},
};

class SchoellerChartInFrame : public ::testing::Test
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

    TWClass_DrawWDChart& SchoellerOfW1()
    {
        TWClass_Graphic& graphic = Steps.Graphic();
        const ChartFrameSupport::TBoreholeFrame borehole = ChartFrameSupport::AddBoreholeFrame(graphic);
        MesdataListTestSupport::AddLoaded(*borehole.Frame->DATA_GetMesData(), *borehole.Water, borehole.Location,
                                          u"W1"_s, u"01.02.2024"_s, ChartTestSupport::W1Analysis());
        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->Basic()->SetLayer(borehole.Layer);
        chart->SetElementPosition(200, 200, 1200, 900);
        chart->WDChart()->SetChartType(wdtSchoeller);
        TWClass_WDChartSchoeller& schoeller = *chart->WDChart()->SchoellerChart();
        for (const TIon& ion : Ions)
            schoeller.Params()->AddParam(QString::fromUtf16(ion.Formula), QString::fromUtf16(ion.Title));
        schoeller.SetXAxis();
        TWClass_ValueAxisParams& values = *schoeller.YAxis();
        values.SetLogScale(true);
        values.SetUserRange(true);
        values.SetUserVon(0.1);
        values.SetUserBis(100);
        values.SetDecimals(1);
        values.SetCutDec(true);
        // Three main divisions: the decades count from 0.1 (log factor 10).
        values.SetUseAnzahlHaupt(true);
        values.SetAnzahlHaupt(3);
        values.SetAnzahlTeil(8);
        chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
        chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(true);
        TWClass_WDChartSerie& serie = *chart->WDChartParams()->Series()->AddSerie();
        serie.DataSource()->SetDataSourceType(1);
        serie.Symbol()->SetXWide(30);
        serie.Symbol()->SetYWide(30);
        serie.LineConnection()->Line()->SetColor(0xFF0000);
        return ChartFrameSupport::AddChartAndCalculate(borehole, std::move(chart), Steps, Driver);
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
};

} // namespace SchoellerChartInFrameDetail

using namespace SchoellerChartInFrameDetail;

// One record for W1: each ion at its category and at python's fraction of the log axis.
TEST_F(SchoellerChartInFrame, TheIonsOfTheAnalysisLieAtTheirFractionsOfTheLogAxis)
{
    TWClass_DrawWDChart& chart = SchoellerOfW1();
    const TWClass_Table& pictures = *chart.WDChartParams()->Series()->Serie(0)->Pictures();
    ASSERT_EQ(pictures.RecordCount(), 1);
    const TWClass_Record& w1 = *pictures.GetRecord(0);
    for (qsizetype k = 0; k < qsizetype(std::size(Ions)); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(w1.GetValueReal(2 * k), k / 6.0, 1e-4);
        if (Ions[k].Y >= 0)
            EXPECT_NEAR(w1.GetValueReal(2 * k + 1), Ions[k].Y, 1e-4);
        else
            EXPECT_LT(w1.GetValueReal(2 * k + 1), 0.0);
    }
}

// The chart on a raster: ion names under the categories, the decades of the log axis, W1's line.
TEST_F(SchoellerChartInFrame, TheChartMatchesItsReviewedPicture)
{
    TWClass_DrawWDChart& chart = SchoellerOfW1();
    EXPECT_TRUE(ImageMatchesReference(ChartFrameSupport::ChartOnRaster(chart, 1200, 900), u"chart-schoeller-w1"_s));
}
