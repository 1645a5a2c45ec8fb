// The system commands as a user meets them: the edit lock of the system objects, and the system
// comparison window.
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"

#include "commands/TW_BorlexMessages.h"
#include "database/schema/TW_BorlexUser.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "database/ui/TWFRM_BorlexUser.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/Ext_SystemPassword.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TTempFileList.h"
#include "graphics/documents/ui/TWFRM_PaperSize.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphicswindow/TW_SystemPaperSizes.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWFRM_Collection.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceType.h"
#include "logs/ui/TWFRM_DataSequenceTypesHolder.h"
#include "logs/ui/TDataSequenceTypesModel.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/TW_User_Config.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/ui/TWFRM_HTTP_ProxyConfig.h"
#include "shell/ui/commands/TFunc_System_Shutdown.h"
#include "shell/ui/commands/TMethSendSysData.h"
#include "shell/ui/commands/TSysPass.h"
#include "shell/ui/commands/TSysSync.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemCommandsTestDetail {

// Asks for the configuration on each call instead of keeping a pointer, so a test that stops and
// starts the program reads the state of the current run. It dereferences both pointers directly
// and therefore belongs between a Start and the following Stop.
const TWClass_BorlexConfigSystem& System()
{
    return *BorlexConfig()->ConfigSystem();
}

// Reads the INI file itself rather than the running configuration, so the tests see what really
// reached the disk. A missing entry and an empty password both come back as an empty string. The
// file name is appended directly, so the folder has to end with its delimiter.
QString StoredPassword(const TBorlexWindowDriver& driver)
{
    const TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
    return ini.ReadString(u"System"_s, u"SysPassword"_s, QString());
}

// A program whose system objects are locked for editing (a second start after the lock was set).
QString StartLocked(TBorlexWindowDriver& driver)
{
    // The first start provides the configuration into which the lock flag is written; the second
    // start reads it. The driver must therefore be stopped when this helper is called. The
    // returned root caption is what SelectNode needs to address the top node.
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
    // The steps are registered before the command is clicked, because the window is worked on
    // while ClickCommand runs. The closing check fails the test if the window never appeared;
    // without it, the expectations inside the steps could be skipped unnoticed.
    driver.SelectNode({root});
    driver.OnWindow<TSysPass>(steps);
    driver.ClickCommand(command);
    driver.ExpectAllWindowsSeen();
}

// The frame of the given class that the property dialog shows now; none.
template <class F> F* ShownFrame(TDlg_TWProp& dialog)
{
    // Walks the active property panels and returns the first whose frame casts to F, or null if
    // none does. The frame belongs to the dialog and depends on the selected node, so ask again
    // after every selection and check the result before use.
    for (TBorlexCaptionPanel* panel : dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames()) {
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(panel)))
            return frame;
    }
    return nullptr;
}

// Selects the node of the object in the dialog's tree, as a click on it does.
void SelectInDialog(TDlg_TWProp& dialog, const TW_Borlex* object)
{
    // The tree is expanded before the search so that nodes below closed branches are reachable.
    // The search call is also what moves the selection, which makes it more than a check: removing
    // the assertion line would leave the old node selected.
    TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
    tree->expandAll();
    // A failed ASSERT returns from this helper only, not from the calling test. The callers
    // therefore check the frame they fetch next against null before they touch its fields.
    ASSERT_NE(tree->SearchNodeByData(object, true), nullptr);
}

// The command on the node opens its property dialog with Close only, which closes it.
void ExpectCloseOnly(TBorlexWindowDriver& driver, const QStringList& node, const QString& command)
{
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        // isHidden asks whether the button itself was hidden, whatever the state of its parents,
        // so it tells a removed OK button from one that is merely not on screen yet. The Cancel
        // button stays and carries the Close caption instead.
        EXPECT_TRUE(dialog.ButtonOK->isHidden());
        EXPECT_EQ(dialog.ButtonCancel->text(), LocalizedString(2730));
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(command);
    driver.ExpectAllWindowsSeen();
}

// A secret store in memory, in place of the desktop's.
class TSecretStoreScope
{
public:
    // Both hooks capture this, so the object must stay at its address while they are installed.
    // Tests declare it before the window driver: locals are destroyed in reverse order, so the
    // store is still there while the driver shuts the program down.
    TSecretStoreScope()
    {
        FRead = SetReadSecretHook([this](const QString& key, QString& secret) {
            // An unknown key reports false and leaves the caller's string untouched, which keeps
            // "nothing stored" apart from a stored empty password.
            if (!Secrets.contains(key))
                return false;
            secret = Secrets.value(key);
            return true;
        });
        // Storing always reports success, and a second store under the same key replaces the first
        // value, so the hash holds the latest password for each key.
        FStore = SetStoreSecretHook([this](const QString& key, const QString& secret) {
            Secrets.insert(key, secret);
            return true;
        });
    }
    // Puts back the hooks that were active at construction. Without this, later tests in the same
    // process would call lambdas whose store no longer exists.
    ~TSecretStoreScope()
    {
        SetReadSecretHook(std::move(FRead));
        SetStoreSecretHook(std::move(FStore));
    }

    // Public so that a test can look up what the program stored, by the same key the program used.
    QHash<QString, QString> Secrets;

private:
    TWDOReadPasswordHook FRead;
    TWDOStorePasswordHook FStore;
};

