// "Add objects" on a project from the click: the objects of another database's query are added to
// the window's list with the query's "Add objects", OK copies them, and the target database holds
// them afterwards; the source keeps its objects.
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexMethodForm.h"
#include "import/conversion/TW_BorlexObjectTransfer.h"
#include "shell/ui/database/TMethDatabaseAddObjects.h"
#include "shell/ui/database/TMethProjectAddObjects.h"

#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace AddObjectsTestDetail {

TMethProjectAddObjects* AddObjectsWindow()
{
    return dynamic_cast<TMethProjectAddObjects*>(BorlexMethods().FindMethodForm(CWT_ProjectAddObj));
}

TMethDatabaseAddObjects* DatabaseAddObjectsWindow()
{
    return dynamic_cast<TMethDatabaseAddObjects*>(BorlexMethods().FindMethodForm(CWT_DatabaseAddObjects));
}

QStringList Listed(const TMethProjectAddObjects& window)
{
    QStringList names;
    for (int i = 0; i < window.ObjectListView()->count(); ++i)
        names.append(window.ObjectListView()->item(i)->text());
    return names;
}

// Runs the statement on the site's database apart from the program (the plain connection of the
// walk reads only on SQLite).
void ExecutePlain(const TWalkSite& site, const QString& sql)
{
    const QString name = u"add-objects-fixture"_s;
    {
        QSqlDatabase db = OpenPlainConnection(site, name);
        if (site.Backend == TTestBackend::SQLite) {
            db.close();
            db.setConnectOptions(QString());
            db.open();
        }
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// The destination of the database command: a database of the backend that keeps its objects under
// unique ids, as an agency's database does. It is made as a user makes a database (registered,
// prepared, a project with the numeric id "000001" and the object "A 1" in it); then, with the
// program ended, its project manager is emptied, so that on the next opening the program sees
// objects whose ids are all numbers and no project: unique location ids.
bool BuildUniqueIdDatabase(TBorlexWindowDriver& driver, TTestBackend backend, TWalkSite& site,
                           QString& whyNot)
{
    site.Backend = backend;
    site.DatabaseName = u"Agency"_s;
    site.ProjectCaption = u"Agency"_s;
    if (backend == TTestBackend::SQLite) {
        site.DatabaseFile = driver.Folder() + u"agency.db"_s;
        CreateDatabaseWithProject(driver, site.DatabaseName, site.DatabaseFile, site.ProjectCaption,
                                  u"000001"_s);
    } else {
        if (!RecreateTestServerDatabase(backend, u"borlex_test_e2e_agency"_s, site.Server, whyNot))
            return false;
        RegisterServerConnection(driver, site.DatabaseName,
                                 backend == TTestBackend::MariaDB ? u"MySQL Server"_s : u"PostgreSQL"_s,
                                 site.Server);
        ExpectLogin(driver, site.Server.Password);
        ExpectPrepareQuestion(driver, site.DatabaseName);
        driver.ExpandNode(site.DatabasePath());
        CreateProject(driver, site.DatabasePath(), site.ProjectCaption, u"Ann Field"_s, u"000001"_s);
        driver.ExpectAllWindowsSeen();
    }
    return true;
}

} // namespace AddObjectsTestDetail

using namespace AddObjectsTestDetail;

TEST(AddObjects, TheObjectsOfAnotherDatabasesQueryAreCopiedIntoTheProject)
{
    TBorlexWindowDriver driver;
    const TWalkSite source = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    for (const QString& name : {u"B 1"_s, u"B 2"_s})
        ASSERT_TRUE(SaveNamedBorehole(driver, source, {}, {}, THabits(), name));
    ASSERT_FALSE(HasFatalFailure());
    TWalkSite target;
    target.DatabaseName = u"Target"_s;
    target.DatabaseFile = driver.Folder() + u"target.db"_s;
    target.ProjectCaption = u"Own"_s;
    CreateDatabaseWithProject(driver, target.DatabaseName, target.DatabaseFile, u"Own"_s, u"OWN001"_s);
    ASSERT_FALSE(HasFatalFailure());

    const QStringList project = ObjectsPath(driver, target).mid(0, 3);
    ASSERT_EQ(project.size(), 3);
    driver.SelectNode(project);
    driver.ClickCommand(u"Add objects"_s);
    ASSERT_TRUE(driver.WaitFor([] { return AddObjectsWindow() && AddObjectsWindow()->isVisible(); }));
    TMethProjectAddObjects& window = *AddObjectsWindow();
    EXPECT_FALSE(window.ButtonOK()->isEnabled());
    EXPECT_FALSE(window.ButtonOK()->toolTip().isEmpty());
    EXPECT_FALSE(window.ButtonOK()->icon().isNull());
    // The method group offers copy and move.
    ASSERT_NE(window.OptionNodeMove(), nullptr);
    EXPECT_EQ(window.OptionNodeMove()->checkState(0), Qt::Unchecked);

    // The query of all objects of the source project joins the list with its "Add objects".
    const QStringList all = AllObjectsPath(driver, source);
    driver.SelectNode(all);
    driver.ClickCommand(u"Add objects"_s);
    driver.Settle();
    EXPECT_EQ(Listed(window), (QStringList{u"B 1"_s, u"B 2"_s}));
    EXPECT_TRUE(window.ButtonOK()->isEnabled());
    // A second drop of the same objects adds nothing.
    driver.SelectNode(all);
    driver.ClickCommand(u"Add objects"_s);
    driver.Settle();
    EXPECT_EQ(Listed(window).size(), 2);

    driver.Click(window.ButtonOK());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.WaitFor([] { return AddObjectsWindow() == nullptr; }));
    EXPECT_EQ(PlainRows(target, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"B 1"_s, u"B 2"_s}));
    EXPECT_EQ(PlainRows(target, u"SELECT PRJ_ID FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"OWN001"_s, u"OWN001"_s}));
    EXPECT_EQ(PlainRows(source, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"B 1"_s, u"B 2"_s}));
}

