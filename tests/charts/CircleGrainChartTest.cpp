/*
 * Checks the circle chart's geometry as plain numbers and as recorded device calls, and then the
 * settings a new grain chart starts with. Spoke ends, rings and device points are asked of the
 * model directly, so no chart element or painter is needed. Where drawing is tested, a device
 * context without a painter writes its calls as text into a string list, which is compared
 * afterwards. The grain chart is also saved, loaded and saved again to show that changed settings
 * win over the defaults.
 */
#include "BorlexTestSupport.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

TEST(CircleChart, SpokesTurnFromTwelveOClock)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_WDChartCircle* circle = chart->CircleChart();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetUserClassName(), u"Circle diagramm"_s);
    EXPECT_EQ(circle->HelpClassID(), 8637);
    EXPECT_EQ(circle->RadiusAxis()->GetUserClassName(), u"Radius"_s);
    EXPECT_TRUE(circle->AngleParam()->IsCircleChart());
    // The spoke ends are a stored result: each change of the segment count here is followed by
    // CalcSegmentPoints before SegmentPoints is read.
    circle->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(4);
    circle->CalcSegmentPoints();
    ASSERT_EQ(circle->SegmentPoints().size(), 4u);
    // (0, 1) turned by 0, 90, 180 and 270 degrees: (x cos a - y sin a, x sin a + y cos a).
    const double expected[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    // For i = 1 the turn is 90 degrees: (0 * 0 - 1 * 1, 0 * 1 + 1 * 0) = (-1, 0). The tolerance is
    // needed because the cosine of 90 degrees is not exactly 0 in floating point.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(circle->SegmentPoints()[i].X, expected[i][0], 1e-12);
        EXPECT_NEAR(circle->SegmentPoints()[i].Y, expected[i][1], 1e-12);
    }
    // A count of zero must also drop the four points of the calculation before it.
    circle->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(0);
    circle->CalcSegmentPoints();
    EXPECT_TRUE(circle->SegmentPoints().empty());

    // The list starts with an entry of its own, which must be gone afterwards: the call replaces
    // the content instead of appending. The radius prefix comes before the angle prefix.
    QStringList prefixes{u"OLD"_s};
    circle->RadiusAxis()->ChartParameter()->SetFormula(u"$WAS:CA$"_s);
    circle->AngleParam()->SetFormula(u"$WAN:DIR$"_s);
    circle->GetUsedDatTypes(prefixes);
    EXPECT_EQ(prefixes, (QStringList{u"WAS"_s, u"WAN"_s}));
}

TEST(CircleChart, TheLayoutDrawsTheCircleAndItsSpokes)
{
    auto params = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDChartCircle* circle = params->WDChart()->CircleChart();
    circle->AngleParam()->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(4);
    // The chart's world -1..1 (y up) on the device square 100..300.
    const TWO_System world(-1, -1, 1, 1, 100, 300, 300, 100, false, LeftLower);
    QStringList recording;
    {
        // The context lives in this block only, so it is gone before the recording is compared.
        TWO_DeviceContext dc(nullptr, &recording);
        circle->DrawCircleTemplate(dc, *params->ChartTemplate(), world);
    }
    // World (0, 0) is device (200, 200), and the first spoke end (0, 1) goes to (200, 100) because
    // y points up. The ellipse ends at 301, one past the last device unit of the square.
    EXPECT_EQ(recording, (QStringList{u"Ellipse 100 100 301 301"_s, u"Line 200 200 200 100"_s,
                                      u"Line 200 200 100 200"_s, u"Line 200 200 200 300"_s,
                                      u"Line 200 200 300 200"_s}));
    // Without a contour line only the spokes.
    params->ChartTemplate()->Contour()->SetStyle(0);
    // The list is used twice; without clearing it, the five earlier calls would be counted along
    // with the four spokes.
    recording.clear();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        circle->DrawCircleTemplate(dc, *params->ChartTemplate(), world);
    }
    EXPECT_EQ(recording.size(), 4);
}

TEST(CircleChart, RingsByMainDivisionsAndByStep)
{
    auto circle = TW_Borlex::CreateRoot<TWClass_WDChartCircle>();
    TWClass_ValueAxisParams* axis = circle->RadiusAxis()->AxisParams();
    // A new radius axis is set up for charts: three main divisions.
    EXPECT_TRUE(axis->UseAnzahlHaupt());
    EXPECT_EQ(axis->AnzahlHaupt(), 3);
    // A fixed range gives the axis its ends without any series, so the ring values can be worked
    // out by hand.
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(100);
    std::vector<TCircleRing> rings = circle->CircleRings();
    ASSERT_EQ(rings.size(), 3u);
    // Three divisions cut the radius into four parts. The outer circle at 1 and the centre at 0
    // are not among the rings, and the order runs from the outside in.
    const double radii[3] = {0.75, 0.5, 0.25};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(rings[i].Radius, radii[i]);
        EXPECT_NEAR(rings[i].Value, 100 * radii[i], 1e-6);
    }

    // By step: 0..100 in steps of 20 gives rings at 80, 60, 40, 20.
    axis->SetUseAnzahlHaupt(false);
    // The step counts once the main divisions are switched off. The end values 100 and 0 give no
    // ring; for i = 1 the ring has the value 60 and the radius 60 / 100 = 0.6.
    axis->SetStep(20);
    rings = circle->CircleRings();
    ASSERT_EQ(rings.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(rings[i].Value, 80 - 20.0 * i, 1e-9);
        EXPECT_NEAR(rings[i].Radius, (80 - 20.0 * i) / 100, 1e-6);
    }
}