// The input masks load at the start, as in the program (the window tests' start leaves that step
// out); the comparison takes them over.
class TComparisonMaskLoading
{
public:
    // The initialiser list saves the two current loaders before the body registers the real ones.
    // The order matters: read after the registration, the saved slots would hold the new loaders
    // and the destructor would restore nothing.
    TComparisonMaskLoading()
        : FMasks(SystemLibraryLoader(TSystemLibraryStep::sls_InputMasks)),
          FFilters(SystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters))
    {
        RegisterInputMaskAndFilterLoaders();
    }
    // Gives both steps their former loaders again, so that tests running later start with the same
    // reduced loading as before.
    ~TComparisonMaskLoading()
    {
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_InputMasks, FMasks);
        RegisterSystemLibraryLoader(TSystemLibraryStep::sls_DataSequenceImportFilters, FFilters);
    }

private:
    TSystemLibraryLoaderSlot FMasks;
    TSystemLibraryLoaderSlot FFilters;
};

// Returns the settings file as raw bytes, so a search finds a leaked password under whatever
// section or name it was written. A file that cannot be opened gives an empty array, in which no
// search succeeds; the tests read known entries through ExtReg as well.
QByteArray RegistryBytes()
{
    QFile file(ExtReg_RegistryFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    // With no password stored yet, the window works in its new-password mode and shows the
    // confirmation field. OK is clicked with both fields left empty, which counts as a matching
    // pair and unlocks editing.
    InPasswordWindow(driver, root, LocalizedString(2501), [&](TSysPass& window) {
        EXPECT_TRUE(window.NewPassword);
        EXPECT_TRUE(window.EdConfirmation()->isVisible());
        driver.Click(window.BtnOK());
    });
    EXPECT_TRUE(System().SystemEdit());
    EXPECT_TRUE(System().SystemPasswordOK());
    // The empty password is not turned into a hash: the INI entry stays empty, so the check for a
    // hash further down really tests the password change.
    EXPECT_TRUE(StoredPassword(driver).isEmpty());

    // Changing it: the refusals keep the window open with empty fields.
    InPasswordWindow(driver, root, LocalizedString(2507), [&](TSysPass& window) {
        EXPECT_EQ(window.windowTitle(), LocalizedString(2507));
        // Each row is one refused entry with its message number. A blank and an underscore each
        // break the character rule although both fields agree (2510); the third row has permitted
        // characters but two different texts (2505).
        const struct
        {
            QString Password;
            QString Confirmation;
            uint16_t Message;
        } refused[] = {{u"abc def"_s, u"abc def"_s, 2510},
                       {u"abc_def"_s, u"abc_def"_s, 2510},
                       {u"Secret1"_s, u"Secret2"_s, 2505}};
        // All three refusals happen in one window. As the fields are emptied after each of them,
        // every pass types both again, and the accepted pair after the loop starts from the same
        // empty state.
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
    // Three separate properties: the entry has the form of a hash, the typed text does not occur
    // in it, and the original password still matches it. A salted hash differs from one run to the
    // next, so it cannot be compared with a fixed string.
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
        // Differs from the stored "Secret1" in the case of the first letter alone, which shows
        // that the match is case-sensitive. The window stays open after the refusal, so the right
        // password is typed into the same one.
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
    // Builds a small second installation beside the running one: a system library and a layout
    // folder with one file. That is enough for the window to accept the folder as a source.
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
            // Where the file system distinguishes case, the upper-case path names no folder and
            // this pass is skipped. Where it does not, both spellings lead to the same
            // installation and both must be refused.
            if (!QFileInfo(folder).isDir())
                continue;
            driver.OnMessageBox([](const QString& text) {
                EXPECT_EQ(text.simplified(), LocalizedString(2571).simplified());
            });
            // A refused folder returns false and leaves OK disabled, so the comparison cannot be
            // started on the running installation itself.
            EXPECT_FALSE(form.ChooseSourceFolder(folder, true));
            EXPECT_FALSE(form.BtnOK()->isEnabled());
        }
        // Typing the path into the field is sufficient: it is checked as it is entered, and a
        // valid source enables OK without the folder chooser.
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
        // The comparison writes its report to this file, as the start-up update test below reads
        // it. Its absence is the sign that the answer No stopped the run before any work was done.
        EXPECT_FALSE(QFileInfo::exists(driver.ProgramDataFolder() + u"UPDREP.TXT"_s));
        // Neither the missing choice nor the answer No closes the window, so it is dismissed here
        // to let the command finish.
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
    // The address uses the reserved domain ending .invalid, which can never belong to a real
    // mailbox. The database password is written next to it, so the same INI file holds one entry
    // that must reach the archive and one that must not.
    BorlexConfig()->WriteString(u"System"_s, u"SupportMailAddress"_s, u"support@example.invalid"_s);
    BorlexConfig()->WriteString(u"Server DB"_s, u"Password"_s, u"secret"_s);
    QStringList arguments;
    QString attachment;
    QByteArray packedIni;
    bool presentWhenMailed = false;
    // The launcher stands in for the mail program and writes its findings into the locals above by
    // reference. It must be taken out again before they go out of scope.
    const TMailProgramLauncher previous =
        SetMailProgramLauncher([&](const QString&, const QStringList& args) {
            arguments = args;
            // The attachment is the argument after the switch: with the switch at index 2 it is
            // argument 3. Without a switch, or with nothing following it, the path stays empty and
            // the assertion below prints all arguments.
            const qsizetype at = args.indexOf(u"--attach"_s);
            attachment = at >= 0 ? args.value(at + 1) : QString();
            presentWhenMailed = QFileInfo::exists(attachment);
            // The archive is unpacked at the moment of mailing, so the content checked is what the
            // mail program would be given. The temporary folder disappears when the launcher
            // returns, which is why the INI file is read into memory here.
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
    // A message box follows the form; the empty handler accepts it whatever its text says.
    driver.OnMessageBox({});
    driver.ClickCommand(LocalizedString(5472));
    driver.ExpectAllWindowsSeen();
    // Restored before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // otherwise keep a launcher with references to dead locals installed.
    SetMailProgramLauncher(previous);
    ASSERT_FALSE(attachment.isEmpty()) << arguments.join(u' ').toStdString();
    EXPECT_TRUE(arguments.contains(u"support@example.invalid"_s)) << arguments.join(u' ').toStdString();
    EXPECT_TRUE(presentWhenMailed);
    // The mail program reads the archive later: it stays until the program's temporary files go.
    EXPECT_TRUE(QFileInfo::exists(attachment));
    EXPECT_TRUE(TempFilesToDelete().Files().contains(attachment));
    TempFilesToDelete().DeleteFiles();
    EXPECT_FALSE(QFileInfo::exists(attachment));
    // This check gives the next one its meaning: it proves that the packed INI file was really
    // read. With an empty byte array the search for the password would also find nothing and pass.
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
    // Removed first so that the file's existence later proves a save by the dialog and not a
    // leftover of the installation.
    QFile::remove(file);
    driver.SelectNode({root});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8385));
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(8385));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QFileInfo::exists(file)) << "cancel saves nothing";
    // The second pass changes nothing and clicks OK, so the save depends on the OK itself and not
    // on an edit having been made.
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
    // Records the codes of the messages that the command posts. The hook refers to a local list,
    // so the previous one has to be put back before the test ends.
    const TBorlexMessageHook previous =
        SetBorlexMessageHook([&codes](const TBorlexMessage& message) { codes.append(message.Code); });
    std::unique_ptr<TFunc_System_Shutdown> command(CreateBorlexForm<TFunc_System_Shutdown>());
    // Starts as true so that the later check for false proves that the command cleared it.
    bool treeFocus = true;
    EXPECT_TRUE(command->AcceptWOMClass());
    command->ExecuteModalOK(treeFocus);
    // Lets queued events run while the hook is still installed. Restoring the hook first would
    // lose a message that is delivered through the event loop.
    QCoreApplication::processEvents();
    SetBorlexMessageHook(previous);
    EXPECT_FALSE(treeFocus);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts().first().simplified(), LocalizedString(3093).simplified());
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(3078)});
    EXPECT_EQ(codes, QList<uint16_t>{19});
}

