/*
 * Checks how a set of gridding script templates is built, saved, loaded and renewed, with real
 * files in temporary folders. A set holds a container with the script host's path and parameter,
 * and the container holds the collection of scripts. UpdateToFile writes the set and Prepare reads
 * it back, deciding by the major version in the stream header whether the file is loaded or the
 * user is asked about a backup. Tests that need a filled file start from TwoTemplates, so its
 * texts and the expected values further down must change together. Prepare reports a missing file
 * by returning false, but a damaged or declined one by raising EBorlexError.
 */
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace InterpolationTemplatesTest {

// A set of two templates, the second in the local-settings form.
std::unique_ptr<TWClass_InterpolationExport> TwoTemplates()
{
    // The caller owns the set through the returned pointer; the container and the scripts are
    // reached through plain pointers and are not deleted here. The first script keeps the preset
    // CSV format and the second changes it, so a round trip covers both a default and a value that
    // was set.
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    TWClass_SurferScriptContainer* container = set->ScriptContainer();
    container->SetScripterPath(u"/usr/bin/borlex-gridhost"_s);
    TWClass_CommandScript* first = container->Scripts()->AddScript();
    first->SetDisplayName(u"Inverse distance"_s);
    first->SetDescriptionText(u"Water levels, power 2"_s);
    first->SetScript(u"GridData \"$%CSVFileName$\"\r\nExportContours \"$%DXFFileName$\"\r\n"_s);
    TWClass_CommandScript* second = container->Scripts()->AddScript();
    second->SetDisplayName(u"Triangulation (local)"_s);
    second->SetScript(u"Algorithm := srfTriangulation"_s);
    second->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_LocalSettings);
    return set;
}

// The byte of the stream header that holds the major version.
qsizetype MajorVersionOffset()
{
    // Four bytes stand before the identifier, which has 28 characters: 4 + 28 = 32 for the major
    // version, and the minor version follows at 33. The identifier is plain ASCII, so its length
    // in characters is also its length in bytes.
    return 4 + u"Borlex20-InterpolationExport"_s.size();
}

// The enum and the property byte are two views of one value, and sctf_US has to stay 0 because
// that byte is what is stored. GetUserClassName falls back to text 5740 as long as no display name
// is set.
TEST(CommandScript, ANewScriptHasTheUSFormatAndIsCalledScriptUntilNamed)
{
    auto script = TW_Borlex::CreateRoot<TWClass_CommandScript>();
    EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_US);
    EXPECT_EQ(script->GetPVByte(TWClass_CommandScript::PropCSVTempFileFormat), 0);
    EXPECT_EQ(script->GetUserClassName(), LocalizedString(5740));
    EXPECT_EQ(LocalizedString(5740), u"Script"_s);
    script->SetDisplayName(u"Kriging"_s);
    EXPECT_EQ(script->GetUserClassName(), u"Kriging"_s);
    EXPECT_EQ(script->BorlexClassRegGUID(), 659);
    EXPECT_EQ(script->ClassImageIndex(), 276);
    EXPECT_EQ(script->HelpClassID(), 7284);
}

// The byte goes in through the general property access and is read back both as the enum and as a
// byte. A renumbered enum would give files already stored another meaning, and this test would
// show it.
TEST(CommandScript, AStoredOneReadsAsLocalSettings)
{
    auto script = TW_Borlex::CreateRoot<TWClass_CommandScript>();
    script->SetPVByte(TWClass_CommandScript::PropCSVTempFileFormat, 1);
    auto loaded = TW_Borlex::CreateRoot<TWClass_CommandScript>();
    loaded->LoadFromBytes(script->SaveToBytes());
    EXPECT_EQ(loaded->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_LocalSettings);
    EXPECT_EQ(loaded->GetPropertyValue(TWClass_CommandScript::PropCSVTempFileFormat).ToByte(), 1);
}

TEST(CommandScript, TheCollectionOffersEveryButtonAndNoMinimum)
{
    auto scripts = TW_Borlex::CreateRoot<TWClass_CommandScripts>();
    TCollectionOptions options;
    scripts->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_allbuttons));
    // A class is compared by the address of its class object, so a different class with the same
    // name would not pass.
    EXPECT_EQ(options.CollectionClass, &TWClass_CommandScript::StaticClass());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_EQ(scripts->GetUserClassName(), u"Script assemblage"_s);
    EXPECT_EQ(scripts->BorlexClassRegGUID(), 660);
}

