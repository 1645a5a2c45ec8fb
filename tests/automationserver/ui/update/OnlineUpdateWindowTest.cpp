// The online update window from the system node of the running program, with system editing on and
// the update server on loopback: the check shows whether a newer build is there, Install downloads
// the signed package (signed with the test key the test gives the window's run), installs its files
// and asks before the program would end; a run that stopped is continued in the same window at the
// next start, and the start-up codes open the window in its finishing and its run-at-once state.
#include "../../update/UpdateTestFiles.h"
#include "BorlexTestSupport.h"
#include "ButtonHintCheck.h"
#include "TBorlexWindowDriver.h"
#include "TLoopbackHTTPServer.h"

#include "automationserver/ui/update/TMethOnlineUpdate.h"
#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_OnlineUpdate.h"
#include "automationserver/update/TW_OwnBuild.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "automationserver/update/TW_Updates.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/commands/TBorlexOpenMethods.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace OnlineUpdateWindowTestDetail {

using namespace UpdateTestFiles;

const QString ListPath = u"/onlineupdate/80/builds.wol"_s;
const QString PackagePath = u"/onlineupdate/80/borlex.zip"_s;
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// The program started with system editing on and the loopback server as its update server;
// the system root's caption.
QString StartWithUpdateServer(TBorlexWindowDriver& driver, const TLoopbackHTTPServer& server,
                              const std::function<void()>& beforeSecondStart = {})
{
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"1"_s);
    BorlexConfig()->WriteString(u"System"_s, u"UpdateServerURL"_s, server.BaseURL() + u"/"_s);
    driver.Stop();
    if (beforeSecondStart)
        beforeSecondStart();
    TBorlexOM& window = driver.Start();
    return window.SY_TreeView()->topLevelItem(0)->text(0);
}

// Dates as the fixtures write them, whatever the machine's locale.
TWFormatSettings FixedDates()
{
    TWFormatSettings settings;
    settings.DateSeparator = u'.';
    settings.TimeSeparator = u':';
    settings.ShortDateFormat = u"dd.mm.yyyy"_s;
    return settings;
}

QColor TextColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Serves the package signed with the test key, and the list.
void Serve(TLoopbackHTTPServer& server, const QByteArray& package, const QByteArray& list,
           const QString& folder)
{
    server.Files[PackagePath] = package;
    server.Files[PackagePath + u".sig"_s] = Signed(package, Fixtures + u"test-key.pem"_s, folder);
    server.Files[ListPath] = list;
}

// The window's run takes the test key, and finds no file-exchange program beside the program.
void PrepareRun(TMethOnlineUpdate& form, const TBorlexWindowDriver& driver)
{
    form.Run().PublicKey = TestPublicKey();
    form.Run().ExecutableFolder = driver.Folder();
}

// The next error dialog's lines joined.
void ExpectError(TBorlexWindowDriver& driver, QString& lines)
{
    driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown.join(u" | "_s); });
}

} // namespace OnlineUpdateWindowTestDetail

using namespace OnlineUpdateWindowTestDetail;

