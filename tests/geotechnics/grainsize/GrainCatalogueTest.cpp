// The grain-size catalogue: the defaults of new items, its checks, its file with header and
// Unicode, the older 8-bit form, refused files and the shared catalogue of the start.
#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "GrainConfigFuzzCheck.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StreamFormat.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The catalogue as the program ships it: the standard and the Koehn sieve sets, one hydrometer,
// water, one rule and the default reading times.
std::unique_ptr<TWClass_GrainConfiguration> ExampleCatalogue()
{
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    auto* standard = catalogue->FilterSets()->AddClassToCollection<TWClass_GrainConfFilterSet>();
    standard->SetFilterSetName(u"Standard"_s);
    standard->Filters()->FreeAll();
    for (double d : {63.0, 31.5, 16.0, 8.0, 4.0, 2.0, 1.0, 0.5, 0.25, 0.125, 0.063, 0.0})
        standard->Filters()->AddFilter(d);
    auto* hydrometer = catalogue->Areometers()->AddClassToCollection<TWClass_GrainConfAreometer>();
    hydrometer->SetName(u"H 1"_s);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropHeightScale, 15);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropVolume, 70);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropCrossSectionSurface, 35);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropHeightBody, 14);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropScale, 2);
    auto* water = catalogue->Dispersions()->AddClassToCollection<TWClass_GrainConfDispersion>();
    water->SetName(u"Wasser \u00e4"_s);
    water->SetToughness(u"0.001*exp(-3.7188+578.919/($T$+135.604))"_s);
    water->SetDensity(u"1-($T$+288.9414)*sqr($T$-3.9863)/(508929.2*($T$+68.12963))"_s);
    auto* rule = catalogue->Idents()->AddClassToCollection<TWClass_GrainConfIdent>();
    rule->SetName(u"T/U/S/G/X"_s);
    rule->Ranges()->FreeAll();
    const double bounds[] = {0, 0.002, 0.063, 2, 63, 200};
    const char16_t* names[] = {u"T", u"U", u"S", u"G", u"X"};
    for (int i = 0; i < 5; ++i)
        rule->Ranges()->AddRange(bounds[i], bounds[i + 1], QString(), QString::fromUtf16(names[i]));
    auto* times = catalogue->AreometerDefaultTimesSets()->AddClassToCollection<TWClass_GrainConfAreometerDefaultTimesSet>();
    times->SetName(u"DIN"_s);
    times->SetIsDefault(true);
    times->Times()->FreeAll();
    times->Times()->AddTime(0, 0, 0, 30);
    times->Times()->AddTime(0, 0, 1, 0);
    times->Times()->AddTime(1, 0, 0, 0);
    return catalogue;
}

uint16_t ValidationNumber(TW_Borlex& item)
{
    TTW_ValidInfo info;
    return item.ClassIsValid(info) ? 0 : uint16_t(info.ErrorNumber);
}

}

TEST(GrainCatalogue, FreshItemsHaveTheirDefaults)
{
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    auto* set = catalogue->FilterSets()->AddClassToCollection<TWClass_GrainConfFilterSet>();
    EXPECT_EQ(set->Filters()->Count(), 1);
    auto* rule = catalogue->Idents()->AddClassToCollection<TWClass_GrainConfIdent>();
    ASSERT_EQ(rule->Ranges()->Count(), 1);
    EXPECT_EQ(rule->Ranges()->Item(0)->NameShort(), u"T"_s);
    EXPECT_EQ(rule->Ranges()->Item(0)->FromV(), 0);
    EXPECT_EQ(rule->Ranges()->Item(0)->ToV(), 0.002);
    auto* curve = catalogue->CurvesAreas()->AddClassToCollection<TWClass_GrainConfCurveAreas>();
    ASSERT_EQ(curve->Areas()->Count(), 1);
    EXPECT_EQ(curve->Areas()->Item(0)->Diameter(), 63);
    EXPECT_EQ(curve->Areas()->Item(0)->FromA(), 0);
    EXPECT_EQ(curve->Areas()->Item(0)->ToA(), 100);
    auto* hydrometer = catalogue->Areometers()->AddClassToCollection<TWClass_GrainConfAreometer>();
    EXPECT_EQ(hydrometer->Real(TWClass_GrainConfAreometer::PropHeight1), 0.995);
    EXPECT_EQ(hydrometer->Real(TWClass_GrainConfAreometer::PropHeight8), 1.03);
    EXPECT_EQ(catalogue->FilterSets()->GetUserClassName(), u"Sieving sets"_s);
    EXPECT_EQ(catalogue->KoehnSets()->GetUserClassName(), u"Koehn sieve sets"_s);
    EXPECT_FALSE(catalogue->LoadedFromFile);
}