TEST(InterpolationTemplates, AFreshSetHasTheDefaultsAndNoScripts)
{
    QTemporaryDir dir;
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    EXPECT_FALSE(set->ScriptsOK());
    // The folder exists but the file does not. Prepare answers false without raising and leaves
    // the presets in place, which the checks below read from the same set.
    EXPECT_FALSE(set->Prepare(dir.filePath(u"InterpolationTemplates.set"_s)));
    EXPECT_FALSE(set->ScriptsOK());
    ASSERT_NE(set->ScriptContainer(), nullptr);
    EXPECT_EQ(set->ScriptContainer()->ScripterPath(),
              u"C:\\program files\\golden software\\surfer\\scripter\\scripter.exe"_s);
    EXPECT_EQ(set->ScriptContainer()->ScripterExecuteParam(), u"-x"_s);
    ASSERT_NE(set->ScriptContainer()->Scripts(), nullptr);
    EXPECT_EQ(set->ScriptContainer()->Scripts()->ScriptCount(), 0);
    EXPECT_EQ(set->GetUserClassName(), u"Interpolation"_s);
    EXPECT_EQ(set->ScriptContainer()->GetUserClassName(), u"Templates"_s);
    EXPECT_EQ(set->BorlexClassRegGUID(), 959);
    EXPECT_EQ(set->ScriptContainer()->BorlexClassRegGUID(), 958);
    TCollectionOptions options;
    set->ScriptContainer()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, &TWClass_CommandScripts::StaticClass());
    EXPECT_EQ(options.HintRes, 5739);
    EXPECT_EQ(set->ScriptContainer()->HelpClassID(), 7280);
}

TEST(InterpolationTemplates, TheTemplateFileIsInTheConfigurationFolder)
{
    QTemporaryDir dir;
    TBorlexConfigFolders folders;
    folders.ProgramFileFolder = dir.filePath(u"bin"_s);
    folders.ProgramDataFolder = dir.filePath(u"data/"_s);
    ASSERT_TRUE(QDir().mkpath(folders.ProgramFileFolder));
    ASSERT_TRUE(QDir().mkpath(folders.ProgramDataFolder));
    // TemplateFile takes no argument and depends on the program-wide configuration, so one is
    // created over the temporary folders. The folders have to exist by then.
    TWClass_BorlexConfig& config = CreateConfiguration(folders);
    // Both paths are taken before FreeConfiguration, since config must not be used after it. No
    // separator is added here, so ConfigFolder has to end with one.
    const QString expected = config.ConfigSystem()->ConfigFolder() + u"InterpolationTemplates.set"_s;
    const QString templateFile = TWClass_InterpolationExport::TemplateFile();
    FreeConfiguration();
    EXPECT_EQ(templateFile, expected);
    // The expected path comes from the same configuration and would share its mistakes; this check
    // ties the result to the temporary folder. With the configuration freed, the path is empty.
    EXPECT_TRUE(templateFile.startsWith(dir.path())) << qPrintable(templateFile);
    EXPECT_TRUE(TWClass_InterpolationExport::TemplateFile().isEmpty());
}

TEST(InterpolationTemplates, SavedTemplatesComeBackInOrderAndResaveByteForByte)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"CONFIG/sub/InterpolationTemplates.set"_s);
    // Neither "CONFIG" nor "sub" exists yet, so UpdateToFile has to make both levels before it
    // writes.
    TwoTemplates()->UpdateToFile(fileName);
    const QByteArray written = ReadFileBytes(fileName);
    ASSERT_FALSE(written.isEmpty());
    // The header: no old class id, the identifier, version 3.0.
    EXPECT_EQ(written.mid(4, 28), QByteArray("Borlex20-InterpolationExport"));
    EXPECT_EQ(written.at(MajorVersionOffset()), 3);
    EXPECT_EQ(written.at(MajorVersionOffset() + 1), 0);

    auto loaded = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    ASSERT_TRUE(loaded->Prepare(fileName));
    EXPECT_TRUE(loaded->ScriptsOK());
    const TWClass_CommandScripts* scripts = loaded->ScriptContainer()->Scripts();
    ASSERT_EQ(scripts->ScriptCount(), 2);
    EXPECT_EQ(scripts->Script(0)->DisplayName(), u"Inverse distance"_s);
    EXPECT_EQ(scripts->Script(0)->DescriptionText(), u"Water levels, power 2"_s);
    EXPECT_EQ(scripts->Script(0)->Script(), u"GridData \"$%CSVFileName$\"\r\nExportContours \"$%DXFFileName$\"\r\n"_s);
    EXPECT_EQ(scripts->Script(0)->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_US);
    EXPECT_EQ(scripts->Script(1)->DisplayName(), u"Triangulation (local)"_s);
    EXPECT_EQ(scripts->Script(1)->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_LocalSettings);
    EXPECT_EQ(loaded->ScriptContainer()->ScripterPath(), u"/usr/bin/borlex-gridhost"_s);

    // Saving the loaded set again and comparing the bytes also covers stored values that are not
    // checked one by one above, such as the execute parameter. A property that is written but not
    // read back would differ here if its value is not the preset.
    const QString again = dir.filePath(u"again.set"_s);
    loaded->UpdateToFile(again);
    EXPECT_EQ(ReadFileBytes(again), written);
}

