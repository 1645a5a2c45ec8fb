// The configuration file: header and Unicode, the older 8-bit form, refused versions, the defaults
// of new items and the checks of description types.
#include "GroundDescriptionFixture.h"

#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "UGLConfigFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DefaultMacro.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// An older configuration: no header, one standard whose name holds "é" as the 8-bit byte 0xE9.
QByteArray OlderConfigurationBytes()
{
    const QByteArray standard = StreamRecord(
        551, 0, {StreamWord16Item(1, 1), StreamAnsiStringItem(2, QByteArray("Norme fran\xe7" "aise caf\xe9"))});
    const QByteArray standards = StreamRecord(562, 1, {standard});
    return StreamRecord(563, 0, {standards});
}

} // namespace

TEST(GroundConfigFile, TheExampleSavesAgainByteForByte)
{
    QTemporaryDir folder;
    const QString first = folder.filePath(u"W1GROUND.UGL"_s);
    const QString second = folder.filePath(u"AGAIN.UGL"_s);
    // The committed fixture is the example as this program writes it.
    const QString fixture = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/grounddesc/W1GROUND.UGL"_s;
    if (qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s)
        BuildExampleConfiguration()->SaveConfigFile(fixture);
    ASSERT_TRUE(QFile::copy(fixture, first));
    auto loaded = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    loaded->LoadConfigFile(first);
    loaded->SaveConfigFile(second);
    const QByteArray bytes = ReadFileBytes(first);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(ReadFileBytes(second), bytes);
    // The header comes first: no old class id, the identifier, version 1.0.
    EXPECT_TRUE(bytes.startsWith(StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 0)));
    ASSERT_NE(loaded->FirstStandard(), nullptr);
    EXPECT_EQ(loaded->FirstStandard()->Name(), u"Example (BS 5930 style)"_s);
    // The example built again writes the same bytes.
    BuildExampleConfiguration()->SaveConfigFile(second);
    EXPECT_EQ(ReadFileBytes(second), bytes);
}

TEST(GroundConfigFile, EveryCorpusFileLoadsOrIsRefused)
{
    // The corpus: the example, the older form, and damaged copies of both.
    if (qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
        const QString corpus = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/ugl_config_corpus/"_s;
        QDir().mkpath(corpus);
        const QByteArray example = ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR) + u"/grounddesc/W1GROUND.UGL"_s);
        const QByteArray older = OlderConfigurationBytes();
        WriteFileBytes(corpus + u"example.UGL"_s, example);
        WriteFileBytes(corpus + u"older.UGL"_s, older);
        WriteFileBytes(corpus + u"example_cut.UGL"_s, example.left(example.size() * 2 / 3));
        WriteFileBytes(corpus + u"older_cut.UGL"_s, older.left(older.size() - 3));
        WriteFileBytes(corpus + u"newer.UGL"_s, StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 1) + example.mid(22));
        WriteFileBytes(corpus + u"foreign.UGL"_s, StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 0) + example.mid(22));
        QByteArray count = example;
        count[29] = char(0x7f); // the item count of the root record
        WriteFileBytes(corpus + u"example_count.UGL"_s, count);
    }
    EXPECT_GE(RunFuzzCorpus(u"ugl_config_corpus"_s, CheckUGLConfigInput), 5);
}

TEST(GroundConfigFile, AnOlderFileLoadsAndIsSavedWithHeaderAndUnicode)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"OLD.UGL"_s);
    WriteFileBytes(file, OlderConfigurationBytes());
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    configuration->LoadConfigFile(file);
    ASSERT_NE(configuration->FirstStandard(), nullptr);
    EXPECT_EQ(configuration->FirstStandard()->Name(), u"Norme française café"_s);

    configuration->SaveConfigFile(file);
    const QByteArray saved = ReadFileBytes(file);
    EXPECT_TRUE(saved.startsWith(StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 0)));
    auto again = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    again->LoadConfigFile(file);
    EXPECT_EQ(again->FirstStandard()->Name(), u"Norme française café"_s);
    // Texts of later loads on this thread are read as Unicode again.
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(GroundConfigFile, DamagedNewerAndForeignFilesAreRefused)
{
    QTemporaryDir folder;
    const QByteArray body = OlderConfigurationBytes();
    const struct
    {
        const char* Name;
        QByteArray Bytes;
        uint16_t Error; // 0: any error
    } cases[] = {
        {"version 1.1", StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 1) + body, 1627},
        {"version 2.0", StreamHeader(u"BORLEX-UGLCONFIG"_s, 2, 0) + body, 1627},
        {"truncated", StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 0) + body.left(body.size() / 2), 0},
        {"another identifier", StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 0) + body, 0},
        {"empty", QByteArray(), 0},
    };
    for (const auto& c : cases) {
        const QString file = folder.filePath(QString::fromLatin1(c.Name) + u".UGL"_s);
        WriteFileBytes(file, c.Bytes);
        auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
        const uint16_t error = ErrorNumberOf([&] { configuration->LoadConfigFile(file); });
        EXPECT_NE(error, 0) << c.Name;
        if (c.Error != 0) {
            EXPECT_EQ(error, c.Error) << c.Name;
        }
        EXPECT_EQ(StringFormat(), sfUnicode) << c.Name;
    }
}

