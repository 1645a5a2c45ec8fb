// The commands of the data-type nodes of the system tree, started from the real main window on the
// default system library the program installs into the test's folder.
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TLoopbackHTTPServer.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "shell/ui/commands/TDataTypeCommands.h"
#include "shell/ui/frames/TDlg_CompareClasses.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataTypeCommandsTestDetail {

// Finds the folder by the class of the object behind the node, so the search does not depend on
// the caption's language. The result is the path of captions for the driver, or an empty list if
// there is no such node.
QStringList DataTypesFolder(TBorlexWindowDriver& driver, TBorlexOM& window)
{
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    QTreeWidgetItem* rootItem = driver.ExpandNode({root});
    // If the root could not be expanded, the null pointer ends the loop before its first round and
    // the empty list is returned.
    for (int i = 0; rootItem && i < rootItem->childCount(); ++i) {
        // A node need not carry an object, so the pointer is tested before its class is asked.
        const TW_Borlex* object = TBorlexTreeView::NodeData(rootItem->child(i));
        if (object && object->ClassType().Name() == u"TWOMSY_DataTypes"_s)
            return {root, rootItem->child(i)->text(0)};
    }
    return {};
}

// Gives access to the description the running program works with, not to a copy. A change made
// through it, as in UseDictionary, is seen by the next command, and the tests compare it with what
// RootsInFolder reads from disk.
TWClass_MeasurementDescription& DataTypeSystem()
{
    return *SystemMeasurementDescription();
}

QString DataTypeSyslib()
{
    return DictionaryRegistration()->SyslibFolder();
}

// The root data types "INVDEF.SYS" of the folder holds, read anew (the built-in one left out).
QStringList RootsInFolder(const QString& folder)
{
    // A new object is filled from the folder, so the result reflects the saved file and not the
    // description in memory.
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DESCRIPTION_LoadFromFolder(folder);
    // The built-in data type is taken out so that the lists compared by the tests contain just the
    // data types from the file.
    description->DESCRIPTION_DeleteSystemDataTypes();
    QStringList roots;
    for (qsizetype i = 0; i < description->DataTypes()->Count(); ++i)
        roots.append(description->DataTypes()->DataType(i)->Descriptor());
    // Sorting makes the result independent of the order in the description, so it can be compared
    // with a fixed list.
    roots.sort();
    return roots;
}

// Unpacks the archive into the folder and returns the sorted names of the files directly in it;
// subfolders are not listed. The files stay there, so the caller can go on to read them and has to
// keep the folder alive meanwhile.
QStringList ArchiveEntries(const QString& archive, const QString& folder)
{
    UnzipFileToFolder(archive, folder, 0);
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    return names;
}

// Binds the first parameter of the data type to the dictionary.
void UseDictionary(const QString& dataType, const QString& dictionary)
{
    // The change is made in the running description and is not saved here. The tests therefore
    // call this after the start of the program and before the command that is to see the
    // dictionary.
    TWClass_MeasurementDataType* type = DataTypeSystem().DATATYPE_ROOT_FindDataType(dataType);
    ASSERT_NE(type, nullptr);
    TWClass_MeasurementParameterGroup* group = type->MeasurementParameterGroups()->Group(0);
    // The pointer and the count are checked first, because the binding goes to the first field of
    // the first group and needs both to exist.
    ASSERT_NE(group, nullptr);
    ASSERT_GT(group->ParamDefs()->Count(), 0);
    group->ParamDefs()->FieldDef(0)->SetField_Dic(dictionary);
}

// Registers a dictionary of its own, its file a copy of a registered one.
void AddDictionary(const QString& descriptor)
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const QDir syslib(registration->SyslibFolder());
    // QFile::copy does not overwrite, so the descriptor must be a new one. The content does not
    // matter to the tests; they need a real dictionary file under the new name.
    ASSERT_TRUE(QFile::copy(syslib.filePath(u"DINFARBE.WSD"_s), syslib.filePath(descriptor + u".WSD"_s)));
    // The entry goes into the running registration and is then saved, so the program in memory and
    // the system library agree before a test starts a command.
    registration->AddRegistrationItem(descriptor, descriptor + u" list"_s, QString(), 1, 0, QString());
    registration->SaveDictionaryRegistration(registration->SyslibFolder());
}