// The program users are edited from the system root and saved into the configuration folder; while
// the system objects are locked the editor only shows them.
TEST(SystemCommands, TheUsersAreSavedIntoTheConfigurationFolder)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString file = BorlexConfig()->ConfigSystem()->ConfigFolder() + u"BorlexUsers.set"_s;
    // With the whole folder gone, the save has to create the folder as well as the file.
    QDir(BorlexConfig()->ConfigSystem()->ConfigFolder()).removeRecursively();
    driver.SelectNode({root});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4207));
        EXPECT_FALSE(dialog.ButtonOK->isHidden());
        // WorkParams is the object the dialog edits, so the added user can be counted there before
        // OK has saved anything.
        auto* users = static_cast<TWClass_BorlexUsersConfig*>(dialog.WorkParams);
        SelectInDialog(dialog, users->BorlexUsers());
        auto* collection = ShownFrame<TWFRM_Collection>(dialog);
        ASSERT_NE(collection, nullptr);
        driver.Click(collection->Button(TWFRM_Collection::cb_Add));
        ASSERT_EQ(users->BorlexUsers()->Count(), 1);
        // A new user is a node of its own. Selecting it replaces the list's frame with the user's
        // frame, which is then fetched anew.
        SelectInDialog(dialog, users->BorlexUsers()->CollectionItemClass(0));
        auto* user = ShownFrame<TWFRM_BorlexUser>(dialog);
        ASSERT_NE(user, nullptr);
        driver.Type(user->EDName(), u"Anna"_s);
        driver.Type(user->EDDBLogin(), u"anna_db"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(4207));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(file));
    // Loads the file into a separate root object, so the names checked come from the disk and not
    // from the configuration still held in memory.
    auto saved = TW_Borlex::CreateRoot<TWClass_BorlexUsersConfig>();
    saved->LoadConfigFile(file);
    ASSERT_EQ(saved->BorlexUsers()->Count(), 1);
    auto* anna = static_cast<TWClass_BorlexUser*>(saved->BorlexUsers()->CollectionItemClass(0));
    EXPECT_EQ(anna->UserDisplayName(), u"Anna"_s);
    EXPECT_EQ(anna->DBLoginName(), u"anna_db"_s);

    // The next run reads them; locked, the editor offers only Close and writes nothing.
    driver.Stop();
    // StartLocked starts the program itself, twice, which is why the driver is stopped just
    // before.
    const QString root2 = StartLocked(driver);
    ASSERT_NE(BorlexUsersConfig(), nullptr);
    EXPECT_EQ(BorlexUsersConfig()->BorlexUsers()->Count(), 1);
    // The users are already loaded at this point. Deleting the file under the running program
    // means that any write by the locked editor would bring it back and be noticed.
    ASSERT_TRUE(QFile::remove(file));
    ExpectCloseOnly(driver, {root2}, LocalizedString(4207));
    EXPECT_FALSE(QFileInfo::exists(file));
}

