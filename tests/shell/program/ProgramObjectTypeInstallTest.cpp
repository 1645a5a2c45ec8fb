// Object types installed and updated from the system tree: from a folder, a ZIP file and the
// update server, with archives that must be refused and a start without a server.
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TLoopbackHTTPServer.h"
#include "TMaskLoading.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexTreeView.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/ui/commands/TLTManager.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace ProgramObjectTypeInstallTestDetail {

const QString NewName = u"Borehole, new version"_s;
// How the list shows it.
const QString NewItem = NewName + u" [BOREHOLE]"_s;
// The package is the default library: its boreholes of the SEP standards and its three document
// description types are offered beside the borehole.
const QStringList PackageItems{u"Borehole (SEP 1) [TRMSTDV1]"_s, u"Borehole (SEP 3) [ABDBSEP3]"_s, NewItem,
                               u"Depth-related document [DOC_DEPT]"_s, u"General document [DOC_GEN]"_s,
                               u"GIS layer document [DOC_THEM]"_s};

// Every file below the folder with its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            files[QDir(folder).relativeFilePath(file)] = f.readAll();
    }
    return files;
}

// A package folder "PKG" below the folder with the default library whose borehole has a new
// name, and beside it a "DISCONTINUED" copy that is never offered.
QString MakePackages(const QString& folder)
{
    const QString package = folder + u"PKG/"_s;
    InstallDefaultSystemLibrary(package);
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(package + u"LTPDEF.SYS"_s, true);
    definitions->FindObjectType(u"BOREHOLE"_s)->SetDisplayNameCLDefault(NewName);
    definitions->SaveUpdates(package);
    InstallDefaultSystemLibrary(folder + u"DISCONTINUED/OLD/"_s);
    return package;
}

// The archive of the package folder, its entries below "PKG/".
QByteArray PackageArchive(const QString& folder, const QString& scratch)
{
    const QString archive = scratch + u"package.zip"_s;
    ZipFolder(folder + u"PKG/"_s, folder, archive, 0);
    QFile file(archive);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(archive);
    return bytes;
}

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString SystemBoreholeName()
{
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectType* type = system ? system->FindObjectType(u"BOREHOLE"_s) : nullptr;
    return type ? type->DisplayNameCLDefault() : QString();
}

QStringList LeafTexts(const TLTManager& form)
{
    QStringList texts;
    for (QTreeWidgetItem* item : form.Leaves())
        texts.append(item->text(0));
    return texts;
}

void TypeAndEnter(TBorlexWindowDriver& driver, QWidget* edit, const QString& text)
{
    driver.Type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The system tree's object-types node, and the node of the borehole below it.
QStringList ObjectTypesNode(TBorlexWindowDriver& driver)
{
    const QString root = driver.Window().SY_TreeView()->topLevelItem(0)->text(0);
    driver.ExpandNode({root});
    QTreeWidgetItem* item = driver.Node({root});
    for (int i = 0; item && i < item->childCount(); ++i) {
        const TW_Borlex* data = TBorlexTreeView::NodeData(item->child(i));
        if (data && data->ClassType().Name() == u"TWOMSY_ObjectTypes"_s)
            return {root, item->child(i)->text(0)};
    }
    ADD_FAILURE() << "no object-types node";
    return {root};
}

} // namespace ProgramObjectTypeInstallTestDetail

using namespace ProgramObjectTypeInstallTestDetail;