TEST(GroundConfigFile, NewItemsHaveTheirDefaults)
{
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    TWClass_UGL_Conf_Standard* standard = AddStandard(*configuration, 1, u"S"_s);
    EXPECT_EQ(standard->ClassLanguage(), 9);
    auto* macro = standard->UGL_Conf_DefaultMacros()->AddClassToCollection<TWClass_UGL_Conf_DefaultMacro>();
    EXPECT_EQ(macro->TranslateLanguage(), 9);
    auto* property = standard->UGL_Conf_Properties()->AddClassToCollection<TWClass_UGL_Conf_Property>();
    EXPECT_EQ(property->Delimiters(), u",-()"_s);
    auto link = TW_Borlex::CreateRoot<TWClass_UGL_Conf_PropertyLink>();
    EXPECT_TRUE(link->MainVisible());
    EXPECT_TRUE(link->SubVisible());
    EXPECT_FALSE(link->MainRequired());
    EXPECT_FALSE(link->SubRequired());
    // A translation type without entry has no macro.
    macro->SetFullTextMacro(u"$GEOLDESC$"_s);
    EXPECT_EQ(standard->UGL_Conf_DefaultMacros()->FindMacro(9), u"$GEOLDESC$"_s);
    EXPECT_EQ(standard->UGL_Conf_DefaultMacros()->FindMacro(22), QString());
}

TEST(GroundConfigFile, DescriptionTypesNeedUniqueNamesAndMacros)
{
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    TWClass_UGL_Conf_Standard* first = AddStandard(*configuration, 1, u"A"_s);
    TWClass_UGL_Conf_Standard* second = AddStandard(*configuration, 2, u"B"_s);
    const auto add = [](TWClass_UGL_Conf_Standard* standard, const QString& name, const QString& macro) {
        auto* type = standard->UGL_Conf_DescriptionTypes()->AddClassToCollection<TWClass_UGL_Conf_DescriptionType>();
        type->SetDescriptionTypeName(name);
        type->SetDescriptionTypeStylesheetRef(u"$STYLE$"_s);
        type->SetDescriptionTypeDataSourceMacro(macro);
        return type;
    };
    TWClass_UGL_Conf_DescriptionType* field = add(first, u"Field"_s, u"FIELD"_s);
    TWClass_UGL_Conf_DescriptionType* sameNameOtherCase = add(first, u"FIELD"_s, u"LAB"_s);
    TWClass_UGL_Conf_DescriptionType* sameNameOtherStandard = add(second, u"Field"_s, u"OTHER"_s);
    TWClass_UGL_Conf_DescriptionType* sameMacro = add(second, u"Lab"_s, u"field"_s);
    auto* empty = first->UGL_Conf_DescriptionTypes()->AddClassToCollection<TWClass_UGL_Conf_DescriptionType>();
    const struct
    {
        TWClass_UGL_Conf_DescriptionType* Type;
        int32_t Error;
    } cases[] = {{field, 5619}, {sameNameOtherCase, 5619}, {sameNameOtherStandard, 0}, {sameMacro, 5628},
                 {empty, 5604}};
    for (const auto& c : cases) {
        TTW_ValidInfo info;
        const bool valid = c.Type->ClassIsValid(info);
        EXPECT_EQ(valid, c.Error == 0) << c.Type->DescriptionTypeName().toStdString();
        EXPECT_EQ(info.ErrorNumber, c.Error) << c.Type->DescriptionTypeName().toStdString();
    }
    EXPECT_EQ(sameMacro->DescriptionTypeFullName(), u"B Lab"_s);
    EXPECT_EQ(configuration->CountDescriptionTypes(), 5);
    EXPECT_EQ(configuration->FindDescriptionType(u"OTHER"_s), sameNameOtherStandard);
}

// The compiler of the default configuration: the source with its stylesheets makes the file the
// program loads; a stylesheet that does not compile stops it before anything is written.
TEST(GroundConfigCompiler, WritesTheConfigurationOrStopsAtABadStylesheet)
{
    QTemporaryDir folder;
    const QDir source(QStringLiteral(BORLEX_SYSLIB_SOURCE_DIR) + u"/grounddescriptions"_s);
    const QDir work(folder.path());
    for (const QString& name : {u"W1GROUND.xml"_s, u"W1GROUND_MAINLAYER.xsl"_s, u"W1GROUND_SUBLAYER.xsl"_s})
        ASSERT_TRUE(QFile::copy(source.filePath(name), work.filePath(name))) << name.toStdString();
    const auto compile = [&](const QString& output) {
        QProcess process;
        process.start(QStringLiteral(BORLEX_UGL_COMPILE), {work.filePath(u"W1GROUND.xml"_s), output});
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
    };
    const QString good = work.filePath(u"good.UGL"_s);
    EXPECT_EQ(compile(good).first, 0);
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    configuration->LoadConfigFile(good);
    const TWClass_UGL_Conf_Standard* standard = configuration->FindStandard(1);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->Content(),
              QString::fromUtf8(ReadFileBytes(source.filePath(u"W1GROUND_MAINLAYER.xsl"_s))));
    EXPECT_EQ(standard->UGL_Conf_TransStyleSheets()->SubLayerXSL()->Content(),
              QString::fromUtf8(ReadFileBytes(source.filePath(u"W1GROUND_SUBLAYER.xsl"_s))));

    WriteFileBytes(work.filePath(u"W1GROUND_SUBLAYER.xsl"_s), QByteArray("<xsl:stylesheet version=\"1.0\""));
    const QString bad = work.filePath(u"bad.UGL"_s);
    const auto [exitCode, message] = compile(bad);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(message.contains(u"does not compile"_s)) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(bad));
}
