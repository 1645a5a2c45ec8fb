// The commands on the object types of the system tree as a user meets them: export into an
// archive (saved or mailed), uninstalling one or several object types, and their properties.
#include "TBorlexWindowDriver.h"
#include "TMaskLoading.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "shell/commands/TW_ObjectTypeCommands.h"
#include "shell/ui/commands/ObjectTypeCommandControls.h"
#include "shell/ui/commands/TDlg_Sys_ObjectTypeWeb.h"
#include "shell/ui/commands/TLTDelete.h"
#include "shell/ui/commands/TLTExport.h"
#include "shell/ui/commands/TLTsDelete.h"
#include "shell/ui/commands/TMeth_ObjectTypeProperties.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTypeCommandsTestDetail {

// Callers append a bare file name, as in Syslib() + u"LTPDEF.SYS"_s, so they rely on the folder
// ending with a separator. The path is asked of the configuration on each call; the tests call it
// only after driver.Start().
QString Syslib()
{
    return BorlexConfig()->ConfigSystem()->SyslibFolder();
}

// A file that cannot be opened gives an empty array, just as an empty file does. The tests compare
// two readings, so a file that had content and vanished in between still shows up as a difference.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the borehole under another descriptor and name, added to the running system library;
// with linkTo it links that object type into itself.
void AddBoreholeCopy(const QString& descriptor, const QString& name, const QString& linkTo = QString())
{
    // A second set of definitions read from disk: renaming the type in it leaves the borehole of
    // the running definitions untouched, so original and copy can stand side by side.
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->LoadBorlexClassFromFile(Syslib() + u"LTPDEF.SYS"_s, true);
    TWClass_ObjectType* type = source->FindObjectType(u"BOREHOLE"_s);
    // A fatal gtest assertion needs a function returning void, and it leaves only this helper; the
    // calling test goes on.
    ASSERT_NE(type, nullptr);
    // The new descriptor has to be set before the type is handed over, because AddObjectTypeDef
    // below is given the type under that new name.
    type->SetDescriptor(descriptor);
    type->SetDisplayNameCLDefault(name);
    if (!linkTo.isEmpty())
        type->LinkedObjectTypes()->AddString(linkTo);
    SystemObjectTypeDefinitions()->AddObjectTypeDef(*source, descriptor);
    // Saving here brings the file on disk level with the running definitions. A test that compares
    // the bytes of "LTPDEF.SYS" must therefore take its first reading after this helper has run.
    SystemObjectTypeDefinitions()->SaveUpdates(Syslib());
}

// Gives the path of captions from the root to the object types' folder, whose caption is string
// 1982. The root's caption is read from the tree's first top-level item, and the root is expanded
// on the way so that the folder below it can be reached.
QStringList ObjectTypesFolder(TBorlexWindowDriver& driver)
{
    const QString root = driver.Window().SY_TreeView()->topLevelItem(0)->text(0);
    driver.ExpandNode({root});
    return {root, LocalizedString(1982)};
}

// Expands the folder as well, so that the object types below it can be reached. The name is only
// appended to the path and not looked up here; it must be the display name, such as "Borehole
// two", not the descriptor.
QStringList ObjectTypeNode(TBorlexWindowDriver& driver, const QString& name)
{
    const QStringList folder = ObjectTypesFolder(driver);
    driver.ExpandNode(folder);
    return folder + QStringList{name};
}

// The files of an archive, by their names inside it.
QStringList ArchiveEntries(const QString& archive)
{
    // The unpacked files live only as long as this function; the temporary folder removes itself
    // on return, so nothing but the names is handed out.
    QTemporaryDir unpacked;
    UnzipFileToFolder(archive, unpacked.path(), 0);
    QStringList entries;
    QDirIterator it(unpacked.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(unpacked.path()).relativeFilePath(it.next()));
    // QDirIterator promises no particular order. Sorting lets a test compare the whole list, as
    // the layouts test does with "LAYOUTS/Logs/A.WLO" before "LAYOUTS/Logs/Deep/B.WLO".
    entries.sort(Qt::CaseInsensitive);
    return entries;
}

