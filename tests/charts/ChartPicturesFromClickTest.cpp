// A Piper chart in an object frame of the real main window calculates its points from the water
// analyses of the frame's borehole when the layout is calculated: the analysis W1 gives its three
// points at hydro.R's positions, the analysis without Ca and Mg none; printed from the File menu the
// page passes qpdf. The installed water-analysis layout opens and prints from the File menu.
#include "ChartFrameSupport.h"
#include "ChartTestSupport.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"
#include "TW_TestObjectFrame.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace ChartPicturesFromClickDetail {

const QList<std::pair<QString, QString>>& W1 = ChartTestSupport::W1Analysis();

class ChartPicturesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        Driver.Settle();
        Steps.OpenInstalledLayout(u"BOREHOLE_LOG_CURVE.WLO"_s);
    }

    // An object frame of the borehole with W1 and W1 without Ca and Mg, and a Piper chart in it whose
    // series reads the borehole's own investigations.
    TWClass_DrawWDChart& PiperInAFrameOfTheBorehole(uint16_t mFrameObjIndex)
    {
        TWClass_Graphic& graphic = Steps.Graphic();
        const ChartFrameSupport::TBoreholeFrame borehole = ChartFrameSupport::AddBoreholeFrame(graphic);
        TW_TestObjectFrame* frame = borehole.Frame;
        const uint8_t layer = borehole.Layer;
        const QString& location = borehole.Location;
        const TWClass_MeasurementDataType& water = *borehole.Water;
        MesdataListTestSupport::AddLoaded(*frame->DATA_GetMesData(), water, location, u"W1"_s, u"01.02.2024"_s, W1);
        QList<std::pair<QString, QString>> withoutCaMg = W1;
        withoutCaMg.removeIf([](const auto& value) { return value.first == u"CA"_s || value.first == u"MG"_s; });
        MesdataListTestSupport::AddLoaded(*frame->DATA_GetMesData(), water, location, u"W1-CaMg"_s,
                                          u"02.02.2024"_s, withoutCaMg);

        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->Basic()->SetLayer(layer);
        chart->SetElementPosition(200, 200, 1000, 1000);
        chart->WDChart()->SetChartType(wdtPiper);
        TWClass_DiagParams* params = chart->WDChart()->PiperChart()->Params();
        ChartTestSupport::UseWaterAnalysisFields(*params);
        TWClass_WDChartSerie* serie = chart->WDChartParams()->Series()->AddSerie();
        serie->DataSource()->SetDataSourceType(1);
        serie->DataSource()->SetMFrameObjIndex(mFrameObjIndex);
        serie->Symbol()->SetXWide(40);
        serie->Symbol()->SetYWide(40);
        return ChartFrameSupport::AddChartAndCalculate(borehole, std::move(chart), Steps, Driver);
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace ChartPicturesFromClickDetail

using namespace ChartPicturesFromClickDetail;

// W1's cation, anion and diamond points at hydro.R's positions; the analysis without Ca and Mg has
// none. The page prints.
TEST_F(ChartPicturesFromClick, APiperChartInTheFrameOfABoreholeShowsItsWaterAnalysis)
{
    TWClass_DrawWDChart& chart = PiperInAFrameOfTheBorehole(0);
    const TWClass_Table* pictures = chart.WDChartParams()->Series()->Serie(0)->Pictures();
    ASSERT_NE(pictures, nullptr);
    ASSERT_EQ(pictures->RecordCount(), 1);
    const TWClass_Record& w1 = *pictures->GetRecord(0);
    const std::pair<int, const char*> columns[] = {{0, "WAN.piper1"}, {1, "WAN.piper2"}, {3, "WAN.piper3"},
                                                   {4, "WAN.piper4"}, {5, "WAN.piper5"}, {6, "WAN.piper6"}};
    for (const auto& [column, name] : columns)
        EXPECT_NEAR(w1.GetValueReal(column), ChartTestSupport::HydroRef(QString::fromLatin1(name)), 1e-6) << name;

    const QString pdf = Files + u"piper.pdf"_s;
    Steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
}

// Outside a multi-object frame every data source reads the element's own object, whatever object of
// a multi-object frame it is bound to.
TEST_F(ChartPicturesFromClick, AnObjectIndexCountsOnlyInAMultiObjectFrame)
{
    TWClass_DrawWDChart& chart = PiperInAFrameOfTheBorehole(2);
    EXPECT_EQ(chart.WDChartParams()->Series()->Serie(0)->Pictures()->RecordCount(), 1);
}

// The installed water-analysis layout opened from the File menu of the running program, without
// objects: its diagrams draw their templates and print with their titles and corner names.
TEST_F(ChartPicturesFromClick, TheWaterAnalysisLayoutOpensAndPrintsFromTheFileMenu)
{
    Steps.OpenInstalledLayout(u"WATER_ANALYSIS.WLO"_s);
    EXPECT_EQ(Steps.Graphic().Description(), u"Water analysis"_s);
    const QString pdf = Files + u"water.pdf"_s;
    Steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    for (const QString& expected : {u"Water analysis"_s, u"Na+K"_s, u"Ca+Fe"_s, u"Cl+SO4+NO3"_s, u"50%"_s})
        EXPECT_TRUE(text.Output.contains(expected)) << expected.toStdString() << "\n" << text.Output.toStdString();
}
