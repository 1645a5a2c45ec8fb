// A grain-size chart in the object frame of a borehole loads the sieve curve of the analysis
// stored for its sample, on every backend, through the chart calculation the frame runs when it
// gets its object, and draws it where the axes put it.
#include "BoreholeLogStore.h"
#include "ChartTestSupport.h"
#include "GrainSampleDatabase.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace GrainChartDatabaseTestDetail {

using ChartTestSupport::G1SieveCurve;
using ChartTestSupport::TSieveCurvePoint;

// The points of a recorded "Polyline x,y x,y ..." line.
std::vector<std::pair<double, double>> RecordedPolylinePoints(const QString& line)
{
    std::vector<std::pair<double, double>> points;
    const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringList xy = parts.at(i).split(u',');
        if (xy.size() == 2)
            points.emplace_back(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    return points;
}

class GrainChartDatabase : public GrainSampleDatabaseTest
{
protected:
    // A frame of 1900 x 2770 on the graphic holding the borehole as loaded from "One", its sample
    // as the frame's object, reading measurement data from there.
    TW_TestObjectFrame& FrameOfTheBorehole(TW_FakeGraphic& graphic)
    {
        TPJO_Database& physical = *Database->WDODatabase();
        auto borehole = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess(physical).OBJECT_LoadData(*borehole, BoreholeLogStore::Project(), 1);
        auto* frame = graphic.Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        frame->SetElementPosition(100, 100, 1900, 2770);
        frame->Database = Database;
        frame->ProjectDatabase = &physical;
        frame->ObjectINVID = Invid;
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(borehole.release(), false, QString());
        frame->SetFirstObject(std::move(loaded));
        frame->ObjectCount = 1;
        frame->DATA_GetMesData()->InitalizeMeasurementDescription(*physical.MEASUREMENTS_Description(),
                                                                  QString());
        return *frame;
    }
};

} // namespace GrainChartDatabaseTestDetail

using namespace GrainChartDatabaseTestDetail;

// The chart's one series reads the analysis of its sample (object 1 of the frame): the 11 points of
// G1 at python's places on the logarithmic grain axis and the passing axis, and the curve drawn
// through them in that order, each where one and the same mapping of the chart area puts it.
TEST_P(GrainChartDatabase, AGrainChartInTheFrameDrawsTheSieveCurveOfTheStoredAnalysis)
{
    BORLEX_OPEN_GRAIN_SAMPLE_OR_END(GrainAnalysisG1Text());
    const ChartTestSupport::TProgramChartLoading loading;
    std::unique_ptr<TW_FakeGraphic> graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame& frame = FrameOfTheBorehole(*graphic);

    auto element = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    element->SetElementPosition(200, 200, 1200, 900);
    element->WDChart()->SetChartType(wdtGrain);
    TWClass_WDChartSerie& added = *element->WDChartParams()->Series()->AddSerie();
    ASSERT_EQ(added.DataSource()->SampleNumber(), 1);
    auto& chart = static_cast<TWClass_DrawWDChart&>(*frame.Add(std::move(element)));
    frame.SetGroupElementParams();

    const TWClass_Table* points = chart.WDChartParams()->Series()->Serie(0)->Pictures();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->RecordCount(), int32_t(std::size(G1SieveCurve)));
    for (int32_t i = 0; i < points->RecordCount(); ++i) {
        SCOPED_TRACE(G1SieveCurve[i].Diameter);
        EXPECT_NEAR(points->GetRecord(i)->GetValueReal(qsizetype(0)), G1SieveCurve[i].X, 1e-6);
        EXPECT_NEAR(points->GetRecord(i)->GetValueReal(qsizetype(1)), G1SieveCurve[i].Y, 1e-6);
    }

    TWO_DeviceContext information(nullptr);
    chart.CalcDraw(information);
    const QStringList curves = ChartTestSupport::RecordChart(chart, 2100, 2970).filter(u"Polyline"_s);
    ASSERT_FALSE(curves.isEmpty());
    const std::vector<std::pair<double, double>> drawn = RecordedPolylinePoints(curves.last());
    ASSERT_EQ(drawn.size(), std::size(G1SieveCurve));
    // The first and the last point fix the mapping of each axis; every other point lies on it
    // within a device unit. The grain axis grows to the right, the passing axis upwards.
    const TSieveCurvePoint& first = G1SieveCurve[0];
    const TSieveCurvePoint& last = G1SieveCurve[std::size(G1SieveCurve) - 1];
    const double scaleX = (drawn.back().first - drawn.front().first) / (last.X - first.X);
    const double scaleY = (drawn.back().second - drawn.front().second) / (last.Y - first.Y);
    EXPECT_GT(scaleX, 0);
    EXPECT_LT(scaleY, 0);
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(G1SieveCurve[i].Diameter);
        EXPECT_NEAR(drawn[i].first, drawn.front().first + (G1SieveCurve[i].X - first.X) * scaleX, 1.5);
        EXPECT_NEAR(drawn[i].second, drawn.front().second + (G1SieveCurve[i].Y - first.Y) * scaleY, 1.5);
    }
    // The chart area is within the element: the ends lie inside its rectangle.
    EXPECT_GE(drawn.front().first, 200);
    EXPECT_LE(drawn.back().first, 200 + 1200);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GrainChartDatabase);