// Looks at the leaves only, in the order ObjectTypeCheckLeaves gives them; a partly checked leaf
// would not count. No check at all gives an empty list.
QStringList CheckedTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (QTreeWidgetItem* item : ObjectTypeCheckLeaves(tree))
        if (item->checkState(0) == Qt::Checked)
            texts.append(item->text(0));
    return texts;
}

// Finds a leaf by its entry's descriptor rather than by its text, which also holds the display
// name. It gives nullptr when there is none, and the tests use the result at once, so they ask
// only for types they know to be installed.
QTreeWidgetItem* LeafOf(const QTreeWidget* tree, const QString& descriptor)
{
    for (QTreeWidgetItem* item : ObjectTypeCheckLeaves(tree))
        if (ObjectTypeCheckEntry(item)->LTPDesc == descriptor)
            return item;
    return nullptr;
}

// The message of a refused uninstall: the linking object types named.
QString RefusalText(const QStringList& names)
{
    // The linking types stand one below the other, separated by line breaks. The tests put both
    // the expected and the shown text through simplified(), so these breaks and other runs of
    // white space do not decide the comparison.
    return LocalizedString(8728) + u' ' + LocalizedStringFmt(8727, {TWVariant(names.join(u"\r\n"_s))});
}

} // namespace ObjectTypeCommandsTestDetail

using namespace ObjectTypeCommandsTestDetail;

// Started on one object type the export has it checked; started on the folder nothing is checked
// and "Export" waits for a check.
TEST(ObjectTypeCommands, TheExportChecksTheTypeItWasStartedOn)
{
    // Declared before the driver and so destroyed after it: the mask loading outlasts the
    // program's window in each of these tests.
    TMaskLoading maskLoading;
    TBorlexWindowDriver driver;
    driver.Start();
    AddBoreholeCopy(u"BOREHOL2"_s, u"Borehole two"_s);
    driver.SelectNode(ObjectTypeNode(driver, u"Borehole two"_s));
    // The window comes up during the click on the command further down, so what is to happen in it
    // has to be set beforehand. The same order holds for the message boxes and file dialogs in
    // these tests: first the answer, then the click.
    driver.OnWindow<TLTExport>([&](TLTExport& form) {
        EXPECT_EQ(form.SourceDesc(), u"BOREHOL2"_s);
        // A leaf's text is the display name followed by the descriptor in brackets. Exactly one
        // checked leaf also shows that the original borehole was not checked along with its copy.
        EXPECT_EQ(CheckedTexts(form.TV()), QStringList{u"Borehole two [BOREHOL2]"_s});
        // The two boreholes, the two SEP boreholes and the three document description types of the
        // default library.
        EXPECT_EQ(ObjectTypeCheckLeaves(form.TV()).size(), 7u);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2438));
    driver.ExpectAllWindowsSeen();

    driver.SelectNode(ObjectTypesFolder(driver));
    driver.OnWindow<TLTExport>([&](TLTExport& form) {
        EXPECT_TRUE(form.SourceDesc().isEmpty());
        EXPECT_TRUE(CheckedTexts(form.TV()).isEmpty());
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        // The check is set on the item itself, without a mouse click; the button must follow the
        // change of the item's state.
        LeafOf(form.TV(), u"BOREHOLE"_s)->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2438));
    driver.ExpectAllWindowsSeen();
}