TEST(InterpolationTemplates, ACurrentFileCutShortIsRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"InterpolationTemplates.set"_s);
    TwoTemplates()->UpdateToFile(fileName);
    const QByteArray whole = ReadFileBytes(fileName);
    // The first half keeps the start of the file, identifier included, while the end of the data
    // is missing.
    const QByteArray cut = whole.left(whole.size() / 2);
    WriteFileBytes(fileName, cut);
    auto loaded = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    try {
        loaded->Prepare(fileName);
        FAIL() << "a file cut short must raise";
    } catch (const EBorlexError& e) {
        // The message with the file name has to be the last in the error list; causes found deeper
        // down may stand before it.
        EXPECT_EQ(e.Errors().constLast(), LocalizedStringFmt(1686, {fileName})) << e.Errors().join(u'|').toStdString();
    }
    // A failed load must leave no half-read scripts in the set, and the damaged file keeps its
    // bytes because Prepare does not write to it.
    EXPECT_EQ(loaded->ScriptContainer()->Scripts()->ScriptCount(), 0);
    EXPECT_EQ(ReadFileBytes(fileName), cut);
}

// A version-2 file: the bytes of a 3.0 file with the major version set back.
QString WriteVersion2File(const QTemporaryDir& dir)
{
    // The data behind the header stays in the 3.0 layout. The file therefore suits tests where the
    // version alone decides, not tests that would read version 2 data.
    const QString fileName = dir.filePath(u"InterpolationTemplates.set"_s);
    TwoTemplates()->UpdateToFile(fileName);
    QByteArray bytes = ReadFileBytes(fileName);
    bytes[MajorVersionOffset()] = 2;
    WriteFileBytes(fileName, bytes);
    return fileName;
}

TEST(InterpolationTemplates, AnOldFileDeclinedRaisesAndStaysAsItIs)
{
    QTemporaryDir dir;
    const QString fileName = WriteVersion2File(dir);
    const QByteArray before = ReadFileBytes(fileName);
    // The recorder answers each question with No and has to exist before Prepare asks.
    TMessageDialogRecorder dialogs(mrNo);
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    try {
        set->Prepare(fileName);
        FAIL() << "an old file declined must raise";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1044);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(fileName)) << e.what();
    }
    // An assertion rather than an expectation, because the lines below read the first entry and
    // need it to exist.
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Captions().at(0), u"Confirmation"_s);
    EXPECT_EQ(dialogs.Requests.at(0).DialogType, mtConfirmation);
    // Text and paths both go through LettersOf, so they are compared in the same form. The
    // question has to name the old file and the backup it would become.
    const QString letters = LettersOf(dialogs.Texts().at(0));
    EXPECT_TRUE(letters.contains(LettersOf(fileName)));
    EXPECT_TRUE(letters.contains(LettersOf(dir.filePath(u"InterpolationTemplates.bak"_s))));
    EXPECT_EQ(ReadFileBytes(fileName), before);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"InterpolationTemplates.bak"_s)));
}

TEST(InterpolationTemplates, AnOldFileAcceptedBecomesTheBackupAndTheTemplatesStartEmpty)
{
    QTemporaryDir dir;
    const QString fileName = WriteVersion2File(dir);
    const QByteArray before = ReadFileBytes(fileName);
    TMessageDialogRecorder dialogs(mrYes);
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    // True although no template was loaded: the set is ready for use, unlike with a missing file,
    // where Prepare answers false. The old file is moved to the backup, so nothing stands under
    // its name until the next save.
    EXPECT_TRUE(set->Prepare(fileName));
    EXPECT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(set->ScriptContainer()->Scripts()->ScriptCount(), 0);
    EXPECT_EQ(set->ScriptContainer()->ScripterExecuteParam(), u"-x"_s);
    EXPECT_FALSE(QFile::exists(fileName));
    EXPECT_EQ(ReadFileBytes(dir.filePath(u"InterpolationTemplates.bak"_s)), before);
    // The next save writes the current form.
    set->UpdateToFile(fileName);
    EXPECT_EQ(ReadFileBytes(fileName).at(MajorVersionOffset()), 3);
}

