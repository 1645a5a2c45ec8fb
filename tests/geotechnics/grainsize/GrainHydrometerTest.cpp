// The hydrometer analysis as objects: its copy of the catalogue's hydrometer and agent, the
// readings recalculated in place, their checks, the default readings and the curve points of a
// combined analysis.
#include "BorlexTestSupport.h"
#include "GrainReference.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrainHydrometerTestDetail {

// The shipped catalogue, read as the start reads it.
class TShippedCatalogueScope
{
public:
    TShippedCatalogueScope()
    {
        const QString file = FFolder.filePath(u"GrainConf.wxc"_s);
        EXPECT_TRUE(QFile::copy(u":/syslib/config/GrainConf.wxc"_s, file));
        FreeSharedGrainConfiguration();
        LoadSharedGrainConfiguration(file);
        EXPECT_TRUE(SharedGrainConfiguration().LoadedFromFile);
    }
    ~TShippedCatalogueScope() { FreeSharedGrainConfiguration(); }

private:
    QTemporaryDir FFolder;
};

struct TReadingRow
{
    double Minutes, R, T;
};

const TReadingRow ReadingsH1[] = {{0.5, 28, 20}, {1, 26, 20},  {2, 23, 20},     {5, 20, 20},
                                  {15, 16, 21},  {45, 12, 21}, {120, 10, 20.2}, {1440, 5, 20}};

void SetReadings(TWClass_GrainAlluviumAnalysis& analysis, const std::vector<TReadingRow>& rows)
{
    TWClass_GrainAreometers* readings = analysis.Areometers();
    readings->FreeAll();
    for (const TReadingRow& row : rows) {
        TWClass_GrainAreometer* reading = readings->AddReading();
        reading->SetTimeD(row.Minutes / 1440);
        reading->SetR(row.R);
        reading->SetValue(TWClass_GrainAreometer::PropT, row.T);
    }
    analysis.ReCalcTime();
}

// H1: "H 1" and "Water" of the shipped catalogue, particle density 2.65, Mu and Md 50 g.
std::unique_ptr<TWClass_GrainMain> HydrometerAnalysisH1(TTrialType type)
{
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(type);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    const TWClass_GrainConfiguration& catalogue = SharedGrainConfiguration();
    hydrometer->SetConfiguration(catalogue.Areometers()->Item(0), catalogue.Dispersions()->Item(0));
    hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropGrainDensity, 2.65);
    hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropMu, 50);
    hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropMd, 50);
    SetReadings(*hydrometer, std::vector<TReadingRow>(std::begin(ReadingsH1), std::end(ReadingsH1)));
    return main;
}

void AddSievesG1(TWClass_GrainMain& main)
{
    TWClass_GrainFilterAnalysis* sieves = main.FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 1000);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
    const double diameters[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int i = 0; i < 12; ++i)
        sieves->Filters()->AddFilter(diameters[i], residues[i]);
}

int CheckNumber(TW_Borlex& object)
{
    TTW_ValidInfo info;
    return object.ClassIsValid(info) ? 0 : int(info.ErrorNumber);
}

}

using namespace GrainHydrometerTestDetail;

