// A measured curve whose colours come from the legend of a data-sequence XY chart in the same
// frame: every picture takes the colour of the chart polygon in which its point lies, and the
// area between the axis and the curve is filled piecewise in those colours.
#include "ObjectTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/hooks/TChartsHooks.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TDataSequenceObjectData.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace CurveChartLegendTestDetail {

// Page lengths are in tenths of a millimetre, 254 to the inch, as the conversion to pixels in the
// picture test shows.
constexpr int32_t PageWidth = 1000;
constexpr int32_t PageHeight = 1400;
// The system's colours are 0x00BBGGRR.
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Green = 0x00FF00;

// Cone resistance in MPa every 0.5 m from 0.5 to 5 m.
const std::vector<double> ConeResistance{5.2, 6.8, 16.5, 21.3, 24.8, 9.0, 2.4, 13.1, 1.9, 2.2};

// Adds a filled rectangle over the full height of the chart, with corners given as fractions of
// the chart from 0 to 1. For left 0 and right 0.5 they run (0, 0), (0.5, 0), (0.5, 1), (0, 1); the
// first corner is not repeated at the end.
TWClass_UserPolyLine* AddRectangle(TWClass_UserPolyLines& polyLines, double left, double right, uint32_t color)
{
    TWClass_UserPolyLine* area = polyLines.AddArea();
    // This single fill colour is what a picture of the curve takes over when its point lies in the
    // rectangle.
    area->SignOutLine()->SetSolidSingleColor(color);
    for (const auto& [x, y] : {std::pair{left, 0.0}, std::pair{right, 0.0}, std::pair{right, 1.0}, std::pair{left, 1.0}})
        area->PolyPoints()->AddPoint(0, 0, x, y, false);
    return area;
}

// A frame of 0 to 5 m at 1:50 with a sounding, a chart "Classes" whose polygons split its x axis
// at 0.5 (red soft, green stiff ground) and whose series holds a point (qc / 25, 0.5) per depth,
// and the measured curve of qc coloured by that chart's first legend entry.
struct TLinkedCurve
{
    // Builds the page in the order in which its parts depend on each other: hooks, frame with its
    // scale, sounding, chart with polygons and points, then the curve. The calculation comes last,
    // because it looks up the chart by name and reads its points and polygons.
    TLinkedCurve()
    {
        TChartsHooks::Install();
        // The graphic takes the frame over and hands back a plain pointer to it; the frame does
        // the same for the chart and the curve.
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->SetElementPosition(20, 20, PageWidth - 40, PageHeight - 40);
        TWClass_ScaleParams* scale = Frame->Scale();
        // The automatic scale and range are switched off so that the values set here hold. At 1:50
        // the 5 m take 100 mm, which is 1000 page units and exactly the height given to the curve
        // below.
        scale->SetAutoScale(false);
        scale->SetScale(50);
        scale->SetAutoRange(false);
        scale->SetRangeFrom(0);
        scale->SetRangeTo(5);
        std::unique_ptr<TWClass_BorlexObject> sounding = TestSounding();
        TWClass_Table* qc = sounding->DATASEQ_CreateNew(u"qc"_s);
        // Depths run from 0.5 for i = 0 to 5.0 for i = 9, so the last value lies right on the end
        // of the frame's range.
        for (size_t i = 0; i < ConeResistance.size(); ++i)
            AddTestRecord(*qc, {QString(), QString(), u"1"_s, QString::number(0.5 * double(i + 1)),
                                QString::number(ConeResistance[i])});
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // The sounding's unique_ptr is empty after the release, so its table has to be reached
        // before this, as done above.
        loaded->Initialize(sounding.release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;

        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->Basic()->SetElementName(u"Classes"_s);
        chart->SetElementPosition(600, 200, 300, 300);
        chart->WDChart()->SetChartType(wdtXY);
        chart->WDChart()->XYChart()->XParameter()->SetFormula(u"$>DS:qc$"_s);
        chart->WDChart()->XYChart()->YParameter()->SetFormula(u"$>DS:qc$"_s);
        TWClass_UserPolyLines& polyLines = *chart->WDChartParams()->ChartDesign()->UserPolyLines();
        AddRectangle(polyLines, 0, 0.5, Red);
        AddRectangle(polyLines, 0.5, 1, Green);
        Chart = Frame->Add(std::move(chart));
        TWClass_Table& points = *Chart->WDChartParams()->Series()->AddSerie()->Pictures();
        // The records below write fields 0, 1 and 3, so the table is widened first. Counting the
        // fields that are there adds just the missing ones, each named after its position.
        while (points.ReadTableStructure()->FieldDefs()->Count() < 8)
            points.TableStructure()->FieldDefs()->AddTextFieldDef(
                u"C"_s + QString::number(points.ReadTableStructure()->FieldDefs()->Count()), 40, QString());
        for (size_t i = 0; i < ConeResistance.size(); ++i) {
            TWClass_Record& point = *points.AppendRecord();
            // Dividing by 25 puts the border between the colours at 12.5 MPa: 5.2 becomes 0.208
            // and falls in the red half, 16.5 becomes 0.66 and falls in the green half.
            point.SetValueReal(0, 6, ConeResistance[i] / 25);
            point.SetValueReal(1, 6, 0.5);
            // The same depths as in the sounding's records, so that each measured value has its
            // point in the chart.
            point.SetValue(3, QString::number(0.5 * double(i + 1)));
        }

        Curve = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawDataSequence>());
        Curve->SetElementPosition(100, 200, 400, 1000);
        Curve->Basic()->SetElementName(u"qc"_s);
        TWClass_DataSeqSerie* serie = Curve->Series()->Serie(0);
        serie->ParamDef()->SetParamName(u"qc"_s);
        serie->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
        TWClass_DataSeqCurveLegend& legend = *serie->Graphic()->Curve()->CurveLegend();
        legend.SetUseLegend(true);
        legend.SetColorLegendType(TColorLegendType::tclt_chart);
        // Written in lower case on purpose of the check: the element is named "Classes" and must
        // still be found.
        legend.SetChartName(u"classes"_s);
        // Legend entries count from 1, while Serie(0) above counts from 0; entry 1 is the one
        // series added to the chart.
        legend.SetChartSerie(1);
        // A context without a painter is enough for calculating. The pictures are created before
        // the calculation, and a test that changes the legend has to repeat both calls in this
        // order.
        TWO_DeviceContext information(nullptr);
        Curve->CreateElementPictures();
        Curve->CalcDrawByMaster(information);
    }
    // Runs before the members are destroyed, so the hooks are removed while the graphic and its
    // elements still exist.
    ~TLinkedCurve() { TChartsHooks::Remove(); }
    // The destructor removes hooks that are installed globally, so a copied page would remove them
    // a second time.
    TLinkedCurve(const TLinkedCurve&) = delete;
    TLinkedCurve& operator=(const TLinkedCurve&) = delete;

