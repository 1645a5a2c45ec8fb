// The commands of the dictionary nodes, started from the real main window on the default system
// library the program installs into the test's folder.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "editor/ui/TFrmSelectAccessDB.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "shell/objectmanager/TWOMSY_Dictionary.h"
#include "shell/ui/dictionaries/TDictionaryExportCommands.h"
#include "shell/ui/dictionaries/TMeth_Dictionary_Delete.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DictionaryCommandsWindowTestDetail {

// The first file dictionary node that is (or is not) in use; its descriptor.
QStringList DictionaryNode(TBorlexWindowDriver& driver, const QStringList& folder, bool inUse,
                           QString& descriptor)
{
    // A null item, when the folder cannot be expanded, ends the loop at once and leads to the
    // empty result.
    QTreeWidgetItem* folderItem = driver.ExpandNode(folder);
    for (int j = 0; folderItem && j < folderItem->childCount(); ++j) {
        // The cast yields null for nodes of other kinds, which are skipped like database
        // dictionaries.
        const auto* node =
            dynamic_cast<const TWOMSY_Dictionary*>(TBorlexTreeView::NodeData(folderItem->child(j)));
        if (!node || !node->RegistrationItem() || node->RegistrationItem()->IsDatabaseDictionary() ||
            node->InUse() != inUse)
            continue;
        // Set only when a node is found, so the caller must test the returned path before using
        // it.
        descriptor = node->RegistrationItem()->Descriptor();
        // The path is built from captions, which is how the driver addresses nodes; the caption
        // can differ from the descriptor.
        return folder + QStringList{folderItem->child(j)->text(0)};
    }
    return {};
}

// The descriptors "DICREG.SYS" of the folder lists, read anew from the file.
bool RegisteredOnDisk(const QString& folder, const QString& descriptor)
{
    // A separate object is filled from the file, so the registration held in memory cannot answer
    // for the disk.
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    registration->LoadRegistrationFile(folder);
    return registration->HasRegistrationItem(descriptor);
}

// Registers a dictionary no definition uses, its file a copy of a registered one; before the
// dictionaries node is first expanded, so that the node lists it.
QString AddUnusedDictionary()
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const QDir syslib(registration->SyslibFolder());
    // Any registered dictionary would serve as the source, provided its file lies in the system
    // folder.
    const QString source = registration->RegistrationItems()->Item(0)->Descriptor();
    const QString descriptor = u"ZZUNUSED"_s;
    // QFile::copy does not overwrite, so the check also fails if a file of that name is already
    // there.
    EXPECT_TRUE(QFile::copy(syslib.filePath(source + u".WSD"_s), syslib.filePath(descriptor + u".WSD"_s)));
    registration->AddRegistrationItem(descriptor, u"Unused list"_s, QString(), 1, 0, QString());
    return descriptor;
}

// Registers a database dictionary reading its codes from table DBDIC of the project databases.
QString AddDatabaseDictionary()
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const QString descriptor = u"ZZDBDIC"_s;
    TWClass_DictionaryRegistrationItem* item =
        registration->AddRegistrationItem(descriptor, u"Database list"_s, QString(), 1, 0, QString());
    // This flag keeps the item out of DictionaryNode, which looks for file dictionaries only.
    item->SetIsDatabaseDictionary(true);
    // The tests work with these names only: they show, change and save them, and do not read codes
    // from the table.
    item->SetDatabaseSource(u"DBDIC"_s);
    item->SetDatabaseFieldCode(u"CODE"_s);
    item->SetDatabaseFieldLong(u"LONGTEXT"_s);
    return descriptor;
}

// The program installs the dialogs of coded input when it starts; the other tests of this
// executable run without them, so the hook they found is put back.
class DictionaryCommandsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reads the current hook by replacing it for a moment, before the driver starts the
        // program and its dialogs are installed.
        FPrevious = IBorlexDictionaryInputUI::Install(nullptr);
        IBorlexDictionaryInputUI::Install(FPrevious);
    }
    // Runs after a failed ASSERT too, and before the driver is destroyed together with the
    // fixture.
    void TearDown() override { IBorlexDictionaryInputUI::Install(FPrevious); }

    TBorlexWindowDriver FDriver;

