// "Add objects" on a project from the click: the objects of another database's query are added to
// the window's list with the query's "Add objects", OK copies them, and the target database holds
// them afterwards; the source keeps its objects.
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "MeasurementTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexMethodForm.h"
#include "import/conversion/TW_BorlexObjectTransfer.h"
#include "import/ui/TDlg_ShowDataTypeDiffs.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/ui/database/TMethDatabaseAddObjects.h"
#include "shell/ui/database/TMethProjectAddObjects.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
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

// The database of the database node; none.
TPJO_Database* DatabaseOfNode(TBorlexWindowDriver& driver, const QStringList& node)
{
    auto* databaseNode =
        dynamic_cast<TWOMDB_Database*>(TBorlexFrameHandler::GetNodeBorlexClass(driver.Node(node)));
    return databaseNode ? databaseNode->PPJO_Database() : nullptr;
}

// The rows of the data-type comparison as the dialog shows them, one "type|parameter|difference"
// each.
QStringList DiffRows(const TDlg_ShowDataTypeDiffs& dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog.LV()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dialog.LV()->topLevelItem(i);
        rows.append(item->text(1) + u'|' + item->text(2) + u'|' + item->text(3));
    }
    return rows;
}

// The program started on its embedded database, whose project holds the boreholes "B 1" and "B 2".
TWalkSite StartWithTwoBoreholes(TBorlexWindowDriver& driver)
{
    const TWalkSite source = StartOnEmbeddedDatabase(driver);
    for (const QString& name : {u"B 1"_s, u"B 2"_s})
        if (!::testing::Test::HasFatalFailure())
            EXPECT_TRUE(SaveNamedBorehole(driver, source, {}, {}, THabits(), name));
    return source;
}

// A new SQLite file in the test's folder with the project "Own" of the id.
TWalkSite CreateTarget(TBorlexWindowDriver& driver, const QString& name, const QString& file,
                       const QString& id)
{
    TWalkSite site;
    site.DatabaseName = name;
    site.DatabaseFile = driver.Folder() + file;
    site.ProjectCaption = u"Own"_s;
    CreateDatabaseWithProject(driver, site.DatabaseName, site.DatabaseFile, u"Own"_s, id);
    return site;
}

} // namespace AddObjectsTestDetail

using namespace AddObjectsTestDetail;

