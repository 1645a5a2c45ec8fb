// The grain-size sheets of a report over a real analysis: the sieves of G1, the readings of a
// hydrometer analysis and the parameter line with its macros.
#include "ReportTestSupport.h"

#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "reports/element/TW_ReportGrainAnalysis.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportGrainAnalysisTestDetail {

// Builds the analysis both parts of the test share: twelve sieves with fixed residues, wrapped for
// the reports. Only the type differs between callers, so every number expected below goes back to
// the two arrays here.
std::unique_ptr<TReportGrainAnalysis> ReportAnalysisG1(TTrialType type)
{
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(type);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 1000);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
    // Diameters in mm and residues in g pair up by index, coarsest first. The residues add up to
    // the 1000 set as weight, so 10 g are 1 %; the last entry, diameter 0, takes the 30 g that
    // pass the 0.063 sieve.
    const double diameters[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int i = 0; i < 12; ++i)
        sieves->Filters()->AddFilter(diameters[i], residues[i]);
    sieves->RecalcFilterData();
    // Ownership of the analysis moves into the result; the sieves pointer is not used after this.
    return TReportGrainAnalysis::FromObject(std::move(main));
}

}

using namespace ReportGrainAnalysisTestDetail;

TEST(ReportGrainAnalysis, TheSheetsOfARealAnalysis)
{
    auto analysis = ReportAnalysisG1(an_Filter);
    ASSERT_NE(analysis, nullptr);
    auto config = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigF>();
    config->SetDrawHeader(0);
    auto sieves = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    sieves->AddToGrainFReport(analysis.get(), *config);
    const QStringList lines = LineTexts(*sieves);
    // Twelve sieves and one further line, with the heading switched off.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.value(2), u"16|50|5.00|95.00|95.00"_s);
    // Down to the 0.063 sieve 970 g of 1000 g are retained, which gives 97.00 and leaves 3.00
    // passing.
    EXPECT_EQ(lines.value(10), u"0.063|40|97.00|3.00|3.00"_s);

    auto parameters = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigMain>();
    parameters->SetParams(u"U = $%GRAIN_U$, d60 = $%GRAINd60$ mm, $%GRAINDryMassF$ g"_s);
    auto line = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    line->AddToGrainMainReport(analysis.get(), *parameters, nullptr);
    // d60 lies between 1 mm (50 % passing) and 2 mm (65 %): 1 + 10/15 = 1.6667. d10 lies between
    // 0.125 mm (7 %) and 0.25 mm (15 %): 0.125 + 3/8 * 0.125 = 0.1719. U is their quotient,
    // 9.6970.
    EXPECT_EQ(LineTexts(*line), QStringList{u"U = 9.6970, d60 = 1.6667 mm, 1000 g"_s});

    // The readings of a combined analysis: one line each after the heading.
    auto combined = ReportAnalysisG1(an_Combined);
    TWClass_GrainAlluviumAnalysis* hydrometer = combined->Analysis().AlluviumAnalysis();
    TWClass_GrainAreometer* reading = hydrometer->Areometers()->Item(0);
    // One minute, as a fraction of a day.
    reading->SetTimeD(1.0 / 1440);
    reading->SetR(26);
    reading->SetValue(TWClass_GrainAreometer::PropT, 20);
    hydrometer->ReCalcTime();
    hydrometer->AlluviumConf()->Areometer()->SetReal(TWClass_GrainConfAreometer::PropFullKorr, 0.5);
    auto readingsConfig = TW_Borlex::CreateRoot<TWClass_ReportGrainConfigA>();
    readingsConfig->SetDrawHeader(0);
    auto readings = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    readings->AddToGrainAReport(combined.get(), *readingsConfig);
    ASSERT_EQ(readings->LineCount(), hydrometer->Areometers()->Count() + 1);
    const QStringList cells = LineTexts(*readings).value(0).split(u'|');
    ASSERT_EQ(cells.size(), 8);
    // The reading as entered, then with the correction of 0.5 added: 26 + 0.5 = 26.5.
    EXPECT_EQ(cells.mid(1, 2), (QStringList{u"26"_s, u"26.5"_s}));

    // An object that is no analysis gives none.
    EXPECT_EQ(TReportGrainAnalysis::FromObject(TW_Borlex::CreateRoot<TWClass_GrainConfiguration>()), nullptr);
}