TEST(InterpolationTemplates, ABackupThatCannotTakeThePlaceKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString fileName = WriteVersion2File(dir);
    const QByteArray before = ReadFileBytes(fileName);
    // A folder of that name, not empty, is neither removed nor replaced by a file (even for root).
    const QString backup = dir.filePath(u"InterpolationTemplates.bak"_s);
    ASSERT_TRUE(QDir().mkpath(backup));
    WriteFileBytes(backup + u"/keep.txt"_s, "kept");
    TMessageDialogRecorder dialogs(mrYes);
    // The user says Yes, yet the result is the same error 1044 as after a No. The old file may
    // only give up its name once the backup has taken it, otherwise the templates would be lost.
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    try {
        set->Prepare(fileName);
        FAIL() << "a backup that fails must raise";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1044);
    }
    EXPECT_EQ(ReadFileBytes(fileName), before);
    EXPECT_EQ(ReadFileBytes(backup + u"/keep.txt"_s), QByteArray("kept"));
}

TEST(InterpolationTemplates, AFolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir dir;
    // A file stands where the folder would have to be.
    WriteFileBytes(dir.filePath(u"CONFIG"_s), "not a folder");
    try {
        // UpdateToFile has to make the folder first and fails there, so the error is 2759, before
        // a template file is opened.
        TwoTemplates()->UpdateToFile(dir.filePath(u"CONFIG/InterpolationTemplates.set"_s));
        FAIL() << "a folder that cannot be made must raise";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 2759);
    }
}

TEST(InterpolationTemplates, AFirstStartInstallsOneInverseDistanceTemplateForTheHost)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"CONFIG/InterpolationTemplates.set"_s);
    // True means that a file was written. The folder "CONFIG" is missing at this point, as on a
    // first start, and the result is checked through Prepare, the way the file is loaded
    // elsewhere.
    ASSERT_TRUE(InstallDefaultInterpolationTemplates(fileName, u"/opt/borlex/bin/borlex-gridhost"_s));
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    ASSERT_TRUE(set->Prepare(fileName));
    EXPECT_EQ(set->ScriptContainer()->ScripterPath(), u"/opt/borlex/bin/borlex-gridhost"_s);
    EXPECT_EQ(set->ScriptContainer()->ScripterExecuteParam(), u"-x"_s);
    ASSERT_EQ(set->ScriptContainer()->Scripts()->ScriptCount(), 1);
    const TWClass_CommandScript* script = set->ScriptContainer()->Scripts()->Script(0);
    EXPECT_EQ(script->DisplayName(), u"Inverse distance"_s);
    EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_US);
    EXPECT_TRUE(script->Script().contains(u"Algorithm:=srfInverseDistance"_s));
    EXPECT_TRUE(script->Script().contains(u"$%CSVFileName$"_s));

    // A set that is there is the user's: it is never replaced.
    const QByteArray before = ReadFileBytes(fileName);
    // The empty host path would give other bytes if the file were written again, so the comparison
    // below would notice a replacement.
    EXPECT_FALSE(InstallDefaultInterpolationTemplates(fileName, QString()));
    EXPECT_EQ(ReadFileBytes(fileName), before);

    // Without a host beside the program the default path stays.
    QTemporaryDir other;
    ASSERT_TRUE(InstallDefaultInterpolationTemplates(other.filePath(u"InterpolationTemplates.set"_s), QString()));
    auto defaults = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    ASSERT_TRUE(defaults->Prepare(other.filePath(u"InterpolationTemplates.set"_s)));
    EXPECT_EQ(defaults->ScriptContainer()->ScripterPath(),
              u"C:\\program files\\golden software\\surfer\\scripter\\scripter.exe"_s);
}

// The opposite direction of the BorlexClassRegGUID checks above: the registry has to turn 659,
// 660, 958 and 959 back into the same classes.
TEST(InterpolationTemplates, TheClassNumbersMakeTheBuiltClasses)
{
    EXPECT_EQ(&TW_ClassRegistry::Current().CreateClassByNumber(659)->ClassType(), &TWClass_CommandScript::StaticClass());
    EXPECT_EQ(&TW_ClassRegistry::Current().CreateClassByNumber(660)->ClassType(), &TWClass_CommandScripts::StaticClass());
    EXPECT_EQ(&TW_ClassRegistry::Current().CreateClassByNumber(958)->ClassType(),
              &TWClass_SurferScriptContainer::StaticClass());
    EXPECT_EQ(&TW_ClassRegistry::Current().CreateClassByNumber(959)->ClassType(),
              &TWClass_InterpolationExport::StaticClass());
}

} // namespace InterpolationTemplatesTest
