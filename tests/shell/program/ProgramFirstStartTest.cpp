// The first start as a user meets it: the program-data folder is installed completely or not at
// all, an unfinished one is repaired by the next start, and "-af" installs into the folder it names.
#include "../../automationserver/update/UpdateTestFiles.h"
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"

#include "commands/TBorlexProgramFlags.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"
#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "shell/start/BORLEX_StartInfo.h"
#include "shell/start/TW_ProgramDataInstall.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramFirstStartTestDetail {

// Copies a folder tree (files and folders, hidden ones too).
void CopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + u'/' + QDir(from).relativeFilePath(entry.absoluteFilePath());
        if (entry.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(entry.absoluteFilePath(), target);
    }
}

// A complete installation: the main INI file, the system library, the default system queries and
// the default database with its first project, no marker.
void ExpectComplete(const QString& folder)
{
    EXPECT_EQ(ProgramDataFolderState(folder), TProgramDataState::Installed) << folder.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + u"BORLEX.INI"_s));
    EXPECT_TRUE(QFileInfo::exists(folder + u"SYSLIB/LTPDEF.SYS"_s));
    EXPECT_TRUE(QFileInfo::exists(folder + u"QUERYDEF/BOREHOLES_DEEPER.WSQ"_s));
    EXPECT_TRUE(QFileInfo::exists(folder + u"HELP/english.zip"_s));
    EXPECT_TRUE(QFileInfo::exists(folder + u"HELP/german.zip"_s));
    EXPECT_EQ(TExtIniFile(folder + u"BORLEX.INI"_s).ReadString(u"Help"_s, u"LocalRTF"_s, QString()),
              u"$%BORLEXROOT$HELP\\"_s);
    EXPECT_FALSE(QFileInfo::exists(folder + ProgramDataInstallMarker()));
    // The interpolation templates: one inverse-distance template.
    auto templates = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    ASSERT_TRUE(templates->Prepare(folder + u"CONFIG/InterpolationTemplates.set"_s));
    EXPECT_EQ(templates->ScriptContainer()->Scripts()->ScriptCount(), 1);
    // The default file-name import standards, the depth standard preselected.
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    standards->LoadConfigFile(folder + u"CONFIG/CoreRegEx.cfg"_s, 0, true);
    ASSERT_EQ(standards->StandardCount(), 2);
    ASSERT_NE(standards->DefaultStandard(), nullptr);
    EXPECT_EQ(standards->DefaultStandard()->Name(), u"Depth (object_from_to)"_s);
    EXPECT_EQ(standards->Standard(1)->DIRSType(), TDIRSType::dirs_standard);
    const QString connection = u"first-start-check"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(folder + u"databases/borlex.sqlite"_s);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(u"SELECT COUNT(*) FROM LOCPRMGR"_s));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(connection);
}

// The installation stopped after the step: what was on disk at that moment is kept, as a killed
// process would leave it.
class TStopAfter
{
public:
    TStopAfter(TProgramDataInstallStep step, const QString& keepIn) : FStep(step), FKeepIn(keepIn)
    {
        FPrevious = SetProgramDataInstallHook([this](TProgramDataInstallStep reached, const QString& folder) {
            if (reached != FStep)
                return;
            LeftFolder = QDir::cleanPath(folder);
            CopyTree(LeftFolder, FKeepIn);
            throw EBorlexError::CreateStr(u"stopped for the test"_s);
        });
    }
    ~TStopAfter() { SetProgramDataInstallHook(FPrevious); }
    TStopAfter(const TStopAfter&) = delete;
    TStopAfter& operator=(const TStopAfter&) = delete;

    // Puts back what the stopped installation had written.
    void LeaveAsKilled() const { CopyTree(FKeepIn, LeftFolder); }

    QString LeftFolder;

private:
    TProgramDataInstallStep FStep;
    QString FKeepIn;
    TProgramDataInstallHook FPrevious;
};

} // namespace ProgramFirstStartTestDetail

using namespace ProgramFirstStartTestDetail;