// Mailing two object types hands one archive named after both to the mail program; it holds the
// definitions, registrations, dictionaries and masks, and is gone afterwards.
TEST(ObjectTypeCommands, TwoMailedObjectTypesGoInOneArchive)
{
    TMaskLoading maskLoading;
    TBorlexWindowDriver driver;
    driver.Start();
    AddBoreholeCopy(u"BOREHOL2"_s, u"Borehole two"_s);
    QString attachment;
    QStringList entries;
    QStringList order;
    // Stands in for the mail program so that none is started. The lambda writes to the test's
    // local variables by reference, so it must not stay installed beyond the test.
    const TMailProgramLauncher previous =
        SetMailProgramLauncher([&](const QString&, const QStringList& args) {
            // The archive's path is the argument after "--attach". Without that option, or with
            // nothing behind it, the attachment stays empty and the check of its file name fails.
            const qsizetype at = args.indexOf(u"--attach"_s);
            attachment = at >= 0 ? args.value(at + 1) : QString();
            // The archive has to be read here, while the mail program would be running; after the
            // command it is deleted, and only its path can still be examined.
            entries = ArchiveEntries(attachment);
            return TMailProgramRun{true, 0};
        });
    driver.SelectNode(ObjectTypesFolder(driver));
    driver.OnWindow<TLTExport>([&](TLTExport& form) {
        EXPECT_TRUE(form.RBMail()->isChecked());
        LeafOf(form.TV(), u"BOREHOLE"_s)->setCheckState(0, Qt::Checked);
        LeafOf(form.TV(), u"BOREHOL2"_s)->setCheckState(0, Qt::Checked);
        // Taken from the dialog because the archive's name lists the descriptors in the tree's
        // order, not in the order of checking. With BOREHOL2 first in the tree the name is "Object
        // type BOREHOL2 BOREHOLE.zip".
        order = CheckedObjectTypeDescriptors(form.TV());
        driver.Click(form.ButtonOK());
    });
    // An empty handler: a message box is expected here, but its text is not examined.
    driver.OnMessageBox({});
    driver.ClickCommand(LocalizedString(2438));
    driver.ExpectAllWindowsSeen();
    // Put back before the ASSERT below, which would leave the test at once and keep a launcher
    // with references to destroyed variables installed.
    SetMailProgramLauncher(previous);
    // In the order of the tree.
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(QFileInfo(attachment).fileName(), u"Object type "_s + order.join(u' ') + u".zip"_s);
    EXPECT_FALSE(QFileInfo::exists(attachment));
    for (const QString& file : {u"LTPDEF.SYS"_s, u"DICREG.SYS"_s, u"MSKREG.SYS"_s, u"DINBODEN.WSD"_s,
                                u"S3PETRO.WSD"_s, u"BHHEAD.WBM"_s, u"BHLAYER.WBM"_s})
        EXPECT_TRUE(entries.contains(file, Qt::CaseInsensitive))
            << file.toStdString() << " in " << entries.join(u' ').toStdString();
}