    // Fetches the pictures through the series on each call, so a test that has recalculated the
    // curve sees the present ones.
    const TSVO_DataSeqPics& Pictures() const
    {
        return Curve->Series()->Serie(0)->SeriesData().GetMasterObjectData()->SONPics();
    }

    // Created before the constructor's body runs. The pointers below lead to elements held by this
    // graphic or its frame and end with it.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawWDChart* Chart = nullptr;
    TWClass_DrawDataSequence* Curve = nullptr;
};

} // namespace CurveChartLegendTestDetail

using namespace CurveChartLegendTestDetail;

TEST(CurveChartLegend, EachPictureTakesTheColourOfItsChartPolygon)
{
    const TW_SignRegistriesScope registries;
    const TLinkedCurve page;
    ASSERT_EQ(page.Chart->Basic()->Ident(), uint16_t(WLOT_DrawWDChart));
    ASSERT_TRUE(page.Curve->CalcOK) << int(page.Curve->CalcError);
    // Checked before the colours, so that a chart that was not found shows up as such and not as a
    // row of wrong colours.
    ASSERT_EQ(page.Curve->Link_GetLinkToElementar(), page.Chart) << "the chart name ignores letter case";
    // python3: ['red' if q / 25 < 0.5 else 'green' for q in qc]
    const std::vector<uint32_t> expected{Red, Red, Green, Green, Green, Red, Red, Green, Red, Red};
    // Pictures without a valid value are passed over. Comparing whole lists also checks the count:
    // ten depths must give ten colours.
    std::vector<uint32_t> colours;
    for (qsizetype i = 0; i < page.Pictures().Count(); ++i)
        if (page.Pictures().At(i)->WertOK)
            colours.push_back(page.Pictures().At(i)->PicColor);
    EXPECT_EQ(colours, expected);
}

TEST(CurveChartLegend, ACurveOfAnotherLegendEntryOrWithoutLegendKeepsItsColours)
{
    const TW_SignRegistriesScope registries;
    // The chart has one series: entries 0 and 2 name none.
    const std::pair<bool, uint16_t> cases[] = {{true, 2}, {true, 0}, {false, 1}};
    // Every case starts from a page whose curve is already coloured by entry 1, so the second
    // calculation has to take those colours back as well.
    for (const auto& [useLegend, entry] : cases) {
        SCOPED_TRACE(testing::Message() << useLegend << " " << entry);
        TLinkedCurve page;
        TWClass_DataSeqCurveLegend& legend = *page.Curve->Series()->Serie(0)->Graphic()->Curve()->CurveLegend();
        legend.SetUseLegend(useLegend);
        legend.SetChartSerie(entry);
        TWO_DeviceContext information(nullptr);
        page.Curve->CreateElementPictures();
        page.Curve->CalcDrawByMaster(information);
        ASSERT_TRUE(page.Curve->CalcOK);
        // Without any picture the loop below would pass without checking anything.
        ASSERT_GT(page.Pictures().Count(), 0);
        // If the link were still in force, four depths would be green, the first of them 1.5 m
        // with 16.5 MPa.
        for (qsizetype i = 0; i < page.Pictures().Count(); ++i)
            EXPECT_NE(page.Pictures().At(i)->PicColor, Green);
    }
}

TEST(CurveChartLegend, TheCurveIsFilledInTheColoursOfTheChart)
{
    const TW_SignRegistriesScope registries;
    const TLinkedCurve page;
    // At 96 pixels to the inch, 1000 by 1400 page units make 377 by 529 pixels, as whole-number
    // division drops the rest.
    QImage image(PageWidth * 96 / 254, PageHeight * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The block ends the device context before the painter it draws with is ended.
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, PageWidth, PageHeight, image.rect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        InitDrawOptions(0, options);
        options.OutDest = WLDT_Printer;
        page.Curve->DrawToDevice(&dc, nullptr, world, options);
    }
    // The painter has to let go of the image before the image is compared.
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(image, u"curve-chart-legend-colours"_s));
}