// A first start stopped after each of its steps: the failed start leaves no program-data folder
// and shows why; what a killed process leaves is found by the next start, which installs anew.
TEST(ProgramFirstStart, StartStoppedAtEachStepIsRepairedByTheNextStart)
{
    const TProgramDataInstallStep steps[] = {
        TProgramDataInstallStep::FolderMade,     TProgramDataInstallStep::SystemLibraryCopied,
        TProgramDataInstallStep::IniFileWritten, TProgramDataInstallStep::SystemLibraryLoaded,
        TProgramDataInstallStep::DatabaseMade,
    };
    for (const TProgramDataInstallStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        TBorlexWindowDriver driver;
        const QString folder = driver.ProgramDataFolder();
        {
            TStopAfter stop(step, driver.Folder() + u"left"_s);
            QStringList lines;
            driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
            TBorlexOM& window = driver.Start();
            driver.ExpectAllWindowsSeen();
            EXPECT_FALSE(window.StartupError().isEmpty());
            EXPECT_FALSE(BorlexProgramFlags().StartupComplete);
            EXPECT_TRUE(lines.join(u' ').contains(folder)) << lines.join(u" | "_s).toStdString();
            driver.Stop();
            EXPECT_FALSE(QFileInfo::exists(folder)) << "a failed first start leaves no folder";
            EXPECT_FALSE(QFileInfo::exists(stop.LeftFolder));
            stop.LeaveAsKilled();
            EXPECT_TRUE(QFileInfo::exists(stop.LeftFolder + u'/' + ProgramDataInstallMarker()));
        }
        TBorlexOM& window = driver.Start();
        EXPECT_EQ(window.StartupError(), QString());
        EXPECT_TRUE(window.FirstStart());
        EXPECT_TRUE(driver.HasNode({u"Databases"_s, u"Borlex"_s}));
        driver.Stop();
        ExpectComplete(folder);
        const QStringList beside =
            QDir(driver.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_FALSE(beside.contains(u".programdata.installing"_s)) << beside.join(u' ').toStdString();
    }
}

// "-af" naming a folder that does not exist yet: the start installs there.
TEST(ProgramFirstStart, MissingFolderAfterAfIsInstalled)
{
    TBorlexWindowDriver driver;
    const QString folder = driver.Folder() + u"new site data/"_s;
    TBorlexOM& window = driver.Start([&folder](BORLEX_StartInfo& info) {
        info = BORLEX_StartInfo();
        ParseCommandLine({u"/usr/bin/borlex"_s, u"-af"_s + folder}, info);
    });
    EXPECT_EQ(window.StartupError(), QString());
    driver.Stop();
    ExpectComplete(folder);
}

// Folders the start cannot install into: the message names the folder and the reason, and
// nothing is written.
TEST(ProgramFirstStart, FolderThatCannotBeInstalledNamesTheReason)
{
    TBorlexWindowDriver driver;
    const QString missingParent = driver.Folder() + u"nowhere/"_s;
    const struct
    {
        QString Folder;
        QString Reason;
    } cases[] = {
        {missingParent + u"data/"_s,
         LocalizedStringFmt(10254, {TWVariant(missingParent + u"data/"_s), TWVariant(missingParent)})},
        {driver.Folder() + u"foreign/"_s,
         LocalizedStringFmt(10256, {TWVariant(driver.Folder() + u"foreign/"_s)})},
    };
    ASSERT_TRUE(QDir().mkpath(driver.Folder() + u"foreign"_s));
    WriteFileBytes(driver.Folder() + u"foreign/notes.txt"_s, "kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        QStringList lines;
        driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
        const TBorlexOM& window = driver.Start([&c](BORLEX_StartInfo& info) { info.AF_Folder = c.Folder; });
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(window.StartupError().isEmpty());
        EXPECT_TRUE(lines.contains(c.Reason)) << lines.join(u" | "_s).toStdString();
        driver.Stop();
    }
    EXPECT_FALSE(QFileInfo::exists(missingParent));
    EXPECT_EQ(QDir(driver.Folder() + u"foreign"_s)
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{u"notes.txt"_s});
}

// A parent folder the user may not write: a missing folder below it cannot be made (the message
// says why); an empty one that exists there is installed in place, and an unfinished one repaired.
TEST(ProgramFirstStart, ReadOnlyParentFolder)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    TBorlexWindowDriver driver;
    const QString parent = driver.Folder() + u"locked/"_s;
    const QString missing = parent + u"data/"_s;
    const QString existing = parent + u"empty/"_s;
    ASSERT_TRUE(QDir().mkpath(existing));
    const TPermissionsScope locked(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    QStringList lines;
    driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
    driver.Start([&missing](BORLEX_StartInfo& info) { info.AF_Folder = missing; });
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(10255, {TWVariant(missing), TWVariant(parent)})))
        << lines.join(u" | "_s).toStdString();
    driver.Stop();
    EXPECT_FALSE(QFileInfo::exists(missing));

    {
        TStopAfter stop(TProgramDataInstallStep::DatabaseMade, driver.Folder() + u"left"_s);
        driver.OnErrorDialog({});
        driver.Start([&existing](BORLEX_StartInfo& info) { info.AF_Folder = existing; });
        driver.ExpectAllWindowsSeen();
        driver.Stop();
        EXPECT_EQ(ProgramDataFolderState(existing), TProgramDataState::Empty);
        stop.LeaveAsKilled();
        EXPECT_EQ(ProgramDataFolderState(existing), TProgramDataState::Unfinished);
    }
    const TBorlexOM& window =
        driver.Start([&existing](BORLEX_StartInfo& info) { info.AF_Folder = existing; });
    EXPECT_EQ(window.StartupError(), QString());
    driver.Stop();
    ExpectComplete(existing);
}