// A check without a list on the server, and with a list that has no build of the program, shows
// the error and the window stays; the program's own build is up to date in green, a later build
// is new in red and enables Install, which a later check finding the program up to date leaves
// enabled. The change log opens in the user's language.
TEST(OnlineUpdateWindow, TheCheckShowsUpToDateInGreenAndANewerBuildInRed)
{
    TLoopbackHTTPServer server;
    TBorlexWindowDriver driver;
    const QString root = StartWithUpdateServer(driver, server);
    TWFormatSettingsScope dates(FixedDates());
    QList<QUrl> opened;
    const TShellOpenURLHook openHook = SetShellOpenURLHook([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    // The same hundredth of a day as this program's own build time counts as the same build.
    const double ownTime = (std::floor(OwnBuildTime() * 100.0) + 0.5) / 100.0;
    bool seen = false;
    driver.OnWindow<TMethOnlineUpdate>([&](TMethOnlineUpdate& form) {
        seen = true;
        EXPECT_EQ(form.windowTitle(), LocalizedString(5626));
        EXPECT_EQ(form.TracingLabel()->text(), LocalizedString(5626));
        EXPECT_EQ(form.LBHelp()->text(), LocalizedString(5627));
        EXPECT_TRUE(form.lbl_VersionInfo()->text().contains(OwnBuildTag()));
        EXPECT_EQ(form.lbl_UpdateCheck()->text(), LocalizedString(5634));
        EXPECT_EQ(form.lbl_LinkBuildPortal()->toolTip(),
                  server.BaseURL() + u"/borlex/81/releaseinfo_en.html"_s);
        EXPECT_FALSE(form.ButtonExecute()->isEnabled());
        EXPECT_TRUE(form.lbl_NewVersion()->text().isEmpty());
        EXPECT_EQ(ButtonsThatSayNothing(form), QStringList()) << "every button has its hint and picture";
        EXPECT_GE(form.width(), 518);
        EXPECT_GE(form.height(), 228);

        struct TCase
        {
            const char* Name;
            QByteArray List;
            uint16_t Error; // the error shown, 0 for none
            uint16_t Shown; // the text of lbl_NewVersion
            QColor Colour;
            QString Info; // lbl_NewVersionInfo
            bool InstallEnabled;
        };
        const std::vector<TCase> cases = {
            {"no list on the server", QByteArray(), 5650, 0, Green, QString(), false},
            {"no build of the program", ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\x.dll"_s}), 5648, 0, Green,
             QString(), false},
            {"the program's own build", ServerList(OwnBuildTag(), ownTime, {u"BIN\\borlex.exe"_s}), 0, 5631,
             Green, QString(), false},
            // Day 46000.5 is 09.12.2025 12:00 (python: datetime(1899, 12, 30) + timedelta(days=46000.5)).
            {"a later build", ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\borlex.exe"_s}), 0, 5635, Red,
             u"New build number: Z9990000 from: 09.12.2025 12:00"_s, true},
            {"up to date again", ServerList(OwnBuildTag(), ownTime, {u"BIN\\borlex.exe"_s}), 0, 5631, Green,
             u"New build number: Z9990000 from: 09.12.2025 12:00"_s, true},
        };
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            if (c.List.isEmpty())
                server.Files.remove(ListPath);
            else
                server.Files[ListPath] = c.List;
            QString error;
            if (c.Error)
                ExpectError(driver, error);
            driver.Click(form.spd_DLCheckVersion());
            driver.ExpectAllWindowsSeen();
            if (c.Error) {
                EXPECT_TRUE(LettersOf(error).contains(LettersOf(LocalizedString(c.Error))))
                    << error.toStdString();
                EXPECT_TRUE(form.isVisible()) << "the window stays open";
                continue;
            }
            EXPECT_EQ(form.lbl_NewVersion()->text(), LocalizedString(c.Shown));
            EXPECT_EQ(TextColour(form.lbl_NewVersion()), c.Colour);
            EXPECT_EQ(form.lbl_NewVersionInfo()->text(), c.Info);
            EXPECT_EQ(form.ButtonExecute()->isEnabled(), c.InstallEnabled);
        }
        EXPECT_EQ(form.TracingLabel()->text(), LocalizedString(1269));
        EXPECT_EQ(form.LBHelp()->text(), LocalizedString(5627));
        EXPECT_EQ(form.windowTitle(), LocalizedString(5626));
        EXPECT_FALSE(QFileInfo::exists(TOnlineUpdateRun::BuildsFile())) << "a check installs nothing";

        QTest::mouseClick(form.lbl_LinkBuildPortal(), Qt::LeftButton);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].toString(), server.BaseURL() + u"/borlex/81/releaseinfo_en.html"_s);
        // An update server set to a local folder: its change log is not handed to the desktop.
        form.Run().ServerURL = u"file:///etc"_s;
        QString refused;
        ExpectError(driver, refused);
        QTest::mouseClick(form.lbl_LinkBuildPortal(), Qt::LeftButton);
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(refused.contains(u"file:///etc/borlex/81/releaseinfo_en.html"_s))
            << refused.toStdString();
        EXPECT_EQ(opened.size(), 1);
        driver.Dismiss(form);
    });
    driver.SelectNode({root});
    driver.ClickCommand(LocalizedString(5643));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    SetShellOpenURLHook(openHook);
}

