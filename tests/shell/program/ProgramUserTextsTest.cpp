// What the user reads in the program's windows: the question before a database connection is
// deleted, the refusal of a second project with the same id, the system queries of the system
// tree, the files offered for an existing database and the system query files a start cannot read.
#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/database/TMethDatabaseDeleteConnection.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramUserTextsTestDetail {

const QString UserTextsDatabases = u"Databases"_s;

// The id of the project whose node is at the path.
QString UserTextsProjectIDAt(TBorlexWindowDriver& driver, const QStringList& path)
{
    const auto* project = dynamic_cast<const TWOMDB_Project*>(TBorlexTreeView::NodeData(driver.Node(path)));
    EXPECT_NE(project, nullptr) << path.join(u" / "_s).toStdString();
    return project && project->ProjectParams() ? project->ProjectParams()->PrjID() : QString();
}

// The path of the first child of the node whose caption contains the text.
QStringList UserTextsChildWith(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    driver.ExpandNode(path);
    for (const QString& caption : driver.ChildCaptions(path)) {
        if (caption.contains(text))
            return path + QStringList{caption};
    }
    ADD_FAILURE() << "no child with " << text.toStdString() << " below " << path.join(u" / "_s).toStdString();
    return path;
}

QString UserTextsSqueezed(QString text)
{
    return text.remove(QRegularExpression(u"\\s"_s));
}

} // namespace ProgramUserTextsTestDetail

using namespace ProgramUserTextsTestDetail;

// The window before a connection goes names the file as it is spelled, shows the whole bold name,
// says what will happen (not what did) and keeps Cancel as the default: Cancel deletes nothing.
TEST(ProgramUserTexts, DeleteConnectionNamesFileAndNameAndAsksBeforeDeleting)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QString file = driver.Folder() + u"sites/random.db"_s;
    ASSERT_TRUE(QDir().mkpath(driver.Folder() + u"sites"_s));
    RegisterFileConnection(driver, u"Random"_s, file, true);
    driver.SelectNode({UserTextsDatabases, u"Random"_s});
    driver.OnWindow<TMethDatabaseDeleteConnection>([&](TMethDatabaseDeleteConnection& form) {
        EXPECT_EQ(form.LabFilename()->text(), file);
        auto* name = dynamic_cast<TBorlexLabel*>(driver.Child(form, u"LabDBName"_s));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), u"Random"_s);
        EXPECT_TRUE(name->font().bold());
        EXPECT_GE(name->contentsRect().width(), QFontMetrics(name->font()).horizontalAdvance(name->text()))
            << "the bold name is cut";
        const QString consequence =
            dynamic_cast<TBorlexLabel*>(driver.Child(form, u"LabDeleteConnection2"_s))->text();
        EXPECT_FALSE(consequence.contains(u"were deleted"_s)) << consequence.toStdString();
        EXPECT_TRUE(consequence.startsWith(u"will be deleted"_s)) << consequence.toStdString();
        auto* cancel = dynamic_cast<TBorlexButton*>(driver.Child(form, u"BtnCancel"_s));
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(cancel->isDefault());
        driver.Click(cancel);
    });
    driver.ClickCommand(u"Delete database connection"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.HasNode({UserTextsDatabases, u"Random"_s}));
    EXPECT_TRUE(Ext_RegSectionExists(u"Database\\"_s, u"Random"_s));
    EXPECT_TRUE(QFileInfo::exists(file));
}

// A project whose id is open in another database is refused in English throughout, the sentences
// apart.
TEST(ProgramUserTexts, SecondProjectWithTheSameIDIsRefusedInPlainEnglish)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QStringList first = UserTextsChildWith(driver, {UserTextsDatabases, u"Borlex"_s}, u"New project"_s);
    const QString projectID = UserTextsProjectIDAt(driver, first);
    ASSERT_FALSE(projectID.isEmpty());
    // Whichever of the two projects opens second is refused.
    CreateDatabaseWithProject(driver, u"Site B"_s, driver.Folder() + u"site-b.db"_s, u"Twin"_s, projectID);
    QString shown;
    driver.OnErrorDialog([&](const QStringList& lines) { shown = lines.join(u'\n'); });
    driver.ExpandNode(UserTextsChildWith(driver, {UserTextsDatabases, u"Site B"_s}, u"Twin"_s));
    driver.ExpandNode(first);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(shown.contains(u"in der"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"with the project ID '"_s + projectID + u"' in the database 'Borlex'."_s))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"already open in the database: Site B. You should"_s)) << shown.toStdString();
}