private:
    IBorlexDictionaryInputUI* FPrevious = nullptr;
};

TEST_F(DictionaryCommandsWindow, DeleteIsOfferedOnlyForUnusedDictionaries)
{
    FDriver.Start();
    const QStringList folder = DictionariesFolder(FDriver);
    ASSERT_FALSE(folder.isEmpty());
    QString used;
    // A dictionary in use is required here; the opposite case, where the command is offered, opens
    // the next test.
    const QStringList usedPath = DictionaryNode(FDriver, folder, true, used);
    ASSERT_FALSE(usedPath.isEmpty()) << "the default library has a dictionary an object type uses";
    FDriver.SelectNode(usedPath);
    EXPECT_FALSE(FDriver.Offers(LocalizedString(4175)));
}

TEST_F(DictionaryCommandsWindow, DeleteRemovesTheItemSavesTheRegistrationAndTheFile)
{
    FDriver.Start();
    // Has to stand between Start, which provides the registration, and the first expansion of the
    // folder, which lists its items.
    const QString added = AddUnusedDictionary();
    const QStringList folder = DictionariesFolder(FDriver);
    QString descriptor;
    const QStringList path = DictionaryNode(FDriver, folder, false, descriptor);
    ASSERT_FALSE(path.isEmpty());
    // The search returns the first unused dictionary. This check makes sure it is the added one,
    // so that no other list is deleted below.
    EXPECT_EQ(descriptor, added);
    const QString syslib = DictionaryRegistration()->SyslibFolder();
    const QString file = QDir(syslib).filePath(descriptor + u".WSD"_s);
    // Proves that the file is there, so its absence at the end is the work of the command.
    ASSERT_TRUE(QFileInfo::exists(file));

    // The driver offers and clicks the commands of the selected node, so the selection comes
    // first.
    FDriver.SelectNode(path);
    ASSERT_TRUE(FDriver.Offers(LocalizedString(4175)));
    // The handler is registered before the click, because the command opens the window and waits
    // until it is closed.
    FDriver.OnWindow<TMeth_Dictionary_Delete>([&](TMeth_Dictionary_Delete& form) {
        EXPECT_EQ(form.LTName()->text(), path.last());
        EXPECT_TRUE(form.LBInfo()->text().contains(path.last()));
        FDriver.Click(form.BtnOK());
    });
    FDriver.ClickCommand(LocalizedString(4175));
    // Without this check a window that did not open would go unnoticed, together with the
    // expectations inside its handler.
    FDriver.ExpectAllWindowsSeen();

    // The deletion has to show in four places: the registration in memory, its saved file, the
    // dictionary file and the captions of the tree.
    EXPECT_FALSE(DictionaryRegistration()->HasRegistrationItem(descriptor));
    EXPECT_FALSE(RegisteredOnDisk(syslib, descriptor));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(FDriver.ChildCaptions(folder).contains(path.last()));
}

TEST_F(DictionaryCommandsWindow, AFileThatCannotBeDeletedStaysUnlisted)
{
    FDriver.Start();
    AddUnusedDictionary();
    const QStringList folder = DictionariesFolder(FDriver);
    QString descriptor;
    const QStringList path = DictionaryNode(FDriver, folder, false, descriptor);
    ASSERT_FALSE(path.isEmpty());
    const QString syslib = DictionaryRegistration()->SyslibFolder();
    const QString file = QDir(syslib).filePath(descriptor + u".WSD"_s);
    // A folder in the file's place is never deleted.
    ASSERT_TRUE(QFile::remove(file));
    // The folder takes exactly the name of the removed file, so the path the command tries to
    // delete exists but is no file.
    ASSERT_TRUE(QDir(syslib).mkdir(descriptor + u".WSD"_s));

    FDriver.SelectNode(path);
    FDriver.OnWindow<TMeth_Dictionary_Delete>(
        [&](TMeth_Dictionary_Delete& form) { FDriver.Click(form.BtnOK()); });
    FDriver.ClickCommand(LocalizedString(4175));
    FDriver.ExpectAllWindowsSeen();

    EXPECT_TRUE(QFileInfo(file).isDir());
    // The entry is gone from the saved registration although the deletion failed, so unlisting
    // does not depend on removing the file.
    EXPECT_FALSE(RegisteredOnDisk(syslib, descriptor));
}