// The user's proxy settings: OK writes them to the user's settings and the password to the secret
// store, never to the settings; the next edit shows them again.
TEST(SystemCommands, TheProxySettingsKeepThePasswordInTheSecretStore)
{
    TSecretStoreScope store;
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(5451));
        auto* settings = dynamic_cast<TWClass_User_Config*>(dialog.WorkParams);
        ASSERT_NE(settings, nullptr);
        SelectInDialog(dialog, settings->HTTP_ProxyConfig());
        auto* frame = ShownFrame<TWFRM_HTTP_ProxyConfig>(dialog);
        ASSERT_NE(frame, nullptr);
        // A fresh configuration has the proxy switched off, so the server field is closed and the
        // port shows its default of 80. The tick in the box opens the fields for typing.
        EXPECT_FALSE(frame->EdServer()->isEnabled());
        EXPECT_EQ(frame->EdPort()->IntValue(), 80);
        driver.Click(frame->CbxUseProxy());
        EXPECT_TRUE(frame->EdServer()->isEnabled());
        // Typed with a blank on both sides; the settings are later expected to hold the name
        // without them.
        driver.Type(frame->EdServer(), u" proxy.example.invalid "_s);
        driver.Type(frame->EdPort(), u"3128"_s);
        driver.Type(frame->EdUserName(), u"anna"_s);
        driver.Type(frame->EdPassword(), u"Pr0xySecret"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5451));
    driver.ExpectAllWindowsSeen();
    // The settings take the key with its trailing backslash and the section separately, while the
    // secret store uses both joined: "UserSettings\" and "Proxy" become "UserSettings\Proxy".
    const QString key = u"UserSettings\\"_s;
    // The defaults passed to these reads differ from the expected values, so an entry that was
    // never written fails the check instead of matching by chance.
    EXPECT_EQ(ExtReg_ReadInteger(key, u"Proxy"_s, u"ProxyUse"_s, 0), 1);
    EXPECT_EQ(ExtReg_ReadString(key, u"Proxy"_s, u"Proxyserver"_s, QString()), u"proxy.example.invalid"_s);
    EXPECT_EQ(ExtReg_ReadInteger(key, u"Proxy"_s, u"ProxyPort"_s, 0), 3128);
    EXPECT_EQ(ExtReg_ReadString(key, u"Proxy"_s, u"ProxyUserName"_s, QString()), u"anna"_s);
    EXPECT_EQ(store.Secrets.value(u"UserSettings\\Proxy"_s), u"Pr0xySecret"_s);
    EXPECT_FALSE(RegistryBytes().contains("Pr0xySecret"));
    // Older settings held the password in scrambled form, so its absence in plain text is not
    // enough. The scrambled text is searched for as well.
    EXPECT_FALSE(RegistryBytes().contains(Ext_EncodePassword(u"Pr0xySecret"_s).toUtf8()));

    // Shown again; Cancel keeps what is stored.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        SelectInDialog(dialog, static_cast<TWClass_User_Config*>(dialog.WorkParams)->HTTP_ProxyConfig());
        auto* frame = ShownFrame<TWFRM_HTTP_ProxyConfig>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->CbxUseProxy()->isChecked());
        EXPECT_EQ(frame->EdServer()->text(), u"proxy.example.invalid"_s);
        EXPECT_EQ(frame->EdPassword()->text(), u"Pr0xySecret"_s);
        // Changes the server and then cancels. The stored name read afterwards is still the first
        // one, so the dialog works on values that reach the settings through OK alone.
        driver.Type(frame->EdServer(), u"other.example.invalid"_s);
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(5451));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ExtReg_ReadString(key, u"Proxy"_s, u"Proxyserver"_s, QString()), u"proxy.example.invalid"_s);
}

// Proxy off: the server, port, user and password fields close and keep what was typed, and OK
// stores the values with the proxy off.
TEST(SystemCommands, TheProxyOffClosesItsFieldsAndKeepsTheirValues)
{
    TSecretStoreScope store;
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        SelectInDialog(dialog, static_cast<TWClass_User_Config*>(dialog.WorkParams)->HTTP_ProxyConfig());
        auto* frame = ShownFrame<TWFRM_HTTP_ProxyConfig>(dialog);
        ASSERT_NE(frame, nullptr);
        // The first click switches the proxy on, because the fields accept typing only then. The
        // second click, after the typing, switches it off again.
        driver.Click(frame->CbxUseProxy());
        driver.Type(frame->EdServer(), u"proxy.example.invalid"_s);
        driver.Type(frame->EdPort(), u"3128"_s);
        driver.Type(frame->EdUserName(), u"anna"_s);
        driver.Type(frame->EdPassword(), u"Pr0xySecret"_s);
        driver.Click(frame->CbxUseProxy());
        const QList<QWidget*> fields{frame->EdServer(), frame->EdPort(), frame->EdUserName(), frame->EdPassword()};
        for (QWidget* field : fields)
            EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_EQ(frame->EdServer()->text(), u"proxy.example.invalid"_s);
        EXPECT_EQ(frame->EdPort()->IntValue(), 3128);
        EXPECT_EQ(frame->EdUserName()->text(), u"anna"_s);
        EXPECT_EQ(frame->EdPassword()->text(), u"Pr0xySecret"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5451));
    driver.ExpectAllWindowsSeen();
    const QString key = u"UserSettings\\"_s;
    // The default here is 1, the opposite of the expected value: a missing entry would read as
    // switched on and fail.
    EXPECT_EQ(ExtReg_ReadInteger(key, u"Proxy"_s, u"ProxyUse"_s, 1), 0);
    EXPECT_EQ(ExtReg_ReadString(key, u"Proxy"_s, u"Proxyserver"_s, QString()), u"proxy.example.invalid"_s);
    EXPECT_EQ(ExtReg_ReadInteger(key, u"Proxy"_s, u"ProxyPort"_s, 0), 3128);
    EXPECT_EQ(ExtReg_ReadString(key, u"Proxy"_s, u"ProxyUserName"_s, QString()), u"anna"_s);
    // Switching the proxy off does not drop the password either; it goes to the secret store just
    // as with the proxy on.
    EXPECT_EQ(store.Secrets.value(u"UserSettings\\Proxy"_s), u"Pr0xySecret"_s);
}