// A file that cannot be opened gives empty bytes instead of a test failure.
QByteArray DataTypeFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An archive of data types whose description holds the root data types of the list; under the
// given entry name.
QString DataTypePackageArchive(const QString& folder, const QList<QPair<QString, QStringList>>& descriptions)
{
    QList<QPair<QByteArray, QByteArray>> entries;
    // Each pair becomes one entry of the archive. For example, "DTs.sys" with ZZA and ZZC gives a
    // description with these two root data types, stored under the name "DTs.sys".
    for (const auto& [entry, roots] : descriptions) {
        auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        for (const QString& descriptor : roots) {
            auto* type = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
            type->SetDescriptor(descriptor);
            // The display name is derived from the descriptor: ZZA is shown as "Imported ZZA". The
            // tests look for these captions in the import dialog and in the system tree.
            type->SetDisplayNameCLDefault(u"Imported "_s + descriptor);
        }
        // Saving yields a file called INVDEF.SYS whatever the entry is to be called, so each
        // description gets a folder of its own. The bytes are read before the round ends, because
        // the folder is deleted with it.
        QTemporaryDir work;
        description->DESCRIPTION_SaveToFolder(work.path());
        entries.append({entry.toUtf8(), DataTypeFileBytes(work.filePath(u"INVDEF.SYS"_s))});
    }
    const QString archive = folder + u"/package.zip"_s;
    QFile file(archive);
    // EXPECT_TRUE is used because the function returns a value, which ASSERT_TRUE does not allow.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The file object is closed when the function returns, so the caller gets the path of a
    // completely written archive.
    file.write(StoredZipArchive(entries));
    return archive;
}

// Collects the captions of the checked items at every level of the tree, in the order in which the
// tree shows them.
QStringList CheckedDataTypes(const QTreeWidget& tree)
{
    QStringList checked;
    // The iterator takes a pointer to a tree that is not const, hence the cast; the tree is just
    // read.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            checked.append((*it)->text(0));
    }
    return checked;
}

} // namespace DataTypeCommandsTestDetail

using namespace DataTypeCommandsTestDetail;

// Started on one data type, only it is checked; its archive holds the description with it alone,
// the registration of its dictionaries and their files, never the built-in data type.
TEST(DataTypeCommands, TheExportOfOneDataTypeHoldsItsDescriptionAndDictionaries)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    // The dictionary is registered before the data type is bound to it. As a new dictionary it can
    // be told apart in the archive from those the library already had.
    AddDictionary(u"ZZDT"_s);
    UseDictionary(u"WAN"_s, u"ZZDT"_s);
    const QStringList folder = DataTypesFolder(driver, window);
    ASSERT_FALSE(folder.isEmpty());
    // The nodes are captioned with the localized display name, so the node and the check mark are
    // looked up by it and not by the descriptor WAN.
    const QString name = DataTypeSystem().DATATYPE_ROOT_FindDataType(u"WAN"_s)->DisplayNameUILocalized();
    const QString archive = driver.Folder() + u"wan.zip"_s;

    driver.SelectNode(folder + QStringList{name});
    QString done;
    driver.OnWindow<TDTExport>([&](TDTExport& form) {
        EXPECT_EQ(CheckedDataTypes(*form.TV()), QStringList{name});
        EXPECT_TRUE(form.BtnOK()->isEnabled());
        // The file dialog is announced before the radio button is clicked, because choosing the
        // zip file as the target is what asks for the file name.
        driver.OnFileDialog(archive);
        driver.Click(form.RBZip());
        EXPECT_EQ(form.FileName(), archive);
        // The report appears during the click on OK, so its handler has to be set first. The text
        // is kept and compared after the dialog is gone.
        driver.OnMessageBox([&](const QString& text) { done = text; });
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(8330));
    driver.ExpectAllWindowsSeen();

    EXPECT_EQ(done, LocalizedStringFmt(5854, {TWVariant(archive)}));
    QTemporaryDir unpacked;
    // The list must match completely: the description, the registration and the one dictionary,
    // with no other file of the system library.
    EXPECT_EQ(ArchiveEntries(archive, unpacked.path()),
              (QStringList{u"DICREG.SYS"_s, u"INVDEF.SYS"_s, u"ZZDT.WSD"_s}));
    EXPECT_EQ(RootsInFolder(unpacked.path()), QStringList{u"WAN"_s});
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    registration->LoadRegistrationFile(unpacked.path());
    EXPECT_TRUE(registration->HasRegistrationItem(u"ZZDT"_s));
    // The exported registration is reduced to the dictionary in use. The system library's own
    // registration lists others as well, such as DINFARBE.
    EXPECT_EQ(registration->RegistrationItems()->Count(), 1);
    // The running description keeps its built-in data type.
    EXPECT_NE(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"G78"_s), nullptr);
}