TEST_F(DictionaryCommandsWindow, ExportIntoANewSQLiteFileAfterTheChecksOfTheChoice)
{
    FDriver.Start();
    const QStringList folder = DictionariesFolder(FDriver);
    QString descriptor;
    const QStringList path = DictionaryNode(FDriver, folder, true, descriptor);
    ASSERT_FALSE(path.isEmpty());
    // The folder is joined without a separator, so it has to end with one.
    const QString file = FDriver.Folder() + u"export.sqlite"_s;
    QString done;

    FDriver.SelectNode(path);
    // OK is clicked three times in one window: with nothing chosen, with "create" chosen but no
    // file named, and with both. The first two only bring up a message and leave the window open.
    FDriver.OnWindow<TFrmSelectAccessDB>([&](TFrmSelectAccessDB& dialog) {
        QString message;
        // Each box is announced before the click that raises it, since the click does not return
        // until the box is answered.
        FDriver.OnMessageBox([&](const QString& text) { message = text; });
        FDriver.Click(dialog.BtnOK());
        EXPECT_EQ(message, LocalizedString(7659));
        FDriver.Click(dialog.RdB_DBCreate());
        FDriver.OnMessageBox([&](const QString& text) { message = text; });
        FDriver.Click(dialog.BtnOK());
        EXPECT_EQ(message, LocalizedString(7660));
        // The answer to the file dialog is queued before the button that opens it.
        FDriver.OnFileDialog(file);
        FDriver.Click(dialog.BtnCreate());
        EXPECT_EQ(dialog.LabCreate()->text(), file);
        // Stored in a variable outside the handler, because the expected text needs the display
        // name of the dictionary, which is loaded later.
        FDriver.OnMessageBox([&](const QString& text) { done = text; });
        FDriver.Click(dialog.BtnOK());
    });
    FDriver.ClickCommand(LocalizedString(2438));
    FDriver.ExpectAllWindowsSeen();
    const TWClass_Dictionary* dictionary = DictionaryRegistration()->TryLoadDictionary(descriptor, nullptr);
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(done, LocalizedStringFmt(1875, {TWVariant(dictionary->Description()->DisplayName())}));

    TWDOBASDatabase exported(FDC_DataBase, u"check"_s);
    // Opens the exported file through a connection of its own, so the count comes from what is
    // stored there.
    exported.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file, QString(), true);
    // The table is named after the descriptor with a D appended. Codes and parameters share it,
    // one record each: 10 codes and 3 parameters would give 13 records.
    EXPECT_EQ(exported.GetRecordCount(descriptor + u'D', u"SIGNCODE"_s, QString(), {}),
              dictionary->Codes()->Count() + dictionary->Params()->Count());
}

