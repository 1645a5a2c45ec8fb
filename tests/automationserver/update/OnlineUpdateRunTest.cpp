#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_OnlineUpdate.h"
#include "automationserver/update/TW_OwnBuild.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "automationserver/update/TW_UpdateSignature.h"
#include "automationserver/update/TW_Updates.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/util/Ext_Files.h"

#include "RegisteredDatabaseTestSupport.h"
#include "TLoopbackHTTPServer.h"
#include "UpdateTestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace OnlineUpdateRunTestDetail {

using namespace UpdateTestFiles;

class OnlineUpdateRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ProgramData = Dir.filePath(u"PD/"_s);
        Executables = Dir.filePath(u"EXE/"_s);
        ASSERT_TRUE(QDir().mkpath(ProgramData));
        ASSERT_TRUE(QDir().mkpath(Executables));
        ASSERT_TRUE(
            ConfigureFromMainIni(ProgramData, u"[System]\nUpdateServerURL="_s + Server.BaseURL() + u"/\n"_s));
        System = BorlexConfig()->ConfigSystem();
        Run.ServerURL = UpdateServerURL();
        EXPECT_EQ(Run.ServerURL, Server.BaseURL() + u"/"_s);
        Run.PublicKey = TestPublicKey();
        Run.ExecutablePath = Executables + u"borlex"_s;
        Run.ExecutableFolder = Executables;
        WriteRunFile(Run.ExecutablePath, "the running program");
    }
    void TearDown() override { FreeConfiguration(); }

    // Serves the package signed with the key, and the list.
    void Serve(const QByteArray& package, const QString& key, const QByteArray& list)
    {
        Server.Files[u"/onlineupdate/80/borlex.zip"_s] = package;
        Server.Files[u"/onlineupdate/80/borlex.zip.sig"_s] = Signed(package, key, Dir.path());
        Server.Files[u"/onlineupdate/80/builds.wol"_s] = list;
    }
    // A file-exchange program that writes its arguments, one a line, beside itself.
    QString InstallFileExchange()
    {
        const QString program = Executables + u"BorlexFileExchange"_s;
        WriteRunFile(
            program,
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
            "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
        QFile::setPermissions(program,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return Executables + u"args.txt"_s;
    }

    TLoopbackHTTPServer Server;
    QTemporaryDir Dir;
    QString ProgramData;
    QString Executables;
    const TWClass_BorlexConfigSystem* System = nullptr;
    TOnlineUpdateRun Run;
};

} // namespace OnlineUpdateRunTestDetail

using namespace OnlineUpdateRunTestDetail;

// The maker's key is built in and reads; a signature of another key or of other bytes fails.
TEST(UpdateSignature, OnlyTheKeysOwnSignatureVerifies)
{
    QTemporaryDir dir;
    const QByteArray data = "package bytes";
    const QByteArray signature = Signed(data, Fixtures + u"test-key.pem"_s, dir.path());
    EXPECT_TRUE(VerifyUpdateSignature(data, signature, TestPublicKey()));
    EXPECT_FALSE(VerifyUpdateSignature(data + "x", signature, TestPublicKey()));
    EXPECT_FALSE(VerifyUpdateSignature(data, Signed(data, Fixtures + u"other-key.pem"_s, dir.path()),
                                       TestPublicKey()));
    EXPECT_FALSE(VerifyUpdateSignature(data, signature, MakerUpdatePublicKey()));
    EXPECT_FALSE(VerifyUpdateSignature(data, signature.left(63), TestPublicKey()));
    EXPECT_FALSE(VerifyUpdateSignature(data, signature, "not a key"));
    EXPECT_TRUE(MakerUpdatePublicKey().startsWith("-----BEGIN PUBLIC KEY-----\n"));
}

