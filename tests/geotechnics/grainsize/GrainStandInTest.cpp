// Grain-size analyses saved while the hydrometer classes were preserving stand-ins: they read and
// save again byte for byte now that the classes are built.
#include "BorlexTestSupport.h"
#include "StandInRegistry.h"

#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GrainStandInTestDetail {

// The hydrometer classes, stand-ins until they were built.
const std::set<uint16_t> HydrometerClassNumbers = {701, 702, 706, 707, 710};

QString FixtureFile()
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/grainsize/analysis_standin.bin");
}

// A sieve analysis of the standard set as the program saved it while the hydrometer analysis
// was a stand-in: the sieves recalculated, the hydrometer record empty.
QByteArray ComposeWithStandIns()
{
    TW_ClassRegistry registry;
    RegisterWithStandIns(registry, HydrometerClassNumbers);
    TW_ClassRegistryScope scope(registry);
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->SetAnalysisType(an_Filter);
    main->SetPVString(TWClass_GrainMain::PropNumber, u"G 1"_s);
    main->SetCompleted(46023.5);
    main->SetPVTDateTime(TWClass_GrainMain::PropExtractionDate, 46022);
    TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 1000);
    sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
    const double diameters[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int i = 0; i < 12; ++i)
        sieves->Filters()->AddFilter(diameters[i], residues[i]);
    sieves->RecalcFilterData();
    // The analysis made its hydrometer part as the registered class of the number: the stand-in.
    std::unique_ptr<TW_Borlex> standIn = TW_Borlex::CreateRoot(*registry.GetBorlexClass(707));
    EXPECT_NE(dynamic_cast<TW_BorlexLoaded*>(standIn.get()), nullptr);
    standIn->SetIdent(TWClass_GrainMain::PropAlluviumAnalysis);
    const qsizetype place = main->IndexOf(main->GetChildObject(TWClass_GrainMain::PropAlluviumAnalysis));
    main->SetObject(TWClass_GrainMain::PropAlluviumAnalysis, std::move(standIn));
    // In its declared place among the items.
    const qsizetype now = main->IndexOf(main->GetChildObject(TWClass_GrainMain::PropAlluviumAnalysis));
    main->AtInsert(place, main->AtDelete(now));
    return main->SaveToBytes();
}

QByteArray Fixture()
{
    QFile file(FixtureFile());
    if (!file.exists() && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ComposeWithStandIns());
        file.close();
        ADD_FAILURE() << "fixture written to " << FixtureFile().toStdString();
    }
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FixtureFile().toStdString();
    return file.readAll();
}

}

using namespace GrainStandInTestDetail;

TEST(GrainStandIn, AnAnalysisSavedWithTheStandInSavesAgainByteForByte)
{
    const QByteArray stored = Fixture();
    ASSERT_FALSE(stored.isEmpty());
    // The stand-ins of today still write what they wrote then.
    EXPECT_EQ(ComposeWithStandIns(), stored);
    FreeSharedGrainConfiguration();
    auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    main->LoadFromBytes(stored);
    TWClass_GrainAlluviumAnalysis* hydrometer = main->AlluviumAnalysis();
    ASSERT_NE(hydrometer, nullptr);
    // Read with its defaults: one empty reading, the standard rule.
    EXPECT_EQ(hydrometer->Areometers()->Count(), 1);
    EXPECT_TRUE(hydrometer->EqualDin());
    EXPECT_EQ(main->SaveToBytes(), stored);
    // Read and saved once more, still the same; the sieves read as stored.
    auto again = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    again->LoadFromBytes(main->SaveToBytes());
    EXPECT_EQ(again->SaveToBytes(), stored);
    EXPECT_EQ(again->FilterAnalysis()->Value(TWClass_GrainFilterAnalysis::PropLargestGrain), 31.5);
    // Once the hydrometer part is entered, it is written and read back.
    again->AlluviumAnalysis()->SetValue(TWClass_GrainAlluviumAnalysis::PropMu, 50);
    const QByteArray changed = again->SaveToBytes();
    EXPECT_NE(changed, stored);
    auto read = TW_Borlex::CreateRoot<TWClass_GrainMain>();
    read->LoadFromBytes(changed);
    EXPECT_EQ(read->AlluviumAnalysis()->Value(TWClass_GrainAlluviumAnalysis::PropMu), 50);
    EXPECT_EQ(read->SaveToBytes(), changed);
}