// A default file missing from an installed folder (removed after a damage, or new in this program
// version) is installed again by the next start; the files that are there keep their bytes.
TEST(ProgramFirstStart, ALaterStartInstallsMissingDefaultFilesOnly)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString syslib = driver.ProgramDataFolder() + u"SYSLIB/"_s;
    ASSERT_TRUE(QFile::remove(syslib + u"BRLXDEF.SGN"_s));
    // A file of the user's: the program's copy never replaces it.
    QFile kept(syslib + u"BRLXDEF.SYM"_s);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray keptBytes = kept.readAll();
    kept.close();
    const QDateTime keptTime = QFileInfo(kept.fileName()).lastModified();

    const TBorlexOM& window = driver.Start();
    EXPECT_EQ(window.StartupError(), QString());
    driver.Stop();
    EXPECT_TRUE(QFileInfo::exists(syslib + u"BRLXDEF.SGN"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), keptBytes);
    EXPECT_EQ(QFileInfo(kept.fileName()).lastModified(), keptTime);
}

// A program-data folder made before the help came with the program (no help folder, no setting)
// gets both packages and the setting at its next start.
TEST(ProgramFirstStart, ALaterStartBringsTheHelpToAnOlderFolder)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString folder = driver.ProgramDataFolder();
    ASSERT_TRUE(QDir(folder + u"HELP"_s).removeRecursively());
    TExtIniFile(folder + u"BORLEX.INI"_s).DeleteKey(u"Help"_s, u"LocalRTF"_s);

    const TBorlexOM& window = driver.Start();
    EXPECT_EQ(window.StartupError(), QString());
    driver.Stop();
    EXPECT_TRUE(QFileInfo::exists(folder + u"HELP/english.zip"_s));
    EXPECT_TRUE(QFileInfo::exists(folder + u"HELP/german.zip"_s));
    EXPECT_EQ(TExtIniFile(folder + u"BORLEX.INI"_s).ReadString(u"Help"_s, u"LocalRTF"_s, QString()),
              u"$%BORLEXROOT$HELP\\"_s);
}

