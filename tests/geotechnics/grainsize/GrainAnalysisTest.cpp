// One grain-size analysis as objects: the sieve analysis recalculated in place, the main grain
// size with its question, the curve points and the values the additional information stores.
#include "../GrainAnalysisG1.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/text/TW_FormatSettings.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Legend texts as a chart series holds them.
class TGrainLegendTexts : public IMesdataLegendMacros
{
public:
    explicit TGrainLegendTexts(QStringList texts) : Texts(std::move(texts)) {}
    qsizetype Count() const override { return Texts.size(); }
    QString Macro(qsizetype index) const override { return Texts.at(index); }
    QString LegendText(qsizetype index) const override { return Texts.at(index); }
    void SetLegendText(qsizetype index, const QString& text) override { Texts[index] = text; }
    QStringList Texts;
};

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
    auto main = GrainAnalysisG1();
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
    auto main = GrainAnalysisG1();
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

TEST(GrainMacros, LegendsAndReportTextsOfG1)
{
    auto main = GrainAnalysisG1();
    main->SetPVString(TWClass_GrainMain::PropNumber, u"P 7"_s);
    main->SetPVString(TWClass_GrainMain::PropRates, u"S*(62%),g*(35%)"_s);
    main->SetPVTDateTime(TWClass_GrainMain::PropExtractionDate, 46023.5);
    main->GrainAddon()->SetValue(TWClass_GrainAddon::PropDg, 0.1875);
    main->FilterAnalysis()->RecalcFilterData();
    main->CollectPoints(true);
    TGrainLegendTexts legend({u"U = $%grain_u$"_s, u"U = %GRAIN_U"_s,
                              u"$%GRAINd10$ $%GRAINKf_Beyer$ $%GRAINKf_BeyerLagerung$ $%GRAININDICATORS$ $%GRAINKf_USBR$"_s,
                              u"$%GRAINExNr$ $%GRAINDg$ $%GRAINExDate$ $%GRAINDryMassF$"_s});
    main->CalculateCalcsLegendMacros(legend);
    main->CalculateLegendMacros(legend);
    EXPECT_EQ(legend.Texts[0], u"U = 9.6970"_s);
    EXPECT_EQ(legend.Texts[1], u"U = %GRAIN_U"_s);
    EXPECT_EQ(legend.Texts[2], u"0.1719 2.363E-04 2.229E-02 01540 "_s);
    // A legend knows no sieve masses; a report does.
    EXPECT_EQ(legend.Texts[3], u"P 7 0.19 01.01.2026 $%GRAINDryMassF$"_s);
    EXPECT_EQ(main->CalculateReportValues(
                  u"$%GRAINKeyName$|$%GRAIN_C$|$%GRAINDryMassF$|$%GRAINLargestGrainFPre$|$%GRAINRemainderF$|$%GRAINDIN18196$|$%GRAINSampleMassFPre$"_s),
              u"S*(62%),g*(35%)|0.8727|1000|31.5|1000||0"_s);
    // A German user reads his separator.
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    TWFormatSettingsScope scope(german);
    EXPECT_EQ(main->CalculateReportValues(u"$%GRAIN_U$ $%GRAINDg$ $%GRAINLargestGrainFPre$"_s), u"9,6970 0,19 31,5"_s);
}

TEST(GrainMacros, ACurveThatDoesNotReachTenPercent)
{
    auto main = GrainAnalysisG1();
    const double residues[] = {0, 0, 50, 80, 100, 120, 150, 200, 100, 0, 0, 200};
    for (int i = 0; i < 12; ++i)
        main->FilterAnalysis()->Filters()->Item(i)->SetValue(TWClass_GrainFilter::PropRemainder, residues[i]);
    const QString text = main->CalculateReportValues(u"[$%GRAIN_U$] [$%GRAINKf_Hazen$]"_s);
    // Nothing recalculated for a report: the stored passing of the sieves counts.
    EXPECT_EQ(text, u"[] [U=0]"_s) << text.toStdString();
}

TEST(GrainMacros, TheTableOfTheCurvePoints)
{
    auto main = GrainAnalysisG1();
    main->FilterAnalysis()->RecalcFilterData();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"D"_s, u"D"_s);
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"P"_s, u"P"_s);
    IMesdataGrainAnalysis& analysis = *main;
    analysis.GetMessVals(table.get(), true);
    ASSERT_EQ(table->RecordCount(), 11);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), u"0.063000"_s);
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), u"3.000000"_s);
    EXPECT_EQ(table->GetRecord(10)->GetValue(0), u"63.000000"_s);
    EXPECT_EQ(table->GetRecord(10)->GetValue(1), u"100.000000"_s);
    EXPECT_EQ(analysis.ChartPolyCurve(), static_cast<const TW_Borlex*>(main->GrainChartSetup()->PolyCurve()));
}

TEST(GrainAnalysis, TheTreeShowsTheAnalysesOfTheType)
{
    auto main = GrainAnalysisG1();
    struct Case
    {
        TTrialType Type;
        bool PreSieve;
        uint8_t Koehn;
        std::vector<uint8_t> Idents;
    };
    using M = TWClass_GrainMain;
    const Case cases[] = {
        {an_Filter, false, 0, {M::PropFilterAnalysis, M::PropGrainChartSetup, M::PropGrainAddon}},
        {an_Filter, true, 0, {M::PropPreFilterAnalysis, M::PropFilterAnalysis, M::PropGrainChartSetup, M::PropGrainAddon}},
        {an_Areometer, false, 0, {M::PropAlluviumAnalysis, M::PropGrainChartSetup, M::PropGrainAddon}},
        {an_Combined, false, 0, {M::PropFilterAnalysis, M::PropAlluviumAnalysis, M::PropGrainChartSetup, M::PropGrainAddon}},
        {an_Combined, false, 1, {M::PropFilterAnalysis, M::PropKoehnAnalysis, M::PropGrainChartSetup, M::PropGrainAddon}},
        {an_Combined, false, 2, {M::PropFilterAnalysis, M::PropGrainChartSetup, M::PropGrainAddon}},
        {an_None, false, 0, {M::PropGrainChartSetup, M::PropGrainAddon}},
    };
    for (const Case& c : cases) {
        main->SetAnalysisType(c.Type);
        main->SetPreSieve(c.PreSieve);
        main->SetKoehn(c.Koehn);
        std::vector<uint8_t> idents;
        for (const TW_Borlex* child : main->TreeViewChildren())
            idents.push_back(child->Ident());
        EXPECT_EQ(idents, c.Idents) << int(c.Type) << ' ' << c.PreSieve << ' ' << int(c.Koehn);
    }
}
