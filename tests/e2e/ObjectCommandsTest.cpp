// Commands on objects and projects that used to end silently or were missing: "Delete object" and
// "Delete objects", "New object" on a query of one object type, and "Copy all projects" into a
// database that holds some of the projects already (on SQLite and PostgreSQL), each project copied
// whole or not at all.
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexTreeView.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/ui/commands/TMethLocationDelete.h"
#include "shell/ui/commands/TMethLocationDeleteAll.h"
#include "shell/ui/database/TMethProjectCopyAll.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace ObjectCommandsTestDetail {

// A borehole of the name in the site's project, saved, its editor closed.
void AddBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name)
{
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, name);
    ClickButton(driver, *editor, TB_Save);
    CloseEditor(driver);
}

// The first query below the objects node that is made for one object type.
QStringList TypeQueryPath(TBorlexWindowDriver& driver, const TWalkSite& site)
{
    const QStringList objects = ObjectsPath(driver, site);
    QTreeWidgetItem* item = driver.ExpandNode(objects);
    for (int i = 0; item && i < item->childCount(); ++i) {
        auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(TBorlexTreeView::NodeData(item->child(i)));
        TWClass_WQQuery* definition = query ? query->ObjectQueryNeeded() : nullptr;
        if (definition && !definition->ObjectDescriptor.isEmpty())
            return objects + QStringList{item->child(i)->text(0)};
    }
    ADD_FAILURE() << "no query of one object type below " << objects.join(u" / "_s).toStdString();
    return objects;
}

QStringList Names(const TWalkSite& site)
{
    return PlainRows(site, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s);
}

} // namespace ObjectCommandsTestDetail

using namespace ObjectCommandsTestDetail;

// "Delete object" names the object and deletes it after Yes; No keeps it. "Delete objects" on the
// query asks twice and deletes every object, the query stays.
TEST(ObjectCommands, DeleteObjectAndDeleteObjectsAskAndDelete)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    for (const QString& name : {u"B 1"_s, u"B 2"_s, u"B 3"_s})
        AddBorehole(driver, site, name);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Names(site), (QStringList{u"B 1"_s, u"B 2"_s, u"B 3"_s}));

    const QStringList all = AllObjectsPath(driver, site);
    const QStringList first = BoreholePath(driver, site, u"B 1"_s);
    driver.SelectNode(first);
    driver.OnWindow<TMethLocationDelete>([&](TMethLocationDelete& form) {
        EXPECT_EQ(form.LabObjectName()->text(), u"B 1"_s);
        driver.Click(form, u"BtnNo"_s);
    });
    driver.ClickCommand(u"Delete object"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Names(site), (QStringList{u"B 1"_s, u"B 2"_s, u"B 3"_s}));

    driver.SelectNode(first);
    driver.OnWindow<TMethLocationDelete>([&](TMethLocationDelete& form) { driver.Click(form, u"BtnYes"_s); });
    driver.ClickCommand(u"Delete object"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Names(site), (QStringList{u"B 2"_s, u"B 3"_s}));
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_LOC_BHHEAD WHERE LONGNAME = 'B 1'"_s),
              QStringList{u"0"_s});
    EXPECT_FALSE(driver.ChildCaptions(all).contains(u"B 1"_s));

    // Delete objects: No at the second question keeps everything.
    for (const QString& answer : {u"No"_s, u"Yes"_s}) {
        driver.SelectNode(all);
        driver.OnWindow<TMethLocationDeleteAll>([&](TMethLocationDeleteAll& form) {
            driver.OnMessageBox({}, answer);
            driver.Click(form, u"BtnYes"_s);
            if (answer == u"No"_s)
                driver.Click(form, u"BtnNo"_s);
        });
        driver.ClickCommand(u"Delete objects"_s);
        driver.ExpectAllWindowsSeen();
    }
    EXPECT_TRUE(Names(site).isEmpty()) << Names(site).join(u", "_s).toStdString();
    EXPECT_TRUE(driver.HasNode(all));
    EXPECT_TRUE(driver.ChildCaptions(all).isEmpty());
}