TEST(AddObjects, TheObjectsOfAnotherDatabasesQueryAreCopiedIntoTheProject)
{
    TBorlexWindowDriver driver;
    const TWalkSite source = StartWithTwoBoreholes(driver);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(HasFatalFailure());
    const TWalkSite target = CreateTarget(driver, u"Target"_s, u"target.db"_s, u"OWN001"_s);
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
    const TWalkSite source = StartWithTwoBoreholes(driver);
    ASSERT_FALSE(HasFatalFailure());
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
    ExecutePlain(agency, {u"DELETE FROM LOCPRMGR"_s});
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

// The source's boreholes carry a groundwater level, a data type the destination lacks: OK on the
// project's "Add objects" shows the data-type comparison first. Cancel transfers nothing; giving up
// the missing data type asks, No keeps the dialog as it was, Yes copies the objects without their
// measurements; Proceed with the data type added copies them with it; a unit that differs leaves
// only Cancel.
TEST(AddObjects, AMissingDataTypeIsShownBeforeTheCopyAndEachAnswerDecidesTheRows)
{
    TBorlexWindowDriver driver;
    const TWalkSite source = StartWithTwoBoreholes(driver);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList invIDs =
        PlainRows(source, u"SELECT INVID FROM BORLEX_LOC_LOCREG WHERE LONGNAME = 'B 1'"_s);
    ASSERT_EQ(invIDs.size(), 1);
    TPJO_Database* sourceDatabase = DatabaseOfNode(driver, source.DatabasePath());
    ASSERT_NE(sourceDatabase, nullptr);
    AddTestGroundwaterLevel(*sourceDatabase, invIDs.first());
    ASSERT_FALSE(HasFatalFailure());
    const TWClass_MeasurementDataType* levels =
        sourceDatabase->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"GWS"_s);
    ASSERT_NE(levels, nullptr);
    const QString levelTable = sourceDatabase->WDO_SQLTableName(
        sourceDatabase->MES_TableName(MESTableDescriptor(*levels, u"TAB01"_s)));
    ASSERT_EQ(PlainRows(source, u"SELECT COUNT(*) FROM "_s + levelTable), QStringList{u"1"_s});

    const auto openWindow = [&](const TWalkSite& site) -> TMethProjectAddObjects* {
        driver.SelectNode(ObjectsPath(driver, site).mid(0, 3));
        driver.ClickCommand(u"Add objects"_s);
        if (!driver.WaitFor([] { return AddObjectsWindow() && AddObjectsWindow()->isVisible(); }))
            return nullptr;
        driver.SelectNode(AllObjectsPath(driver, source));
        driver.ClickCommand(u"Add objects"_s);
        driver.Settle();
        EXPECT_EQ(Listed(*AddObjectsWindow()), (QStringList{u"B 1"_s, u"B 2"_s}));
        return AddObjectsWindow();
    };
    // The data type's row: its name with its short name, all its parameters, the difference.
    const QString expectedRow = levels->DisplayNameUILocalized() + u" [GWS]|("_s + LocalizedString(1733) +
                                u")|"_s + LocalizedString(5170);

    const TWalkSite first = CreateTarget(driver, u"Target"_s, u"target.db"_s, u"OWN001"_s);
    ASSERT_FALSE(HasFatalFailure());
    TMethProjectAddObjects* window = openWindow(first);
    ASSERT_NE(window, nullptr);

    // Cancel: nothing is copied and the window stays.
    QStringList shown;
    driver.OnWindow<TDlg_ShowDataTypeDiffs>([&](TDlg_ShowDataTypeDiffs& dialog) {
        shown = DiffRows(dialog);
        EXPECT_TRUE(dialog.LL(4)->text().endsWith(u" (1)"_s)) << dialog.LL(4)->text().toStdString();
        EXPECT_TRUE(dialog.LL(4)->isEnabled());
        EXPECT_FALSE(dialog.LL(2)->isEnabled());
        EXPECT_TRUE(dialog.CBAddDataTypes()->isEnabled());
        EXPECT_TRUE(dialog.CBAddDataTypes()->isChecked());
        EXPECT_FALSE(dialog.CBAddParameters()->isEnabled());
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
        EXPECT_TRUE(dialog.LBHelp()->text().endsWith(u": Target"_s)) << dialog.LBHelp()->text().toStdString();
        driver.Click(dialog.ButtonCancel());
    });
    driver.Click(window->ButtonOK());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), expectedRow);
    EXPECT_EQ(AddObjectsWindow(), window);
    EXPECT_EQ(PlainRows(first, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});

    // The missing data type given up: No keeps the dialog with its choices, Yes copies the objects
    // without the measurements.
    QStringList questions;
    bool keptAfterNo = false;
    driver.OnWindow<TDlg_ShowDataTypeDiffs>([&](TDlg_ShowDataTypeDiffs& dialog) {
        driver.Click(dialog.CBAddDataTypes());
        ASSERT_FALSE(dialog.CBAddDataTypes()->isChecked());
        driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"No"_s);
        driver.Click(dialog.ButtonOK());
        driver.Settle();
        keptAfterNo = dialog.isVisible() && !dialog.CBAddDataTypes()->isChecked();
        driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"Yes"_s);
        driver.Click(dialog.ButtonOK());
    });
    driver.Click(window->ButtonOK());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(keptAfterNo);
    ASSERT_EQ(questions.size(), 2);
    for (const QString& question : questions)
        EXPECT_TRUE(question.startsWith(LocalizedString(5169).left(40))) << question.toStdString();
    EXPECT_TRUE(driver.WaitFor([] { return AddObjectsWindow() == nullptr; }));
    EXPECT_EQ(PlainRows(first, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"B 1"_s, u"B 2"_s}));
    EXPECT_EQ(PlainRows(first, u"SELECT COUNT(*) FROM sqlite_master WHERE UPPER(name) = UPPER('"_s +
                                   levelTable + u"')"_s),
              QStringList{u"0"_s});

    // Proceed with the data type added: the level comes along.
    const TWalkSite second = CreateTarget(driver, u"Target 2"_s, u"target2.db"_s, u"OWN002"_s);
    ASSERT_FALSE(HasFatalFailure());
    window = openWindow(second);
    ASSERT_NE(window, nullptr);
    driver.OnWindow<TDlg_ShowDataTypeDiffs>(
        [&](TDlg_ShowDataTypeDiffs& dialog) { driver.Click(dialog.ButtonOK()); });
    driver.Click(window->ButtonOK());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(driver.WaitFor([] { return AddObjectsWindow() == nullptr; }));
    EXPECT_EQ(PlainRows(second, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"2"_s});
    EXPECT_EQ(PlainRows(second, u"SELECT INVID, GWDEPTH FROM "_s + levelTable),
              QStringList{u"OWN0020001BOH000|1.5"_s});

    // A destination whose level is kept in another unit: Proceed is not offered, Cancel copies
    // nothing.
    const TWalkSite third = CreateTarget(driver, u"Target 3"_s, u"target3.db"_s, u"OWN003"_s);
    ASSERT_FALSE(HasFatalFailure());
    TPJO_Database* thirdDatabase = DatabaseOfNode(driver, third.DatabasePath());
    ASSERT_NE(thirdDatabase, nullptr);
    thirdDatabase->MEASUREMENTS_LoadSystemData();
    {
        std::unique_ptr<TW_Borlex> holder = levels->CreateCopy();
        auto* feet = static_cast<TWClass_MeasurementDataType*>(holder.get());
        feet->SetParentBorlex(levels->ParentBorlex());
        TWClass_FieldDef* depth = feet->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s);
        ASSERT_NE(depth, nullptr);
        depth->SetField_Unit(u"ft"_s);
        ASSERT_TRUE(thirdDatabase->MEASUREMENTS_ROOT_AddDataType(*feet, {}, nullptr, {u"BOH"_s}));
    }
    window = openWindow(third);
    ASSERT_NE(window, nullptr);
    bool proceedOffered = true;
    QStringList unitRows;
    driver.OnWindow<TDlg_ShowDataTypeDiffs>([&](TDlg_ShowDataTypeDiffs& dialog) {
        proceedOffered = dialog.ButtonOK()->isEnabled();
        unitRows = DiffRows(dialog);
        EXPECT_TRUE(dialog.LL(2)->text().endsWith(u" (1)"_s)) << dialog.LL(2)->text().toStdString();
        EXPECT_TRUE(dialog.LL(2)->isEnabled());
        driver.Click(dialog.ButtonCancel());
    });
    driver.Click(window->ButtonOK());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(proceedOffered);
    ASSERT_EQ(unitRows.size(), 1);
    // The source's parameter with its unit, and the destination's unit.
    EXPECT_EQ(unitRows.first(), levels->DisplayNameUILocalized() + u" [GWS]|"_s +
                                    levels->MESPARAM_DATTYPE_FindFieldDef(u"GWDEPTH"_s)->Field_Long() +
                                    u" [GWDEPTH] [m]|"_s + LocalizedStringFmt(4678, {u"ft"_s}));
    EXPECT_EQ(AddObjectsWindow(), window);
    EXPECT_EQ(PlainRows(third, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});
}