// The local list names this program's own build with its file not yet marked done: the check marks
// it done, and when the list cannot be written (a folder stands where the file was) the error is
// shown and the check still says the program is up to date.
TEST(OnlineUpdateWindow, AListThatCannotRecordTheInstalledBuildStillShowsUpToDate)
{
    TLoopbackHTTPServer server;
    TBorlexWindowDriver driver;
    const QString root = StartWithUpdateServer(driver, server);
    const double ownTime = (std::floor(OwnBuildTime() * 100.0) + 0.5) / 100.0;
    const QByteArray list = ServerList(OwnBuildTag(), ownTime, {u"BIN\\borlex.exe"_s});
    server.Files[ListPath] = list;
    // Written after the start, so that the start-up check has not marked it done yet.
    WriteRunFile(TOnlineUpdateRun::BuildsFile(), list);
    bool seen = false;
    QString error;
    driver.OnWindow<TMethOnlineUpdate>([&](TMethOnlineUpdate& form) {
        seen = true;
        ASSERT_NE(form.Run().LocalBuild(), nullptr);
        ASSERT_TRUE(QFile::remove(TOnlineUpdateRun::BuildsFile()));
        ASSERT_TRUE(QDir().mkpath(TOnlineUpdateRun::BuildsFile()));
        ExpectError(driver, error);
        driver.Click(form.spd_DLCheckVersion());
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(error.isEmpty()) << "the failed save is shown";
        EXPECT_EQ(form.lbl_NewVersion()->text(), LocalizedString(5631));
        EXPECT_EQ(TextColour(form.lbl_NewVersion()), Green);
        EXPECT_FALSE(form.ButtonExecute()->isEnabled());
        driver.Dismiss(form);
    });
    driver.SelectNode({root});
    driver.ClickCommand(LocalizedString(5643));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(QDir().rmdir(TOnlineUpdateRun::BuildsFile()));
}