// Without a chosen file the archive goes to the mail program and is deleted afterwards.
TEST(DataTypeCommands, TheExportByMailHandsTheArchiveOverAndDeletesIt)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    QString attachment;
    QStringList packed;
    // The mail program is replaced by a function that records the call. The former launcher is
    // kept and put back after the command, because the replacement refers to local variables of
    // this test.
    const TMailProgramLauncher previous =
        SetMailProgramLauncher([&](const QString&, const QStringList& args) {
            // The path is the argument after "--attach". Without that option, or with nothing
            // behind it, the attachment stays empty and the name check below fails.
            const qsizetype at = args.indexOf(u"--attach"_s);
            attachment = at >= 0 ? args.value(at + 1) : QString();
            // The archive has to be unpacked inside the launcher, since the command deletes it
            // once the mail program has been run.
            QTemporaryDir unpacked;
            packed = ArchiveEntries(attachment, unpacked.path());
            return TMailProgramRun{true, 0};
        });
    driver.SelectNode(folder);
    driver.OnWindow<TDTExport>([&](TDTExport& form) {
        // Started on the folder instead of a single data type, the form has nothing checked, and
        // OK stays disabled until an item is.
        EXPECT_TRUE(CheckedDataTypes(*form.TV()).isEmpty());
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        form.TV()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(form.BtnOK()->isEnabled());
        EXPECT_TRUE(form.RBMail()->isChecked());
        // The text of this message does not matter here, but the box has to be announced so that
        // it gets answered.
        driver.OnMessageBox([](const QString&) {});
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(8330));
    driver.ExpectAllWindowsSeen();
    SetMailProgramLauncher(previous);

    EXPECT_EQ(QFileInfo(attachment).fileName(), LocalizedString(2380) + u".ZIP"_s);
    // This says something only together with the name check before it: an empty path would not
    // exist either.
    EXPECT_FALSE(QFileInfo::exists(attachment));
    EXPECT_TRUE(packed.contains(u"INVDEF.SYS"_s)) << packed.join(u' ').toStdString();
    EXPECT_TRUE(packed.contains(u"DICREG.SYS"_s));
}

