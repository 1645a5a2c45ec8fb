// The grain-size chart of the chart element: the curve of a sieve analysis on the logarithmic
// grain axis and the passing axis, the band of its curve areas as a closed polygon, and the chart
// on a raster against a reviewed picture.
#include "ChartTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_ImageCheck.h"
#include "TW_SignRegistriesScope.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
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

namespace GrainChartElementTestDetail {

using TCurvePoint = ChartTestSupport::TSieveCurvePoint;
constexpr const auto& SieveCurve = ChartTestSupport::G1SieveCurve;

// A grain-size chart of 1200 x 900 at 100, 100 with the default axes of a new chart.
struct TGrainChart
{
    TGrainChart()
    {
        Chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
        Chart->SetElementPosition(100, 100, 1200, 900);
        Chart->WDChart()->SetChartType(wdtGrain);
    }
    // A series with the points as the grain series builder writes them (0 diameter, 1 passing).
    TWClass_WDChartSerie& Serie()
    {
        TWClass_WDChartSerie& serie = *Chart->WDChartParams()->Series()->AddSerie();
        TWClass_Table& pictures = *serie.Pictures();
        ChartTestSupport::PreparePictureColumns(pictures);
        for (const TCurvePoint& point : SieveCurve) {
            TWClass_Record& record = *pictures.AppendRecord();
            record.SetValue(0, QString::number(point.Diameter, 'f', 6));
            record.SetValue(1, QString::number(point.Passing, 'f', 6));
        }
        return serie;
    }
    TWClass_WDChartGrain& Grain() const { return *Chart->WDChart()->GrainChart(); }
    TWClass_ValueAxisParams& X() const { return *Grain().XAxis()->AxisParams(); }
    TWClass_ValueAxisParams& Y() const { return *Grain().YAxis()->AxisParams(); }
    void Calculate() const
    {
        Chart->FinalChartCalculation(X(), Y());
        TWO_DeviceContext information(nullptr);
        Chart->CalcDraw(information);
    }
    QStringList Recording() const { return ChartTestSupport::RecordChart(*Chart, 1400, 1100); }

    const TW_SignRegistriesScope Registries;
    ChartTestSupport::TInstalledChartHooks Hooks;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawWDChart* Chart = nullptr;
};

// Areas at 0.063, 2 and 63 mm instead of the one area a new set holds; the middle one's lower
// share is 0, which breaks the curve there.
void AddAreas(TWClass_GrainConfCurveAreas& curveAreas)
{
    curveAreas.Areas()->Clear();
    curveAreas.Areas()->AddArea(0.063, 0, 10);
    curveAreas.Areas()->AddArea(2, 0, 60);
    curveAreas.Areas()->AddArea(63, 90, 100);
}

} // namespace GrainChartElementTestDetail

using namespace GrainChartElementTestDetail;

// The diameters become their places on the logarithmic axis, the passing percentages on the
// linear one.
TEST(GrainChartElement, TheCurveBecomesFractionsOfTheLogarithmicAxis)
{
    TGrainChart chart;
    TWClass_WDChartSerie& serie = chart.Serie();
    chart.Calculate();
    const TWClass_Table& pictures = *serie.Pictures();
    ASSERT_EQ(pictures.RecordCount(), int32_t(std::size(SieveCurve)));
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        SCOPED_TRACE(SieveCurve[i].Diameter);
        EXPECT_NEAR(pictures.GetRecord(i)->GetValueReal(qsizetype(0)), SieveCurve[i].X, 1e-6);
        EXPECT_NEAR(pictures.GetRecord(i)->GetValueReal(qsizetype(1)), SieveCurve[i].Y, 1e-6);
    }
    // The margins come from the grain axes' range texts, not the bare default.
    EXPECT_GT(chart.Chart->ChartXOffset(), 2 * TWClass_DrawWDChart::DefaultOffset);
}

// The band runs up along the upper shares and back along the lower ones; the ends of each way and
// every zero share break the curve.
TEST(GrainChartElement, TheBandOfTheCurveAreasIsAClosedWay)
{
    TGrainChart chart;
    auto areas = TW_Borlex::CreateRoot<TWClass_GrainConfCurveAreas>();
    AddAreas(*areas);
    auto band = TW_Borlex::CreateRoot<TWClass_UserPolyLine>();
    chart.Chart->MakePolyLine(areas.get(), *band);
    struct Expected
    {
        double X, Y;
        bool Break;
    };
    const Expected expected[] = {{0.359868, 0.1, true},  {0.660206, 0.6, false}, {0.959868, 1.0, true},
                                 {0.959868, 0.9, true},  {0.660206, 0.0, true},  {0.359868, 0.0, true}};
    ASSERT_EQ(band->PolyPoints()->Count(), 6);
    for (qsizetype i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TWClass_PolyPoint& point = *band->PolyPoints()->PointAt(i);
        EXPECT_NEAR(point.RX(), expected[i].X, 1e-6);
        EXPECT_NEAR(point.RY(), expected[i].Y, 1e-6);
        EXPECT_EQ(point.Unstetig(), expected[i].Break);
    }
    // No areas, no points.
    auto none = TW_Borlex::CreateRoot<TWClass_UserPolyLine>();
    chart.Chart->MakePolyLine(nullptr, *none);
    EXPECT_EQ(none->PolyPoints()->Count(), 0);
}

// The first series' areas are filled only when there are more than one; the curve is drawn as one
// line through its points.
TEST(GrainChartElement, TheAreasOfTheFirstCurveAreFilledBehindIt)
{
    TGrainChart chart;
    TWClass_WDChartSerie& serie = chart.Serie();
    chart.Calculate();
    const auto polygons = [&] { return chart.Recording().filter(u"Polygon"_s).size(); };
    const qsizetype without = polygons();
    auto* areas = serie.ChildAs<TWClass_GrainConfCurveAreas>(TWClass_WDChartSerie::PropCurveAreas);
    ASSERT_NE(areas, nullptr);
    // A new series holds one area: nothing to fill.
    EXPECT_EQ(areas->Areas()->Count(), 1);
    areas->Areas()->Clear();
    areas->Areas()->AddArea(2, 20, 60);
    EXPECT_EQ(polygons(), without);
    AddAreas(*areas);
    EXPECT_EQ(polygons(), without + 1);
    const QStringList recording = chart.Recording();
    const QStringList curve = recording.filter(u"Polyline"_s);
    ASSERT_FALSE(curve.isEmpty());
    // The curve's 11 points, all on the chart.
    EXPECT_EQ(curve.last().split(u' ').size(), 1 + 11);
}

// The curve over its areas with the logarithmic grid and its labels, as reviewed.
TEST(GrainChartElement, TheChartMatchesItsReviewedPicture)
{
    TGrainChart chart;
    chart.Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
    chart.Chart->WDChartParams()->ChartTemplate()->Parameters()->SetDoDraw(true);
    chart.Grain().XAxis()->ChartParameter()->SetTitle(u"Grain diameter [mm]"_s);
    chart.Grain().YAxis()->ChartParameter()->SetTitle(u"Passing [%]"_s);
    TWClass_WDChartSerie& serie = chart.Serie();
    serie.LineConnection()->Line()->SetColor(0xFF0000);
    AddAreas(*serie.ChildAs<TWClass_GrainConfCurveAreas>(TWClass_WDChartSerie::PropCurveAreas));
    chart.Calculate();
    const QImage image = ChartTestSupport::PrintChart(*chart.Chart, 1400, 1100);
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-grain-sieve-curve"_s));
}