// Without a local list the server's build compares with this program's own tag and time: the
// same hundredth of a day is up to date, a later one or a higher build number is newer.
TEST_F(OnlineUpdateRun, WithoutALocalListTagAndTimeCompare)
{
    const double hundredth = (std::floor(OwnBuildTime() * 100.0) + 0.5) / 100.0;
    struct TCase
    {
        const char* Name;
        QString Tag;
        double Time;
        bool Newer;
    };
    const std::vector<TCase> cases = {
        {"same hundredth", OwnBuildTag(), hundredth, false},
        {"next hundredth", OwnBuildTag(), hundredth + 0.01, true},
        {"higher build number", u"Z9990000"_s, hundredth, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Server.Files[u"/onlineupdate/80/builds.wol"_s] = ServerList(c.Tag, c.Time, {u"BIN\\borlex.exe"_s});
        Run.LoadLocalBuild();
        EXPECT_EQ(Run.LocalBuild(), nullptr);
        const TOnlineUpdateCheck check = Run.CheckForUpdates();
        EXPECT_EQ(check.ToUpdate, c.Newer);
        EXPECT_FALSE(check.FinishUpdate);
    }
    // A list without a build of the main program, and one that does not load.
    Server.Files[u"/onlineupdate/80/builds.wol"_s] = ServerList(u"B1000000"_s, hundredth, {u"BIN\\x.dll"_s});
    try {
        Run.CheckForUpdates();
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 5648);
    }
    Server.Files.remove(u"/onlineupdate/80/builds.wol"_s);
    try {
        Run.CheckForUpdates();
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 5650);
        EXPECT_TRUE(e.Errors().last().startsWith(u"The download of the update-information failed."_s));
    }
    EXPECT_FALSE(QFileInfo::exists(TOnlineUpdateRun::BuildsFile()));
}