// Saved into a file: "Add layout folder" without a folder adds no layouts; with a folder below the
// program-data folder its layouts keep their place there.
TEST(ObjectTypeCommands, TheSavedArchiveTakesLayoutsOnlyFromAChosenFolder)
{
    TMaskLoading maskLoading;
    TBorlexWindowDriver driver;
    driver.Start();
    // The trailing slash matters twice: file names are appended directly, and the dialog's
    // LayoutDir() is later compared with this very string.
    const QString layouts = driver.ProgramDataFolder() + u"LAYOUTS/Logs/"_s;
    // mkpath creates the parent folders too, so "Logs" exists for A.WLO as well as "Deep" for
    // B.WLO.
    QDir().mkpath(layouts + u"Deep"_s);
    for (const QString& file : {u"A.WLO"_s, u"Deep/B.WLO"_s, u"notes.txt"_s}) {
        QFile out(layouts + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("layout");
    }
    const QString archive = driver.Folder() + u"out/types.zip"_s;
    QDir().mkpath(driver.Folder() + u"out"_s);
    driver.SelectNode(ObjectTypeNode(driver, u"Borehole"_s));
    driver.OnWindow<TLTExport>([&](TLTExport& form) {
        // Choosing the file option opens the file dialog by itself, so its answer is set before
        // the click; the chosen path is then in FileName() without a further step.
        driver.OnFileDialog(archive);
        driver.Click(form.RBFile());
        EXPECT_EQ(form.FileName(), archive);
        EXPECT_TRUE(form.RBFile()->isChecked());
        // The box is ticked without a folder having been chosen. The export must still go through,
        // with an archive that holds the definitions but no layout.
        form.CBLayout()->setChecked(true);
        EXPECT_TRUE(form.LayoutDir().isEmpty());
        driver.OnMessageBox([&](const QString& text) {
            EXPECT_EQ(text.simplified(), LocalizedStringFmt(5854, {TWVariant(archive)}).simplified());
        });
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(2438));
    driver.ExpectAllWindowsSeen();
    const QStringList entries = ArchiveEntries(archive);
    EXPECT_TRUE(entries.contains(u"LTPDEF.SYS"_s, Qt::CaseInsensitive)) << entries.join(u' ').toStdString();
    // QStringList::contains would compare whole entries, so the names are joined first to look for
    // the extension anywhere in them.
    EXPECT_FALSE(entries.join(u' ').contains(u".WLO"_s, Qt::CaseInsensitive))
        << entries.join(u' ').toStdString();

    // A folder below the program data: its layouts keep their place there.
    const QString withLayouts = driver.Folder() + u"out/layouts.zip"_s;
    // The borehole is still selected from the first export, so the command can be clicked again
    // without selecting a node.
    driver.OnWindow<TLTExport>([&](TLTExport& form) {
        driver.OnFileDialog(withLayouts);
        driver.Click(form.RBFile());
        driver.Click(form.CBLayout());
        // Two file dialogs follow each other here, one for the archive and one for the layout
        // folder; each answer is set directly before the click that needs it.
        driver.OnFileDialog(layouts);
        driver.Click(form.BtnFolder());
        EXPECT_EQ(form.LayoutDir(), layouts);
        EXPECT_EQ(form.LBFolder()->text(), layouts);
        driver.OnMessageBox({});
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(2438));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ArchiveEntries(withLayouts).filter(u".WLO"_s, Qt::CaseInsensitive),
              (QStringList{u"LAYOUTS/Logs/A.WLO"_s, u"LAYOUTS/Logs/Deep/B.WLO"_s}));
    // Outside the program data they go below "LAYOUTS".
    QTemporaryDir outside;
    QTemporaryDir work2;
    QDir().mkpath(outside.path() + u"/Sub"_s);
    QFile out(outside.path() + u"/Sub/C.wlo"_s);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    // Called directly, without the dialog. The place below "LAYOUTS" is the path relative to the
    // chosen folder: Sub/C.wlo becomes LAYOUTS/Sub/C.wlo, and the folder's own name is dropped.
    // The lower-case extension counts as a layout too.
    CopyObjectTypeExportLayouts(outside.path(), driver.ProgramDataFolder(), work2.path());
    EXPECT_TRUE(QFileInfo::exists(work2.path() + u"/LAYOUTS/Sub/C.wlo"_s));
}

// An object type that another links into: the single uninstall names the linking type and does not
// open; the multi-uninstall refuses it alone and takes it together with the linking type.
TEST(ObjectTypeCommands, ALinkedObjectTypeGoesOnlyWithTheTypesLinkingIt)
{
    TMaskLoading maskLoading;
    TBorlexWindowDriver driver;
    driver.Start();
    // The copy links the original, so BOREHOLE is the type that cannot go alone, while "Borehole
    // two" is the name the refusal has to show.
    AddBoreholeCopy(u"BOREHOL2"_s, u"Borehole two"_s, u"BOREHOLE"_s);
    const QByteArray before = FileBytes(Syslib() + u"LTPDEF.SYS"_s);
    driver.SelectNode(ObjectTypeNode(driver, u"Borehole"_s));
    // Only a message box is provided for, no TLTDelete window: the refusal has to come before the
    // uninstall dialog would open.
    driver.OnMessageBox([](const QString& text) {
        EXPECT_EQ(text.simplified(), RefusalText({u"Borehole two"_s}).simplified());
    });
    driver.ClickCommand(LocalizedString(1983));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s));

    driver.SelectNode(ObjectTypesFolder(driver));
    driver.OnWindow<TLTsDelete>([&](TLTsDelete& form) {
        EXPECT_TRUE(CheckedTexts(form.TV()).isEmpty());
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        LeafOf(form.TV(), u"BOREHOLE"_s)->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.OnMessageBox([](const QString& text) {
            EXPECT_EQ(text.simplified(), RefusalText({u"Borehole two"_s}).simplified());
        });
        driver.Click(form.ButtonOK());
        // A refusal leaves the dialog open and the definitions file unwritten, so the selection
        // can be completed and the same button clicked again.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(FileBytes(Syslib() + u"LTPDEF.SYS"_s), before);
        LeafOf(form.TV(), u"BOREHOL2"_s)->setCheckState(0, Qt::Checked);
        driver.OnMessageBox(
            [](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(8754).simplified()); });
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(8752));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s));
    EXPECT_FALSE(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOL2"_s));
    // Read anew from disk, because the checks above see only the running definitions and would
    // pass even if the uninstall had not been saved.
    auto onDisk = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    onDisk->LoadBorlexClassFromFile(Syslib() + u"LTPDEF.SYS"_s, true);
    EXPECT_FALSE(onDisk->FindObjectType(u"BOREHOLE"_s));
    // The tree follows: the SEP boreholes and the document description types of the default
    // library stay.
    EXPECT_TRUE(driver.WaitFor([&] {
        // Seven types before, less the two uninstalled, leaves five. The condition is polled
        // because the tree may catch up only after the command has returned.
        const QStringList captions = driver.ChildCaptions(ObjectTypesFolder(driver));
        return captions.size() == 5 && !captions.contains(u"Borehole"_s) &&
               !captions.contains(u"Borehole two"_s);
    })) << driver.ChildCaptions(ObjectTypesFolder(driver)).join(u'|').toStdString();
}