// A run that stopped (a file missing from the package, Abort in the retry question) keeps what it
// did in "builds.wol"; the next start opens the window in its finishing state, and Install there
// downloads again (a file is missing from the update folder) and completes the files. Without a file-exchange
// program the user is told to update the program through the package manager, and the program keeps running.
TEST(OnlineUpdateWindow, AnInterruptedRunIsContinuedInTheFinishingStateAtTheNextStart)
{
    TLoopbackHTTPServer server;
    TBorlexWindowDriver driver;
    const QString root = StartWithUpdateServer(driver, server);
    const QStringList files{u"BIN\\x.dll"_s, u"BIN\\y.dll"_s, u"BIN\\borlex.exe"_s};
    const QByteArray list = ServerList(u"Z9990000"_s, 46000.5, files);
    Serve(server, StoredZipArchive({{"BIN/x.dll", "new x"}, {"BIN/borlex.exe", "p"}}), list, driver.Folder());
    const QString programData = driver.ProgramDataFolder();
    WriteRunFile(programData + u"BIN/x.dll"_s, "old x");

    QString retried;
    driver.OnWindow<TMethOnlineUpdate>([&](TMethOnlineUpdate& form) {
        PrepareRun(form, driver);
        driver.Click(form.spd_DLCheckVersion());
        ASSERT_TRUE(form.ButtonExecute()->isEnabled());
        driver.OnWindow(
            u"the retry question"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window); },
            [&](QWidget& window) {
                auto& box = static_cast<QMessageBox&>(window);
                retried = box.text();
                EXPECT_EQ(box.windowTitle(), LocalizedString(2787));
                QAbstractButton* abort = nullptr;
                for (QAbstractButton* button : box.buttons())
                    if (button->text().remove(u'&') == MessageDialogButtonCaption(mbAbort).remove(u'&'))
                        abort = button;
                ASSERT_NE(abort, nullptr);
                EXPECT_EQ(box.defaultButton()->text().remove(u'&'),
                          MessageDialogButtonCaption(mbRetry).remove(u'&'));
                driver.Click(abort);
            });
        driver.Click(form.ButtonExecute());
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(form.isVisible());
        driver.Dismiss(form);
    });
    driver.SelectNode({root});
    driver.ClickCommand(LocalizedString(5643));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(LettersOf(retried).contains(u"ydll"_s)) << retried.toStdString();
    EXPECT_EQ(ReadRunFile(programData + u"BIN/x.dll"_s), "new x");
    QString backup;
    {
        auto kept = TW_Borlex::CreateRoot<TWClass_Updates>();
        kept->LoadBorlexClassFromFile(TOnlineUpdateRun::BuildsFile(), true);
        const TWClass_BuildUpdate* build = kept->GetLastBuildUpdate();
        ASSERT_NE(build, nullptr);
        backup = build->BackupFolder();
        EXPECT_FALSE(backup.isEmpty());
        EXPECT_TRUE(build->GetUpdateActions()->Action(0)->Done());
        EXPECT_FALSE(build->GetUpdateActions()->Action(1)->Done());
    }
    EXPECT_EQ(ReadRunFile(backup + u"/BIN/x.dll"_s), "old x");

    // The next start: the start-up finds the installation incomplete and opens the window in its
    // finishing state; the server now has the whole package.
    driver.Stop();
    Serve(server, StoredZipArchive({{"BIN/x.dll", "new x"}, {"BIN/y.dll", "new y"}, {"BIN/borlex.exe", "p"}}),
          list, driver.Folder());
    bool finishing = false;
    QString asked;
    QString notice;
    driver.OnWindow<TMethOnlineUpdate>([&](TMethOnlineUpdate& form) {
        finishing = true;
        EXPECT_TRUE(form.DoFinishOnlineUpdate);
        EXPECT_EQ(form.windowTitle(), u"Update incomplete"_s);
        EXPECT_EQ(form.windowTitle(), LocalizedString(5639));
        EXPECT_EQ(form.TracingLabel()->text(), LocalizedString(5626));
        EXPECT_EQ(form.LBHelp()->text(), LocalizedString(5638));
        EXPECT_TRUE(form.lbl_NewVersionInfo()->text().contains(u"Z9990000"_s));
        ASSERT_TRUE(form.ButtonExecute()->isEnabled());
        PrepareRun(form, driver);
        driver.OnMessageBox([&asked](const QString& text) { asked = text; },
                            MessageDialogButtonCaption(mbYes));
        driver.OnMessageBox([&notice](const QString& text) { notice = text; });
        driver.Click(form.ButtonExecute());
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(form.isVisible()) << "the program keeps running";
        driver.Dismiss(form);
    });
    driver.Start();
    driver.WaitFor([&] { return finishing && driver.PendingWindows() == 0; });
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(finishing);
    EXPECT_TRUE(LettersOf(asked).startsWith(LettersOf(u"Borlex will terminate to replace the file"_s)))
        << asked.toStdString();
    EXPECT_EQ(LettersOf(notice), LettersOf(LocalizedString(10963)));
    EXPECT_EQ(ReadRunFile(programData + u"BIN/y.dll"_s), "new y");
    auto done = TW_Borlex::CreateRoot<TWClass_Updates>();
    done->LoadBorlexClassFromFile(TOnlineUpdateRun::BuildsFile(), true);
    const TWClass_BuildUpdate* build = done->GetLastBuildUpdate();
    ASSERT_NE(build, nullptr);
    EXPECT_TRUE(build->GetUpdateActions()->Action(1)->Done());
    EXPECT_FALSE(build->GetUpdateActions()->Action(2)->Done()) << "the program's own file is not replaced";
}

