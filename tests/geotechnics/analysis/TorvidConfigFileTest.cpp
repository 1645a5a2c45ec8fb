// The analysis configuration file: written with its header and read again byte for byte, refused
// when it has no header or a newer version, the default unit system from the INI name, the code
// lists of ground types and behaviours, and the start-up load that a damaged file does not stop.
#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "MessageDialogRecorder.h"
#include "TorvidConfigFuzzCheck.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "schema/fields/TW_FieldDef.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TorvidConfigFileTestDetail {

// The GUID expected in DefaultUnitSystemGUID when the INI name finds no unit system: name unknown
// or empty, file missing or damaged.
const QString DefaultGUID = u"{023F5472-502D-4222-B303-084E59527B23}"_s;

// Units kN and kPa, the systems SI-kN and SI-MN, the property SU in kPa with 2 decimals.
std::unique_ptr<TWClass_Torvid_Config> MakeConfiguration()
{
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    TWClass_Torvid_Units* units = config->Torvid_UnitConfig()->TorvidUnits();
    // The order of adding matters: kN becomes unit 0 and kPa unit 1, and the start-up test fetches
    // the kPa GUID by index 1.
    auto* kn = units->AddClassToCollection<TWClass_Torvid_Unit>();
    kn->SetLongName(u"Kilonewton"_s);
    kn->SetShortName(u"kN"_s);
    auto* kpa = units->AddClassToCollection<TWClass_Torvid_Unit>();
    kpa->SetLongName(u"Kilopascal"_s);
    kpa->SetShortName(u"kPa"_s);
    // SI-kN becomes item 0 and SI-MN item 1. Tests compare the chosen default system with these
    // positions, so a new system belongs at the end.
    for (const QString& name : {u"SI-kN"_s, u"SI-MN"_s}) {
        auto* system = config->Torvid_UnitConfig()->TorvidUnitSystems()->AddClassToCollection<TWClass_Torvid_UnitSystem>();
        system->SetName(name);
        system->SetValidForAnalysis(true);
    }
    auto* su = config->InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    su->SetMacroName(u"SU"_s);
    su->SetDescription(u"Undrained shear strength, Scherfestigkeit"_s);
    su->NumericDefinitions()->SetDecimals(2);
    // The property refers to its unit by GUID, not by pointer, so the link has to survive saving
    // and loading. The start-up test sees it resolved again as the field unit kPa.
    su->NumericDefinitions()->SetPropertyUnitGUID(kpa->GUID());
    // This is a text inside the configuration and independent of the stream version in the header,
    // which is 3.0 for the same file.
    config->SetConfigFileVersion(u"1.0"_s);
    return config;
}

QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. If the
    // open fails, the failure is recorded and the comparison in the caller goes on with whatever
    // readAll returns.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A failed ASSERT leaves only this helper, and the calling test runs on. Truncate matters
    // where a shorter content replaces a longer file of the same name.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The position of the major version byte of the header: old class id, length, identifier.
qsizetype VersionOffset(const QByteArray& bytes)
{
    // The length is two bytes, low byte first. The casts to uint8_t keep a byte of 0x80 or more
    // from being sign-extended where char is signed. With the bytes 13 00 the length is 19 and the
    // major version sits at 4 + 19 = 23, the minor version at 24 and the body at 25. The array
    // must hold at least the first four bytes.
    const auto length = static_cast<uint8_t>(bytes[2]) | (static_cast<uint8_t>(bytes[3]) << 8);
    return 4 + length;
}

// The text number of the refusal (recognised by the text before its first placeholder); 0 when the
// file reads, -1 for another message.
int LoadError(const QString& fileName)
{
    // A fresh configuration for each call, so that an earlier load cannot influence the result.
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    try {
        config->LoadConfigFile(fileName, QString());
    } catch (const EBorlexError& error) {
        for (int number : {4356, 1627, 1633}) {
            // The thrown message has its placeholders already filled in, so only the part before
            // the first percent sign can be compared. Each listed text needs a distinct, non-empty
            // start: an empty one would match any message, and the first match wins.
            if (error.Message().startsWith(LocalizedString(static_cast<uint16_t>(number)).section(u'%', 0, 0)))
                return number;
        }
        // Recorded as a failure here with the full text, since the -1 returned to the caller would
        // not show which message came.
        ADD_FAILURE() << error.Message().toStdString();
        return -1;
    }
    return 0;
}

} // namespace TorvidConfigFileTestDetail

using namespace TorvidConfigFileTestDetail;