// Uninstalling with "Delete dictionary and mask files." unchecked unregisters the dictionaries and
// masks and leaves their files; checked, the files go too.
TEST(ObjectTypeCommands, UninstallingKeepsTheFilesOnlyWhenAsked)
{
    // Each pass starts its own driver, as the first one uninstalls the borehole that the second
    // needs again.
    for (const bool withFiles : {false, true}) {
        SCOPED_TRACE(withFiles ? "with files" : "without files");
        TMaskLoading maskLoading;
        TBorlexWindowDriver driver;
        driver.Start();
        driver.SelectNode(ObjectTypeNode(driver, u"Borehole"_s));
        driver.OnWindow<TLTDelete>([&](TLTDelete& form) {
            EXPECT_EQ(form.LTName()->text(), u"Borehole"_s);
            EXPECT_TRUE(form.CBDeleteFiles()->isChecked());
            EXPECT_TRUE(form.BtnOK()->isEnabled());
            form.CBDeleteFiles()->setChecked(withFiles);
            driver.Click(form.BtnOK());
        });
        driver.ClickCommand(LocalizedString(1983));
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s));
        EXPECT_FALSE(DictionaryRegistration()->HasRegistrationItem(u"DINBODEN"_s));
        EXPECT_EQ(InputMaskRegistration()->GetRegistrationItemByDescriptor(u"BHHEAD"_s), nullptr);
        // The registration is checked twice, in the running program above and in a set freshly
        // loaded from the system library, to show that the removal was saved.
        auto masks = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
        masks->LoadRegistrationFile(Syslib());
        EXPECT_EQ(masks->GetRegistrationItemByDescriptor(u"BHHEAD"_s), nullptr);
        EXPECT_EQ(QFileInfo::exists(Syslib() + u"DINBODEN.WSD"_s), !withFiles);
        EXPECT_EQ(QFileInfo::exists(Syslib() + u"BHHEAD.WBM"_s), !withFiles);
    }
}