// A folder: its object types are listed (no "DISCONTINUED" folder, not the system library), the
// checked one is installed, 8669 is shown and the system tree follows.
TEST(ProgramObjectTypeInstall, FromAFolder)
{
    TMaskLoading masks;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString source = driver.Folder() + u"source/"_s;
    MakePackages(source);
    driver.SelectNode(ObjectTypesNode(driver));
    driver.OnWindow<TLTManager>([&](TLTManager& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2488));
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        // The system library itself is not offered.
        TypeAndEnter(driver, form.BtnEdit_SelDir(), driver.ProgramDataFolder());
        EXPECT_TRUE(form.Leaves().empty()) << LeafTexts(form).join(u'|').toStdString();
        TypeAndEnter(driver, form.BtnEdit_SelDir(), source);
        ASSERT_EQ(LeafTexts(form), PackageItems);
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        form.Leaves()[size_t(PackageItems.indexOf(NewItem))]->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text, LocalizedString(8669)); });
        driver.Click(form.ButtonOK());
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"Install"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SystemBoreholeName(), NewName);
    auto stored = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    stored->LoadBorlexClassFromFile(driver.ProgramDataFolder() + u"SYSLIB/LTPDEF.SYS"_s, true);
    EXPECT_EQ(stored->FindObjectType(u"BOREHOLE"_s)->DisplayNameCLDefault(), NewName);
}

// ZIP files: a sound one installs and leaves no temporary folder; one with an entry outside its
// folder and one with a damaged "LTPDEF.SYS" install nothing and leave the library as it was.
TEST(ProgramObjectTypeInstall, FromZipFiles)
{
    TMaskLoading masks;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString source = driver.Folder() + u"source/"_s;
    MakePackages(source);
    const QByteArray sound = PackageArchive(source, driver.Folder());
    const QString soundZip = driver.Folder() + u"types.ZIP"_s;
    WriteBytes(soundZip, sound);
    const QString escapingZip = driver.Folder() + u"escaping.zip"_s;
    WriteBytes(escapingZip, StoredZipArchive({{"PKG/readme.txt", "a"},
                                              {"../escaped-by-the-install-test.txt", "outside"}}));
    const QString damagedZip = driver.Folder() + u"damaged.zip"_s;
    WriteBytes(damagedZip, StoredZipArchive({{"PKG/LTPDEF.SYS", QByteArray(300, '\x07')}}));
    const QString library = driver.ProgramDataFolder() + u"SYSLIB/"_s;
    const auto before = Snapshot(library);

    QStringList temporary;
    driver.SelectNode(ObjectTypesNode(driver));
    driver.OnWindow<TLTManager>([&](TLTManager& form) {
        driver.OnErrorDialog([](const QStringList& lines) { EXPECT_FALSE(lines.isEmpty()); });
        TypeAndEnter(driver, form.BtnEdit_SelZip(), escapingZip);
        driver.Settle();
        EXPECT_TRUE(form.Leaves().empty());
        EXPECT_FALSE(QFile::exists(QDir::cleanPath(GetTempFolder() + u"/escaped-by-the-install-test.txt"_s)));

        TypeAndEnter(driver, form.BtnEdit_SelZip(), damagedZip);
        EXPECT_TRUE(form.Leaves().empty());
        ASSERT_GE(form.TV()->topLevelItemCount(), 1);
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        EXPECT_EQ(Snapshot(library), before);

        TypeAndEnter(driver, form.BtnEdit_SelZip(), soundZip);
        ASSERT_EQ(LeafTexts(form), PackageItems);
        temporary = form.TemporaryFolders();
        for (const QString& folder : temporary)
            EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        form.Leaves()[size_t(PackageItems.indexOf(NewItem))]->setCheckState(0, Qt::Checked);
        driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text, LocalizedString(8669)); });
        driver.Click(form.ButtonOK());
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"Install"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SystemBoreholeName(), NewName);
    ASSERT_EQ(temporary.size(), 3);
    for (const QString& folder : temporary)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString() << " is left";
}