// A scrambled password of older settings moves into the secret store and leaves the settings.
TEST(SystemCommands, AnOldScrambledProxyPasswordMovesToTheSecretStore)
{
    TSecretStoreScope store;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString key = u"UserSettings\\"_s;
    ExtReg_WriteInteger(key, u"Proxy"_s, u"ProxyUse"_s, 1);
    ExtReg_WriteString(key, u"Proxy"_s, u"Proxyserver"_s, u"proxy.example.invalid"_s);
    // Builds the older state by hand: the scrambled password lies in the settings while the secret
    // store is still empty.
    ExtReg_WriteString(key, u"Proxy"_s, u"ProxyPassword"_s, Ext_EncodePassword(u"OldSecret"_s));
    auto proxy = TW_Borlex::CreateRoot<TWClass_HTTP_ProxyConfig>();
    // Reading the settings performs the move. Afterwards the object knows the plain password, the
    // store holds it, and the old entry reads as empty while the server name beside it is
    // unchanged.
    proxy->REGRestore();
    EXPECT_EQ(proxy->DecodedProxyPassword(), u"OldSecret"_s);
    EXPECT_EQ(store.Secrets.value(u"UserSettings\\Proxy"_s), u"OldSecret"_s);
    EXPECT_TRUE(ExtReg_ReadString(key, u"Proxy"_s, u"ProxyPassword"_s, QString()).isEmpty());
    EXPECT_EQ(ExtReg_ReadString(key, u"Proxy"_s, u"Proxyserver"_s, QString()), u"proxy.example.invalid"_s);
    // The proxy object for the network layer is built from the same values, so the moved password
    // is usable at once without a second read.
    EXPECT_EQ(proxy->NetworkProxy().hostName(), u"proxy.example.invalid"_s);
    EXPECT_EQ(proxy->NetworkProxy().password(), u"OldSecret"_s);
}

// The installation's paper formats: a new format entered in centimetres or inches is saved into
// the system library and offered from then on; while the system objects are locked the editor only
// shows them.
TEST(SystemCommands, ThePaperFormatsAreSavedIntoTheSystemLibrary)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString file = BorlexConfig()->ConfigSystem()->SyslibFolder() + u"PAPERSIZES.SYS"_s;
    ASSERT_NE(SystemPaperSizes(), nullptr);
    // The installation starts without formats of its own, which is why the first one added is
    // expected at index 0 with a count of 1.
    EXPECT_EQ(SystemPaperSizes()->PaperSizes()->Count(), 0);
    const QString node = LocalizedString(8674);
    driver.SelectNode({root, node});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8673));
        auto* collection = ShownFrame<TWFRM_Collection>(dialog);
        ASSERT_NE(collection, nullptr);
        driver.Click(collection->Button(TWFRM_Collection::cb_Add));
        auto* sizes = static_cast<TWClass_PaperSizes*>(dialog.WorkParams);
        ASSERT_EQ(sizes->Count(), 1);
        SelectInDialog(dialog, sizes->PaperSize(0));
        auto* frame = ShownFrame<TWFRM_PaperSize>(dialog);
        ASSERT_NE(frame, nullptr);
        driver.Type(frame->TbxName(), u"Plan 60"_s);
        driver.Type(frame->TbxWidth(), u"60"_s);
        driver.Type(frame->TbxHeight(), u"45"_s);
        // Inches show the same sides; the object holds centimetres again when the frame is left.
        driver.Click(frame->RbtUs());
        // 60 cm divided by 2.54 is 23.622, shown with two decimals as 23.62.
        EXPECT_EQ(frame->TbxWidth()->Text(), u"23.62"_s);
        // Typed while the frame shows inches: 20 times 2.54 gives the 50.8 cm expected below. OK
        // is clicked without switching back, so the conversion has to happen when the frame is
        // left.
        driver.Type(frame->TbxHeight(), u"20"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(file));
    // Used on the formats in memory after OK and again after a restart, so both must agree in
    // every value. A failing ASSERT inside leaves the lambda only; the test goes on.
    const auto check = [](const TWClass_SystemPaperSizes& sizes) {
        ASSERT_EQ(sizes.PaperSizes()->Count(), 1);
        const TWClass_PaperSize* size = sizes.PaperSizes()->PaperSize(0);
        EXPECT_EQ(size->Name(), u"Plan 60"_s);
        EXPECT_NEAR(size->Width(), 60, 0.01);
        EXPECT_NEAR(size->Height(), 50.8, 0.01);
        // The identifier holds the sides in thousandths of a centimetre, here the height first:
        // 50.8 gives 50800 and 60 gives 60000. It is compared exactly, so a width converted back
        // from the rounded 23.62 inches, 59.995 cm, would show up.
        EXPECT_EQ(size->Ident(), u"50800+60000"_s);
        EXPECT_TRUE(size->IsLandscape());
    };
    check(*SystemPaperSizes());

    // The next run loads them; locked, the editor offers only Close.
    driver.Stop();
    const QString root2 = StartLocked(driver);
    check(*SystemPaperSizes());
    ExpectCloseOnly(driver, {root2, node}, LocalizedString(2427));
}