class DatabaseAddObjects : public ::testing::TestWithParam<TTestBackend>
{
};

// "Add objects" on a database with unique location ids: the window has no method group (always a
// copy), takes the objects of the embedded database's query and stores them under the next free
// unique ids of the destination.
TEST_P(DatabaseAddObjects, TheObjectsOfAnotherDatabasesQueryGetTheNextUniqueIds)
{
    TBorlexWindowDriver driver;
    const TWalkSite source = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    for (const QString& name : {u"B 1"_s, u"B 2"_s})
        ASSERT_TRUE(SaveNamedBorehole(driver, source, {}, {}, THabits(), name));
    TWalkSite agency;
    QString whyNot;
    if (!BuildUniqueIdDatabase(driver, GetParam(), agency, whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SaveNamedBorehole(driver, agency, {}, {}, THabits(), u"A 1"_s));
    // As a project database the command is not offered.
    driver.SelectNode(agency.DatabasePath());
    EXPECT_FALSE(driver.Offers(u"Add objects"_s));
    driver.SelectNode(agency.DatabasePath());
    driver.ClickCommand(u"Close database"_s);
    CloseDatabaseAndQuit(driver, source);
    ExecutePlain(agency, u"DELETE FROM LOCPRMGR"_s);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(PlainRows(agency, u"SELECT PRJ_ID, LOCID, LONGNAME FROM BORLEX_LOC_LOCREG"_s),
              QStringList{u"000001|1|A 1"_s});

    driver.Start();
    if (agency.Backend != TTestBackend::SQLite)
        ExpectLoginOnOpen(driver, agency);
    driver.ExpandNode(agency.DatabasePath());
    driver.ExpectAllWindowsSeen();
    driver.SelectNode(agency.DatabasePath());
    ASSERT_TRUE(driver.Offers(u"Add objects"_s));
    driver.ClickCommand(u"Add objects"_s);
    ASSERT_TRUE(
        driver.WaitFor([] { return DatabaseAddObjectsWindow() && DatabaseAddObjectsWindow()->isVisible(); }));
    TMethDatabaseAddObjects& window = *DatabaseAddObjectsWindow();
    EXPECT_EQ(window.OptionNodeMove(), nullptr);
    EXPECT_FALSE(window.ButtonOK()->isEnabled());
    ASSERT_NE(window.OptionNodeMES(), nullptr);
    EXPECT_EQ(window.OptionNodeMES()->checkState(0), Qt::Checked);

    const QStringList all = AllObjectsPath(driver, source);
    ASSERT_FALSE(all.isEmpty());
    driver.SelectNode(all);
    driver.ClickCommand(u"Add objects"_s);
    driver.Settle();
    EXPECT_EQ(Listed(window), (QStringList{u"B 1"_s, u"B 2"_s}));
    ASSERT_TRUE(window.ButtonOK()->isEnabled());
    driver.Click(window.ButtonOK());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.WaitFor([] { return DatabaseAddObjectsWindow() == nullptr; }));
    EXPECT_EQ(PlainRows(agency, u"SELECT PRJ_ID, LOCID, LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LOCID"_s),
              (QStringList{u"000001|1|A 1"_s, u"000001|2|B 1"_s, u"000001|3|B 2"_s}));
    EXPECT_EQ(PlainRows(agency, u"SELECT INVID FROM BORLEX_LOC_LOCREG ORDER BY LOCID"_s),
              (QStringList{u"0000010001BOH000"_s, u"0000010002BOH000"_s, u"0000010003BOH000"_s}));
    EXPECT_EQ(PlainRows(agency, u"SELECT COUNT(*) FROM LOCPRMGR"_s), QStringList{u"0"_s});
    EXPECT_EQ(PlainRows(source, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"B 1"_s, u"B 2"_s}));
}

BORLEX_INSTANTIATE_BACKEND_TESTS(DatabaseAddObjects);
