// The layers of the boreholes around a site added to the depth intervals below it.
#include "TextTestPrinters.h"

#include "foundation/model/TW_IDList.h"
#include "logs/geothermic/TGeothermicPortal.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_PESKGeothermic.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GeothermicIntervalsTest {

TEST(GeothermicIntervals, LayersFillTheUncoveredPartsOnce)
{
    auto query = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    query->SetIntervalls(u"50,100"_s);
    ASSERT_TRUE(query->PrepareIntervalls());
    EXPECT_TRUE(query->IsHelpFullObject(0, 30));
    // A borehole 5 m lower than the point: its layers lie 5 m deeper below the point.
    ASSERT_TRUE(TGeothermicPortal::AddObjectLayers(*query, {{10, 2.0}, {25, 0.0}, {60, 3.0}}, 5.0, 1));
    const TGeothermicIntervall& first = query->CalcIntervalls()[0];
    // 5-15 with 2.0, 15-30 without conductivity, 30-50 with 3.0.
    EXPECT_DOUBLE_EQ(first.SummeMaecht, 30.0);
    EXPECT_DOUBLE_EQ(first.SummeEntzug, 2.0 * 10 + 3.0 * 20);
    EXPECT_DOUBLE_EQ(first.MinDepth, 5.0);
    EXPECT_DOUBLE_EQ(first.MaxDepth, 50.0);
    EXPECT_EQ(first.ObjectCount, 1);
    EXPECT_FALSE(first.Complete());
    const TGeothermicIntervall& second = query->CalcIntervalls()[1];
    EXPECT_DOUBLE_EQ(second.SummeMaecht, 15.0);
    EXPECT_DOUBLE_EQ(second.MaxDepth, 65.0);

    // Only the top 5 m of the first interval and the part below 65 m are open.
    EXPECT_FALSE(query->IsHelpFullObject(10, 60));
    EXPECT_TRUE(query->IsHelpFullObject(0, 2));
    EXPECT_TRUE(query->IsHelpFullObject(70, 80));
    // A borehole reaching the surface closes the gap at the top only, with distance class 2.
    ASSERT_TRUE(TGeothermicPortal::AddObjectLayers(*query, {{20, 1.0}}, 0.0, 2));
    EXPECT_TRUE(query->CalcIntervalls()[0].Complete());
    EXPECT_DOUBLE_EQ(query->CalcIntervalls()[0].SummeMaecht, 35.0);
    EXPECT_EQ(query->CalcIntervalls()[0].MaxDistance, 2);
    EXPECT_EQ(query->CalcIntervalls()[1].ObjectCount, 1);
}

TEST(GeothermicIntervals, TheDistanceClassesComeFromTheCalculationDistances)
{
    auto parameters = TW_Borlex::CreateRoot<TWClass_PESKGeothermic>();
    EXPECT_EQ(TGeothermicPortal::DistanceClass(*parameters, 100), 1);
    parameters->CalculationDistances()->SetSeparatedIDs(u"500,1000,3000"_s, u',', true, false);
    EXPECT_DOUBLE_EQ(parameters->MaxDistance(), 3000.0);
    EXPECT_EQ(TGeothermicPortal::DistanceClass(*parameters, 100), 1);
    EXPECT_EQ(TGeothermicPortal::DistanceClass(*parameters, 500), 1);
    EXPECT_EQ(TGeothermicPortal::DistanceClass(*parameters, 501), 2);
    EXPECT_EQ(TGeothermicPortal::DistanceClass(*parameters, 2500), 3);
}

} // namespace GeothermicIntervalsTest