// Number fields of property dialogs, typed with a decimal comma or point whatever the user's
// separator: a decimal field stores the number typed; an integer field refuses "31,28" with its
// message at the field when it is left and keeps the number it held, never making 3128 of it.
TEST(SystemCommands, PropertyDialogNumbersAreStoredAsTypedOrRefused)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    struct TCase
    {
        QChar Separator;
        QString Width;
    };
    // Every pairing of the user's separator with the typed one, so each separator is tried both as
    // the user's own and as the foreign one.
    const TCase cases[] = {{u',', u"60,5"_s}, {u',', u"60.5"_s}, {u'.', u"60,5"_s}, {u'.', u"60.5"_s}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(QString(c.Separator + u' ' + c.Width).toStdString());
        TWFormatSettings habits = UserFormatSettings();
        habits.DecimalSeparator = c.Separator;
        // Holds for one pass of the loop: the previous settings return at its end, before the next
        // pass takes its copy of them.
        const TWFormatSettingsScope scope(habits);
        driver.SelectNode({root, LocalizedString(8674)});
        driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            auto* collection = ShownFrame<TWFRM_Collection>(dialog);
            ASSERT_NE(collection, nullptr);
            driver.Click(collection->Button(TWFRM_Collection::cb_Add));
            auto* sizes = static_cast<TWClass_PaperSizes*>(dialog.WorkParams);
            // The formats add up, because every pass saves with OK. In the third pass, i is 2: the
            // dialog opens with two formats, Add makes three, and the new one has index 2.
            ASSERT_EQ(sizes->Count(), int(i) + 1);
            SelectInDialog(dialog, sizes->PaperSize(int(i)));
            auto* frame = ShownFrame<TWFRM_PaperSize>(dialog);
            ASSERT_NE(frame, nullptr);
            driver.Type(frame->TbxName(), u"Plan "_s + QString::number(i));
            driver.Type(frame->TbxWidth(), c.Width);
            // The field shows the number with the user's separator whichever was typed: with a
            // comma as the user's own, "60.5" turns into "60,5".
            EXPECT_EQ(frame->TbxWidth()->Text(), QString(u"60"_s + c.Separator + u'5'));
            driver.Type(frame->TbxHeight(), QString::number(40 + i));
            driver.Click(dialog.ButtonOK);
        });
        driver.ClickCommand(LocalizedString(2427));
        driver.ExpectAllWindowsSeen();
        ASSERT_EQ(SystemPaperSizes()->PaperSizes()->Count(), int(i) + 1);
        // Read from the running formats after the dialog has closed. A separator that was dropped
        // would give 605 and one that cut the number off would give 60, both far outside the
        // tolerance.
        EXPECT_NEAR(SystemPaperSizes()->PaperSizes()->PaperSize(int(i))->Width(), 60.5, 1e-9);
    }

    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    // From here to the end of the test the comma is the decimal separator, so "31,28" is a
    // well-formed decimal number that an integer field still has to refuse.
    const TWFormatSettingsScope scope(german);
    driver.SelectNode({root});
    QString refusal;
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        SelectInDialog(dialog, static_cast<TWClass_User_Config*>(dialog.WorkParams)->HTTP_ProxyConfig());
        auto* frame = ShownFrame<TWFRM_HTTP_ProxyConfig>(dialog);
        ASSERT_NE(frame, nullptr);
        // The dialog is the active window, so that its fields see their focus come and go.
        dialog.activateWindow();
        // The window system activates a window with a delay, so the test waits for it. Without an
        // active window the fields get no focus events, and the check on leaving the port field
        // would not run.
        ASSERT_TRUE(driver.WaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        driver.Click(frame->CbxUseProxy());
        driver.Type(frame->EdServer(), u"proxy.example.invalid"_s);
        driver.Type(frame->EdPort(), u"31,28"_s);
        EXPECT_EQ(frame->EdPort()->Text(), u"31,28"_s) << "the comma stays for the check";
        driver.OnMessageBox([&](const QString& text) { refusal = text; });
        // Tab goes to the inner editor, the widget that holds the focus, and leaving it triggers
        // the check. The handler for the message is registered beforehand, since the message
        // appears while the key is being processed.
        QTest::keyClick(frame->EdPort()->Editor(), Qt::Key_Tab);
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(frame->EdPort()->Text(), u"80"_s) << "the number held before comes back";
        // OK comes after the refusal and stores the restored 80. The read at the end has 0 as its
        // default, so 80 must really have been written.
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5451));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6067));
    EXPECT_EQ(ExtReg_ReadInteger(u"UserSettings\\"_s, u"Proxy"_s, u"ProxyPort"_s, 0), 80);
}