TEST_F(DictionaryCommandsWindow, AnExistingFileIsNeverOverwritten)
{
    FDriver.Start();
    const QStringList folder = DictionariesFolder(FDriver);
    QString descriptor;
    const QStringList path = DictionaryNode(FDriver, folder, true, descriptor);
    ASSERT_FALSE(path.isEmpty());
    const QString file = FDriver.Folder() + u"kept.sqlite"_s;
    FDriver.SelectNode(path);
    QStringList error;
    // The name is chosen while the file does not exist yet, so a check at that moment passes and
    // only the export itself can notice the file.
    FDriver.OnWindow<TFrmSelectAccessDB>([&](TFrmSelectAccessDB& dialog) {
        FDriver.Click(dialog.RdB_DBCreate());
        FDriver.OnFileDialog(file);
        FDriver.Click(dialog.BtnCreate());
        // The file comes into being between the choice and the export.
        QFile existing(file);
        // Inside the handler a failed ASSERT leaves only the lambda; the test goes on after the
        // window.
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        // Closed before OK, so the bytes are on disk when the export meets the file.
        existing.close();
        // The refusal is expected in the error dialog, not in a message box as for an incomplete
        // choice.
        FDriver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        FDriver.Click(dialog.BtnOK());
    });
    FDriver.ClickCommand(LocalizedString(2438));
    FDriver.ExpectAllWindowsSeen();
    // The lines are joined first, so the words may stand in any one of them.
    EXPECT_TRUE(error.join(u'\n').contains(u"already exists"_s));
    QFile existing(file);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    // Comparing the content also catches an export that reports the error but has already emptied
    // the file.
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
}

TEST_F(DictionaryCommandsWindow, ExportAllFillsTheChosenDatabaseAndACancelKeepsWhatWasExported)
{
    FDriver.Start();
    const QStringList folder = DictionariesFolder(FDriver);
    // The command for all dictionaries belongs to the folder, so the folder itself is selected and
    // not one of its children.
    FDriver.SelectNode(folder);
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    // The first two file dictionaries go before the cancel.
    QStringList fileDictionaries;
    for (qsizetype i = 0; i < registration->RegistrationItems()->Count(); ++i) {
        const TWClass_DictionaryRegistrationItem* item = registration->RegistrationItems()->Item(i);
        if (!item->IsDatabaseDictionary())
            fileDictionaries.append(item->Descriptor());
    }
    // With two exported before the cancel, at least one more is needed to show that something was
    // left out.
    ASSERT_GE(fileDictionaries.size(), 3);
    int steps = 0;
    // The hook answers "no" to questions 1 and 2 and "abort" from question 3 on, because steps is
    // raised before it is compared.
    const TUserAbortRequestedHook old = SetUserAbortRequestedHook([&] { return ++steps > 2; });
    FDriver.OnWindow<TMeth_ExportAllDictionaries>([&](TMeth_ExportAllDictionaries& form) {
        // OK is enabled only once a database is selected, so the form cannot start without a
        // target.
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        // Qt::MatchExactly keeps databases whose names merely contain this word out of the result.
        const QList<QListWidgetItem*> found = form.LVDatabases()->findItems(u"Borlex"_s, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form.LVDatabases()->setCurrentItem(found.first());
        EXPECT_TRUE(form.BtnOK()->isEnabled());
        FDriver.Click(form.BtnOK());
    });
    QString message;
    FDriver.OnMessageBox([&](const QString& text) { message = text; });
    FDriver.ClickCommand(LocalizedString(1883));
    FDriver.ExpectAllWindowsSeen();
    // The lambda refers to the local counter, so it has to be uninstalled before this test
    // returns.
    SetUserAbortRequestedHook(old);

    EXPECT_TRUE(message.startsWith(LocalizedString(7812))) << message.toStdString();
    // The message after a cancel must differ from this other text.
    EXPECT_NE(message, LocalizedString(1043));
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Borlex"_s);
    ASSERT_NE(database, nullptr);
    TPJO_Database* connection = database->WDODatabase();
    // The pointer is tested first, so a missing connection fails the check instead of being used.
    ASSERT_TRUE(connection && connection->IsOpen());
    // Counts the tables that really exist, which ties the number in the message to the database
    // and not to the counter of the hook.
    int exported = 0;
    for (const QString& descriptor : fileDictionaries)
        exported += connection->TableInDBExists(descriptor + u'D') ? 1 : 0;
    // The space in front makes the number match as a whole: with 2 tables the message must end in
    // " 2", and "12" would not do.
    EXPECT_TRUE(message.endsWith(u' ' + QString::number(exported))) << message.toStdString();
    // Together the two bounds say that the cancel kept what was done and stopped before the end.
    EXPECT_GE(exported, 1);
    EXPECT_LT(exported, fileDictionaries.size());
}

TEST_F(DictionaryCommandsWindow, DatabaseDictionaryNamesAreSavedWithSystemEditing)
{
    FDriver.Start();
    // Registered before the folder is expanded, otherwise the tree would not list it.
    const QString descriptor = AddDatabaseDictionary();
    const QStringList folder = DictionariesFolder(FDriver);
    FDriver.ExpandNode(folder);
    ASSERT_TRUE(FDriver.ChildCaptions(folder).contains(u"Database list"_s));
    FDriver.SelectNode(folder + QStringList{u"Database list"_s});
    EXPECT_FALSE(FDriver.Offers(LocalizedString(2438))) << "a database dictionary is not exported";
    QString restart;
    FDriver.OnWindow<TExtDicProp>([&](TExtDicProp& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2427));
        EXPECT_EQ(form.EdTable()->text(), u"DBDIC"_s);
        EXPECT_EQ(form.Edit(1)->text(), u"CODE"_s);
        // The blanks around the name test that input is trimmed: "NEWTAB" is expected in memory
        // and on disk.
        FDriver.Type(form.EdTable(), u"  NEWTAB  "_s);
        // Saving raises a message box, so it is announced before OK is clicked.
        FDriver.OnMessageBox([&](const QString& text) { restart = text; });
        FDriver.Click(form.BtnOK());
    });
    FDriver.ClickCommand(LocalizedString(2427));
    FDriver.ExpectAllWindowsSeen();
    // Simplified, because the box may break the text differently from the resource.
    EXPECT_EQ(restart.simplified(), LocalizedString(2479));
    EXPECT_EQ(DictionaryRegistration()->GetRegistrationItemByDescriptor(descriptor)->DatabaseSource(),
              u"NEWTAB"_s);
    // A second registration loaded from the folder shows that the new name was written, not just
    // held in memory.
    auto onDisk = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    onDisk->LoadRegistrationFile(DictionaryRegistration()->SyslibFolder());
    ASSERT_TRUE(onDisk->HasRegistrationItem(descriptor));
    EXPECT_EQ(onDisk->GetRegistrationItemByDescriptor(descriptor)->DatabaseSource(), u"NEWTAB"_s);
}