// The default layouts are treated as the default system library files: a removed one is installed
// again by the next start; a damaged one is named with the way back and kept, and once removed it
// comes back too.
TEST(ProgramFirstStart, ALaterStartBringsBackARemovedDefaultLayoutAndNamesADamagedOne)
{
    const auto resourceBytes = [](const QString& name) {
        QFile file(u":/syslib/layouts/"_s + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString layouts = driver.ProgramDataFolder() + u"LAYOUTS/"_s;
    const QString log = layouts + u"BOREHOLE_LOG.WLO"_s;
    const QString list = layouts + u"BRLXDEF.WLL"_s;
    ASSERT_FALSE(resourceBytes(u"BOREHOLE_LOG.WLO"_s).isEmpty());
    ASSERT_EQ(ReadFileBytes(log), resourceBytes(u"BOREHOLE_LOG.WLO"_s));
    ASSERT_TRUE(QFile::remove(log));
    const QByteArray damaged("Borlex20-WLAYLS and then nothing a layout list holds");
    WriteFileBytes(list, damaged);

    QStringList shown;
    driver.OnMessageBox([&shown](const QString& text) { shown.append(text); });
    const TBorlexOM& window = driver.Start();
    EXPECT_EQ(window.StartupError(), QString());
    driver.ExpectAllWindowsSeen();
    driver.Stop();
    EXPECT_EQ(ReadFileBytes(log), resourceBytes(u"BOREHOLE_LOG.WLO"_s));
    // The box breaks its lines where it likes, also after the hyphen of a folder name.
    const auto letters = [](QString text) { return text.remove(QRegularExpression(u"\\s"_s)); };
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(letters(shown[0]), letters(LocalizedStringFmt(10222, {TWVariant(list)})));
    EXPECT_EQ(ReadFileBytes(list), damaged) << "the user's file is never written over";

    // Removed as the message says, it comes back; an intact library says nothing.
    ASSERT_TRUE(QFile::remove(list));
    driver.Start();
    driver.Stop();
    EXPECT_EQ(ReadFileBytes(list), resourceBytes(u"BRLXDEF.WLL"_s));
}

// An update list that does not read (bytes of another kind, a list cut short) is told once in the
// error dialog; the start goes on to its end and the file stays as it is.
TEST(ProgramFirstStart, ADamagedUpdateListIsToldOnceAndTheStartGoesOn)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString list = driver.ProgramDataFolder() + u"builds.wol"_s;
    const QByteArray whole = UpdateTestFiles::ServerList(u"B1000000"_s, 46000.5, {u"BIN\\borlex.exe"_s});
    const struct
    {
        const char* What;
        QByteArray Bytes;
    } cases[] = {{"bytes of another kind", "BORLEX-UPDATES is all this file holds"},
                 {"a list cut short", whole.left(whole.size() / 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFileBytes(list, c.Bytes);
        QStringList lines;
        driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
        const TBorlexOM& window = driver.Start();
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(driver.UnexpectedWindows().isEmpty()) << "told once";
        EXPECT_EQ(window.StartupError(), QString());
        EXPECT_TRUE(BorlexProgramFlags().StartupComplete);
        EXPECT_TRUE(lines.join(u' ').contains(QDir::toNativeSeparators(list)) ||
                    lines.join(u' ').contains(list))
            << lines.join(u" | "_s).toStdString();
        driver.Stop();
        EXPECT_EQ(ReadFileBytes(list), c.Bytes) << "the damaged file is left as it is";
    }
}

// A removed default file in a system library folder the user may not write: the start stops with
// the load's message and says why the file did not come back.
TEST(ProgramFirstStart, AReadOnlySystemLibraryFolderSaysWhyItsDefaultFileDidNotComeBack)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString syslib = driver.ProgramDataFolder() + u"SYSLIB/"_s;
    ASSERT_TRUE(QFile::remove(syslib + u"LTPDEF.SYS"_s));
    const TPermissionsScope locked(syslib, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    QStringList lines;
    driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
    const TBorlexOM& window = driver.Start();
    EXPECT_NE(window.StartupError(), QString());
    driver.ExpectAllWindowsSeen();
    driver.Stop();
    EXPECT_TRUE(
        lines.contains(LocalizedStringFmt(10232, {TWVariant(syslib + u"LTPDEF.SYS"_s), TWVariant(syslib)})))
        << lines.join(u" | "_s).toStdString();
    EXPECT_FALSE(QFileInfo::exists(syslib + u"LTPDEF.SYS"_s));
}