// The properties show the creation bits; OK without a change leaves "LTPDEF.SYS" as it is, a change
// is saved; without system editing nothing can be changed.
TEST(ObjectTypeCommands, PropertiesSaveOnlyAChange)
{
    TMaskLoading maskLoading;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString file = Syslib() + u"LTPDEF.SYS"_s;
    const QByteArray before = FileBytes(file);
    // Equal bytes alone would not reveal a file rewritten with the same content; the unchanged
    // time of modification shows that it was not written at all.
    const QDateTime stamp = QFileInfo(file).lastModified();
    driver.SelectNode(ObjectTypeNode(driver, u"Borehole"_s));
    driver.OnWindow<TMeth_ObjectTypeProperties>([&](TMeth_ObjectTypeProperties& form) {
        EXPECT_EQ(form.LTName()->text(), u"Borehole"_s);
        EXPECT_EQ(form.LBVersion()->text(), LocalizedStringColon(2806) + u" 1.0.0"_s);
        EXPECT_TRUE(form.CB1()->isChecked());
        EXPECT_FALSE(form.CB2()->isChecked());
        ASSERT_GT(form.LV()->topLevelItemCount(), 0);
        EXPECT_EQ(form.LV()->topLevelItem(0)->text(0), u"Borehole"_s);
        QStringList groups;
        for (int i = 0; i < form.LV()->topLevelItem(0)->childCount(); ++i)
            groups.append(form.LV()->topLevelItem(0)->child(i)->text(0));
        EXPECT_TRUE(groups.contains(LocalizedString(1781))) << groups.join(u'|').toStdString();
        EXPECT_TRUE(groups.contains(LocalizedString(4130))) << groups.join(u'|').toStdString();
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(2494));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(QFileInfo(file).lastModified(), stamp);

    driver.OnWindow<TMeth_ObjectTypeProperties>([&](TMeth_ObjectTypeProperties& form) {
        // CB2 is the only box clicked. The saved type must then allow CanCreateMesProgramms() and
        // still allow CanCreate(), so the untouched CB1 keeps its bit.
        driver.Click(form.CB2());
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(2494));
    driver.ExpectAllWindowsSeen();
    auto onDisk = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    onDisk->LoadBorlexClassFromFile(file, true);
    ASSERT_TRUE(onDisk->FindObjectType(u"BOREHOLE"_s));
    EXPECT_TRUE(onDisk->FindObjectType(u"BOREHOLE"_s)->CanCreateMesProgramms());
    EXPECT_TRUE(onDisk->FindObjectType(u"BOREHOLE"_s)->CanCreate());

    // Locked: the boxes show the bits and nothing can be changed; uninstalling is not offered.
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    // The setting is written while the program runs, and the checks follow only after a restart.
    driver.Stop();
    driver.Start();
    // Read after the restart, so that the comparison at the end covers just what the locked dialog
    // does.
    const QByteArray changed = FileBytes(file);
    driver.SelectNode(ObjectTypeNode(driver, u"Borehole"_s));
    EXPECT_FALSE(driver.Offers(LocalizedString(1983)));
    driver.OnWindow<TMeth_ObjectTypeProperties>([&](TMeth_ObjectTypeProperties& form) {
        EXPECT_TRUE(form.CB2()->isChecked());
        EXPECT_FALSE(form.CB1()->isEnabled());
        EXPECT_FALSE(form.CB2()->isEnabled());
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2494));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FileBytes(file), changed);
    driver.SelectNode(ObjectTypesFolder(driver));
    EXPECT_FALSE(driver.Offers(LocalizedString(8752)));
}

// The units of the borehole's tables open in the property dialog; Cancel keeps "LTPDEF.SYS", OK
// saves the definitions.
TEST(ObjectTypeCommands, TheUnitsAreSavedOnOK)
{
    TMaskLoading maskLoading;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString file = Syslib() + u"LTPDEF.SYS"_s;
    const QByteArray before = FileBytes(file);
    const QDateTime stamp = QFileInfo(file).lastModified();
    driver.SelectNode(ObjectTypeNode(driver, u"Borehole"_s));
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(5518));
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(4583));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(QFileInfo(file).lastModified(), stamp);
    // OK without a change could write the very same bytes, which a comparison would not notice.
    // With the file removed, its return proves that OK saves.
    QFile::remove(file);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) { driver.Click(dialog.ButtonOK); });
    driver.ClickCommand(LocalizedString(4583));
    driver.ExpectAllWindowsSeen();
    auto onDisk = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    onDisk->LoadBorlexClassFromFile(file, true);
    EXPECT_TRUE(onDisk->FindObjectType(u"BOREHOLE"_s));
}