TEST(TorvidConfigFile, SavedWithTheHeaderAndReadAgainByteForByte)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"TorvidConfig.set"_s);
    MakeConfiguration()->SaveConfigFile(fileName);
    const QByteArray bytes = ReadBytes(fileName);
    // Fatal, because the next checks index into the header through VersionOffset and must not run
    // on a file that is too short.
    ASSERT_GT(bytes.size(), 40);
    EXPECT_TRUE(bytes.left(64).contains("BORLEX-TORVIDCONFIG")) << bytes.left(64).toHex().toStdString();
    EXPECT_EQ(static_cast<uint8_t>(bytes[VersionOffset(bytes)]), 3);
    EXPECT_EQ(static_cast<uint8_t>(bytes[VersionOffset(bytes) + 1]), 0);

    auto read = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    // The name differs in case from the stored SI-kN. Choosing a default system must not change
    // what is saved, which the byte comparison at the end would show.
    read->LoadConfigFile(fileName, u"si-kn"_s);
    // Fatal, because Property(0) is dereferenced next.
    ASSERT_EQ(read->InputProperties()->Count(), 1);
    EXPECT_EQ(read->InputProperties()->Property(0)->Description(), u"Undrained shear strength, Scherfestigkeit"_s);
    EXPECT_EQ(read->ConfigFileVersion(), u"1.0"_s);
    const QString again = dir.filePath(u"again.set"_s);
    read->SaveConfigFile(again);
    // Equal bytes also cover what is not compared singly above, such as the GUIDs, the units and
    // the number of decimals.
    EXPECT_EQ(ReadBytes(again), bytes);
}

TEST(TorvidConfigFile, TheDefaultUnitSystemByItsName)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"TorvidConfig.set"_s);
    // Kept in a variable because the GUID of its first unit system is needed after saving, to
    // compare with the GUID read back from the file.
    std::unique_ptr<TWClass_Torvid_Config> written = MakeConfiguration();
    written->SaveConfigFile(fileName);
    const QString knGUID = written->Torvid_UnitConfig()->TorvidUnitSystems()->Item(0)->GUID();
    struct Case
    {
        QString IniName;
        QString Expected;
    };
    // The match ignores case, so both spellings find the first system. An unknown name and a null
    // string both end at the default GUID, without an error.
    const Case cases[] = {
        {u"SI-kN"_s, knGUID}, {u"si-kn"_s, knGUID}, {u"unknown"_s, DefaultGUID}, {QString(), DefaultGUID},
    };
    for (const Case& c : cases) {
        auto read = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        read->LoadConfigFile(fileName, c.IniName);
        EXPECT_EQ(read->DefaultUnitSystemGUID, c.Expected) << c.IniName.toStdString();
    }
    // A missing file is no error: the configuration stays empty.
    auto missing = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    // SI-kN would match in the written file, but here no unit system was loaded that it could be
    // found in, so the default GUID stays.
    missing->LoadConfigFile(dir.filePath(u"none.set"_s), u"SI-kN"_s);
    EXPECT_EQ(missing->InputProperties()->Count(), 0);
    EXPECT_EQ(missing->DefaultUnitSystemGUID, DefaultGUID);
}

TEST(TorvidConfigFile, FilesWithoutHeaderOrOfANewerVersionAreRefused)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"TorvidConfig.set"_s);
    std::unique_ptr<TWClass_Torvid_Config> config = MakeConfiguration();
    config->SaveConfigFile(fileName);
    const QByteArray bytes = ReadBytes(fileName);
    const qsizetype version = VersionOffset(bytes);
    struct Case
    {
        const char* Name;
        QByteArray Content;
        int Expected;
    };
    // Writing to a copied QByteArray detaches it, so bytes stays the unchanged 3.0 file from which
    // the other cases are built.
    QByteArray v31 = bytes;
    v31[version + 1] = 1;
    QByteArray v40 = bytes;
    v40[version] = 4;
    // A higher minor version is refused just like a higher major one, both with 1627. Without a
    // header it is 4356, and an empty file counts as headerless too. The first case proves that
    // the unpatched bytes do load.
    const Case cases[] = {
        {"3.0", bytes, 0},
        {"3.1", v31, 1627},
        {"4.0", v40, 1627},
        {"no header", bytes.mid(version + 2), 4356},
        {"empty", QByteArray(), 4356},
    };
    for (const Case& c : cases) {
        const QString name = dir.filePath(QString::fromLatin1(c.Name) + u".set"_s);
        WriteBytes(name, c.Content);
        EXPECT_EQ(LoadError(name), c.Expected) << c.Name;
        // The string format is state shared by the readers, not part of one configuration. A
        // refusal that left it changed would make later loads read their texts wrongly, so it is
        // checked after each case.
        EXPECT_EQ(StringFormat(), sfUnicode) << c.Name;
    }

    // A configuration refused once writes the header with its next save: that file reads.
    auto refused = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    // The bytes from version + 2 on are the body alone, because the major and the minor version
    // take one byte each.
    WriteBytes(fileName, bytes.mid(version + 2));
    EXPECT_THROW(refused->LoadConfigFile(fileName, QString()), EBorlexError);
    const QString saved = dir.filePath(u"saved.set"_s);
    // Saves the same object whose load has just thrown, so a refused load must leave it in a state
    // that can still be written.
    refused->SaveConfigFile(saved);
    EXPECT_TRUE(ReadBytes(saved).left(64).contains("BORLEX-TORVIDCONFIG"));
    EXPECT_EQ(LoadError(saved), 0);
}