// An archive with "DTs.sys" is read from there; the checked data types are installed and saved.
TEST(DataTypeCommands, TheImportPrefersDTsSysAndInstallsTheCheckedDataTypes)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    QTemporaryDir work;
    // The two descriptions share no descriptor, so the result shows which one was read: ZZB could
    // only come from INVDEF.SYS, ZZA and ZZC only from DTs.sys.
    const QString archive = DataTypePackageArchive(
        work.path(), {{u"INVDEF.SYS"_s, {u"ZZB"_s}}, {u"DTs.sys"_s, {u"ZZA"_s, u"ZZC"_s}}});

    driver.SelectNode(folder);
    driver.OnWindow<TDTImport>([&](TDTImport& form) {
        // OK is disabled as long as no archive has been read.
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        driver.OnFileDialog(archive);
        driver.Click(form.BtnFile());
        // After reading, the data types found are checked from the start, so the user takes away
        // what is not wanted.
        EXPECT_EQ(CheckedDataTypes(*form.TV()), (QStringList{u"Imported ZZA"_s, u"Imported ZZC"_s}));
        EXPECT_EQ(form.LBFile()->text(), archive);
        // Index 1 is ZZC, the second caption in the list just checked. It is unchecked to show
        // that the import follows the check marks.
        form.TV()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        ASSERT_TRUE(form.BtnOK()->isEnabled());
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(8332));
    driver.ExpectAllWindowsSeen();

    // ZZA was checked and is installed, ZZC was unchecked, and ZZB sits in the description that
    // was passed over.
    EXPECT_NE(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"ZZA"_s), nullptr);
    EXPECT_EQ(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"ZZC"_s), nullptr);
    EXPECT_EQ(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"ZZB"_s), nullptr);
    // The data type must also have been saved: this reads the system library's file, while the
    // checks above ask the description in memory.
    EXPECT_TRUE(RootsInFolder(DataTypeSyslib()).contains(u"ZZA"_s));
    driver.ExpandNode(folder);
    EXPECT_TRUE(driver.ChildCaptions(folder).contains(u"Imported ZZA"_s))
        << driver.ChildCaptions(folder).join(u", "_s).toStdString();
}

// Archives that must not be installed: one leading out of its folder, one that is no archive, one
// with a damaged description. Each is reported, OK stays disabled, and nothing is saved.
TEST(DataTypeCommands, AnArchiveThatIsRefusedInstallsNothing)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    QTemporaryDir work;
    // "before" is the path of the system's description file, and "invdef" holds its bytes from
    // before the first case. Each case compares the file with these bytes at its end.
    const QString before = QDir(DataTypeSyslib()).filePath(u"INVDEF.SYS"_s);
    const QByteArray invdef = DataTypeFileBytes(before);
    // The table pairs the bytes of an archive with the error they must cause. The truncated case
    // keeps the first 200 bytes, which cuts off the directory a zip file has at its end.
    const struct
    {
        // Serves as the label in failure messages and as the name of the archive file, so it must
        // be unique and usable as a file name.
        const char* Name;
        QByteArray Bytes;
        // Text that the error must contain. It is empty for the damaged description, where it is
        // enough that some error is shown.
        QString Expected;
    } cases[] = {
        {"entry outside the folder",
         StoredZipArchive({{"INVDEF.SYS", DataTypeFileBytes(before)}, {"../x.WSD", "evil"}}),
         LocalizedStringFmt(10243, {TWVariant(u"../x.WSD"_s)})},
        {"no archive", QByteArray("this is no zip file at all"), LocalizedString(2916)},
        {"truncated archive", StoredZipArchive({{"INVDEF.SYS", DataTypeFileBytes(before)}}).left(200),
         LocalizedString(2916)},
        {"absolute entry",
         StoredZipArchive({{"INVDEF.SYS", DataTypeFileBytes(before)}, {"/tmp/x.WSD", "evil"}}),
         LocalizedStringFmt(10243, {TWVariant(u"/tmp/x.WSD"_s)})},
        {"damaged description", StoredZipArchive({{"INVDEF.SYS", "Borlex but broken"}}), QString()},
    };
    for (const auto& testCase : cases) {
        // Adds the name of the case to each failure inside the loop, which otherwise could not be
        // told apart by line.
        SCOPED_TRACE(testCase.Name);
        const QString archive = work.filePath(QString::fromLatin1(testCase.Name) + u".zip"_s);
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testCase.Bytes);
        // Closed explicitly because the import reads the file while this object still exists;
        // buffered bytes could otherwise be missing from it.
        file.close();
        QStringList error;
        driver.SelectNode(folder);
        driver.OnWindow<TDTImport>([&](TDTImport& form) {
            driver.OnFileDialog(archive);
            // The error appears while the archive is being read, so it is announced together with
            // the file dialog, before the click.
            driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
            driver.Click(form.BtnFile());
            EXPECT_FALSE(form.BtnOK()->isEnabled());
            // A refused archive leaves the form as it was: no items to check, and the label shows
            // its text for no file instead of the path.
            EXPECT_EQ(form.TV()->topLevelItemCount(), 0);
            EXPECT_EQ(form.LBFile()->text(), LocalizedString(5438));
            // With OK disabled, the form has to be closed in another way before the command can
            // end.
            driver.Dismiss(form);
        });
        driver.ClickCommand(LocalizedString(8332));
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(error.isEmpty());
        if (!testCase.Expected.isEmpty())
            EXPECT_TRUE(error.join(u'\n').contains(testCase.Expected)) << error.join(u'\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(work.filePath(u"x.WSD"_s)));
        EXPECT_EQ(DataTypeFileBytes(before), invdef);
    }
}