// A needed object type that is not installed: the program offers to install it from the update
// server; without system editing it only tells whom to ask, and an automation request is never
// asked.
TEST(ObjectTypeCommands, AMissingObjectTypeIsOfferedForInstallation)
{
    TMaskLoading maskLoading;
    TBorlexWindowDriver driver;
    driver.Start();
    ASSERT_TRUE(IBorlexObjectTypeInstallation::Current().HasInstallHandler());
    // Nothing is loaded into this set, yet BOREHOLE counts as installed below; the answer does not
    // depend on what the set itself holds.
    auto needing = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    driver.OnWindow<TDlg_Sys_ObjectTypeWeb>([&](TDlg_Sys_ObjectTypeWeb& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1994));
        EXPECT_TRUE(dialog.LBName->text().contains(u"[WELL2]"_s));
        EXPECT_TRUE(dialog.LBExplanation->text().contains(LocalizedString(4608)));
        EXPECT_TRUE(dialog.ButtonInstall->isVisible());
        driver.Dismiss(dialog);
    });
    // No command is clicked: the call itself brings up the dialog and returns only once it is
    // closed. Dismissing it leaves the type missing, hence false.
    EXPECT_FALSE(needing->CheckInstallObjectType(u"WELL2"_s));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(needing->CheckInstallObjectType(u"BOREHOLE"_s)) << "installed: no question";

    // The mode is shared by the whole process, so it is switched back right after the one call.
    // The answer is still false, but no window may have appeared.
    AutomationState().AutomationQuietMode = true;
    EXPECT_FALSE(needing->CheckInstallObjectType(u"WELL2"_s));
    AutomationState().AutomationQuietMode = false;
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());

    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    driver.Start();
    driver.OnWindow<TDlg_Sys_ObjectTypeWeb>([&](TDlg_Sys_ObjectTypeWeb& dialog) {
        EXPECT_TRUE(dialog.LBExplanation->text().contains(LocalizedString(4715)));
        EXPECT_FALSE(dialog.ButtonInstall->isVisible());
        EXPECT_EQ(dialog.ButtonCancel->text(), LocalizedString(2884));
        driver.Click(dialog.ButtonCancel);
    });
    EXPECT_FALSE(needing->CheckInstallObjectType(u"WELL2"_s));
    driver.ExpectAllWindowsSeen();
}

// Only the object type "ABDBSEP3" takes its manual along, whatever the case of the file's name.
TEST(ObjectTypeCommands, OnlyTheSep3ObjectTypeTakesItsManual)
{
    QTemporaryDir folder;
    const QString manual = folder.path() + u"/abvzvkq.pdf"_s;
    QFile file(manual);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Closed before the deletions below, since Windows does not delete a file that is still open.
    file.close();
    DeleteObjectTypeManual(u"BOREHOLE"_s, folder.path() + u'/');
    EXPECT_TRUE(QFileInfo::exists(manual));
    // The descriptor is given in lower case as well, so its case must not matter either. The
    // folder is passed with a trailing slash in both calls.
    DeleteObjectTypeManual(u"abdbsep3"_s, folder.path() + u'/');
    EXPECT_FALSE(QFileInfo::exists(manual));
}