// The system tree lists the installed system queries by their files.
TEST(ProgramUserTexts, SystemTreeShowsTheInstalledSystemQueries)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QStringList queries{LocalizedString(2425), LocalizedString(4601)};
    driver.ExpandNode(queries);
    const QStringList captions = driver.ChildCaptions(queries);
    for (const QString& name : {u"BOREHOLES_DEEPER"_s, u"BOREHOLES_LAYERS"_s, u"BOREHOLE_SAMPLES"_s})
        EXPECT_TRUE(captions.contains(name)) << captions.join(u", "_s).toStdString();
    // Their command opens the query's property dialog (read-only without system editing).
    driver.SelectNode(queries + QStringList{u"BOREHOLES_DEEPER"_s});
    const std::vector<TBorlexWindowDriver::TCommandEntry> commands = driver.CommandList();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands.front().Caption, LocalizedString(TWOMSY_System::EditMode() ? 2317 : 1788));
    EXPECT_TRUE(commands.front().Enabled);
}

// "Use existing database" offers the program's own SQLite files first.
TEST(ProgramUserTexts, ExistingDatabaseDialogOffersSQLiteFilesFirst)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.SelectNode({UserTextsDatabases});
    QStringList filters;
    QString selected;
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Click(form, u"RdB_DBSelect"_s);
        driver.OnWindow<QFileDialog>([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            selected = dialog.selectedNameFilter();
            dialog.reject();
        });
        driver.Click(form, u"Btn_DBSelect"_s);
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.first().startsWith(u"SQLite"_s)) << filters.join(u" | "_s).toStdString();
    EXPECT_EQ(selected, filters.first());
    EXPECT_TRUE(filters.join(u' ').contains(u"*.mdb"_s, Qt::CaseInsensitive));
}

// A damaged system query file and one of a newer program version: the start names each with the
// way back and goes on with the others.
TEST(ProgramUserTexts, UnreadableSystemQueryFilesAreNamedAtTheStart)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    const QString folder = driver.ProgramDataFolder() + u"QUERYDEF/"_s;
    const QByteArray installed = ReadFileBytes(folder + u"BOREHOLES_DEEPER.WSQ"_s);
    const qsizetype version = installed.indexOf("Borlex30-LOCMESQUERY") + 20;
    ASSERT_GT(version, 20);
    // A query cut off in the middle of its stream.
    const QString damaged = folder + u"DAMAGED.WSQ"_s;
    WriteFileBytes(damaged, installed.left(installed.size() / 2));
    // An installed query whose stored version is raised above the program's.
    const QString newer = folder + u"NEWER.WSQ"_s;
    QByteArray raised = installed;
    raised[version] = 9;
    WriteFileBytes(newer, raised);
    QString shown;
    // Message boxes break long lines where they like: the texts are compared without blanks.
    driver.OnMessageBox([&](const QString& text) { shown = UserTextsSqueezed(text); });
    driver.Start();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown.contains(UserTextsSqueezed(QDir::toNativeSeparators(damaged)))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(UserTextsSqueezed(QDir::toNativeSeparators(newer)))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(UserTextsSqueezed(u"newer program version"_s))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(
        UserTextsSqueezed(u"Replace it by a copy saved with this program version, or remove it"_s)))
        << shown.toStdString();
    const QStringList queries{LocalizedString(2425), LocalizedString(4601)};
    driver.ExpandNode(queries);
    const QStringList captions = driver.ChildCaptions(queries);
    EXPECT_TRUE(captions.contains(u"BOREHOLES_LAYERS"_s)) << captions.join(u", "_s).toStdString();
    EXPECT_FALSE(captions.contains(u"DAMAGED"_s));
    EXPECT_FALSE(captions.contains(u"NEWER"_s));
}
