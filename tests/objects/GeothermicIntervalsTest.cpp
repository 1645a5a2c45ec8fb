// The depth intervals of the geothermal log and the layers of boreholes added to them.
#include "TextTestPrinters.h"

#include "foundation/model/TW_StringList.h"
#include "logs/geothermic/TW_PESKGeothermic.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GeothermicIntervalsTest {

QStringList Ranges(const TWClass_LogLayerQueryGeothermic& query)
{
    QStringList ranges;
    for (const TGeothermicIntervall& interval : query.Intervals())
        ranges.append(QString::number(interval.HG) + u'-' + QString::number(interval.LG));
    return ranges;
}

TEST(GeothermicIntervals, TheDepthListGivesOneIntervalPerRisingBottom)
{
    auto query = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    const std::pair<QString, QStringList> cases[] = {
        {u"50,100,100,150"_s, {u"0-50"_s, u"50-100"_s, u"100-150"_s}},
        {u"20, 10, x, 30"_s, {u"0-20"_s, u"20-30"_s}},
        {QString(), {}},
    };
    for (const auto& [list, expected] : cases) {
        query->PrepareIntervals(list);
        EXPECT_EQ(Ranges(*query), expected) << list.toStdString();
        for (const TGeothermicIntervall& interval : query->Intervals()) {
            EXPECT_FALSE(interval.Complete());
            EXPECT_EQ(interval.ObjectCount, 0);
        }
    }
}

TEST(GeothermicIntervals, LayersFillTheUncoveredPartsOnce)
{
    auto query = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    query->PrepareIntervals(u"50,100"_s);
    EXPECT_TRUE(query->IsHelpFullObject(0, 30));
    // A borehole 5 m lower than the point: its layers lie 5 m deeper below the point.
    ASSERT_TRUE(query->AddObjectLayers({{10, 2.0}, {25, 0.0}, {60, 3.0}}, 5.0, 1));
    const TGeothermicIntervall& first = query->Intervals()[0];
    // 5-15 with 2.0, 15-30 without conductivity, 30-50 with 3.0.
    EXPECT_DOUBLE_EQ(first.SummeMaecht, 30.0);
    EXPECT_DOUBLE_EQ(first.SummeEntzug, 2.0 * 10 + 3.0 * 20);
    EXPECT_DOUBLE_EQ(first.MinDepth, 5.0);
    EXPECT_DOUBLE_EQ(first.MaxDepth, 50.0);
    EXPECT_EQ(first.ObjectCount, 1);
    EXPECT_FALSE(first.Complete());
    const TGeothermicIntervall& second = query->Intervals()[1];
    EXPECT_DOUBLE_EQ(second.SummeMaecht, 15.0);
    EXPECT_DOUBLE_EQ(second.MaxDepth, 65.0);

    // Only the top 5 m of the first interval and the part below 65 m are open.
    EXPECT_FALSE(query->IsHelpFullObject(10, 60));
    EXPECT_TRUE(query->IsHelpFullObject(0, 2));
    EXPECT_TRUE(query->IsHelpFullObject(70, 80));
    // A borehole reaching the surface closes the gap at the top only, with distance class 2.
    ASSERT_TRUE(query->AddObjectLayers({{20, 1.0}}, 0.0, 2));
    EXPECT_TRUE(query->Intervals()[0].Complete());
    EXPECT_DOUBLE_EQ(query->Intervals()[0].SummeMaecht, 35.0);
    EXPECT_EQ(query->Intervals()[0].MaxDistance, 2);
    EXPECT_EQ(query->Intervals()[1].ObjectCount, 1);
}

TEST(GeothermicIntervals, TheDistanceClassesComeFromTheCalculationDistances)
{
    auto parameters = TW_Borlex::CreateRoot<TWClass_PESKGeothermic>();
    EXPECT_DOUBLE_EQ(parameters->MaxDistance(), 2000.0);
    parameters->CalculationDistances()->FreeAll();
    EXPECT_DOUBLE_EQ(parameters->MaxDistance(), 0.0);
    for (const QString& distance : {u"500"_s, u"1000"_s, u"3000"_s})
        parameters->CalculationDistances()->AddString(distance);
    EXPECT_DOUBLE_EQ(parameters->MaxDistance(), 3000.0);
    EXPECT_EQ(parameters->DistanceClass(100), 1);
    EXPECT_EQ(parameters->DistanceClass(500), 1);
    EXPECT_EQ(parameters->DistanceClass(501), 2);
    EXPECT_EQ(parameters->DistanceClass(2500), 3);
}

} // namespace GeothermicIntervalsTest