// A root data type of the archive that the system has as a sub data type is refused with 8772;
// the system's description and its file stay as they were.
TEST(DataTypeCommands, AMainDataTypeThatIsASubDataTypeHereIsRefused)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    // The two lookups differ: the first also finds sub data types, the second finds root data
    // types alone. Together they establish that L02 is present here just as a sub data type, which
    // the test depends on.
    ASSERT_NE(DataTypeSystem().DATATYPE_COMPLEX_FindDataType(u"L02"_s), nullptr);
    ASSERT_EQ(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"L02"_s), nullptr);
    QTemporaryDir work;
    // ZZN is a harmless companion: it could be installed by itself, so its absence at the end
    // shows that one refused data type stops the whole import.
    const QString archive = DataTypePackageArchive(work.path(), {{u"INVDEF.SYS"_s, {u"L02"_s, u"ZZN"_s}}});
    const QByteArray invdef = DataTypeFileBytes(QDir(DataTypeSyslib()).filePath(u"INVDEF.SYS"_s));

    QStringList error;
    driver.SelectNode(folder);
    driver.OnWindow<TDTImport>([&](TDTImport& form) {
        driver.OnFileDialog(archive);
        driver.Click(form.BtnFile());
        // The archive itself is readable, so the form accepts it. The conflict with the system's
        // data types is found when OK is clicked.
        ASSERT_TRUE(form.BtnOK()->isEnabled());
        driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        driver.Click(form.BtnOK());
        // The refusal leaves the form open, so the test closes it.
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(8332));
    driver.ExpectAllWindowsSeen();

    // The message names the data type by its display name, two blanks and its descriptor in
    // brackets.
    EXPECT_TRUE(error.join(u'\n').contains(LocalizedStringFmt(8772, {TWVariant(u"Imported L02  [L02]"_s)})))
        << error.join(u'\n').toStdString();
    EXPECT_EQ(DataTypeFileBytes(QDir(DataTypeSyslib()).filePath(u"INVDEF.SYS"_s)), invdef);
    EXPECT_EQ(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"ZZN"_s), nullptr);
    EXPECT_EQ(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"L02"_s), nullptr);
}