// A system update left for the next start: the comparison window opens by itself on the listed
// installation, asks no question, and the list is gone afterwards.
TEST(SystemCommands, TheStartUpSystemUpdateTakesOverTheListedInstallation)
{
    // Declared before the driver so that the loaders are in place for both starts and are taken
    // out only after the driver has gone.
    TComparisonMaskLoading masks;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString other = driver.Folder() + u"other/"_s;
    InstallDefaultSystemLibrary(other + u"SYSLIB/"_s);
    QDir().mkpath(other + u"LAYOUTS"_s);
    QFile layout(other + u"LAYOUTS/LOG.WLO"_s);
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("layout");
    layout.close();
    const TWClass_BorlexConfigSystem& system = System();
    // The paths are copied into strings while the program runs, because they are needed after
    // Stop, when the configuration they come from should no longer be asked.
    const QString listFile = system.SysUpdateLstFile();
    const QString layoutFolder = system.LayoutFolder();
    const QString report = system.ProgramDataFolder() + u"UPDREP.TXT"_s;
    // Written on Windows: backslashes, no trailing delimiter.
    QFile list(listFile);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Turns a path such as /tmp/x/other/ into \tmp\x\other with a Windows line end. The program
    // has to restore the slashes and the final delimiter, as the comparison with SourceDir shows,
    // and take its source from the first line alone.
    list.write(QString(other).chopped(1).replace(u'/', u'\\').toUtf8() + "\r\nignored\r\n");
    list.close();
    driver.Stop();

    // Registered before Start, because this window opens during the start itself and not through a
    // command.
    driver.OnWindow<TSysSync>([&](TSysSync& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(3078) + u" - "_s + LocalizedString(2567));
        EXPECT_TRUE(form.DoAutoUpdate);
        EXPECT_EQ(form.SourceDir, other);
        EXPECT_TRUE(form.BtnOK()->isEnabled());
        form.CBxObjectTypes()->setChecked(true);
        form.CBxLayouts()->setChecked(true);
        // Only the closing information: no question before the object types are taken over.
        driver.OnMessageBox([&](const QString& text) {
            // The message has a placeholder for the report path. The part before the first %s is
            // compared with the start of the text, and the path is looked for separately.
            EXPECT_TRUE(
                text.simplified().startsWith(LocalizedString(2575).section(u"%s"_s, 0, 0).simplified()))
                << text.toStdString();
            EXPECT_TRUE(text.contains(report)) << text.toStdString();
        });
        driver.Click(form.BtnOK());
    });
    driver.Start();
    driver.ExpectAllWindowsSeen();
    driver.Stop();
    EXPECT_FALSE(QFileInfo::exists(listFile));
    // The layout file exists only in the other installation, so finding it in the running one's
    // layout folder proves the copy.
    EXPECT_TRUE(QFileInfo::exists(layoutFolder + u"LOG.WLO"_s));
    QFile written(report);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("2) Loctype-Defs:"));
}