TEST(TorvidConfigFile, AnOlderVersionIsReadWith8BitTextsAndTheReaderIsUnicodeAgain)
{
    QTemporaryDir dir;
    std::unique_ptr<TWClass_Torvid_Config> config = MakeConfiguration();
    const QString fileName = dir.filePath(u"TorvidConfig.set"_s);
    config->SaveConfigFile(fileName);
    QByteArray bytes = ReadBytes(fileName);
    // The same record marked as version 2: its Unicode texts do not read as 8-bit ones.
    bytes[VersionOffset(bytes)] = 2;
    WriteBytes(fileName, bytes);
    // Two outcomes are accepted: the load throws, or it succeeds with a text other than SU.
    // Reading SU would mean that the version byte had no influence on how texts are decoded.
    auto older = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    try {
        older->LoadConfigFile(fileName, QString());
        // The count is tested first so that Property(0) is not touched on an empty list; the null
        // string used instead also differs from SU.
        EXPECT_NE(older->InputProperties()->Count() == 1 ? older->InputProperties()->Property(0)->MacroName()
                                                          : QString(),
                  u"SU"_s);
    } catch (const EBorlexError&) {
    }
    // Reached after both outcomes, so the format must be restored on the normal path and on the
    // exception path.
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(TorvidConfigFile, AVersionTwoFileReadsItsEightBitTexts)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"TorvidConfig.set"_s);
    // The root with its input-property list and one property, texts in the 8-bit form.
    const QByteArray property = StreamRecord(
        864, 0, {StreamAnsiStringItem(2, QByteArray("PHI")), StreamAnsiStringItem(3, QByteArray("Reibungswinkel gr\xfc\xdf" "er"))});
    // The records nest as root 793, list 865 and property 864, whose items 2 and 3 come back as
    // macro name and description. The description literal is split after \xdf because the
    // following e is a hexadecimal digit and would otherwise become part of the escape.
    WriteBytes(fileName, StreamHeader(u"BORLEX-TORVIDCONFIG"_s, 2, 0) + StreamRecord(793, 0, {StreamRecord(865, 1, {property})}));
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    config->LoadConfigFile(fileName, QString());
    ASSERT_EQ(config->InputProperties()->Count(), 1);
    EXPECT_EQ(config->InputProperties()->Property(0)->MacroName(), u"PHI"_s);
    // The single bytes FC and DF have to arrive as ü and ß, which plain ASCII text would not test.
    EXPECT_EQ(config->InputProperties()->Property(0)->Description(), u"Reibungswinkel grüßer"_s);
    EXPECT_EQ(StringFormat(), sfUnicode);
    // Saved, it carries the current header and reads with Unicode texts.
    const QString saved = dir.filePath(u"saved.set"_s);
    // Loading version 2 does not tie the object to the old form. The umlauts must survive a second
    // time, now through the Unicode writer.
    config->SaveConfigFile(saved);
    auto again = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    again->LoadConfigFile(saved, QString());
    EXPECT_EQ(again->InputProperties()->Property(0)->Description(), u"Reibungswinkel grüßer"_s);
}

