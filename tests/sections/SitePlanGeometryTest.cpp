#include "SectionTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "sections/siteplan/TSitePlanGeometry.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace SitePlanGeometryTestDetail {

constexpr TSitePlanLimits PlanLimits{3500000, 3503000, 5800000, 5802000};

struct TRoundingCase
{
    double Min;
    double Max;
    double RoundedMin;
    double RoundedMax;
};

} // namespace SitePlanGeometryTestDetail

using namespace SitePlanGeometryTestDetail;

// Limits round outwards to the step: an empty range gets one step, a maximum on a multiple stays,
// anything above it goes to the next multiple (also a maximum just half a unit above it), and a
// negative minimum goes down.
TEST(SitePlanGeometry, MapLimitsRoundOutwardsToTheStep)
{
    const TRoundingCase cases[] = {
        {0, 0, 0, 1000},           {0, 5000, 0, 5000},          {0, 5000.5, 0, 6000},
        {0, 5001, 0, 6000},        {-1500, -200, -2000, 0},     {3500010, 3502990, 3500000, 3503000},
    };
    for (const TRoundingCase& c : cases) {
        const TSitePlanLimits rounded = SitePlanGeometry::RoundedLimits({c.Min, c.Max, c.Min, c.Max}, 1000);
        EXPECT_EQ(rounded.MinR, c.RoundedMin) << c.Min << ".." << c.Max;
        EXPECT_EQ(rounded.MaxR, c.RoundedMax) << c.Min << ".." << c.Max;
        EXPECT_EQ(rounded.MinH, c.RoundedMin);
        EXPECT_EQ(rounded.MaxH, c.RoundedMax);
    }
    const TSitePlanLimits odd{1.5, 2.5, 3.5, 4.5};
    EXPECT_EQ(SitePlanGeometry::RoundedLimits(odd, 0), odd);
}

TEST(SitePlanGeometry, AnAutomaticScaleIsRaisedToTheConstraints)
{
    const struct
    {
        double Scale;
        QString Constraints;
        double Expected;
    } cases[] = {
        {23100, u"1,2,5"_s, 50000}, {20000, u"1,2,5"_s, 20000}, {1, u"1,2,5"_s, 1},
        {23100, u""_s, 23100},      {23100, u"x,y"_s, 23100},   {23100, u"5, 2,x,1"_s, 50000},
        {1e21, u"1,2,5"_s, 1e21},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SitePlanGeometry::ConstrainedScale(c.Scale, c.Constraints), c.Expected)
            << c.Scale << " " << c.Constraints.toStdString();
}

// 1:25,000 puts 2.5 m on one page unit: the map of 3,000 x 2,000 m is 1200 x 800 page units; a
// scale of 0 gives no map at all.
TEST(SitePlanGeometry, TheMapSizeFollowsTheScale)
{
    const TSitePlanSize size = SitePlanGeometry::PlanSize(PlanLimits, 25000, 1);
    EXPECT_EQ(size.Width, 1200);
    EXPECT_EQ(size.Height, 800);
    EXPECT_DOUBLE_EQ(size.WidthWorld, 3000);
    const TSitePlanSize none = SitePlanGeometry::PlanSize(PlanLimits, 0, 1);
    EXPECT_EQ(none.Width, 0);
    EXPECT_EQ(none.Height, 0);
}

TEST(SitePlanGeometry, PagePositionsFollowTheHemisphereAndRefuseTheImpossible)
{
    int32_t x = 0;
    int32_t y = 0;
    ASSERT_TRUE(SitePlanGeometry::PagePosition(3501000, 5801500, PlanLimits, 25000, 1, 200, 200, false, x, y));
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 400);
    ASSERT_TRUE(SitePlanGeometry::PagePosition(3501000, 5801500, PlanLimits, 25000, 1, 200, 200, true, x, y));
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 800);
    // On the edge is inside; a scale of 0 or a position that is no number is outside, never a crash.
    EXPECT_TRUE(SitePlanGeometry::PagePosition(3503000, 5800000, PlanLimits, 25000, 1, 0, 0, false, x, y));
    EXPECT_FALSE(SitePlanGeometry::PagePosition(3501000, 5801500, PlanLimits, 0, 1, 0, 0, false, x, y));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SitePlanGeometry::PagePosition(nan, 5801500, PlanLimits, 25000, 1, 0, 0, false, x, y));
    EXPECT_FALSE(SitePlanGeometry::PagePosition(3504000, 5801500, PlanLimits, 25000, 1, 0, 0, false, x, y));
}