TEST(GrainHydrometerAnalysis, TheReadingsOfH1AreRecalculatedInPlace)
{
    TShippedCatalogueScope catalogue;
    auto main = HydrometerAnalysisH1(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    EXPECT_EQ(hydrometer->AreometerSet()->GetPVString(TWClass_GrainAreometerSet::PropAreometerName), u"H 1"_s);
    ASSERT_TRUE(hydrometer->CanCalculate());
    hydrometer->ReCalc();
    const TWClass_GrainAreometers* readings = hydrometer->Areometers();
    ASSERT_EQ(readings->Count(), 8);
    for (qsizetype i = 0; i < readings->Count(); ++i) {
        const TWClass_GrainAreometer* reading = readings->Item(i);
        ExpectGrainReference(reading->Value(TWClass_GrainAreometer::PropDiameter), HydroReference(),
                             u"reading.%1.d"_s.arg(i + 1));
        ExpectGrainReference(reading->Value(TWClass_GrainAreometer::PropPassPercent), HydroReference(),
                             u"reading.%1.pass"_s.arg(i + 1));
        EXPECT_EQ(reading->Value(TWClass_GrainAreometer::PropPassPercentAll),
                  reading->Value(TWClass_GrainAreometer::PropPassPercent));
        EXPECT_DOUBLE_EQ(reading->Time(), hydrometer->StartTime() + reading->TimeD());
    }
    EXPECT_EQ(CheckNumber(*hydrometer), 0);
    // The curve: the readings from the finest up; the table gets the single shares when recalculated.
    std::vector<TGrainCurvePoint> records;
    main->GetMessVals(&records, true);
    ASSERT_EQ(records.size(), 8u);
    ExpectGrainReference(records.front().Diameter, HydroReference(), u"reading.8.d"_s);
    EXPECT_NEAR(records.front().Pass, 10, 1e-9);
    EXPECT_NEAR(records.back().Pass, 56, 1e-9);
    ASSERT_EQ(main->GrainCalcs()->Values().size(), 8u);
    records.clear();
    main->GetMessVals(&records, false);
    EXPECT_NEAR(records.back().Pass, 100 - 56, 1e-9);
    EXPECT_NEAR(records.front().Pass, 20.06 - 10, 1e-9);
}

TEST(GrainHydrometerAnalysis, TheReadingCheckKeepsTheScale)
{
    TShippedCatalogueScope catalogue;
    auto main = HydrometerAnalysisH1(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    TWClass_GrainAreometer* reading = hydrometer->Areometers()->Item(0);
    reading->SetR(35);
    EXPECT_DOUBLE_EQ(reading->FRho, 1.035);
    EXPECT_FALSE(hydrometer->CheckinputAreometerReading(*reading));
    EXPECT_NEAR(reading->Value(TWClass_GrainAreometer::PropR), 30, 1e-9);
    EXPECT_DOUBLE_EQ(reading->FRho, 1.03);
    reading->SetR(20);
    EXPECT_TRUE(hydrometer->CheckinputAreometerReading(*reading));
    EXPECT_EQ(reading->Value(TWClass_GrainAreometer::PropR), 20);
    // An empty scale interval of the copy is refused with its text, from the check and the diameter.
    TWClass_GrainConfAreometer* copy = hydrometer->AlluviumConf()->Areometer();
    copy->SetReal(TWClass_GrainConfAreometer::PropHeight1, 3);
    copy->SetReal(TWClass_GrainConfAreometer::PropHeight8, 3);
    EXPECT_EQ(ErrorNumberOf([&] { hydrometer->CheckinputAreometerReading(*reading); }), 5692);
    copy->SetReal(TWClass_GrainConfAreometer::PropHeight1, 1.03);
    copy->SetReal(TWClass_GrainConfAreometer::PropHeight8, 0.995);
    EXPECT_EQ(ErrorNumberOf([&] { hydrometer->CalcDiameter(*reading); }), 5692);
}

TEST(GrainHydrometerAnalysis, TheChecksComeInTheirOrder)
{
    TShippedCatalogueScope catalogue;
    auto main = HydrometerAnalysisH1(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    TWClass_GrainAlluviumConf* conf = hydrometer->AlluviumConf();
    TWClass_GrainAreometers* readings = hydrometer->Areometers();
    // Each step mends the fault before: the next message comes.
    conf->Dispersion()->SetName(QString());
    conf->Areometer()->SetName(QString());
    hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropGrainDensity, 0);
    hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropMd, -1);
    readings->Item(3)->SetTimeD(readings->Item(2)->TimeD());
    readings->Item(5)->SetR(readings->Item(4)->Value(TWClass_GrainAreometer::PropR) + 1);
    const std::function<void()> mends[] = {
        [&] { conf->Dispersion()->SetName(u"Water"_s); },
        [&] { conf->Areometer()->SetName(u"H 1"_s); },
        [&] { hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropGrainDensity, 2.65); },
        [&] { hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropMd, 50); },
        [&] { readings->Item(3)->SetTimeD(5.0 / 1440); },
        [&] { readings->Item(5)->SetR(12); },
    };
    const int expected[] = {5465, 5366, 5333, 5430, 5331, 5332};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(CheckNumber(*hydrometer), expected[i]) << i;
        mends[i]();
    }
    EXPECT_EQ(CheckNumber(*hydrometer), 0);
    // A sieve analysis or a Koehn analysis does not check its hydrometer part.
    hydrometer->SetValue(TWClass_GrainAlluviumAnalysis::PropGrainDensity, 0);
    main->SetKoehn(1);
    EXPECT_EQ(CheckNumber(*hydrometer), 0);
    main->SetKoehn(0);
    main->SetAnalysisType(an_Filter);
    EXPECT_EQ(CheckNumber(*hydrometer), 0);
}