// The uninstall with "Delete dictionary files." removes the dictionary only the data type used and
// keeps one an object type still uses.
TEST(DataTypeCommands, TheUninstallKeepsADictionaryAnObjectTypeUses)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    AddDictionary(u"ZZDT"_s);
    // WAN gets a dictionary created for this test, which nothing else uses. GWS gets DINFARBE,
    // which an object type uses too. The two uninstalls therefore have to end differently for the
    // dictionaries.
    UseDictionary(u"WAN"_s, u"ZZDT"_s);
    UseDictionary(u"GWS"_s, u"DINFARBE"_s);
    const QStringList folder = DataTypesFolder(driver, window);
    const QDir syslib(DataTypeSyslib());

    for (const QString& descriptor : {u"WAN"_s, u"GWS"_s}) {
        // The display name is read before the uninstall, because afterwards the lookup returns a
        // null pointer.
        const QString name =
            DataTypeSystem().DATATYPE_ROOT_FindDataType(descriptor)->DisplayNameUILocalized();
        driver.SelectNode(folder + QStringList{name});
        driver.OnWindow<TDatTypDelete>([&](TDatTypDelete& form) {
            EXPECT_EQ(form.LBName()->text(), name);
            // Deleting the dictionaries is preset, so the test confirms the form as it opens.
            EXPECT_TRUE(form.CBDictionaries()->isChecked());
            driver.Click(form.BtnOK());
        });
        driver.ClickCommand(LocalizedString(7815));
        driver.ExpectAllWindowsSeen();
        // The data type must be gone in three places: from the description in memory, from the
        // saved file and from the system tree.
        EXPECT_EQ(DataTypeSystem().DATATYPE_ROOT_FindDataType(descriptor), nullptr);
        EXPECT_FALSE(RootsInFolder(syslib.path()).contains(descriptor));
        EXPECT_FALSE(driver.ChildCaptions(folder).contains(name));
    }
    // Files and registration are checked separately, since a deleted file with an entry left
    // behind, or the reverse, would leave the system library inconsistent.
    EXPECT_FALSE(QFileInfo::exists(syslib.filePath(u"ZZDT.WSD"_s)));
    EXPECT_TRUE(QFileInfo::exists(syslib.filePath(u"DINFARBE.WSD"_s)));
    // The registration is loaded from the folder again, so the checks cover what was saved and not
    // just what the program holds in memory.
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    registration->LoadRegistrationFile(syslib.path());
    EXPECT_FALSE(registration->HasRegistrationItem(u"ZZDT"_s));
    EXPECT_TRUE(registration->HasRegistrationItem(u"DINFARBE"_s));
}

// The uninstall of several data types: nothing is checked at first, OK uninstalls the checked
// ones and reports it.
TEST(DataTypeCommands, TheUninstallOfSeveralRemovesTheCheckedOnes)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    const QString name = DataTypeSystem().DATATYPE_ROOT_FindDataType(u"GWS"_s)->DisplayNameUILocalized();
    QString message;
    driver.SelectNode(folder);
    driver.OnWindow<TDTsDelete>([&](TDTsDelete& form) {
        EXPECT_TRUE(CheckedDataTypes(*form.TV()).isEmpty());
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        // The data types hang below a single root item, captioned with the name of the folder, so
        // the search goes through its children.
        QTreeWidgetItem* root = form.TV()->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(0), LocalizedString(2380));
        // The item is found by its caption. If none matched, nothing would be checked, OK would
        // stay disabled and the assertion after the loop would fail.
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->text(0) == name)
                root->child(i)->setCheckState(0, Qt::Checked);
        }
        ASSERT_TRUE(form.BtnOK()->isEnabled());
        driver.OnMessageBox([&](const QString& text) { message = text; });
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(8755));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(8754));
    EXPECT_EQ(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"GWS"_s), nullptr);
    // WAN was not checked and must survive, which shows that the command does not simply clear the
    // folder.
    EXPECT_NE(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"WAN"_s), nullptr);
    EXPECT_FALSE(RootsInFolder(DataTypeSyslib()).contains(u"GWS"_s));
    EXPECT_FALSE(driver.ChildCaptions(folder).contains(name));
}

// The data-type manager of a database: refused with 7625 while the database holds no project;
// with a project it shows the database's data types and re-arms the confirmation of the frames.
class DataTypeManager : public ::testing::TestWithParam<TTestBackend>
{
};