TEST(GrainCatalogue, SievesTimesAndDefaultSets)
{
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    auto* filters = catalogue->FilterSets()->AddClassToCollection<TWClass_GrainConfFilterSet>()->Filters();
    filters->FreeAll();
    for (double d : {2.0, 2.0, 1.0, 1.0, 0.5})
        filters->AddFilter(d);
    filters->RemoveDuplicates();
    ASSERT_EQ(filters->Count(), 3);
    EXPECT_EQ(filters->Item(0)->FilterDiameter(), 2);
    EXPECT_EQ(filters->Item(1)->FilterDiameter(), 1);
    EXPECT_EQ(filters->Item(2)->FilterDiameter(), 0.5);

    auto* sets = catalogue->AreometerDefaultTimesSets();
    auto* first = sets->AddClassToCollection<TWClass_GrainConfAreometerDefaultTimesSet>();
    auto* second = sets->AddClassToCollection<TWClass_GrainConfAreometerDefaultTimesSet>();
    TWClass_GrainConfAreometerDefaultTime* time = first->Times()->Item(0);
    time->SetTime(1, 25, 70, 0);
    EXPECT_EQ(time->Days(), 1);
    EXPECT_EQ(time->Hours(), 23);
    EXPECT_EQ(time->Minutes(), 59);
    EXPECT_EQ(time->MakeSeconds(), 86400 + 23 * 3600 + 59 * 60);
    EXPECT_DOUBLE_EQ(time->ToDateTime(), (86400.0 + 23 * 3600 + 59 * 60) / 86400.0);
    // Without a default the check makes the first one; two marked: the first.
    EXPECT_EQ(sets->GetDefaultSet(), nullptr);
    EXPECT_EQ(ValidationNumber(*sets), 0);
    EXPECT_EQ(sets->GetDefaultSet(), first);
    second->SetIsDefault(true);
    EXPECT_EQ(sets->GetDefaultSet(), first);
    sets->SetDefaultSet(1);
    EXPECT_EQ(sets->GetDefaultSet(), second);
    EXPECT_FALSE(first->IsDefault());
    // Times out of order.
    first->Times()->AddTime(0, 0, 0, 10);
    first->Times()->AddTime(0, 0, 0, 5);
    EXPECT_EQ(ValidationNumber(*first), 5446);
}

TEST(GrainCatalogue, ChecksOfTheItems)
{
    auto catalogue = ExampleCatalogue();
    auto* rule = catalogue->Idents()->Item(0);
    EXPECT_EQ(ValidationNumber(*rule), 0);
    rule->Ranges()->FreeAll();
    rule->Ranges()->AddRange(0, 0.002, QString(), u"T"_s);
    rule->Ranges()->AddRange(0.06, 2, QString(), u"S"_s);
    EXPECT_EQ(ValidationNumber(*rule), 5341);
    rule->Ranges()->AddRange(2, 1, QString(), u"G"_s);
    EXPECT_EQ(ValidationNumber(*rule), 5339);
    rule->Ranges()->AddRange(1, 3, QString(), QString());
    EXPECT_EQ(ValidationNumber(*rule), 5340);

    auto* water = catalogue->Dispersions()->Item(0);
    EXPECT_EQ(ValidationNumber(*water), 0);
    water->SetToughness(u"exp("_s);
    EXPECT_EQ(ValidationNumber(*water), 5466);
    water->SetToughness(u"0.001"_s);
    water->SetDensity(u"1+"_s);
    EXPECT_EQ(ValidationNumber(*water), 5467);

    auto* hydrometer = catalogue->Areometers()->Item(0);
    EXPECT_EQ(ValidationNumber(*hydrometer), 0);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropHeight1, 1.03);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropHeight8, 0.995);
    EXPECT_EQ(ValidationNumber(*hydrometer), 5692);
    hydrometer->SetReal(TWClass_GrainConfAreometer::PropVolume, 0);
    EXPECT_EQ(ValidationNumber(*hydrometer), 5791);

    auto* set = catalogue->FilterSets()->Item(0);
    set->SetFilterSetName(QString());
    EXPECT_EQ(ValidationNumber(*set), 1643);
    // An area curve of one point needs no name; of two it does, and its points are sorted.
    auto* curve = catalogue->CurvesAreas()->AddClassToCollection<TWClass_GrainConfCurveAreas>();
    EXPECT_EQ(ValidationNumber(*curve), 0);
    curve->Areas()->AddArea(2, 10, 20);
    EXPECT_EQ(ValidationNumber(*curve), 1643);
    EXPECT_EQ(curve->Areas()->Item(0)->Diameter(), 2);
    EXPECT_EQ(curve->Areas()->Item(1)->Diameter(), 63);
}