TEST(GrainHydrometerAnalysis, ColdReadingsAndNoReferenceMassChangeNothing)
{
    TShippedCatalogueScope catalogue;
    auto main = HydrometerAnalysisH1(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    hydrometer->Areometers()->Item(1)->SetValue(TWClass_GrainAreometer::PropT, 0);
    hydrometer->ReCalc();
    EXPECT_EQ(hydrometer->Areometers()->Item(1)->Value(TWClass_GrainAreometer::PropDiameter), 0);
    EXPECT_GT(hydrometer->Areometers()->Item(2)->Value(TWClass_GrainAreometer::PropDiameter), 0);
    auto unready = HydrometerAnalysisH1(an_Areometer);
    unready->AlluviumAnalysis()->SetValue(TWClass_GrainAlluviumAnalysis::PropMu, 0);
    const QByteArray before = unready->SaveToBytes();
    unready->AlluviumAnalysis()->ReCalc();
    EXPECT_EQ(unready->SaveToBytes(), before);
}

TEST(GrainHydrometerAnalysis, ACombinedAnalysisJoinsTheSieveCurve)
{
    TShippedCatalogueScope catalogue;
    // Separate samples, the standard rule: the finest sieve passes 40 %, a reading 80 %.
    auto main = HydrometerAnalysisH1(an_Combined);
    AddSievesG1(*main);
    TWClass_GrainFilters* sieves = main->FilterAnalysis()->Filters();
    for (qsizetype i = 0; i < sieves->Count(); ++i)
        sieves->Item(i)->SetValue(TWClass_GrainFilter::PropRemainder, i == 2 ? 600 : i == 11 ? 400 : 0);
    main->FilterAnalysis()->RecalcFilterData();
    ASSERT_NEAR(sieves->Item(10)->Value(TWClass_GrainFilter::PropPassPercent), 40, 1e-9);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    SetReadings(*hydrometer, {{1, 40, 20}});
    hydrometer->ReCalc();
    EXPECT_DOUBLE_EQ(hydrometer->Areometers()->Item(0)->Value(TWClass_GrainAreometer::PropPassPercent), 80);
    ExpectGrainReference(hydrometer->Areometers()->Item(0)->Value(TWClass_GrainAreometer::PropPassPercentAll),
                         HydroReference(), u"combined.equaldin"_s);
    // On one sample the share of the whole is the reading's, the sample's share scaled by the portion.
    hydrometer->SetSingleProbe(true);
    hydrometer->ReCalc();
    EXPECT_DOUBLE_EQ(hydrometer->Areometers()->Item(0)->Value(TWClass_GrainAreometer::PropPassPercentAll), 80);
    EXPECT_NEAR(hydrometer->Areometers()->Item(0)->Value(TWClass_GrainAreometer::PropPassPercent), 80 / (400.0 / 1000), 1e-9);
}

TEST(GrainHydrometerAnalysis, ASieveTakesTheTableRecordOfACoarserReading)
{
    TShippedCatalogueScope catalogue;
    auto main = HydrometerAnalysisH1(an_Combined);
    AddSievesG1(*main);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    std::vector<TReadingRow> rows = {{0.25, 30, 20}};
    rows.insert(rows.end(), std::begin(ReadingsH1), std::end(ReadingsH1));
    SetReadings(*hydrometer, rows);
    main->FilterAnalysis()->RecalcFilterData();
    hydrometer->ReCalc();
    ExpectGrainReference(hydrometer->Areometers()->Item(0)->Value(TWClass_GrainAreometer::PropDiameter),
                         HydroReference(), u"reading.9.d"_s);
    std::vector<TGrainCurvePoint> records;
    main->GetMessVals(&records, true);
    // Nine readings and eleven sieves as points; the reading above 0.063 mm gives way in the table.
    EXPECT_EQ(main->GrainCalcs()->Values().size(), 20u);
    ASSERT_EQ(records.size(), 19u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_LT(records[i].Diameter, 0.063) << i;
    EXPECT_EQ(records[8].Diameter, 0.063);
    EXPECT_EQ(records.back().Diameter, 63);
    bool pointKept = false;
    for (const TGrainCurvePoint& point : main->GrainCalcs()->Values())
        pointKept = pointKept || std::fabs(point.Diameter - HydroReference().value(u"reading.9.d"_s)) < 1e-9;
    EXPECT_TRUE(pointKept);
}

TEST(GrainHydrometerAnalysis, ANewAnalysisTakesTheDefaultTimes)
{
    {
        TShippedCatalogueScope catalogue;
        auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
        const TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
        const double start = hydrometer->StartTime();
        // Whole minutes: a day fraction holds them only to its rounding.
        EXPECT_NEAR(start * 1440, std::round(start * 1440), 1e-6);
        EXPECT_TRUE(hydrometer->EqualDin());
        const TWClass_GrainAreometers* readings = hydrometer->Areometers();
        const double minutes[] = {0.5, 1, 2, 5, 15, 45, 120, 1440};
        ASSERT_EQ(readings->Count(), 8);
        for (qsizetype i = 0; i < 8; ++i) {
            EXPECT_NEAR(readings->Item(i)->TimeD() * 1440, minutes[i], 1e-9) << i;
            EXPECT_NEAR(readings->Item(i)->Time(), start + minutes[i] / 1440, 1e-9) << i;
        }
        // The scale limits of an empty copy are the hydrometer's defaults.
        const TWClass_GrainConfAreometer* copy = hydrometer->AlluviumConf()->Areometer();
        EXPECT_EQ(copy->Real(TWClass_GrainConfAreometer::PropHeight1), 0.995);
        EXPECT_EQ(copy->Real(TWClass_GrainConfAreometer::PropHeight8), 1.03);
        // A stored analysis keeps its readings.
        auto again = TW_Borlex::CreateRoot<TWClass_GrainMain>();
        SetReadings(*again->AlluviumAnalysis(), {{3, 20, 20}});
        const QByteArray stored = again->SaveToBytes();
        auto loaded = TW_Borlex::CreateRoot<TWClass_GrainMain>();
        loaded->LoadFromBytes(stored);
        EXPECT_EQ(loaded->AlluviumAnalysis()->Areometers()->Count(), 1);
        EXPECT_EQ(loaded->SaveToBytes(), stored);
    }
    // Without a catalogue file: one empty reading.
    FreeSharedGrainConfiguration();
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    const TWClass_GrainAreometers* readings = main->AlluviumAnalysis()->Areometers();
    ASSERT_EQ(readings->Count(), 1);
    EXPECT_EQ(readings->Item(0)->TimeD(), 0);
    EXPECT_EQ(readings->Item(0)->Time(), 0);
    // The collection keeps one reading at least; RemoveNullAremoeters takes readings without a time.
    TCollectionOptions options;
    readings->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 1);
    main->AlluviumAnalysis()->Areometers()->RemoveNullAremoeters();
    EXPECT_EQ(readings->Count(), 0);
}

TEST(GrainHydrometerAnalysis, AReportNamesTheHydrometerCopy)
{
    TShippedCatalogueScope catalogue;
    auto main = HydrometerAnalysisH1(an_Areometer);
    main->AlluviumAnalysis()->ReCalc();
    // The copy answers, not the catalogue: a changed catalogue changes nothing.
    SharedGrainConfiguration().Areometers()->Item(0)->SetName(u"H 2"_s);
    EXPECT_EQ(main->CalculateReportValues(u"$%GRAINAreometerName$ $%GRAINMuA$ $%GRAINDryMassA$ $%GRAINDensity$ "
                                          u"$%GRAINAreometerVolume$ $%GRAINAreometerSquare$ $%GRAINAreometerLengthBody$ "
                                          u"$%GRAINAreometerLengthScale$ $%GRAINAreometerDiffBodyScale$ "
                                          u"$%GRAINAreometerConst$ $%GRAINDispersion$"_s),
              u"H 1 50 50 2.65 70 35 14 15 2 0 Water"_s);
}

TEST(GrainHydrometerAnalysis, AReadingAsAGridRow)
{
    TShippedCatalogueScope catalogue;
    auto main = HydrometerAnalysisH1(an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    hydrometer->ReCalc();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (int field = 0; field <= 10; ++field)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(u"F%1"_s.arg(field), 250, QString());
    TWClass_Record* record = table->AppendRecord();
    hydrometer->Areometers()->Item(1)->CollectionItemToRecord(record);
    EXPECT_EQ(record->GetValue(1), FormatDurationBetween(hydrometer->StartTime() + 60.0 / 86400, hydrometer->StartTime()));
    EXPECT_FALSE(record->GetValue(1).isEmpty());
    const QStringList fields = {u"1.026"_s, u"26"_s, u"26"_s};
    for (qsizetype field = 2; field <= 4; ++field)
        EXPECT_EQ(record->GetValue(field), fields[field - 2]) << field;
    ExpectGrainReference(record->GetValue(5).toDouble(), HydroReference(), u"reading.2.d"_s);
    EXPECT_EQ(record->GetValue(6), u"20"_s);
    EXPECT_EQ(record->GetValue(7), u"0"_s);
    EXPECT_EQ(record->GetValue(8), u"26"_s);
    EXPECT_EQ(record->GetValue(9), u"52"_s);
    EXPECT_EQ(record->GetValue(10), u"52"_s);
    // A reading outside an analysis gives no row.
    auto alone = TW_Borlex::CreateRoot<TWClass_GrainAreometer>();
    TWClass_Record* empty = table->AppendRecord();
    alone->CollectionItemToRecord(empty);
    EXPECT_EQ(empty->GetValue(3), QString());
}