// Runs the same steps once for each backend. The command is started twice on one database, before
// and after a project is created, so that the refusal and the opened dialog are seen in the same
// setting.
TEST_P(DataTypeManager, NeedsAProjectAndThenShowsTheDatabasesDataTypes)
{
    const TTestBackend backend = GetParam();
    TBorlexWindowDriver driver;
    driver.Start();
    const QString name = u"Types"_s;
    // SQLite needs just a file in the test's folder. A server backend first gets its database
    // created anew, so that no project from an earlier run can spoil the first half.
    if (backend == TTestBackend::SQLite) {
        RegisterFileConnection(driver, name, driver.Folder() + u"types.db"_s, true);
    } else {
        TTestServerSettings server;
        // Filled with the reason when the server database cannot be set up, and passed on to the
        // macro that ends the test in that case.
        QString whyNot;
        if (!RecreateTestServerDatabase(backend, u"borlex_test_shell_datatypes"_s, server, whyNot))
            BORLEX_END_UNREACHABLE(backend, whyNot);
        RegisterServerConnection(driver, name, u"PostgreSQL"_s, server);
        // The login is announced here because it appears later, when the node is expanded and the
        // connection is opened.
        ExpectLogin(driver, server.Password);
    }
    ExpectPrepareQuestion(driver, name);
    const QStringList node{u"Databases"_s, name};
    // Expanding the node opens the database for the first time. The question about preparing it
    // comes at this point, so that both the schema and the child nodes are there for the next
    // steps.
    driver.ExpandNode(node);
    driver.ExpectAllWindowsSeen();

    QString message;
    driver.SelectNode(node);
    driver.OnMessageBox([&](const QString& text) { message = text; });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();
    // The message box breaks its text into lines; simplified() turns these breaks back into single
    // blanks for the comparison.
    EXPECT_EQ(message.simplified(), LocalizedString(7625));

    CreateProject(driver, node, u"Pit 7"_s);
    driver.ExpectAllWindowsSeen();
    // The value is set to 0 so that the 1 read at the end can come only from the command. The
    // final read also falls back to 0, so a missing value would not pass for success.
    ExtReg_WriteInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 0);
    QString caption;
    // The database node is selected again, because creating the project involved other steps in
    // the window and the command acts on the selected node.
    driver.SelectNode(node);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        // The title is copied inside the handler, since the dialog no longer exists when the
        // command has returned.
        caption = dialog.windowTitle();
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(6208));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(caption, LocalizedString(6208));
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\DATATYPEMANAGER"_s, QString(), u"ConfirmSysConfig"_s, 0), 1);
}

// The function gives each instance the name of its backend, so a report shows the backend in place
// of a running number.
INSTANTIATE_TEST_SUITE_P(Backends, DataTypeManager,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

// The comparison with a folder: the data types taken over from the folder are saved into the
// system library, and the running description keeps its built-in data type.
TEST(DataTypeCommands, TheComparisonTakesOverTheFoldersDataTypes)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    QTemporaryDir other;
    {
        // The description lives in a block of its own: once saved it is destroyed, and the
        // comparison can find ZZK only through the folder.
        auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        auto* type = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        type->SetDescriptor(u"ZZK"_s);
        type->SetDisplayNameCLDefault(u"Compared ZZK"_s);
        description->DESCRIPTION_SaveToFolder(other.path());
    }
    // The bytes are kept from before the command, to show at the end that the comparison wrote to
    // the system library and not to this folder.
    const QByteArray compared = DataTypeFileBytes(QDir(other.path()).filePath(u"INVDEF.SYS"_s));
    driver.SelectNode(folder);
    // The command asks for the folder before it opens the comparison, so the file dialog is
    // answered with a folder path.
    driver.OnFileDialog(other.path());
    driver.OnWindow<TDlg_CompareClasses>([&](TDlg_CompareClasses& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8312));
        // Takes over the differences in one action instead of by single items; OK then applies the
        // result.
        dialog.RunAction(TDlg_CompareClasses::cca_SyncAll);
        driver.Click(dialog.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(8312));
    driver.ExpectAllWindowsSeen();

    EXPECT_NE(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"ZZK"_s), nullptr);
    EXPECT_NE(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"G78"_s), nullptr);
    EXPECT_TRUE(RootsInFolder(DataTypeSyslib()).contains(u"ZZK"_s));
    // The folder compared with stays as it was.
    EXPECT_EQ(DataTypeFileBytes(QDir(other.path()).filePath(u"INVDEF.SYS"_s)), compared);
}