// The update server on loopback: the list package, then the object type's own package; the
// updated type comes checked. A start for updating without a server says so and lets the user
// choose.
TEST(ProgramObjectTypeInstall, UpdatesFromTheUpdateServer)
{
    TMaskLoading masks;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString source = driver.Folder() + u"source/"_s;
    MakePackages(source);
    const QByteArray archive = PackageArchive(source, driver.Folder());
    TLoopbackHTTPServer server;
    server.Files.insert(u"/objecttypes/ObjectTypesAll.zip"_s, archive);
    server.Files.insert(u"/objecttypes/PKG.zip"_s, archive);

    // Without a server: the start for updating shows 8353 and leaves the window to the user.
    const QStringList types = ObjectTypesNode(driver);
    driver.ExpandNode(types);
    const QStringList borehole = types + QStringList{u"Borehole"_s};
    driver.SelectNode(borehole);
    driver.OnMessageBox([](const QString& text) {
        // The box wraps its text with characters of its own.
        EXPECT_EQ(QString(text).simplified().remove(u' '), LocalizedString(8353).simplified().remove(u' '));
    });
    driver.OnWindow<TLTManager>([&](TLTManager& form) {
        EXPECT_TRUE(form.DoUpdate());
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        driver.Dismiss(form);
    });
    driver.Window().WOM_StartMethod(
        CWT_ManagLT, -1, QPoint(10, 10), ewpt_TopLeft,
        [](TBorlexMethodForm* form) {
            if (auto* manager = dynamic_cast<TLTManager*>(form))
                manager->SetStartType(ltst_Update);
        },
        nullptr);
    driver.ExpectAllWindowsSeen();

    driver.Stop();
    {
        QFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write((u"\n[System]\nUpdateServerURL="_s + server.BaseURL() + u"\n"_s).toUtf8());
    }
    driver.Start();
    ObjectTypesNode(driver);
    driver.ExpandNode(types);
    driver.SelectNode(borehole);
    driver.OnWindow<TLTManager>([&](TLTManager& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2492));
        form.BtnEdit_Web()->Button()->trigger();
        ASSERT_EQ(LeafTexts(form), QStringList{NewItem});
        EXPECT_EQ(form.CheckedCount(), 1) << "the object type to update comes checked";
        driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text, LocalizedString(8669)); });
        driver.Click(form.ButtonOK());
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"Update"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(SystemBoreholeName(), NewName);
    EXPECT_EQ(server.Requests(),
              (QStringList{u"/objecttypes/ObjectTypesAll.zip"_s, u"/objecttypes/PKG.zip"_s}));
}

// The installation at a first start with an installation source: its language folder is chosen
// and opened, and the object types of its "default.lst" come checked.
TEST(ProgramObjectTypeInstall, FirstStartPreselectsTheLanguagesTypes)
{
    TMaskLoading masks;
    TBorlexWindowDriver driver;
    driver.Start();
    const QString source = driver.Folder() + u"dvd/"_s;
    const QString objects = source + u"BORLEX/OBJECTS/"_s;
    MakePackages(objects + u"ENGLISH/"_s);
    InstallDefaultSystemLibrary(objects + u"GERMAN/PKG/"_s);
    WriteBytes(objects + u"ENGLISH/default.lst"_s, (NewItem + u"\n"_s).toUtf8());
    driver.Stop();
    {
        QFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write((u"\n[System]\nInstallSource="_s + source + u"\n"_s).toUtf8());
    }
    driver.Start();
    driver.SelectNode(ObjectTypesNode(driver));
    driver.OnMessageBox([](const QString& text) {
        EXPECT_TRUE(
            QString(text).simplified().remove(u' ').contains(LocalizedString(4582).simplified().remove(u' ')))
            << text.toStdString();
    });
    driver.OnWindow<TLTManager>([&](TLTManager& form) {
        // The borehole, the two SEP boreholes and the three description types of each language's
        // package.
        EXPECT_EQ(LeafTexts(form).size(), 12) << LeafTexts(form).join(u'|').toStdString();
        EXPECT_EQ(form.CheckedCount(), 1);
        ASSERT_NE(form.TV()->currentItem(), nullptr);
        EXPECT_EQ(form.TV()->currentItem()->text(0), u"ENGLISH"_s);
        EXPECT_TRUE(form.TV()->currentItem()->isExpanded());
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Dismiss(form);
    });
    driver.Window().WOM_StartMethod(
        CWT_ManagLT, -1, QPoint(10, 10), ewpt_TopLeft,
        [](TBorlexMethodForm* form) {
            if (auto* manager = dynamic_cast<TLTManager*>(form))
                manager->SetStartType(ltst_Install);
        },
        nullptr);
    driver.ExpectAllWindowsSeen();
}