TEST(GrainCatalogue, TheFileIsWrittenWithHeaderAndSavesAgainByteForByte)
{
    QTemporaryDir folder;
    const QString first = folder.filePath(u"GrainConf.wxc"_s);
    const QString second = folder.filePath(u"again.wxc"_s);
    ExampleCatalogue()->SaveConfigFile(first);
    const QByteArray bytes = ReadFileBytes(first);
    EXPECT_TRUE(bytes.startsWith(StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 0)));
    auto loaded = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    loaded->LoadConfigFile(first);
    EXPECT_TRUE(loaded->LoadedFromFile);
    ASSERT_EQ(loaded->Dispersions()->Count(), 1);
    EXPECT_EQ(loaded->Dispersions()->Item(0)->Name(), u"Wasser \u00e4"_s);
    EXPECT_EQ(loaded->FilterSets()->Item(0)->Filters()->Count(), 12);
    loaded->SaveConfigFile(second);
    EXPECT_EQ(ReadFileBytes(second), bytes);
}

TEST(GrainCatalogue, AnOlderFileLoadsAndNewerOrDamagedOnesAreRefused)
{
    QTemporaryDir folder;
    // No header, one sieve set whose name holds the 8-bit byte 0xE4.
    const QByteArray set = StreamRecord(696, 0, {StreamAnsiStringItem(1, QByteArray("Sieb\xe4"))});
    const QByteArray older = StreamRecord(691, 0, {StreamRecord(697, 1, {set})});
    const QString file = folder.filePath(u"old.wxc"_s);
    WriteFileBytes(file, older);
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    catalogue->LoadConfigFile(file);
    ASSERT_EQ(catalogue->FilterSets()->Count(), 1);
    EXPECT_EQ(catalogue->FilterSets()->Item(0)->FilterSetName(), u"Sieb\u00e4"_s);
    catalogue->SaveConfigFile(file);
    EXPECT_TRUE(ReadFileBytes(file).startsWith(StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 0)));
    EXPECT_EQ(StringFormat(), sfUnicode);

    const QByteArray saved = ReadFileBytes(file);
    const struct
    {
        const char* Name;
        QByteArray Bytes;
        uint16_t Error; // 0: any error
    } cases[] = {
        {"version 1.1", StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 1) + saved.mid(StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 0).size()), 1627},
        {"truncated", saved.left(saved.size() * 2 / 3), 0},
        {"another stream", StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 0) + older, 0},
    };
    for (const auto& c : cases) {
        const QString damaged = folder.filePath(QString::fromLatin1(c.Name) + u".wxc"_s);
        WriteFileBytes(damaged, c.Bytes);
        auto refused = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
        const uint16_t error = ErrorNumberOf([&] { refused->LoadConfigFile(damaged); });
        EXPECT_NE(error, 0) << c.Name;
        if (c.Error != 0) {
            EXPECT_EQ(error, c.Error) << c.Name;
        }
        EXPECT_FALSE(refused->LoadedFromFile) << c.Name;
        EXPECT_EQ(StringFormat(), sfUnicode) << c.Name;
    }
}

TEST(GrainCatalogue, TheSharedCatalogueSurvivesADamagedFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"GrainConf.wxc"_s);
    const QByteArray damaged = StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 1) + QByteArray(20, '\0');
    WriteFileBytes(file, damaged);
    QStringList shown;
    TMessageDialogHook previous = SetMessageDialogHook([&shown](const TMessageDialogRequest& request) {
        shown.append(request.Text);
        return 0;
    });
    FreeSharedGrainConfiguration();
    LoadSharedGrainConfiguration(file);
    LoadSharedGrainConfiguration(file);
    SetMessageDialogHook(previous);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(u"GrainConf.wxc"_s)) << shown[0].toStdString();
    EXPECT_FALSE(SharedGrainConfiguration().LoadedFromFile);
    EXPECT_EQ(SharedGrainConfiguration().FilterSets()->Count(), 0);
    EXPECT_EQ(ReadFileBytes(file), damaged);
    // A good file is read once per run.
    FreeSharedGrainConfiguration();
    ExampleCatalogue()->SaveConfigFile(file);
    LoadSharedGrainConfiguration(file);
    EXPECT_TRUE(SharedGrainConfiguration().LoadedFromFile);
    EXPECT_EQ(SharedGrainConfiguration().Areometers()->Item(0)->Name(), u"H 1"_s);
    FreeSharedGrainConfiguration();
}