// The dictionaries an imported data type uses come with it: registered and copied into the system
// library.
TEST(DataTypeCommands, TheImportInstallsTheDictionariesOfTheArchive)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList folder = DataTypesFolder(driver, window);
    QTemporaryDir work;
    // The package folder collects the parts as the program saves them, while the other folder
    // receives the finished archive. Both have to last until the final comparison of the
    // dictionary files.
    QTemporaryDir package;
    {
        auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        auto* type = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
        type->SetDescriptor(u"ZZD"_s);
        type->SetDisplayNameCLDefault(u"Imported ZZD"_s);
        auto* group =
            type->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
        // The field below names its group by this descriptor, so the two texts must agree.
        group->SetDescriptor(u"GRP"_s);
        TWClass_FieldDef* field = group->ParamDefs()->AddTextFieldDef(u"COLOUR"_s, 20, u"Colour"_s);
        field->SetField_Grp(u"GRP"_s);
        // This binding is what makes the data type use the dictionary. The system library does not
        // know ZZIMP, so the import has to bring it along.
        field->SetField_Dic(u"ZZIMP"_s);
        description->DESCRIPTION_SaveToFolder(package.path());
        // A separate registration with a single entry is saved into the package, which leaves the
        // running program's registration unaware of ZZIMP until the import.
        auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        registration->AddRegistrationItem(u"ZZIMP"_s, u"Imported list"_s, QString(), 1, 0, QString());
        registration->SaveDictionaryRegistration(package.path());
        // The content is borrowed from a dictionary of the system library, so the package holds a
        // valid dictionary file under the new name.
        ASSERT_TRUE(QFile::copy(QDir(DataTypeSyslib()).filePath(u"DINFARBE.WSD"_s),
                                package.filePath(u"ZZIMP.WSD"_s)));
    }
    const QString archive = work.filePath(u"dictionaries.zip"_s);
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The entries carry plain file names without a folder, in the same layout that the export test
    // finds in its archive.
    file.write(StoredZipArchive({{"INVDEF.SYS", DataTypeFileBytes(package.filePath(u"INVDEF.SYS"_s))},
                                 {"DICREG.SYS", DataTypeFileBytes(package.filePath(u"DICREG.SYS"_s))},
                                 {"ZZIMP.WSD", DataTypeFileBytes(package.filePath(u"ZZIMP.WSD"_s))}}));
    // Closed before the import opens the archive, so that the written bytes have reached the file.
    file.close();

    driver.SelectNode(folder);
    driver.OnWindow<TDTImport>([&](TDTImport& form) {
        driver.OnFileDialog(archive);
        driver.Click(form.BtnFile());
        ASSERT_TRUE(form.BtnOK()->isEnabled());
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(8332));
    driver.ExpectAllWindowsSeen();

    EXPECT_NE(DataTypeSystem().DATATYPE_ROOT_FindDataType(u"ZZD"_s), nullptr);
    // This asks the registration in memory; the one on disk is checked separately at the end.
    EXPECT_TRUE(DictionaryRegistration()->HasRegistrationItem(u"ZZIMP"_s));
    // The installed dictionary must equal the packaged one byte for byte, so it was copied and not
    // created anew.
    EXPECT_EQ(DataTypeFileBytes(QDir(DataTypeSyslib()).filePath(u"ZZIMP.WSD"_s)),
              DataTypeFileBytes(package.filePath(u"ZZIMP.WSD"_s)));
    // Loaded from the system library's folder, so the entry is shown to last beyond the running
    // program.
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    registration->LoadRegistrationFile(DataTypeSyslib());
    EXPECT_TRUE(registration->HasRegistrationItem(u"ZZIMP"_s));
}
