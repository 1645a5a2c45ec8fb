// The system commands as a user meets them: the edit lock of the system objects, and the system
// comparison window.
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"

#include "commands/TW_BorlexMessages.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/Ext_SystemPassword.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexTreeView.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/ui/commands/TFunc_System_Shutdown.h"
#include "shell/ui/commands/TMethSendSysData.h"
#include "shell/ui/commands/TSysPass.h"
#include "shell/ui/commands/TSysSync.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemCommandsTestDetail {

const TWClass_BorlexConfigSystem& System()
{
    return *BorlexConfig()->ConfigSystem();
}

QString StoredPassword(const TBorlexWindowDriver& driver)
{
    const TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
    return ini.ReadString(u"System"_s, u"SysPassword"_s, QString());
}

// A program whose system objects are locked for editing (a second start after the lock was set).
QString StartLocked(TBorlexWindowDriver& driver)
{
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    return window.SY_TreeView()->topLevelItem(0)->text(0);
}

// Opens the password window from the system root and runs the steps in it.
void InPasswordWindow(TBorlexWindowDriver& driver, const QString& root, const QString& command,
                      const std::function<void(TSysPass&)>& steps)
{
    driver.SelectNode({root});
    driver.OnWindow<TSysPass>(steps);
    driver.ClickCommand(command);
    driver.ExpectAllWindowsSeen();
}

} // namespace SystemCommandsTestDetail

using namespace SystemCommandsTestDetail;

// A first, empty password unlocks; a password of other characters or two different entries are
// refused; the password is stored as a salted hash, which the next run asks for.
TEST(SystemCommands, TheSystemPasswordLocksAndUnlocksEditing)
{
    TBorlexWindowDriver driver;
    const QString root = StartLocked(driver);
    EXPECT_FALSE(System().SystemEdit());
    InPasswordWindow(driver, root, LocalizedString(2501), [&](TSysPass& window) {
        EXPECT_TRUE(window.NewPassword);
        EXPECT_TRUE(window.EdConfirmation()->isVisible());
        driver.Click(window.BtnOK());
    });
    EXPECT_TRUE(System().SystemEdit());
    EXPECT_TRUE(System().SystemPasswordOK());
    EXPECT_TRUE(StoredPassword(driver).isEmpty());

    // Changing it: the refusals keep the window open with empty fields.
    InPasswordWindow(driver, root, LocalizedString(2507), [&](TSysPass& window) {
        EXPECT_EQ(window.windowTitle(), LocalizedString(2507));
        const struct
        {
            QString Password;
            QString Confirmation;
            uint16_t Message;
        } refused[] = {{u"abc def"_s, u"abc def"_s, 2510},
                       {u"abc_def"_s, u"abc_def"_s, 2510},
                       {u"Secret1"_s, u"Secret2"_s, 2505}};
        for (const auto& entry : refused) {
            driver.Type(window.EdPassword(), entry.Password);
            driver.Type(window.EdConfirmation(), entry.Confirmation);
            driver.OnMessageBox([&](const QString& text) {
                EXPECT_EQ(text.simplified(), LocalizedString(entry.Message).simplified());
            });
            driver.Click(window.BtnOK());
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(window.EdPassword()->text().isEmpty());
            EXPECT_TRUE(window.EdConfirmation()->text().isEmpty());
        }
        driver.Type(window.EdPassword(), u"Secret1"_s);
        driver.Type(window.EdConfirmation(), u"Secret1"_s);
        driver.Click(window.BtnOK());
    });
    const QString stored = StoredPassword(driver);
    EXPECT_TRUE(Ext_IsSystemPasswordHash(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(u"Secret1"_s));
    EXPECT_TRUE(Ext_SystemPasswordMatches(u"Secret1"_s, stored));

    // The next run is locked and asks for it: a wrong one gives 2508, the right one unlocks.
    driver.Stop();
    driver.Start();
    EXPECT_FALSE(System().SystemEdit());
    InPasswordWindow(driver, root, LocalizedString(2501), [&](TSysPass& window) {
        EXPECT_FALSE(window.NewPassword);
        EXPECT_FALSE(window.EdConfirmation()->isVisible());
        driver.Type(window.EdPassword(), u"secret1"_s);
        driver.OnMessageBox(
            [](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(2508).simplified()); });
        driver.Click(window.BtnOK());
        EXPECT_FALSE(System().SystemEdit());
        driver.Type(window.EdPassword(), u"Secret1"_s);
        driver.Click(window.BtnOK());
    });
    EXPECT_TRUE(System().SystemEdit());
}