TEST(TorvidConfigFile, EveryCorpusFileLoadsOrIsRefused)
{
    // The corpus: a whole file, an older one, and damaged, foreign and newer copies.
    if (qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
        // The corpus is rewritten in the fixtures directory only when the variable is exactly 1.
        // An ordinary run leaves these files alone and just reads them.
        const QString corpus = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/torvid_config_corpus/"_s;
        QDir().mkpath(corpus);
        const QByteArray whole = MakeConfiguration()->SaveToBytes();
        // Start of the body, past both version bytes. The headerless, newer and foreign files
        // reuse this body, so they differ from the whole file in their header alone.
        const qsizetype body = VersionOffset(whole) + 2;
        // The macro name ends in a byte outside ASCII, so this file also exercises the conversion
        // of 8-bit texts.
        const QByteArray older = StreamHeader(u"BORLEX-TORVIDCONFIG"_s, 2, 0) +
                                 StreamRecord(793, 0, {StreamRecord(865, 1, {StreamRecord(864, 0, {StreamAnsiStringItem(2, QByteArray("PHI\xe4"))})})});
        const std::pair<const char*, QByteArray> files[] = {
            {"whole.set", whole},
            {"older.set", older},
            {"whole_cut.set", whole.left(whole.size() * 2 / 3)},
            {"older_cut.set", older.left(older.size() - 3)},
            {"headerless.set", whole.mid(body)},
            {"newer.set", StreamHeader(u"BORLEX-TORVIDCONFIG"_s, 3, 1) + whole.mid(body)},
            {"foreign.set", StreamHeader(u"BORLEX-GRAINCONFIG"_s, 1, 0) + whole.mid(body)},
        };
        for (const auto& [name, bytes] : files)
            WriteBytes(corpus + QString::fromLatin1(name), bytes);
    }
    // Seven is the number of files in the table above. More files may join the corpus without a
    // change here; whoever extends the table should raise the bound.
    EXPECT_GE(RunFuzzCorpus(u"torvid_config_corpus"_s, CheckTorvidConfigInput), 7);
}

TEST(TorvidConfigFile, CodeListsDescribeGroundTypesAndBehaviours)
{
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    // MakeConfiguration sets none of the descriptors and names checked below, so they have to come
    // from the configuration class itself.
    config->LoadFromBytes(MakeConfiguration()->SaveToBytes());
    const TWClass_DictionaryDescription* types = config->DictionaryGroundType()->Description();
    EXPECT_EQ(types->Descriptor(), u"$GEGTYPE"_s);
    EXPECT_EQ(types->DisplayName(), u"Ground unit name"_s);
    EXPECT_EQ(types->ClassLanguage(), 9);
    const TWClass_DictionaryDescription* behaviours = config->DictionaryGroundBehaviour()->Description();
    EXPECT_EQ(behaviours->Descriptor(), u"$GEGBEHA"_s);
    EXPECT_EQ(behaviours->DisplayName(), u"Ground behaviour"_s);
    EXPECT_EQ(behaviours->ClassLanguage(), 9);
}

TEST(TorvidConfigFile, TheCodeListsGoIntoTheRegistryReplacingLoadedOnes)
{
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    const QStringList old = {u"X\tOld ground type"_s};
    TWClass_Dictionary* before = registration->CreateInMemDic(u"$GEGTYPE"_s, u"Old"_s, &old, 1);
    ASSERT_NE(before, nullptr);
    // The starting count of one matters for the later check: replacing gives the 2 new codes,
    // while appending would give 1 + 2 = 3.
    ASSERT_EQ(before->Codes()->Count(), 1);

    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    config->LoadFromBytes(MakeConfiguration()->SaveToBytes());
    for (const QString& code : {u"S"_s, u"U"_s})
        config->DictionaryGroundType()->Codes()->AddClassToCollection<TWClass_DictionaryCode>()->SetCode(code);
    // No behaviour list was registered beforehand, so this one covers adding to the registry and
    // the ground types cover replacing.
    config->DictionaryGroundBehaviour()->Codes()->AddClassToCollection<TWClass_DictionaryCode>()->SetCode(u"f"_s);
    // The pointer before is not used from here on, as its dictionary is the one being replaced.
    config->PrepareDictionaries(*registration);

    const TWClass_Dictionary* types = registration->GetDictionaryByDescriptor(u"$GEGTYPE"_s);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->Codes()->Count(), 2);
    EXPECT_EQ(types->Description()->DisplayName(), u"Ground unit name"_s);
    EXPECT_EQ(types->Description()->ClassLanguage(), 9);
    const TWClass_Dictionary* behaviours = registration->GetDictionaryByDescriptor(u"$GEGBEHA"_s);
    ASSERT_NE(behaviours, nullptr);
    EXPECT_EQ(behaviours->Codes()->Count(), 1);
    EXPECT_EQ(behaviours->Description()->DisplayName(), u"Ground behaviour"_s);
    // A copy: the configuration's own list stays its own.
    EXPECT_NE(types, config->DictionaryGroundType());
}