// "New object" on a query of one object type makes an object of that type without asking for it.
TEST(ObjectCommands, NewObjectOnATypeQueryCreatesThatType)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    // The objects node holds a query of each object type the project uses.
    AddBorehole(driver, site, u"B 1"_s);
    driver.CollapseNode(ObjectsPath(driver, site));
    driver.SelectNode(ObjectsPath(driver, site));
    driver.TriggerPopupEntry(u"Refresh"_s);
    const QStringList query = TypeQueryPath(driver, site);
    ASSERT_FALSE(HasFatalFailure());
    driver.SelectNode(query);
    ASSERT_TRUE(driver.Offers(u"New object"_s));
    driver.ClickCommand(u"New object"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());
    EXPECT_TRUE(driver.WaitFor([] { return EditorWindow() != nullptr; }, 5000)) << "no editor opened";
    auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(driver.SelectedPath())));
    ASSERT_NE(node, nullptr) << driver.SelectedPath().join(u" / "_s).toStdString();
    EXPECT_EQ(PlainRows(site, u"SELECT LOCTYPE FROM BORLEX_LOC_LOCREG"_s),
              (QStringList{u"BOREHOLE"_s, u"BOREHOLE"_s}));
    CloseEditor(driver);
}

// Copy all projects into a database that holds some of them: the others are copied, the held ones
// are named in the report, nothing is copied twice.
class ObjectCommandsCopyAll : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(ObjectCommandsCopyAll, ProjectsTheTargetHoldsAreSkippedAndNamed)
{
    TBorlexWindowDriver driver;
    const TWalkSite source = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    AddBorehole(driver, source, u"B 1"_s);
    CreateProject(driver, source.DatabasePath(), u"Pit 7"_s, u"Ann Field"_s, u"PIT007"_s);
    ASSERT_FALSE(HasFatalFailure());