// The comparison window refuses the running installation as its source in any letter case and
// asks its question only when object types are to be taken over.
TEST(SystemCommands, TheComparisonWindowChecksItsSource)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString other = driver.Folder() + u"other/"_s;
    InstallDefaultSystemLibrary(other + u"SYSLIB/"_s);
    QDir().mkpath(other + u"LAYOUTS"_s);
    QFile layout(other + u"LAYOUTS/LOG.WLO"_s);
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("layout");
    layout.close();

    driver.SelectNode({root});
    driver.OnWindow<TSysSync>([&](TSysSync& form) {
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        // The running installation, its folder name in other letters where the file system allows.
        for (const QString& folder : {driver.ProgramDataFolder(), driver.ProgramDataFolder().toUpper()}) {
            if (!QFileInfo(folder).isDir())
                continue;
            driver.OnMessageBox([](const QString& text) {
                EXPECT_EQ(text.simplified(), LocalizedString(2571).simplified());
            });
            EXPECT_FALSE(form.ChooseSourceFolder(folder, true));
            EXPECT_FALSE(form.BtnOK()->isEnabled());
        }
        driver.Type(form.EdFolder(), other);
        EXPECT_TRUE(form.BtnOK()->isEnabled());
        // Nothing chosen: 2577.
        driver.OnMessageBox(
            [](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(2577).simplified()); });
        driver.Click(form.BtnOK());
        // Object types: the question, answered No, runs nothing.
        form.CBxObjectTypes()->setChecked(true);
        driver.OnMessageBox(
            [](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(2578).simplified()); },
            u"No"_s);
        driver.Click(form.BtnOK());
        EXPECT_FALSE(QFileInfo::exists(driver.ProgramDataFolder() + u"UPDREP.TXT"_s));
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2567));
    driver.ExpectAllWindowsSeen();
}

// Sending the configuration: the archive goes to the mail program addressed to the support, holds
// no password, and is gone afterwards.
TEST(SystemCommands, TheConfigurationIsMailedWithoutPasswords)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    BorlexConfig()->WriteString(u"System"_s, u"SupportMailAddress"_s, u"support@example.invalid"_s);
    BorlexConfig()->WriteString(u"Server DB"_s, u"Password"_s, u"secret"_s);
    QStringList arguments;
    QString attachment;
    QByteArray packedIni;
    const TMailProgramLauncher previous =
        SetMailProgramLauncher([&](const QString&, const QStringList& args) {
            arguments = args;
            const qsizetype at = args.indexOf(u"--attach"_s);
            attachment = at >= 0 ? args.value(at + 1) : QString();
            QTemporaryDir unpacked;
            UnzipFileToFolder(attachment, unpacked.path(), 0);
            QFile ini(unpacked.filePath(u"BORLEX.INI"_s));
            if (ini.open(QIODevice::ReadOnly))
                packedIni = ini.readAll();
            return TMailProgramRun{true, 0};
        });
    driver.SelectNode({root});
    driver.OnWindow<TMethSendSysData>([&](TMethSendSysData& form) {
        EXPECT_FALSE(form.CBxPassword()->isEnabled());
        driver.Click(form.BtnOK());
    });
    driver.OnMessageBox({});
    driver.ClickCommand(LocalizedString(5472));
    driver.ExpectAllWindowsSeen();
    SetMailProgramLauncher(previous);
    ASSERT_FALSE(attachment.isEmpty()) << arguments.join(u' ').toStdString();
    EXPECT_TRUE(arguments.contains(u"support@example.invalid"_s)) << arguments.join(u' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(attachment));
    EXPECT_TRUE(packedIni.contains("SupportMailAddress"));
    EXPECT_FALSE(packedIni.contains("secret"));
}

// The unit systems are edited on a copy; OK takes it over and saves it into the system library.
TEST(SystemCommands, TheUnitSystemsAreSavedOnOK)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString file = BorlexConfig()->ConfigSystem()->SyslibFolder() + u"BORLEXUNITSSYSTEMS.SYS"_s;
    QFile::remove(file);
    driver.SelectNode({root});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8385));
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(8385));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QFileInfo::exists(file)) << "cancel saves nothing";
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) { driver.Click(dialog.ButtonOK); });
    driver.ClickCommand(LocalizedString(8385));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(QFileInfo::exists(file));
}

// The shutdown command says why and closes the main window.
TEST(SystemCommands, TheShutdownCommandTellsAndClosesTheMainWindow)
{
    TMessageDialogRecorder messages;
    QList<uint16_t> codes;
    const TBorlexMessageHook previous =
        SetBorlexMessageHook([&codes](const TBorlexMessage& message) { codes.append(message.Code); });
    std::unique_ptr<TFunc_System_Shutdown> command(CreateBorlexForm<TFunc_System_Shutdown>());
    bool treeFocus = true;
    EXPECT_TRUE(command->AcceptWOMClass());
    command->ExecuteModalOK(treeFocus);
    QCoreApplication::processEvents();
    SetBorlexMessageHook(previous);
    EXPECT_FALSE(treeFocus);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts().first().simplified(), LocalizedString(3093).simplified());
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(3078)});
    EXPECT_EQ(codes, QList<uint16_t>{19});
}