TEST(TorvidConfigFile, AnItemOfIdentTwoIsDropped)
{
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    config->LoadFromClassXMLString(
        uR"(<?xml version="1.0" encoding="UTF-8"?><BorlexClass Version="1.0"><Torvid_Config P02ST="dropped" P07ST="2.5"/></BorlexClass>)"_s);
    // P07ST arrives as the file version, which proves that the element was parsed and that P02ST
    // alone was left out.
    EXPECT_EQ(config->ConfigFileVersion(), u"2.5"_s);
    EXPECT_FALSE(config->SaveToClassXMLString().contains(u"dropped"_s));
    // Searches for "drop" as UTF-16 with the low byte first. The explicit length of 8 is needed
    // because the text contains zero bytes; the last of the eight is the literal's own terminator.
    EXPECT_FALSE(config->SaveToBytes().contains(QByteArray("d\0r\0o\0p", 8)));
}

TEST(TorvidConfigFile, TheStartUpLoadInstallsTheConfigurationAndADamagedFileDoesNotStopIt)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"TorvidConfig.set"_s);
    MakeConfiguration()->SaveConfigFile(fileName);
    // Has to come before the first load and is paired with FreeAnalysisConfiguration at the end,
    // since the configuration is shared by the whole program.
    InstallAnalysisConfiguration();
    {
        // The inner block limits the recorder to this one load, so the later blocks start counting
        // messages from zero.
        TMessageDialogRecorder messages;
        LoadAnalysisConfiguration(fileName, u"SI-MN"_s);
        EXPECT_TRUE(messages.Texts().isEmpty());
    }
    EXPECT_EQ(AnalysisConfiguration().InputProperties()->Count(), 1);
    EXPECT_EQ(AnalysisConfiguration().DefaultUnitSystemGUID,
              AnalysisConfiguration().Torvid_UnitConfig()->TorvidUnitSystems()->Item(1)->GUID());
    // The unit field definitions are prepared, and the input properties outside the configuration
    // find its units.
    EXPECT_EQ(AnalysisConfiguration().InputProperties()->Property(0)->FieldDef()->Field_Unit(), u"kPa"_s);
    // The reference is kept across the later load on purpose: the same hook must then report that
    // the units are gone.
    const IBorlexAnalysisConfiguration& hook = IBorlexAnalysisConfiguration::Current();
    EXPECT_TRUE(hook.HasUnits());
    ASSERT_EQ(hook.Units().size(), 2);
    const QString kpaGUID = hook.Units()[1].GUID;
    // This property belongs to no configuration, so it can find the unit for its GUID only through
    // the installed hook.
    auto free = TW_Borlex::CreateRoot<TWClass_InputPropertyNumeric>();
    free->SetPropertyUnitGUID(kpaGUID);
    EXPECT_EQ(free->GetUserClassName(), u"[kPa]"_s);
    EXPECT_EQ(hook.UnitSystems().size(), 2);

    // A damaged file: its message once, an empty configuration, the file untouched.
    QByteArray damaged = ReadBytes(fileName);
    damaged.truncate(damaged.size() / 2);
    WriteBytes(fileName, damaged);
    {
        TMessageDialogRecorder messages;
        // Asks for SI-MN again, which worked above, so the default GUID expected below results
        // from the damaged content and not from the name.
        LoadAnalysisConfiguration(fileName, u"SI-MN"_s);
        EXPECT_EQ(messages.Texts().size(), 1);
    }
    EXPECT_EQ(AnalysisConfiguration().InputProperties()->Count(), 0);
    EXPECT_EQ(AnalysisConfiguration().DefaultUnitSystemGUID, DefaultGUID);
    EXPECT_EQ(ReadBytes(fileName), damaged);
    EXPECT_FALSE(hook.HasUnits());
    // The GUID is still set, but no unit answers to it any more. The name is therefore worked out
    // at each call from the current units and not remembered.
    EXPECT_EQ(free->GetUserClassName(), u"Numeric"_s);

    // A headerless file gives its own message.
    WriteBytes(fileName, QByteArray("no configuration"));
    {
        TMessageDialogRecorder messages;
        LoadAnalysisConfiguration(fileName, QString());
        // Fatal, because the next line takes the first text from the list.
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains(u"The Torvid configuration file is outdated"_s))
            << messages.Texts()[0].toStdString();
    }
    FreeAnalysisConfiguration();
}