TEST(CircleChart, PointsOnlyWithinTheCircle)
{
    struct Case
    {
        double X, Y;
        bool Drawn;
        int PX, PY;
    };
    // Centre (500, 500), radius 100: (nearest(500 - 100 x), nearest(500 - 100 y)), halves to even.
    const Case cases[] = {
        {1.2, 0, false, 0, 0},      {-1, 0, true, 600, 500},   {1, 0, true, 400, 500},
        {0.005, -0.5, true, 500, 550}, {-0.015, 0.25, true, 502, 475}, {-1.0001, 0, false, 0, 0},
    };
    // The edge itself belongs to the circle: -1 is drawn and -1.0001 is not. For x = 0.005 the
    // place is 500 - 0.5 = 499.5, which becomes 500, and for x = -0.015 it is 501.5, which becomes
    // 502; cutting off the fraction would give 499 and 501.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X);
        const std::optional<QPoint> point = TWClass_WDChartCircle::DevicePoint(c.X, c.Y, 500, 500, 100);
        // This has to stop the test on a mismatch, since the next step reads the point out of the
        // optional.
        ASSERT_EQ(point.has_value(), c.Drawn);
        if (c.Drawn) {
            EXPECT_EQ(*point, QPoint(c.PX, c.PY));
        }
    }
    // Every ordered comparison with NaN is false, so a check that merely looks for values beyond 1
    // would let it pass.
    EXPECT_FALSE(TWClass_WDChartCircle::DevicePoint(std::nan(""), 0, 500, 500, 100).has_value());
}

TEST(GrainChart, NewChartAxesAndFill)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_WDChartGrain* grain = chart->GrainChart();
    ASSERT_NE(grain, nullptr);
    EXPECT_EQ(grain->GetUserClassName(), u"Particle size distribution"_s);
    EXPECT_TRUE(grain->DrawSum());
    ASSERT_NE(grain->CurveArea(), nullptr);
    // A logarithmic axis cannot start at 0. The range 0.001 to 100 spans five powers of ten, as
    // many as there are main divisions.
    const TWClass_ValueAxisParams* x = grain->XAxis()->AxisParams();
    EXPECT_TRUE(x->LogScale());
    EXPECT_TRUE(x->UserRange());
    EXPECT_TRUE(x->CutDec());
    EXPECT_DOUBLE_EQ(x->UserVon(), 0.001);
    EXPECT_DOUBLE_EQ(x->UserBis(), 100);
    EXPECT_EQ(x->AnzahlHaupt(), 5);
    EXPECT_EQ(x->AnzahlTeil(), 9);
    EXPECT_EQ(x->Decimals(), 4);
    const TWClass_ValueAxisParams* y = grain->YAxis()->AxisParams();
    EXPECT_FALSE(y->LogScale());
    EXPECT_TRUE(y->UserRange());
    EXPECT_DOUBLE_EQ(y->UserVon(), 0);
    EXPECT_DOUBLE_EQ(y->UserBis(), 100);
    EXPECT_EQ(y->AnzahlHaupt(), 10);
    EXPECT_EQ(y->AnzahlTeil(), 0);
    EXPECT_EQ(grain->SignOutLine()->OutLine()->Color(), 16777167);
    EXPECT_EQ(grain->SignOutLine()->Sign()->GetMasterColor(), 16777167u);

    // What the user changed stays after loading.
    grain->XAxis()->AxisParams()->SetUserBis(63);
    // Both changed values differ from the defaults 100 and true, so a load that falls back to the
    // defaults is noticed.
    grain->SetDrawSum(false);
    TBorlexStream saved;
    chart->SaveBorlexClassToStream(saved);
    // Writing leaves the stream at its end; reading has to start at the front.
    saved.SetPosition(0);
    auto loaded = TW_Borlex::CreateRoot<TWClass_WDChart>();
    loaded->LoadBorlexClassFromStream(saved);
    EXPECT_DOUBLE_EQ(loaded->GrainChart()->XAxis()->AxisParams()->UserBis(), 63);
    EXPECT_FALSE(loaded->GrainChart()->DrawSum());
    // Comparing the bytes of a second save also covers the settings that are not checked one by
    // one.
    TBorlexStream again;
    loaded->SaveBorlexClassToStream(again);
    EXPECT_EQ(again.Data(), saved.Data());
}