    TWalkSite target;
    target.Backend = GetParam();
    target.DatabaseName = u"Target"_s;
    if (GetParam() == TTestBackend::SQLite) {
        target.DatabaseFile = driver.Folder() + u"target.db"_s;
        RegisterFileConnection(driver, target.DatabaseName, target.DatabaseFile, true);
        ExpectPrepareQuestion(driver, target.DatabaseName);
    } else {
        QString whyNot;
        if (!RecreateTestServerDatabase(GetParam(), u"borlex_test_e2e_copyall"_s, target.Server, whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
        RegisterServerConnection(driver, target.DatabaseName, u"PostgreSQL"_s, target.Server);
        ExpectLogin(driver, target.Server.Password);
        ExpectPrepareQuestion(driver, target.DatabaseName);
    }
    driver.ExpandNode(target.DatabasePath());
    driver.ExpectAllWindowsSeen();

    const auto copyAll = [&](QString& report) {
        // Both databases open (the copy closes them afterwards); the server asks for its password.
        driver.SelectNode(target.DatabasePath());
        if (driver.Offers(u"Open database"_s)) {
            if (target.Backend != TTestBackend::SQLite)
                ExpectLogin(driver, target.Server.Password);
            driver.ExpandNode(target.DatabasePath());
            driver.ExpectAllWindowsSeen();
        }
        driver.ExpandNode(source.DatabasePath());
        driver.SelectNode(source.DatabasePath());
        driver.OnWindow<TMethProjectCopyAll>([&](TMethProjectCopyAll& form) {
            TBorlexListView* list = form.DBListView();
            QTreeWidgetItem* item = list->FindItemByDesc(target.DatabaseName);
            for (int i = 0; !item && i < list->topLevelItemCount(); ++i) {
                if (list->topLevelItem(i)->text(0) == target.DatabaseName)
                    item = list->topLevelItem(i);
            }
            ASSERT_NE(item, nullptr);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            driver.OnMessageBox([&](const QString& text) { report = QString(text).replace(u'\n', u' '); });
            driver.Click(form.ButtonOK());
        });
        driver.ClickCommand(u"Copy all projects"_s);
        driver.ExpectAllWindowsSeen();
    };
    QString report;
    copyAll(report);
    EXPECT_TRUE(report.startsWith(u"2 projects were copied."_s)) << report.toStdString();
    const QString projects = u"SELECT PRJ_ID FROM LOCPRMGR ORDER BY PRJ_ID"_s;
    const QStringList copied = PlainRows(target, projects);
    ASSERT_EQ(copied.size(), 2) << copied.join(u", "_s).toStdString();
    EXPECT_EQ(PlainRows(target, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG"_s), QStringList{u"B 1"_s});

    // A third project; the two copied before are held by the target now.
    driver.ExpandNode(source.DatabasePath());
    CreateProject(driver, source.DatabasePath(), u"Pit 8"_s, u"Ann Field"_s, u"PIT008"_s);
    copyAll(report);
    EXPECT_TRUE(report.startsWith(u"1 project was copied."_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"PIT007 - Pit 7"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(source.ProjectCaption)) << report.toStdString();
    EXPECT_FALSE(report.contains(u"PIT008"_s)) << report.toStdString();
    QStringList expected = copied;
    expected.append(u"PIT008"_s);
    expected.sort();
    EXPECT_EQ(PlainRows(target, projects), expected);
    EXPECT_EQ(PlainRows(target, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG"_s), QStringList{u"B 1"_s});
}

INSTANTIATE_TEST_SUITE_P(Backends, ObjectCommandsCopyAll,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

// A project whose copy fails half-way (the target refuses its second object) is not copied at
// all: neither its entry nor its first object stays in the target; the error is shown.
TEST(ObjectCommands, CopyAllCopiesEachProjectWholeOrNotAtAll)
{
    TBorlexWindowDriver driver;
    const TWalkSite source = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    for (const QString& name : {u"B 1"_s, u"B 2"_s})
        AddBorehole(driver, source, name);
    ASSERT_FALSE(HasFatalFailure());
    TWalkSite target;
    target.DatabaseName = u"Target"_s;
    target.DatabaseFile = driver.Folder() + u"target.db"_s;
    // The target knows the borehole tables already (it holds a borehole of its own) and refuses
    // the second borehole of the copy.
    CreateDatabaseWithProject(driver, target.DatabaseName, target.DatabaseFile, u"Own"_s, u"OWN001"_s);
    TWalkSite own = target;
    own.ProjectCaption = u"Own"_s;
    AddBorehole(driver, own, u"Own 1"_s);
    CloseDatabaseAndQuit(driver, own);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"trigger"_s);
        db.setDatabaseName(target.DatabaseFile);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(u"CREATE TRIGGER refuse_b2 BEFORE INSERT ON BORLEX_LOC_BHHEAD "
                               "WHEN NEW.LONGNAME = 'B 2' BEGIN SELECT RAISE(ABORT, 'B 2 refused'); END"_s))
            << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(u"trigger"_s);

    driver.Start();
    driver.ExpandNode(source.DatabasePath());
    driver.SelectNode(source.DatabasePath());
    QStringList lines;
    driver.OnWindow<TMethProjectCopyAll>([&](TMethProjectCopyAll& form) {
        TBorlexListView* list = form.DBListView();
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; !item && i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) == target.DatabaseName)
                item = list->topLevelItem(i);
        }
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(u"Copy all projects"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.join(u' ').contains(u"B 2 refused"_s)) << lines.join(u" | "_s).toStdString();
    EXPECT_EQ(PlainRows(target, u"SELECT PRJ_ID FROM LOCPRMGR"_s), QStringList{u"OWN001"_s});
    EXPECT_EQ(PlainRows(target, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG"_s), QStringList{u"Own 1"_s});
    EXPECT_EQ(PlainRows(target, u"SELECT LONGNAME FROM BORLEX_LOC_BHHEAD"_s), QStringList{u"Own 1"_s});
}