// The data-sequence types of an object type with data sequences: a type with a name is added,
// saved into the system library and read again by the running object types; a name used twice
// in the list is refused.
TEST(SystemCommands, TheDataSequenceTypesOfAnObjectTypeAreSaved)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    ASSERT_GT(definitions->ObjectTypes()->Count(), 0);
    const QString descriptor = definitions->ObjectTypes()->ObjectType(0)->Descriptor();
    // The default types keep no data sequences: the first one gets a table of them.
    TWClass_TableStructure* layers = definitions->TableStructureByType(2, false, -1, descriptor);
    ASSERT_NE(layers, nullptr);
    layers->Description()->SetTab_Type(10);
    QTreeWidgetItem* rootItem = window.SY_TreeView()->topLevelItem(0);
    const QString root = rootItem->text(0);
    driver.ExpandNode({root});
    QString objectTypes;
    // The node is recognised by the type of its data and not by its caption, so the test does not
    // depend on the language. The root is expanded first, so that its children are there to be
    // walked.
    for (int i = 0; i < rootItem->childCount(); ++i) {
        if (dynamic_cast<TWOMSY_ObjectTypes*>(TBorlexTreeView::NodeData(rootItem->child(i))))
            objectTypes = rootItem->child(i)->text(0);
    }
    driver.ExpandNode({root, objectTypes});
    const QStringList node{root, objectTypes, definitions->ObjectTypeDisplayNameUILocalized(descriptor)};
    const QString file = BorlexConfig()->ConfigSystem()->SyslibFolder() + descriptor + u"_SNDTYPES.SYS"_s;
    // Each object type has a file of its own, named after its descriptor. Removing it first makes
    // its later existence proof of the save.
    QFile::remove(file);

    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8696));
        auto* holder = static_cast<TWClass_DataSequenceTypesHolder*>(dialog.WorkParams);
        EXPECT_EQ(holder->ObjectTypeDesc(), descriptor);
        TWClass_DataSequenceTypes* list = holder->DataSequenceTypesCPT();
        SelectInDialog(dialog, list);
        EXPECT_EQ(dialog.ClassEditPanel()->PropertyTV()->currentItem()->text(0), LocalizedString(3350));
        auto* collection = ShownFrame<TWFRM_Collection>(dialog);
        ASSERT_NE(collection, nullptr);
        driver.Click(collection->Button(TWFRM_Collection::cb_Add));
        ASSERT_EQ(list->Count(), 1);
        TWClass_DataSequenceType* type = list->DataSequenceType(0);
        SelectInDialog(dialog, type);
        auto* typeFrame = ShownFrame<TWFRM_DataSequenceType>(dialog);
        ASSERT_NE(typeFrame, nullptr);
        // Typed with surrounding blanks; the type takes the name without them, and the saved file
        // is checked for the trimmed form as well.
        driver.Type(typeFrame->TbxName(), u" Cone resistance "_s);
        driver.Click(typeFrame->SBGenerateGUID());
        EXPECT_EQ(type->Name(), u"Cone resistance"_s);
        // A GUID in its usual text form with braces: 32 hexadecimal digits, 4 hyphens and 2 braces
        // make 38 characters.
        EXPECT_EQ(type->DSTypeGUID().size(), 38);
        // Two names, the second the first in other letters: refused until it differs.
        for (const QString& name : {u"QC"_s, u"qc"_s}) {
            // The Add button belongs to the list's frame, so every pass goes back to the list node
            // before it adds a name and then moves on to the new entry, which is the last one.
            SelectInDialog(dialog, type->DataSequenceNameObjs());
            auto* names = ShownFrame<TWFRM_Collection>(dialog);
            ASSERT_NE(names, nullptr);
            driver.Click(names->Button(TWFRM_Collection::cb_Add));
            TWClass_DataSequenceNameObjs* entries = type->DataSequenceNameObjs();
            SelectInDialog(dialog, entries->NameObj(entries->Count() - 1));
            auto* nameFrame = ShownFrame<TWFRM_DataSequenceNameObj>(dialog);
            ASSERT_NE(nameFrame, nullptr);
            // isVisibleTo asks whether the field would show if its frame were shown, so the answer
            // does not depend on the state of the dialog around it.
            EXPECT_FALSE(nameFrame->Edit(3)->isVisibleTo(nameFrame))
                << "no customer identifier for this type";
            driver.Type(nameFrame->Edit(0), name);
            driver.Type(nameFrame->Edit(1), u"Cone "_s + name);
        }
        // The types' own page finds the names by a search typed into it.
        SelectInDialog(dialog, holder);
        auto* typesPage = ShownFrame<TWFRM_DataSequenceTypesHolder>(dialog);
        ASSERT_NE(typesPage, nullptr);
        EXPECT_EQ(typesPage->Model()->columnCount(), holder->IsW1() ? 4 : 2);
        driver.Type(typesPage->TbxSearch(), u"q"_s);
        // Every key builds the tree again: its rows are asked afresh.
        const auto group = [typesPage] { return typesPage->Model()->index(0, 0); };
        // The search "q" matches both names, so the group keeps its one type with two rows below
        // it. The group index comes from a lambda because a model index must not be kept once the
        // model has been rebuilt.
        ASSERT_EQ(typesPage->Model()->rowCount(group()), 1);
        EXPECT_EQ(typesPage->Model()->rowCount(typesPage->Model()->index(0, 0, group())), 2) << "QC and qc";
        EXPECT_FALSE(typesPage->Model()->index(0, 0, group()).data(Qt::DecorationRole).value<QIcon>().isNull())
            << "the type shows its picture";
        driver.Type(typesPage->TbxSearch(), u"zz"_s);
        EXPECT_EQ(typesPage->Model()->rowCount(group()), 0) << "a type without a found name is hidden";
        driver.Type(typesPage->TbxSearch(), QString());
        // Goes to the second name before OK, so its frame is the one on screen when the refusal
        // comes and can be corrected there.
        SelectInDialog(dialog, type->DataSequenceNameObjs()->NameObj(type->DataSequenceNameObjs()->Count() - 1));
        driver.OnMessageBox([](const QString& text) {
            EXPECT_TRUE(text.contains(u"qc"_s)) << text.toStdString();
            EXPECT_TRUE(text.contains(LocalizedString(2174))) << text.toStdString();
        });
        driver.Click(dialog.ButtonOK);
        EXPECT_TRUE(dialog.isVisible());
        // Fetched again after the refusal instead of reusing a pointer from the loop, whose frame
        // belonged to an earlier selection.
        auto* nameFrame = ShownFrame<TWFRM_DataSequenceNameObj>(dialog);
        ASSERT_NE(nameFrame, nullptr);
        // Changes the name alone; the display text typed earlier stays "Cone qc", which is what
        // the lookup of "Fs" returns further down.
        driver.Type(nameFrame->Edit(0), u"FS"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(8696));
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(file));
    // Asked from the definitions that have been running since the start, without a restart, so the
    // save must also have refreshed them.
    const TWClass_DataSequenceTypesHolder* running = definitions->GetDataSequenceTypesHolder(descriptor);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->CountTypes(), 1);
    const TWClass_DataSequenceTypes* list = running->DataSequenceTypesCPT();
    // The lookup ignores letter case and accepts the name with a "_GDS:" prefix: "_GDS:qc" finds
    // the entry typed as "QC", and "fs" finds the one typed as "FS".
    ASSERT_NE(list->FindSNDName(u"_GDS:qc"_s), nullptr);
    EXPECT_EQ(list->FindSNDName(u"fs"_s), list->DataSequenceType(0));
    EXPECT_EQ(list->DataSequenceType(0)->DataSequenceNameObjs()->GetDisplayName(u"Fs"_s), u"Cone qc"_s);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    // Looks into the file itself for the root element and the trimmed type name. The whole text is
    // printed on failure, as a missing fragment alone would not show what was written.
    EXPECT_TRUE(xml.contains("<DataSequenceTypesHolder")) << xml.constData();
    EXPECT_TRUE(xml.contains("P01ST=\"Cone resistance\"")) << xml.constData();
}