// A package whose signature does not verify (another key, none, or altered bytes) raises 5661
// and leaves the update folder empty; nothing is installed and no file-exchange program runs.
TEST_F(OnlineUpdateRun, ABadSignatureInstallsNothing)
{
    const QString args = InstallFileExchange();
    const QByteArray package = StoredZipArchive({{"BIN/x.dll", "new x"}});
    const QByteArray list = ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\x.dll"_s, u"BIN\\borlex.exe"_s});
    Run.Questions.ConfirmEnd = [](const QString&) { return true; };
    struct TCase
    {
        const char* Name;
        std::function<void()> Prepare;
    };
    const std::vector<TCase> cases = {
        {"another key", [&] { Serve(package, Fixtures + u"other-key.pem"_s, list); }},
        {"no signature",
         [&] {
             Serve(package, Fixtures + u"test-key.pem"_s, list);
             Server.Files.remove(u"/onlineupdate/80/borlex.zip.sig"_s);
         }},
        {"altered package",
         [&] {
             Serve(package, Fixtures + u"test-key.pem"_s, list);
             Server.Files[u"/onlineupdate/80/borlex.zip"_s] = StoredZipArchive({{"BIN/x.dll", "evil x"}});
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        try {
            Run.RunUpdate(true);
            ADD_FAILURE() << "no error";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 5661);
            EXPECT_TRUE(e.Errors().last().startsWith(u"The download of the update-package failed."_s));
        }
        EXPECT_TRUE(QDir(System->UpdateFolder()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(ProgramData + u"BIN/x.dll"_s));
        EXPECT_FALSE(QFileInfo::exists(TOnlineUpdateRun::BuildsFile()));
        EXPECT_FALSE(QFileInfo::exists(args));
    }
}

// A signed package that is truncated, or holds an entry leaving the folder, is refused by the zip
// layer with nothing in the update folder.
TEST_F(OnlineUpdateRun, ABrokenPackageLeavesNothing)
{
    const QByteArray good = StoredZipArchive({{"BIN/x.dll", "new x"}, {"SYSLIB/a.txt", "a"}});
    const QByteArray list = ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\x.dll"_s});
    for (const QByteArray& package :
         {good.left(good.size() / 2), StoredZipArchive({{"BIN/x.dll", "x"}, {"../outside.txt", "y"}})}) {
        Serve(package, Fixtures + u"test-key.pem"_s, list);
        EXPECT_THROW(Run.DownloadUpdatePackage(), EBorlexError);
        EXPECT_TRUE(QDir(System->UpdateFolder()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(ProgramData + u"outside.txt"_s));
        EXPECT_FALSE(QFileInfo::exists(Dir.filePath(u"outside.txt"_s)));
    }
}

// The whole run: the package is verified and unpacked, the list recorded, every file but the
// program itself installed with a backup, and the file-exchange program gets its five switches.
TEST_F(OnlineUpdateRun, TheRunInstallsAndHandsOverTheProgram)
{
    const QString args = InstallFileExchange();
    WriteRunFile(ProgramData + u"BIN/x.dll"_s, "old x");
    const QByteArray package = StoredZipArchive(
        {{"BIN/x.dll", "new x"}, {"SYSLIB/a.txt", "a"}, {"BIN/borlex.exe", "the new program"}});
    Serve(package, Fixtures + u"test-key.pem"_s,
          ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\x.dll"_s, u"SYSLIB\\a.txt"_s, u"BIN\\borlex.exe"_s}));
    QString asked;
    bool ended = false;
    Run.Questions.ConfirmEnd = [&asked](const QString& question) {
        asked = question;
        return true;
    };
    Run.Questions.EndProgram = [&ended] { ended = true; };
    ASSERT_TRUE(Run.RunUpdate(true));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(asked.contains(Run.ExecutablePath));
    EXPECT_EQ(ReadRunFile(ProgramData + u"BIN/x.dll"_s), "new x");
    EXPECT_EQ(ReadRunFile(System->SyslibFolder() + u"a.txt"_s), "a");
    EXPECT_EQ(ReadRunFile(Run.ExecutablePath), "the running program");

    auto list = TW_Borlex::CreateRoot<TWClass_Updates>();
    list->LoadBorlexClassFromFile(TOnlineUpdateRun::BuildsFile(), true);
    const TWClass_BuildUpdate* build = list->GetLastBuildUpdate();
    ASSERT_NE(build, nullptr);
    const QString backup = build->BackupFolder();
    ASSERT_TRUE(backup.startsWith(ProgramData + u"BACKUP_"_s)) << backup.toStdString();
    EXPECT_EQ(ReadRunFile(backup + u"/BIN/x.dll"_s), "old x");
    EXPECT_TRUE(build->GetUpdateActions()->Action(0)->Done());
    EXPECT_TRUE(build->GetUpdateActions()->Action(1)->Done());
    EXPECT_FALSE(build->GetUpdateActions()->Action(2)->Done());

    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(args) && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(ReadRunFile(args)).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"-Source=BIN\\borlex.exe"_s, u"-Dest="_s + Run.ExecutablePath,
                           u"-UpdateFolder="_s + System->UpdateFolder(),
                           u"-BackupFolder="_s + backup + u"/"_s, u"-Language=2"_s}));

    // The program's own action stays not done: the start-up finds the update incomplete.
    EXPECT_TRUE(OnlineUpdateIncomplete());
}

// Without a file-exchange program the data files are in place, the user is told to update the
// program through the package manager, and the program keeps running.
TEST_F(OnlineUpdateRun, WithoutFileExchangeTheDataFilesStillUpdate)
{
    Serve(StoredZipArchive({{"BIN/x.dll", "new x"}, {"BIN/borlex.exe", "p"}}), Fixtures + u"test-key.pem"_s,
          ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\x.dll"_s, u"BIN\\borlex.exe"_s}));
    QStringList notices;
    bool ended = false;
    Run.Questions.ConfirmEnd = [](const QString&) { return true; };
    Run.Questions.Notice = [&notices](const QString& text) { notices << text; };
    Run.Questions.EndProgram = [&ended] { ended = true; };
    EXPECT_FALSE(Run.RunUpdate(true));
    EXPECT_FALSE(ended);
    EXPECT_EQ(ReadRunFile(ProgramData + u"BIN/x.dll"_s), "new x");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(u"package manager"_s));
}

// Abort in the retry question keeps the done marks and the backup folder in "builds.wol"; a
// continued installation with every file still in the update folder does not download again.
TEST_F(OnlineUpdateRun, AbortKeepsTheStateForTheContinuation)
{
    Serve(StoredZipArchive({{"BIN/x.dll", "new x"}}), Fixtures + u"test-key.pem"_s,
          ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\x.dll"_s, u"BIN\\missing.dll"_s, u"BIN\\borlex.exe"_s}));
    QStringList reasons;
    Run.Questions.Retry = [&reasons](const QString& reason) {
        reasons << reason;
        return false;
    };
    EXPECT_FALSE(Run.RunUpdate(true));
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_TRUE(reasons[0].contains(u"missing.dll"_s));

    Run.LoadLocalBuild();
    const TWClass_BuildUpdate* build = Run.LocalBuild();
    ASSERT_NE(build, nullptr);
    const QString backup = build->BackupFolder();
    EXPECT_FALSE(backup.isEmpty());
    EXPECT_TRUE(build->GetUpdateActions()->Action(0)->Done());
    EXPECT_FALSE(build->GetUpdateActions()->Action(1)->Done());

    // The missing file arrives; the continuation installs it without a download, into the same
    // backup folder.
    WriteRunFile(System->UpdateFolder() + u"BIN/missing.dll"_s, "m");
    WriteRunFile(System->UpdateFolder() + u"BIN/borlex.exe"_s, "p");
    const QStringList requests = Server.Requests();
    Server.Files.clear();
    reasons.clear();
    EXPECT_FALSE(Run.ContinueUpdate());
    EXPECT_TRUE(reasons.isEmpty());
    EXPECT_EQ(Server.Requests(), requests);
    EXPECT_EQ(ReadRunFile(ProgramData + u"BIN/missing.dll"_s), "m");
    Run.LoadLocalBuild();
    EXPECT_EQ(Run.LocalBuild()->BackupFolder(), backup);
}
