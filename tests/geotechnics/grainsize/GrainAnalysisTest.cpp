// One grain-size analysis as objects: the sieve analysis recalculated in place, the main grain
// size with its question, the curve points and the values the additional information stores.
#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TWClass_GrainMain> AnalysisG1()
{
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 1000);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
    const double diameters[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int i = 0; i < 12; ++i)
        sieves->Filters()->AddFilter(diameters[i], residues[i]);
    return main;
}

// Answers every question with the given button and counts the questions.
class TAnswerScope
{
public:
    explicit TAnswerScope(int answer)
        : FPrevious(SetMessageDialogHook([this, answer](const TMessageDialogRequest&) {
              ++Questions;
              return answer;
          }))
    {
    }
    ~TAnswerScope() { SetMessageDialogHook(FPrevious); }
    int Questions = 0;

private:
    TMessageDialogHook FPrevious;
};

}

TEST(GrainAnalysis, TheSieveAnalysisOfG1IsRecalculatedInPlace)
{
    auto main = AnalysisG1();
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->RecalcFilterData();
    const double passing[] = {100, 100, 95, 87, 77, 65, 50, 30, 15, 7, 3, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(sieves->Filters()->Item(i)->Value(TWClass_GrainFilter::PropPassPercent), passing[i], 1e-9) << i;
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropLargestGrain), 31.5);
    EXPECT_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropPortionWeight), 30);
    TAnswerScope answers(0);
    EXPECT_DOUBLE_EQ(sieves->CalcDg(), 0.75);
    EXPECT_EQ(answers.Questions, 0);
    main->GrainAddon()->CalcDg();
    EXPECT_DOUBLE_EQ(main->GrainAddon()->Value(TWClass_GrainAddon::PropDg), 0.75);
    // The curve: 11 points from 0.063 mm up, the pan left out.
    std::vector<TGrainCurvePoint> records;
    main->GetMessVals(&records, true);
    ASSERT_EQ(records.size(), 11u);
    EXPECT_EQ(records.front().Diameter, 0.063);
    EXPECT_NEAR(records.front().Pass, 3, 1e-9);
    EXPECT_EQ(records.back().Diameter, 63);
    EXPECT_NEAR(records.back().Pass, 100, 1e-9);
    EXPECT_EQ(main->GrainCalcs()->Values().size(), 11u);
    main->GrainAddon()->CalcFg();
    EXPECT_EQ(main->GrainAddon()->Value(TWClass_GrainAddon::PropFg), 10);
    main->GrainAddon()->CalcDIN18196();
    EXPECT_EQ(main->GrainAddon()->DIN18196(), u"SI"_s);
}

TEST(GrainAnalysis, ASetThatDoesNotHalveAsksAndNoKeepsTheStoredDg)
{
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 100);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 100);
    for (const auto& [d, r] : {std::pair{10.0, 10.0}, {5.0, 20.0}, {3.0, 30.0}, {0.0, 40.0}})
        sieves->Filters()->AddFilter(d, r);
    main->GrainAddon()->SetValue(TWClass_GrainAddon::PropDg, 0.1875);
    {
        TAnswerScope answers(0);
        EXPECT_EQ(sieves->CalcDg(), 0);
        main->GrainAddon()->CalcDg();
        EXPECT_EQ(answers.Questions, 2);
    }
    EXPECT_EQ(main->GrainAddon()->Value(TWClass_GrainAddon::PropDg), 0.1875);
}

TEST(GrainAnalysis, StoredValuesAndTheirChecks)
{
    auto main = AnalysisG1();
    // 10:15:42 is stored as 10:15:00.
    const double day = 46000;
    main->SetCompleted(day + (10 * 3600 + 15 * 60 + 42) / 86400.0);
    EXPECT_NEAR((main->Completed() - day) * 86400, 10 * 3600 + 15 * 60, 1e-3);
    // A Koehn analysis with 0 % holds 1 after its check.
    main->KoehnAnalysis()->SetValue(TWClass_GrainKoehnAnalysis::PropKoehnPercent, 0);
    main->KoehnAnalysis()->CheckPropertyValues();
    EXPECT_EQ(main->KoehnAnalysis()->Value(TWClass_GrainKoehnAnalysis::PropKoehnPercent), 1);
    // Pre-sieving 400 of 1000: the whole sample's passing is 0.4 of the sieve's; without a sieved
    // mass of the pre-sieving no factor.
    main->SetPreSieve(true);
    TWClass_GrainFilterAnalysis* pre = main->PreFilterAnalysis();
    pre->SetValue(TWClass_GrainFilterAnalysis::PropPortionWeight, 400);
    pre->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
    main->FilterAnalysis()->RecalcFilterData();
    const TWClass_GrainFilter* sieve = main->FilterAnalysis()->Filters()->Item(7);
    EXPECT_NEAR(sieve->Value(TWClass_GrainFilter::PropPassPercentAll), 12, 1e-9);
    pre->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 0);
    main->FilterAnalysis()->RecalcFilterData();
    EXPECT_NEAR(sieve->Value(TWClass_GrainFilter::PropPassPercentAll), 30, 1e-9);
    // The checks of a sieve analysis under pre-sieving.
    TTW_ValidInfo info;
    EXPECT_TRUE(main->FilterAnalysis()->ClassIsValid(info));
    main->FilterAnalysis()->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 500);
    EXPECT_FALSE(main->FilterAnalysis()->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 5353);
    main->SetAnalysisType(an_Combined);
    EXPECT_TRUE(main->FilterAnalysis()->ClassIsValid(info));
}