// A fixed map of 1200 x 800 with 4 cells across the shorter side has 6 x 4 cells; the limits of
// the objects are fitted to whole cells that hold them.
TEST(SitePlanGeometry, AFixedMapFitsItsLimitsToWholeGridCells)
{
    const TSitePlanCells cells = SitePlanGeometry::GridCells(1200, 800, 4);
    EXPECT_EQ(cells.Across, 6);
    EXPECT_EQ(cells.Down, 4);
    EXPECT_DOUBLE_EQ(cells.CellSize, 200);
    EXPECT_EQ(SitePlanGeometry::GridCells(800, 800, 4).Down, 4);
    EXPECT_EQ(SitePlanGeometry::GridCells(800, 800, 0).Across, 0);

    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    TWClass_SitePlanParams* params = plan->SitePlanParams();
    params->SetDefineMapSize(true);
    params->SetAutoFrame(true);
    params->SetMapSizeX(1200);
    params->SetMapSizeY(800);
    params->SetUserLimits({3500100, 3500300, 5800100, 5800180});
    ASSERT_TRUE(params->CalcFinalLimits(4, true));
    EXPECT_TRUE(params->FinalValuesFited);
    EXPECT_TRUE(params->Final.Contains(params->UserLimits()));
    const double step = params->FitStepWide;
    ASSERT_GT(step, 0);
    EXPECT_NEAR((params->Final.MaxR - params->Final.MinR) / step, 6, 1e-9);
    EXPECT_NEAR((params->Final.MaxH - params->Final.MinH) / step, 4, 1e-9);
    // Without a frame counting grid steps the limits are only rounded.
    EXPECT_FALSE(params->CalcFinalLimits(0, true));
    EXPECT_FALSE(params->FinalValuesFited);
    EXPECT_EQ(params->Final, (TSitePlanLimits{3500000, 3501000, 5800000, 5801000}));
    EXPECT_TRUE(plan->AllowRoundCorners());
}

TEST(SitePlanGeometry, AQuickViewScaleOfZeroIsRefusedAndAStartKeepsTheLimits)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    TWClass_SitePlanParams* params = plan->SitePlanParams();
    params->SetUserLimits(PlanLimits);
    params->CalcFinalLimits(0, false);
    EXPECT_FALSE(params->SetQVCMapScale(0));
    EXPECT_FALSE(params->SetQVCMapScale(-5));
    EXPECT_EQ(params->MapScale(), 25000);
    EXPECT_FALSE(params->QVScaleSetting);
    ASSERT_TRUE(params->SetQVCMapScale(10000));
    EXPECT_TRUE(params->QVScaleSetting);
    params->SetDefineMapSize(true);
    params->SetAutoFrame(true);
    params->SetQVCMapStart(3400000, 5700000);
    EXPECT_EQ(params->Final, (TSitePlanLimits{3400000, 3403000, 5700000, 5702000}));
    params->CalcFinalLimits(4, true);
    EXPECT_EQ(params->Final, (TSitePlanLimits{3400000, 3403000, 5700000, 5702000}));
}