TEST(GrainCatalogue, TheShippedCatalogueHoldsTheStandardItemsAndSavesAgainByteForByte)
{
    QTemporaryDir folder;
    const QString shipped = folder.filePath(u"GrainConf.wxc"_s);
    const QString again = folder.filePath(u"again.wxc"_s);
    ASSERT_TRUE(QFile::copy(u":/syslib/config/GrainConf.wxc"_s, shipped));
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    catalogue->LoadConfigFile(shipped);
    ASSERT_EQ(catalogue->FilterSets()->Count(), 1);
    const TWClass_GrainConfFilters* sieves = catalogue->FilterSets()->Item(0)->Filters();
    ASSERT_EQ(sieves->Count(), 12);
    EXPECT_EQ(sieves->Item(0)->FilterDiameter(), 63);
    EXPECT_EQ(sieves->Item(10)->FilterDiameter(), 0.063);
    EXPECT_EQ(sieves->Item(11)->FilterDiameter(), 0);
    ASSERT_EQ(catalogue->KoehnSets()->Count(), 1);
    EXPECT_EQ(catalogue->KoehnSets()->Item(0)->Filters()->Count(), 5);
    ASSERT_EQ(catalogue->Areometers()->Count(), 1);
    const TWClass_GrainConfAreometer* h1 = catalogue->Areometers()->Item(0);
    EXPECT_EQ(h1->Name(), u"H 1"_s);
    EXPECT_EQ(h1->Real(TWClass_GrainConfAreometer::PropVolume), 70);
    EXPECT_EQ(h1->Real(TWClass_GrainConfAreometer::PropHeight8), 1.03);
    ASSERT_EQ(catalogue->Dispersions()->Count(), 1);
    EXPECT_EQ(catalogue->Dispersions()->Item(0)->Name(), u"Water"_s);
    EXPECT_EQ(ValidationNumber(*catalogue->Dispersions()->Item(0)), 0);
    const TWClass_GrainConfIdent* rule = catalogue->Idents()->Item(0);
    EXPECT_EQ(rule->Name(), u"T/U/S/G/X"_s);
    EXPECT_EQ(rule->Ranges()->Count(), 5);
    EXPECT_EQ(rule->UpperSign(), u"*"_s);
    EXPECT_EQ(rule->LowerSign(), u"'"_s);
    const TWClass_GrainConfAreometerDefaultTimesSet* times = catalogue->AreometerDefaultTimesSets()->GetDefaultSet();
    ASSERT_NE(times, nullptr);
    ASSERT_EQ(times->Times()->Count(), 8);
    EXPECT_EQ(times->Times()->Item(0)->MakeSeconds(), 30);
    EXPECT_EQ(times->Times()->Item(7)->MakeSeconds(), 86400);
    catalogue->SaveConfigFile(again);
    EXPECT_EQ(ReadFileBytes(again), ReadFileBytes(shipped));
}

TEST(GrainCatalogue, EveryCorpusFileLoadsOrIsRefused)
{
    // The corpus: the shipped catalogue and its class XML, the older form, and damaged copies.
    if (qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
        const QString corpus = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/grain_config_corpus/"_s;
        QDir().mkpath(corpus);
        QTemporaryDir folder;
        const QString shippedFile = folder.filePath(u"shipped.wxc"_s);
        QFile::copy(u":/syslib/config/GrainConf.wxc"_s, shippedFile);
        const QByteArray shipped = ReadFileBytes(shippedFile);
        const QByteArray header = StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 0);
        const QByteArray older = StreamRecord(
            691, 0, {StreamRecord(697, 1, {StreamRecord(696, 0, {StreamAnsiStringItem(1, QByteArray("Sieb\xe4"))})})});
        WriteFileBytes(corpus + u"shipped.wxc"_s, shipped);
        WriteFileBytes(corpus + u"older.wxc"_s, older);
        WriteFileBytes(corpus + u"shipped_cut.wxc"_s, shipped.left(shipped.size() * 2 / 3));
        WriteFileBytes(corpus + u"older_cut.wxc"_s, older.left(older.size() - 3));
        WriteFileBytes(corpus + u"newer.wxc"_s, StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 1) + shipped.mid(header.size()));
        WriteFileBytes(corpus + u"foreign.wxc"_s, StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 0) + shipped.mid(header.size()));
        QFile xml(QStringLiteral(BORLEX_SYSLIB_SOURCE_DIR) + u"/grainsize/GrainConf.xml"_s);
        if (xml.open(QIODevice::ReadOnly)) {
            const QByteArray text = xml.readAll();
            WriteFileBytes(corpus + u"catalogue.xml"_s, text);
            WriteFileBytes(corpus + u"catalogue_cut.xml"_s, text.left(text.size() / 2));
        }
    }
    EXPECT_GE(RunFuzzCorpus(u"grain_config_corpus"_s, CheckGrainConfigInput), 8);
}