// Code 74 opens the window and runs the update at once: a package the server does not have shows
// the download error in the error dialog, and the window stays open with nothing installed.
TEST(OnlineUpdateWindow, TheRunAtOnceStateShowsAFailedPackageDownloadAndStaysOpen)
{
    TLoopbackHTTPServer server;
    TBorlexWindowDriver driver;
    const QString root = StartWithUpdateServer(driver, server);
    server.Files[ListPath] = ServerList(u"Z9990000"_s, 46000.5, {u"BIN\\x.dll"_s, u"BIN\\borlex.exe"_s});
    driver.SelectNode({root});
    // The run starts as the window shows: its error comes first, then the window is looked at.
    QString error;
    bool shown = false;
    driver.OnErrorDialog([&](const QStringList& lines) {
        error = lines.join(u" | "_s);
        driver.OnWindow<TMethOnlineUpdate>([&](TMethOnlineUpdate& form) {
            shown = true;
            EXPECT_TRUE(form.DoOnlineUpdate);
            EXPECT_FALSE(form.DoFinishOnlineUpdate);
            EXPECT_TRUE(form.isVisible()) << "the window stays open";
            driver.Dismiss(form);
        });
    });
    // As the start-up sequence sends it.
    PostBorlexMessage({74, 0, {}});
    EXPECT_TRUE(driver.WaitFor([&] { return shown && driver.PendingWindows() == 0; }));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(LettersOf(error).contains(LettersOf(LocalizedString(5661)))) << error.toStdString();
    EXPECT_TRUE(server.Requests().contains(PackagePath));
    EXPECT_FALSE(QFileInfo::exists(TOnlineUpdateRun::BuildsFile()));
}

// With a dictionary editor open beside the tree the command says to close the other windows
// first (2570, caption 5853) and opens no window.
TEST(OnlineUpdateWindow, AnotherOpenCommandWindowStopsTheUpdate)
{
    TLoopbackHTTPServer server;
    TBorlexWindowDriver driver;
    const QString root = StartWithUpdateServer(driver, server);
    QStringList dictionaries{root};
    driver.ExpandNode(dictionaries);
    for (const QString& caption : driver.ChildCaptions({root}))
        if (caption.contains(u"ictionar"_s))
            dictionaries.append(caption);
    ASSERT_EQ(dictionaries.size(), 2);
    driver.ExpandNode(dictionaries);
    const QString first = driver.ChildCaptions(dictionaries).value(0);
    ASSERT_FALSE(first.isEmpty());
    driver.SelectNode(dictionaries + QStringList{first});
    driver.ClickCommand(u"Edit"_s);
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(BorlexMethods().ActiveMethodCount(), 1);

    driver.SelectNode({root});
    QString text;
    QString caption;
    driver.OnWindow(
        u"the refusal"_s, [](QWidget& window) { return qobject_cast<QMessageBox*>(&window); },
        [&](QWidget& window) {
            text = static_cast<QMessageBox&>(window).text();
            caption = window.windowTitle();
            driver.Dismiss(window);
        });
    driver.ClickCommand(LocalizedString(5643));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(LettersOf(text), LettersOf(LocalizedString(2570)));
    EXPECT_EQ(caption, LocalizedString(5853));
    EXPECT_EQ(BorlexMethods().ActiveMethodCount(), 1);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TMethOnlineUpdate*>(top), nullptr);
    EXPECT_TRUE(server.Requests().isEmpty()) << "nothing started";
}