// Expected: cs2cs from the Gauss-Krueger strip of meridian 9 (x_0 3,500,000) into that of 12
// (x_0 4,500,000) on the Bessel ellipsoid: 4365518.6191 5801336.5546.
TEST(SitePlanGeometry, AMeridianMovesTheObjectsIntoItsStrip)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    auto* object = plan->SitePlanObjects()->AddClassToCollection<TWClass_SitePlanObject>();
    object->SetXCoord(3570000);
    object->SetYCoord(5800000);
    plan->SitePlanParams()->SetMeridian(12);
    plan->TransGauss();
    EXPECT_NEAR(object->XCalcCoord(), 4365518.619, 0.001);
    EXPECT_NEAR(object->YCalcCoord(), 5801336.555, 0.001);
    plan->SitePlanParams()->SetMeridian(0);
    plan->TransGauss();
    EXPECT_EQ(object->XCalcCoord(), 3570000);
}

// One point gives an extent of 100 x 100 around it; none leaves the user limits at 0..1000.
TEST(SitePlanGeometry, TheObjectsExtentWidensASinglePoint)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    plan->SetFrameToObjectMax();
    EXPECT_EQ(plan->SitePlanParams()->UserLimits(), (TSitePlanLimits{0, 1000, 0, 1000}));
    TWClass_SitePlanObjects* objects = plan->SitePlanObjects();
    for (double x : {3500300.0, 3500300.0}) {
        auto* object = objects->AddClassToCollection<TWClass_SitePlanObject>();
        object->SetXCoord(x);
        object->SetXCalcCoord(x);
        object->SetYCalcCoord(5800100);
    }
    ASSERT_TRUE(objects->CalcObjectsMinMax());
    EXPECT_EQ(objects->ObjectsExtent, (TSitePlanLimits{3500250, 3500350, 5800050, 5800150}));
}

// A scale of 1:0 puts no object in the plan.
TEST(SitePlanGeometry, AScaleOfZeroPlacesNoObject)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    auto* object = plan->SitePlanObjects()->AddClassToCollection<TWClass_SitePlanObject>();
    object->SetXCalcCoord(3501000);
    object->SetYCalcCoord(5801000);
    EXPECT_TRUE(object->CheckObjectInFinalPlan(PlanLimits, 25000, 1, 0, 0, false));
    EXPECT_FALSE(object->CheckObjectInFinalPlan(PlanLimits, 0, 1, 0, 0, false));
    EXPECT_FALSE(object->IsInFinalPlan);
}

// A new plan has the four default scenes in their order and its defaults.
TEST(SitePlanGeometry, ANewPlanHasItsDefaults)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    const TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
    ASSERT_EQ(scenes->Count(), 4);
    EXPECT_TRUE(scenes->HasAnstrichScene());
    EXPECT_EQ(scenes->MinGridStepCount(), 0);
    const TWClass_SitePlanParams* params = plan->SitePlanParams();
    EXPECT_EQ(params->MapScale(), 25000);
    EXPECT_EQ(params->RoundStep(), 1000);
    EXPECT_EQ(params->MapScaleConstrains(), u"1,2,5"_s);
    EXPECT_EQ(params->XCoordFieldName(), u"XCOORD"_s);
    EXPECT_EQ(params->CTPMaxTickLen(), 15);
    EXPECT_TRUE(params->KonfigurePage());
    EXPECT_EQ(plan->GetUserClassName(), u"Site plan"_s);
}

// A scene file of its own reads back into the same scenes and writes the same bytes again.
TEST(SitePlanGeometry, SceneFilesRoundTripByteIdentical)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
    scenes->Scene(3)->SetOffsetX(12);
    scenes->Scene(1)->SetVisible(false);
    TBorlexStream stream;
    scenes->SaveBorlexClassToStream(stream);
    stream.SetPosition(0);
    auto other = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    other->SitePlanScenes()->LoadBorlexClassFromStream(stream);
    ASSERT_EQ(other->SitePlanScenes()->Count(), 4);
    EXPECT_EQ(other->SitePlanScenes()->Scene(3)->OffsetX(), 12);
    EXPECT_FALSE(other->SitePlanScenes()->Scene(1)->Visible());
    TBorlexStream again;
    other->SitePlanScenes()->SaveBorlexClassToStream(again);
    EXPECT_EQ(again.Data(), stream.Data());
}
