// The circle chart of the chart element: the radius axis' total from its series, every point as
// its place in the circle by radius and angle, and the circle with its rings, labels, spokes and
// points on a recording device and on a raster against a reviewed picture.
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
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CircleChartElementTestDetail {

// Radius value and angle in degrees, and the place in the circle for the radius axis 0 to 100 and
// the default zero position (270 degrees, turning positively): x = r sin(a + 270),
// y = r cos(a + 270) with r the radius fraction, worked out with python3.
struct TCirclePoint
{
    double Radius, Angle, X, Y;
};
constexpr TCirclePoint Points[] = {
    {50, 90, 0.0, 0.5},
    {100, 0, -1.0, 0.0},
    {25, 180, 0.25, 0.0},
    {75, 45, -0.530330, 0.530330},
};

// A circle chart of 1000 x 1000 at 100, 100 with four spokes and the radius axis 0 to 100.
struct TCircleChart
{
    TCircleChart()
    {
        Chart = Graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawWDChart>());
        Chart->SetElementPosition(100, 100, 1000, 1000);
        Chart->WDChart()->SetChartType(wdtCircle);
        Circle().AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(4);
        Axis().SetUserRange(true);
        Axis().SetUserVon(0);
        Axis().SetUserBis(100);
    }
    TWClass_WDChartSerie& Serie()
    {
        TWClass_WDChartSerie& serie = *Chart->WDChartParams()->Series()->AddSerie();
        serie.Symbol()->SetXWide(30);
        serie.Symbol()->SetYWide(30);
        TWClass_Table& pictures = *serie.Pictures();
        ChartTestSupport::PreparePictureColumns(pictures);
        for (const TCirclePoint& point : Points) {
            TWClass_Record& record = *pictures.AppendRecord();
            record.SetValue(0, QString::number(point.Radius, 'f', 6));
            record.SetValue(1, QString::number(point.Angle, 'f', 6));
        }
        return serie;
    }
    TWClass_WDChartCircle& Circle() const { return *Chart->WDChart()->CircleChart(); }
    TWClass_ValueAxisParams& Axis() const { return *Circle().RadiusAxis()->AxisParams(); }
    void Calculate() const
    {
        Chart->FinalCircleCalculation(Axis(), *Circle().AngleParam());
        TWO_DeviceContext information(nullptr);
        Chart->CalcDraw(information);
    }
    QStringList Recording() const { return ChartTestSupport::RecordChart(*Chart, 1200, 1200); }

    const TW_SignRegistriesScope Registries;
    ChartTestSupport::TInstalledChartHooks Hooks;
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TWClass_DrawWDChart* Chart = nullptr;
};

} // namespace CircleChartElementTestDetail

using namespace CircleChartElementTestDetail;

// Each radius becomes its fraction of the axis, turned by its angle.
TEST(CircleChartElement, PointsBecomePlacesInTheCircle)
{
    TCircleChart chart;
    TWClass_WDChartSerie& serie = chart.Serie();
    chart.Calculate();
    const TWClass_Table& pictures = *serie.Pictures();
    ASSERT_EQ(pictures.RecordCount(), int32_t(std::size(Points)));
    for (int32_t i = 0; i < pictures.RecordCount(); ++i) {
        SCOPED_TRACE(Points[i].Angle);
        EXPECT_NEAR(pictures.GetRecord(i)->GetValueReal(qsizetype(0)), Points[i].X, 1e-6);
        EXPECT_NEAR(pictures.GetRecord(i)->GetValueReal(qsizetype(1)), Points[i].Y, 1e-6);
    }
    // Without a user range the axis spans the radius values of the series.
    TCircleChart free;
    free.Axis().SetUserRange(false);
    free.Serie();
    free.Calculate();
    EXPECT_DOUBLE_EQ(free.Axis().GesamtMin, 25);
    EXPECT_DOUBLE_EQ(free.Axis().GesamtMax, 100);
}

// The outer circle and three rings, four spokes from the centre, a symbol at every point inside
// the circle.
TEST(CircleChartElement, TheCircleDrawsRingsSpokesAndPoints)
{
    TCircleChart chart;
    TWClass_WDChartSerie& serie = chart.Serie();
    chart.Calculate();
    // A point beyond the circle is not drawn.
    serie.Pictures()->GetRecord(3)->SetValue(0, u"1.2"_s);
    const QStringList recording = chart.Recording();
    // The default symbol is a filled circle in a circle: two ellipses a point.
    const QStringList ellipses = recording.filter(u"Ellipse"_s);
    ASSERT_EQ(ellipses.size(), 1 + 3 + 2 * 3);
    // Centre (600, 600), radius 480 (the element's 1000 less the margins): the outer circle, the
    // rings at 3/4, 2/4 and 1/4, then the points (600 - 480 x, 600 - 480 y).
    EXPECT_EQ(ellipses.mid(0, 4), (QStringList{u"Ellipse 120 120 1081 1081"_s, u"Ellipse 240 240 961 961"_s,
                                               u"Ellipse 360 360 841 841"_s, u"Ellipse 480 480 721 721"_s}));
    EXPECT_EQ(ellipses.at(5), u"Ellipse 590 350 611 371"_s);
    EXPECT_EQ(ellipses.at(7), u"Ellipse 1070 590 1091 611"_s);
    EXPECT_EQ(ellipses.at(9), u"Ellipse 470 590 491 611"_s);
    EXPECT_EQ(recording.filter(QRegularExpression(u"^Line 600 600 "_s)).size(), 4);
}

// The chart with its ring labels and three points, as reviewed.
TEST(CircleChartElement, TheChartMatchesItsReviewedPicture)
{
    TCircleChart chart;
    chart.Chart->WDChartParams()->ChartTemplate()->Labels()->SetDoDraw(true);
    TWClass_WDChartSerie& serie = chart.Serie();
    serie.LineConnection()->SetDrawConnection(true);
    serie.LineConnection()->Line()->SetColor(0xFF0000);
    chart.Calculate();
    const QImage image = ChartTestSupport::PrintChart(*chart.Chart, 1200, 1200);
    EXPECT_TRUE(ImageMatchesReference(image, u"chart-circle-four-points"_s));
}