TEST_F(DictionaryCommandsWindow, WithoutSystemEditingDatabaseDictionaryNamesAreOnlyShown)
{
    FDriver.Start();
    // The program is started once and stopped, so that its data folder exists before the setting
    // is written and is read at the next start.
    FDriver.Stop();
    {
        // The block ends the life of the file object before the program starts again.
        TExtIniFile ini(FDriver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    }
    FDriver.Start();
    // Added after the second start, because it goes into the registration of the running program.
    AddDatabaseDictionary();
    const QStringList folder = DictionariesFolder(FDriver);
    FDriver.SelectNode(folder + QStringList{u"Database list"_s});
    EXPECT_FALSE(FDriver.Offers(LocalizedString(4175)));
    FDriver.OnWindow<TExtDicProp>([&](TExtDicProp& form) {
        // The same form opens under another command and title here: 2430 for showing, 2427 for
        // editing.
        EXPECT_EQ(form.windowTitle(), LocalizedString(2430));
        EXPECT_EQ(form.EdTable()->text(), u"DBDIC"_s);
        // All four name fields are locked, and with OK disabled as well the form can only be
        // dismissed.
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(form.Edit(i)->isEnabled());
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        FDriver.Dismiss(form);
    });
    FDriver.ClickCommand(LocalizedString(2430));
    FDriver.ExpectAllWindowsSeen();
}

} // namespace DictionaryCommandsWindowTestDetail
