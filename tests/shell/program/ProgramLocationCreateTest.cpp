// New objects as the user creates them in the program's window: "New object" on a project's
// objects, on a database with unique location ids, and from start parameters handed to the program.
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/ui/TDlgSelLInv.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/ui/analysis/Dlg_SelectTorvidTemplate.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/ui/commands/TMethLocationCreate.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramLocationCreateTestDetail {

// First step of the tree paths used here: a path is a list of captions from the root down, such as
// "Databases", "Site A".
const QString DatabasesRoot = u"Databases"_s;

// Object types beside the library's "BOREHOLE", made from it for the test: one with units the
// user may choose and standard measurement programmes, one plain, one never offered.
void AddTestObjectTypes()
{
    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    ASSERT_NE(system, nullptr);
    const TWClass_ObjectType* borehole = system->FindObjectType(u"BOREHOLE"_s);
    ASSERT_NE(borehole, nullptr);
    // The borehole's content is assigned first and the descriptor, name and options are set after
    // it. The other way round the assignment would write the borehole's own values over them.
    const auto add = [&](const QString& descriptor, const QString& name, bool canCreate, bool mesProg,
                         bool dynamicUnits) {
        auto* type = system->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->AssignClass(borehole);
        type->SetDescriptor(descriptor);
        type->SetDisplayNameCLDefault(name);
        // Each option is set in both directions, on or off, because the new type starts with
        // whatever options the borehole brings along.
        type->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_CanCreate, canCreate);
        type->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_CanCreateMesProgramms,
                            mesProg);
        type->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_DynamicUnits,
                            dynamicUnits);
    };
    // The three flags are: may be created, has measurement programmes, has units to choose. "WELL"
    // with all three on and "PIT" with just the first give the window's two contrasting states;
    // "HIDDEN" must be missing from the list of offered types.
    add(u"WELL"_s, u"Observation well"_s, true, true, true);
    add(u"PIT"_s, u"Trial pit"_s, true, false, false);
    add(u"HIDDEN"_s, u"Archive entry"_s, false, false, false);
}

// The item of the list whose descriptor column is the text.
QTreeWidgetItem* ItemOfDesc(TBorlexListView* view, const QString& descriptor)
{
    // Searches the top level only and returns the first match. Column 1 holds the descriptor in
    // the type list and the project id in the project list, so the same search serves both.
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        if (view->topLevelItem(i)->text(1) == descriptor)
            return view->topLevelItem(i);
    }
    // A missing item marks the test as failed but does not stop it; callers get null and have to
    // cope with it, as ClickItem does.
    ADD_FAILURE() << "no item " << descriptor.toStdString();
    return nullptr;
}

// A mouse click on the list's item.
void ClickItem(TBorlexListView* view, QTreeWidgetItem* item)
{
    // Null means that ItemOfDesc has already reported the failure, so the click is simply left
    // out.
    if (!item)
        return;
    // The item has to be scrolled into view first: its rectangle is measured against the visible
    // area, and a click on an item further down would land outside it.
    view->scrollToItem(item);
    // The click goes to the viewport and not to the list itself, since visualItemRect gives its
    // rectangle in the viewport's coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
}

// Keeps the order in which the list shows its items, so that a caller can check the sorting as
// well as the content.
QStringList Column(const TBorlexListView* view, int column)
{
    QStringList texts;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        texts.append(view->topLevelItem(i)->text(column));
    return texts;
}

// The path of the project's child that holds its objects.
QStringList ObjectsNode(TBorlexWindowDriver& driver, const QStringList& project)
{
    // The node is expanded before its children are looked at. If it is not found, the loop ends at
    // once on the null item and the failure below is reported.
    QTreeWidgetItem* item = driver.ExpandNode(project);
    for (int i = 0; item && i < item->childCount(); ++i) {
        // The node is recognised by the class of its data and not by its caption, so the tests
        // need not know how the objects node is labelled.
        if (dynamic_cast<TWOMDB_Objects*>(TBorlexTreeView::NodeData(item->child(i))))
            return project + QStringList{item->child(i)->text(0)};
    }
    // The project's own path is returned after the failure, so the caller continues with a usable
    // path in a test that has already failed.
    ADD_FAILURE() << "no objects node below " << project.join(u'/').toStdString();
    return project;
}

// Compares by "contains" because a caption may carry more than the searched text, for instance a
// count. The first matching child wins, so the text must be distinctive among its siblings;
// without a match the parent's path comes back and the test is marked as failed.
QStringList ChildContaining(TBorlexWindowDriver& driver, const QStringList& path, const QString& text)
{
    for (const QString& caption : driver.ChildCaptions(path)) {
        if (caption.contains(text))
            return path + QStringList{caption};
    }
    ADD_FAILURE() << "no child with " << text.toStdString();
    return path;
}

// The codes of the main window's messages while it lives; they still reach the main window.
class TMessageRecorder
{
public:
    // Installing the hook returns the one that was there before. It is kept for two purposes: each
    // message is passed on to it, and the destructor puts it back.
    TMessageRecorder()
    {
        FPrevious = SetBorlexMessageHook([this](const TBorlexMessage& message) {
            // The code is noted before the message is passed on, so it is recorded even if
            // handling it sends further messages, and the codes stand in the order of arrival.
            Codes.append(message.Code);
            // There may have been no hook before; calling an empty function object would throw.
            if (FPrevious)
                FPrevious(message);
        });
    }
    // Puts back the hook found at construction. Recorders therefore have to end in the reverse
    // order of their creation, and a recorder declared after the driver ends before it.
    ~TMessageRecorder() { SetBorlexMessageHook(FPrevious); }
    // The installed hook holds the address of this very object. A copy would not receive messages,
    // yet its destructor would reset the hook as well.
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    // Codes in order of arrival, repeated ones included; tests look for a code with contains().
    QList<uint16_t> Codes;

private:
    TBorlexMessageHook FPrevious;
};

// Finds the database by the name it has in the tree. The reference belongs to that database item:
// callers use it but do not own it.
TPJO_Database& Physical(const QString& name)
{
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(name);
    EXPECT_NE(database, nullptr);
    return *database->WDODatabase();
}

// The registry rows: project id, object number and type of each object, in number order.
QStringList RegistryRows(const QString& databaseName)
{
    // Each row becomes one text such as "PIT007|1|WELL", so a whole registry can be compared with
    // a list in one check. An empty registry gives an empty list.
    TPJO_Database& physical = Physical(databaseName);
    QStringList rows;
    // The ORDER BY makes the result independent of the order in which SQLite or PostgreSQL would
    // return the rows. The trimming takes blanks from the two ends of the joined text, not from
    // around the separators.
    for (const QStringList& row : physical.WDO_ReadBoundRows(
             u"SELECT PRJ_ID, LOCID, LOCTYPE FROM "_s +
                 physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
                 u" ORDER BY PRJ_ID, LOCID"_s,
             {}))
        rows.append(row.join(u'|').trimmed());
    return rows;
}

// The field name is put into the statement as text because a column name cannot be a bound
// parameter; project id and object number are bound. So the field has to be a column name written
// in the test.
QString MasterValue(const QString& databaseName, const QString& field, const QString& projectID, int locID)
{
    TPJO_Database& physical = Physical(databaseName);
    const QList<QStringList> rows = physical.WDO_ReadBoundRows(
        u"SELECT "_s + field + u" FROM "_s +
            physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s)) +
            u" WHERE PRJ_ID = ? AND LOCID = ?"_s,
        {projectID, locID});
    return rows.isEmpty() || rows.first().isEmpty() ? u"<none>"_s : rows.first().first();
}

// A database with a project, on SQLite or on a new PostgreSQL database.
struct TSite
{
    QString Name;
    QStringList Project;
};

} // namespace ProgramLocationCreateTestDetail

using namespace ProgramLocationCreateTestDetail;

// Each TEST_P of this fixture runs once per backend named at the instantiation further down. Both
// start from the same names, project id and empty registry, so the expectations need no
// distinction by backend.
class ProgramLocationCreate : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // Starts the program with a database "Site A" holding the project "Pit 7" (PIT007).
    bool StartSite(TBorlexWindowDriver& driver)
    {
        // The program has to run before either branch, since both enter the database and its
        // project through its windows.
        driver.Start();
        if (GetParam() == TTestBackend::SQLite) {
            CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s,
                                      u"PIT007"_s);
        } else {
            TTestServerSettings server;
            QString whyNot;
            // The server database is made anew for each test, so no objects of an earlier test are
            // left and the numbering in the project begins at 1 again.
            if (!RecreateTestServerDatabase(GetParam(), u"borlex_test_shell_window"_s, server, whyNot)) {
                // The reason is kept in the fixture because this method returns just a bool;
                // LOCATION_SITE hands it on when it ends the test.
                FWhyNot = whyNot;
                return false;
            }
            RegisterServerConnection(driver, u"Site A"_s, u"PostgreSQL"_s, server);
            // The answers to the login and to the question about preparing the database are set up
            // before the node is expanded, because expanding it opens the connection and with it
            // those windows.
            ExpectLogin(driver, server.Password);
            ExpectPrepareQuestion(driver, u"Site A"_s);
            driver.ExpandNode({DatabasesRoot, u"Site A"_s});
            CreateProject(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s, u"Ann Field"_s, u"PIT007"_s);
            // Checks that login and question really came, so that no leftover expectation is
            // carried into the test's own part.
            driver.ExpectAllWindowsSeen();
        }
        AddTestObjectTypes();
        return true;
    }
    // Filled when StartSite returns false because the server database could not be made; empty
    // otherwise.
    QString FWhyNot;
};

// A new object goes to the data editor, which finds no input form of a type the installation has
// none for and says so.
void ExpectNoInputForm(TBorlexWindowDriver& driver)
{
    // Both texts are simplified so that line breaks and repeated blanks do not count. This has to
    // be called before the action that leads to the message, and an expected message that does not
    // come makes ExpectAllWindowsSeen fail.
    driver.OnMessageBox(
        [](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(2679).simplified()); });
}

// A macro and not a function, because the driver has to be declared in the test's own scope and
// live to its end, and because an unreachable server has to end the test body itself.
#define LOCATION_SITE(driver)                                                                                \
    TBorlexWindowDriver driver;                                                                              \
    if (!StartSite(driver))                                                                                  \
        BORLEX_END_UNREACHABLE(GetParam(), FWhyNot);

// "New object" on the project's objects: the types offered, their options, and OK creates the
// object, selects it below "All objects" and asks for the object editor.
TEST_P(ProgramLocationCreate, NewObjectInAProjectIsCreatedAndSelected)
{
    LOCATION_SITE(driver);
    const QStringList project = ChildContaining(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s);
    const QStringList objects = ObjectsNode(driver, project);
    // "New object" works on the selected node, so the selection decides which variant of the
    // window opens: here the one for a project's objects.
    driver.SelectNode(objects);
    // Recording starts after the site is set up, so the codes come from creating the object and
    // not from the preparation.
    TMessageRecorder messages;
    // The handler is registered before the command is clicked: the window is modal, and the checks
    // run while ClickCommand is still waiting for it to close. The other tests follow the same
    // order of expecting first and triggering after.
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2318));
        EXPECT_TRUE(form.PNMesProg()->isVisible());
        EXPECT_FALSE(form.PNDigitize()->isVisible());
        // The creatable types, sorted by their names.
        const QStringList names = Column(form.DescView(), 0);
        // The list is compared with a sorted copy of itself, which checks the order without fixing
        // the library's display names in the test.
        QStringList sorted = names;
        sorted.sort(Qt::CaseInsensitive);
        EXPECT_EQ(names, sorted);
        // The list is ordered by name, so the descriptors are sorted here before the comparison.
        // "HIDDEN" is absent from the expected ones because it may not be created.
        QStringList descriptors = Column(form.DescView(), 1);
        descriptors.sort();
        // Beside the test's types the library's borehole and its SEP 1 and SEP 3 boreholes.
        EXPECT_EQ(descriptors,
                  (QStringList{u"ABDBSEP3"_s, u"BOREHOLE"_s, u"PIT"_s, u"TRMSTDV1"_s, u"WELL"_s}));

        // "PIT" has neither measurement programmes nor a choice of units: the programme box is
        // disabled, and metric is set with imperial locked.
        ClickItem(form.DescView(), ItemOfDesc(form.DescView(), u"PIT"_s));
        EXPECT_EQ(form.LBMPE()->text(), LocalizedString(2691));
        EXPECT_FALSE(form.CBMessProg()->isEnabled());
        EXPECT_TRUE(form.RBMetric()->isChecked());
        EXPECT_FALSE(form.RBEnglish()->isEnabled());

        ClickItem(form.DescView(), ItemOfDesc(form.DescView(), u"WELL"_s));
        // The expected text is worked out from the same descriptions the program has, not fixed,
        // because the number of programmes depends on the library. A missing description counts as
        // 0.
        const TWClass_MeasurementDescription* description = Physical(u"Site A"_s).MEASUREMENTS_Description();
        const int32_t automatic =
            description ? description->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(u"WELL"_s) : 0;
        const TWClass_MeasurementDescription* systemDescription = SystemMeasurementDescription();
        const int32_t all = systemDescription ? systemDescription->DATATYPE_ROOT_ObjectTypesDataTypesCount(
                                                    *SystemObjectTypeDefinitions(), u"WELL"_s)
                                              : 0;
        // If, say, 3 of 5 data types are made automatically, the text with both numbers is
        // expected; with 0 automatic ones it is the plain text 2689, and the box below must then
        // be disabled.
        EXPECT_EQ(form.LBMPE()->text(), automatic > 0
                                            ? LocalizedStringFmt(2692, {TWVariant(automatic), TWVariant(all)})
                                            : LocalizedString(2689));
        EXPECT_EQ(form.CBMessProg()->isEnabled(), automatic > 0);
        EXPECT_TRUE(form.RBEnglish()->isEnabled());
        EXPECT_TRUE(form.RBMetric()->isChecked()) << "the project does not ask for imperial units";
        driver.Click(form.RBEnglish());
        driver.Click(form.ButtonOK());
    });
    // Registered after the window's handler but still before the click, since the message follows
    // once OK has closed the window and the editor looks for a form.
    ExpectNoInputForm(driver);
    driver.ClickCommand(u"New object"_s);
    driver.ExpectAllWindowsSeen();
    // Selecting the new node and asking for the editor may still be waiting in the event queue
    // when the window closes, so both are checked after the queue has been worked off.
    driver.Settle();
    // First object of an empty project, hence number 1, with the type chosen last in the window.
    EXPECT_EQ(RegistryRows(u"Site A"_s), QStringList{u"PIT007|1|WELL"_s});
    EXPECT_TRUE(messages.Codes.contains(bmc_EditNewObject));
    const QStringList selected = driver.SelectedPath();
    // Two levels below the objects node: the query "All objects" and in it the new object. The
    // check is fatal because the following lines use this path as that of an object.
    ASSERT_EQ(selected.size(), objects.size() + 2) << selected.join(u'/').toStdString();
    auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(selected)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->LOC_ID(), 1);
    // The node itself is marked as just created, which tells it from a node the query would show
    // for an older object with the same number.
    EXPECT_TRUE(node->JustCreatedLoc);

    // The database holds the type now: its programmes are there already. Cancel creates nothing.
    driver.SelectNode(objects);
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        ClickItem(form.DescView(), ItemOfDesc(form.DescView(), u"WELL"_s));
        // The same type gave another text before its first object was created, so this shows that
        // the window looks at the state of the database each time it opens.
        EXPECT_EQ(form.LBMPE()->text(), LocalizedString(2694));
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"New object"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(RegistryRows(u"Site A"_s), QStringList{u"PIT007|1|WELL"_s});
}

// The SEP 1 and SEP 3 boreholes of the system library are created from the list like the
// borehole: each goes into the project with its type and its tables made in the database.
TEST_P(ProgramLocationCreate, TheLibrarysSepBoreholesAreCreatedFromTheList)
{
    LOCATION_SITE(driver);
    const QStringList project = ChildContaining(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s);
    const QStringList objects = ObjectsNode(driver, project);
    // Grows with the loop: after each creation the complete registry is compared, so an object
    // with a wrong number or a second row would show at once.
    QStringList rows;
    for (const QString& type : {u"TRMSTDV1"_s, u"ABDBSEP3"_s}) {
        // Selected again in each round because the creation before has moved the selection to its
        // new object.
        driver.SelectNode(objects);
        driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
            ClickItem(form.DescView(), ItemOfDesc(form.DescView(), type));
            driver.Click(form.ButtonOK());
        });
        // The SEP 1 borehole has its input form in the installation, the SEP 3 borehole none.
        if (type == u"ABDBSEP3"_s)
            ExpectNoInputForm(driver);
        driver.ClickCommand(u"New object"_s);
        driver.ExpectAllWindowsSeen();
        driver.Settle();
        // The size is read before the row is added: 0 + 1 gives "PIT007|1|TRMSTDV1" in the first
        // round, 1 + 1 gives "PIT007|2|ABDBSEP3" in the second.
        rows.append(u"PIT007|"_s + QString::number(rows.size() + 1) + u'|' + type);
        EXPECT_EQ(RegistryRows(u"Site A"_s), rows);
    }
    TPJO_Database& database = Physical(u"Site A"_s);
    // The number of records does not matter and is thrown away. Counting in a table that does not
    // exist would raise an error, so a count without an exception shows that the table was made.
    for (const char16_t* table : {u"LOC_TRMSTDT1", u"LOC_TRMSVGEO", u"LOC_ASBFILTR", u"LOC_S3STAMM",
                                  u"LOC_S3SCHDAT", u"LOC_S3GRUNDW"})
        EXPECT_NO_THROW(database.GetRecordCount(database.WDO_GetPrefixTabName(QString::fromUtf16(table)),
                                                u"*"_s, QString(), wod_nodistinct))
            << QString::fromUtf16(table).toStdString();
}

// A database with unique location ids: the object goes in without project, below the query of
// the objects created today.
TEST_P(ProgramLocationCreate, UniqueIdDatabaseCreatesBelowTodaysObjects)
{
    LOCATION_SITE(driver);
    // Set before the command is started, because the window takes over the setting when it opens,
    // as its CreateUnique() shows.
    Physical(u"Site A"_s).SetUniqueLocationID(true);
    // The database node is selected and not a project, since the object is to be created without
    // one.
    driver.SelectNode({DatabasesRoot, u"Site A"_s});
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        EXPECT_TRUE(form.CreateUnique());
        ClickItem(form.DescView(), ItemOfDesc(form.DescView(), u"BOREHOLE"_s));
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(u"New object"_s);
    driver.ExpectAllWindowsSeen();
    driver.Settle();
    // The number of rows is a fatal check as the next line reads the first one. Just the type at
    // the end of the row is compared; which project id and number the object has is left open.
    const QStringList rows = RegistryRows(u"Site A"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().endsWith(u"|BOREHOLE"_s)) << rows.first().toStdString();
    const QStringList selected = driver.SelectedPath();
    // Guards the access to the last but one element below.
    ASSERT_GE(selected.size(), 2);
    // The parent of the selected object is the query of today's objects. Its caption is compared
    // by its beginning, so more text after it does no harm.
    EXPECT_TRUE(selected.at(selected.size() - 2).startsWith(LocalizedString(1597)))
        << selected.join(u'/').toStdString();

    // Again from start parameters while the new object's node is selected: the refresh of today's
    // objects takes that node away, and the next new object is selected all the same.
    PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc,
                       u"[Params]\nApplyFieldValues=1\nPRJID=PIT007\nName=Second\nObjectType=BOREHOLE\n"_s});
    // Unlike a clicked command, a posted message has not been handled when the post returns. The
    // queue is worked off first, and the windows are checked after it.
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(RegistryRows(u"Site A"_s).size(), 2);
    const QStringList second = driver.SelectedPath();
    // A different path shows that the selection has moved on from the first object; the checks
    // below show that it rests on an object node and that this one is new.
    EXPECT_NE(second, selected);
    auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(second)));
    ASSERT_NE(node, nullptr) << second.join(u'/').toStdString();
    EXPECT_TRUE(node->JustCreatedLoc);
}

// Start parameters as automation hands them to the command: the point, the name, the project and
// field values go into the new object without the window showing.
TEST_P(ProgramLocationCreate, StartParametersCreateTheObjectWithoutTheWindow)
{
    LOCATION_SITE(driver);
    driver.SelectNode({DatabasesRoot, u"Site A"_s});
    // The text mixes the accepted spellings on purpose: "True" for the switch where other tests
    // write 1, a decimal comma in one coordinate and a point in the other, "Borehole" for the type
    // BOREHOLE, and CR LF line ends where others have LF.
    const QString params = u"[Params]\r\nApplyFieldValues=True\r\nXCOORD=3512345,25\r\nYCOORD=5712345.5\r\n"
                           u"PRJID=PIT007\r\nName=Well 12\r\nObjectType=Borehole\r\n"
                           u"[FieldValues]\r\nINVZEND=12.5\r\n"_s;
    PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc, params});
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    // No handler is registered for any window, so one that opened would be listed here; the object
    // has to come about without a window.
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());
    // Fatal, since the values below are read from the row of this object.
    ASSERT_EQ(RegistryRows(u"Site A"_s), QStringList{u"PIT007|1|BOREHOLE"_s});
    EXPECT_EQ(MasterValue(u"Site A"_s, u"LONGNAME"_s, u"PIT007"_s, 1), u"Well 12"_s);
    // The comma has been read as a decimal sign: "3512345,25" is stored as 3512345.25, not as
    // 351234525 and not cut off to 3512345.
    EXPECT_DOUBLE_EQ(MasterValue(u"Site A"_s, u"XCOORD"_s, u"PIT007"_s, 1).toDouble(), 3512345.25);
    EXPECT_DOUBLE_EQ(MasterValue(u"Site A"_s, u"YCOORD"_s, u"PIT007"_s, 1).toDouble(), 5712345.5);
    // This value comes from the section [FieldValues], whose entries name columns directly,
    // whereas the name and the coordinates come from [Params].
    EXPECT_DOUBLE_EQ(MasterValue(u"Site A"_s, u"INVZEND"_s, u"PIT007"_s, 1).toDouble(), 12.5);

    // A list of projects shows the window with the point; without a chosen project OK refuses.
    driver.SelectNode({DatabasesRoot, u"Site A"_s});
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        // The digitizing variant: the panel with the point replaces the one with the measurement
        // programmes.
        EXPECT_TRUE(form.VEZODigitize());
        EXPECT_TRUE(form.PNDigitize()->isVisible());
        EXPECT_FALSE(form.PNMesProg()->isVisible());
        EXPECT_FALSE(form.PNTypes()->isVisible()) << "the type was given";
        // The point and the name have been taken from the start parameters into the fields, where
        // the user could still change them.
        EXPECT_DOUBLE_EQ(form.SpinX()->Value(), 1.5);
        EXPECT_EQ(form.EDName()->text(), u"Pit 3"_s);
        EXPECT_TRUE(form.GBDest()->isVisible());
        // The project is removed in both places that hold it, the selection in the list and the id
        // in the data, so that OK finds none.
        form.PrjView()->clearSelection();
        form.DigitizeData().DigPRJID.clear();
        // Registered inside the window's handler, because the refusal appears during the click on
        // OK in the next line.
        driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text, LocalizedString(3378)); });
        driver.Click(form.ButtonOK());
        // After the refusal the window has to be usable again: still open and with OK enabled, so
        // that choosing a project and a second OK can finish the job.
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        // The project list has its ids in column 1 as well, which is why ItemOfDesc finds "PIT007"
        // here.
        ClickItem(form.PrjView(), ItemOfDesc(form.PrjView(), u"PIT007"_s));
        driver.Click(form.ButtonOK());
    });
    // "a,b" is a list of projects instead of a single one, and this is what brings up the window.
    // The object finally goes into the project clicked there.
    PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc,
                       u"[Params]\nApplyFieldValues=1\nXCOORD=1.5\nYCOORD=2\nPRJID=a,b\nName=Pit 3\n"
                       u"ObjectType=BOREHOLE\n"_s});
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(RegistryRows(u"Site A"_s), (QStringList{u"PIT007|1|BOREHOLE"_s, u"PIT007|2|BOREHOLE"_s}));
    EXPECT_EQ(MasterValue(u"Site A"_s, u"LONGNAME"_s, u"PIT007"_s, 2), u"Pit 3"_s);
}

// The object numbers of the node's children in their order, the selected one marked with "*".
QStringList ChildObjectNumbers(TBorlexWindowDriver& driver, const QStringList& path)
{
    // Gives for example "1", "2*" for two objects of which the second is selected. A child that is
    // no object becomes "?", so it breaks the comparison instead of being passed over; a node that
    // is not found gives an empty list.
    QStringList numbers;
    QTreeWidgetItem* item = driver.Node(path);
    for (int i = 0; item && i < item->childCount(); ++i) {
        const auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(item->child(i)));
        numbers.append((node ? QString::number(node->LOC_ID()) : u"?"_s) +
                       (item->child(i)->isSelected() ? u"*"_s : QString()));
    }
    return numbers;
}

// New objects join the shown "All objects" of their project one by one: each shows at once and is
// selected, and the nodes are those the query gives when it runs again.
TEST_P(ProgramLocationCreate, NewObjectsJoinTheShownQueryAsItsRunShowsThem)
{
    LOCATION_SITE(driver);
    const QStringList project = ChildContaining(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s);
    const QStringList objects = ObjectsNode(driver, project);
    // The query shows from the first object on; its caption may carry its count: found again each
    // time.
    const auto all = [&] { return ChildContaining(driver, objects, LocalizedString(2316)); };
    // The types alternate so that the order tells something: nodes grouped by type would show the
    // objects 1 and 3 together, while the expected order is 1, 2, 3.
    const QStringList types = {u"PIT"_s, u"WELL"_s, u"PIT"_s};
    // One list per round. The star stands at the newest number alone, so a selection left on an
    // earlier object would be noticed too.
    const QList<QStringList> expected = {{u"1*"_s}, {u"1"_s, u"2*"_s}, {u"1"_s, u"2"_s, u"3*"_s}};
    for (qsizetype i = 0; i < types.size(); ++i) {
        driver.SelectNode(objects);
        driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
            ClickItem(form.DescView(), ItemOfDesc(form.DescView(), types[i]));
            driver.Click(form.ButtonOK());
        });
        ExpectNoInputForm(driver);
        driver.ClickCommand(u"New object"_s);
        driver.ExpectAllWindowsSeen();
        driver.Settle();
        // The path of the query is looked up afresh, since the count in its caption may have
        // changed with the object just added.
        EXPECT_EQ(ChildObjectNumbers(driver, all()), expected[i]);
    }
    ASSERT_EQ(RegistryRows(u"Site A"_s),
              (QStringList{u"PIT007|1|PIT"_s, u"PIT007|2|WELL"_s, u"PIT007|3|PIT"_s}));
    // Captions of the nodes and of the query as they were built up one by one, kept for the
    // comparison with what the refresh gives.
    const QStringList added = driver.ChildCaptions(all());
    const QString caption = all().last();

    driver.SelectNode(all());
    driver.TriggerPopupEntry(u"Refresh"_s);
    driver.ExpectAllWindowsSeen();
    // The refreshed node is expanded before its children are read.
    driver.ExpandNode(all());
    EXPECT_EQ(all().last(), caption) << "the count of the query";
    EXPECT_EQ(driver.ChildCaptions(all()), added);
    // No star this time: the query node was selected for the refresh, not one of its objects.
    EXPECT_EQ(ChildObjectNumbers(driver, all()), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    // Start parameters create below the database's objects of today (those of the window too, as
    // the query's run finds them): each new one joins them.
    const QStringList names = {u"Well 12"_s, u"Pit 3"_s};
    for (const QString& name : names) {
        // The selection goes back to the database each time, because the first creation has left
        // it on the new object.
        driver.SelectNode({DatabasesRoot, u"Site A"_s});
        PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc,
                           u"[Params]\nApplyFieldValues=1\nXCOORD=1.5\nYCOORD=2\nPRJID=PIT007\nName="_s +
                               name + u"\nObjectType=BOREHOLE\n"_s});
        driver.Settle();
        driver.ExpectAllWindowsSeen();
    }
    const QStringList selected = driver.SelectedPath();
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last(), names.last());
    // The path without its last step is that of the query holding the object, so its caption need
    // not be known.
    const QStringList today = selected.mid(0, selected.size() - 1);
    // The three objects created in the window come first, with the same captions as in the
    // project's query, followed by the two new ones in the order of their creation: the numbers 1
    // to 5 with the last one selected.
    EXPECT_EQ(driver.ChildCaptions(today), added + names);
    EXPECT_EQ(ChildObjectNumbers(driver, today), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5*"_s}));
}

// A type that must be linked to an investigation of type "WAS": the link dialog lists the objects,
// samples and filters of that type; cancelling it creates nothing and keeps the window open.
TEST_P(ProgramLocationCreate, LinkDialogListsMatchingInvestigations)
{
    LOCATION_SITE(driver);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_NE(database, nullptr);
    TPJO_Database& physical = *database->WDODatabase();
    // The two objects are created directly, without the window. The call returns the object's
    // number, and the fixed numbers 1 and 2 are needed for the statements below.
    TObjectDatabaseAccess access(physical, database);
    ASSERT_EQ(access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"PIT007"_s), 1);
    ASSERT_EQ(access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"PIT007"_s), 2);
    const QString locreg = physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
    // An investigation id has 16 characters: project "PIT007", object "0001", type "WAS" and
    // number "001". Object 1 gets the wanted type and object 2 another one, so the dialog has
    // something to leave out.
    physical.ExecuteSQL(u"UPDATE "_s + locreg +
                        u" SET INVID = 'PIT0070001WAS001', LONGNAME = 'Alpha' WHERE LOCID = 1"_s);
    physical.ExecuteSQL(u"UPDATE "_s + locreg +
                        u" SET INVID = 'PIT0070002BOH001', LONGNAME = 'Beta' WHERE LOCID = 2"_s);
    // Samples and filters are prepared in the same way, each with one row that matches and one
    // that does not.
    for (const QString& registry : {u"LOC_PRBREG"_s, u"LOC_FILREG"_s}) {
        const QString table = physical.WDO_GetPrefixTabName(registry);
        // The table may not exist yet in a fresh database. It is then created with just the
        // columns filled below.
        if (!physical.TableInDBExists(table))
            physical.ExecuteSQL(u"CREATE TABLE "_s + table +
                                u" (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, INVID VARCHAR(16), "
                                u"INVNAME VARCHAR(20))"_s);
        const QString name = registry == u"LOC_PRBREG"_s ? u"Sample"_s : u"Filter"_s;
        // Different end numbers keep the ids apart: 001 is the object, 002 the sample and 003 the
        // filter, so each list of the dialog can be recognised by its id.
        const QString number = registry == u"LOC_PRBREG"_s ? u"2"_s : u"3"_s;
        physical.ExecuteSQL(u"INSERT INTO "_s + table + u" (PRJ_ID, LOCID, RECID, INVID, INVNAME) VALUES "_s +
                            u"('PIT007', 1, 1, 'PIT0070001WAS00"_s + number + u"', '"_s + name + u" A')"_s);
        // The counterpart with the type "BOH", which must not turn up in the dialog.
        physical.ExecuteSQL(u"INSERT INTO "_s + table + u" (PRJ_ID, LOCID, RECID, INVID, INVNAME) VALUES "_s +
                            u"('PIT007', 2, 1, 'PIT0070002BOH00"_s + number + u"', '"_s + name + u" B')"_s);
    }

    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    // The description of the table that holds the link. Its descriptor "LNKTAB" is the name by
    // which the object type refers to it further down.
    auto* link = system->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    link->Description()->SetTab_Desc(u"LNKTAB"_s);
    link->Description()->SetDisplayNameCLDefault(u"Links"_s);
    link->Description()->SetTab_Type(12);
    // This type decides which investigations the dialog offers; the pattern checked below contains
    // it.
    link->Description()->SetTab_InvestigationType(u"WAS"_s);
    // Just the fields with index 5 and 6 get captions of their own. The dialog's text is expected
    // to name "Gauge" and "Site", and the other fields are all called "Field", so a caption taken
    // from a wrong place would be seen.
    for (int i = 0; i < 7; ++i) {
        auto* field = link->FieldDefs()->AddClassToCollection<TWClass_FieldDef>();
        field->SetField_Name(u"F"_s + QString::number(i));
        field->SetField_Long(i == 5 ? u"Gauge"_s : i == 6 ? u"Site"_s : u"Field"_s);
    }
    link->ObjectTypeStructureChecked = true;
    auto* linked = system->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    linked->AssignClass(system->FindObjectType(u"BOREHOLE"_s));
    linked->SetDescriptor(u"GAUGE"_s);
    linked->SetDisplayNameCLDefault(u"Gauge"_s);
    // With this option OK in the creation window first asks for the investigation to link. That
    // the type may be created at all is not set here but comes with the borehole's options.
    linked->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_NeedLink, true);
    linked->TableNames()->AddString(u"LNKTAB"_s);

    // Gives each entry as "name|id". Of the first column the part after the last " - " is kept; a
    // text without this separator stays whole.
    const auto entries = [](TDlgSelLInv& dialog) {
        QStringList rows;
        for (int i = 0; i < dialog.DescView()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dialog.DescView()->topLevelItem(i);
            rows.append(item->text(0).section(u" - "_s, -1) + u'|' + item->text(1));
        }
        return rows;
    };
    const QStringList project = ChildContaining(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s);
    driver.SelectNode(ObjectsNode(driver, project));
    // Two windows are nested here: the click on OK opens the link dialog and returns after that
    // has been closed. So the lines after the click see the window as it is after the cancelled
    // link.
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        ClickItem(form.DescView(), ItemOfDesc(form.DescView(), u"GAUGE"_s));
        driver.Click(form.ButtonOK());
        EXPECT_TRUE(form.isVisible()) << "a cancelled link keeps the window";
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Dismiss(form);
    });
    driver.OnWindow<TDlgSelLInv>([&](TDlgSelLInv& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedStringFmt(2221, {u"Gauge"_s}));
        EXPECT_EQ(dialog.LBText()->text(), LocalizedStringFmt(2222, {u"Gauge"_s, u"Site"_s}));
        // Ten places for project and object number, the type, and three for the number: 16
        // characters like the ids. In an SQL LIKE each underscore stands for exactly one
        // character.
        EXPECT_EQ(dialog.InvIDPattern(), u"__________WAS___"_s);
        // The items 0, 1 and 2 switch the list between objects, samples and filters. Each list has
        // to show its one entry of the type "WAS" and not the one with "BOH".
        driver.Click(dialog.InvTypeItem(0));
        EXPECT_EQ(entries(dialog), QStringList{u"Alpha|PIT0070001WAS001"_s});
        driver.Click(dialog.InvTypeItem(1));
        EXPECT_EQ(entries(dialog), QStringList{u"Sample A|PIT0070001WAS002"_s});
        driver.Click(dialog.InvTypeItem(2));
        EXPECT_EQ(entries(dialog), QStringList{u"Filter A|PIT0070001WAS003"_s});
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(u"New object"_s);
    driver.ExpectAllWindowsSeen();
    // Still just the two objects prepared at the start: the cancelled link has not left one
    // behind.
    EXPECT_EQ(RegistryRows(u"Site A"_s), (QStringList{u"PIT007|1|BOREHOLE"_s, u"PIT007|2|BOREHOLE"_s}));

    // The object to leave out is left out; OK returns the id and the entry's name.
    for (const int leaveOut : {1, 2}) {
        // Object 1 is the only one with a matching id. Leaving it out empties the list and the
        // dialog is dismissed; leaving out object 2 changes nothing and "Alpha" can be taken.
        driver.OnWindow<TDlgSelLInv>([&](TDlgSelLInv& dialog) {
            driver.Click(dialog.InvTypeItem(0));
            EXPECT_EQ(dialog.DescView()->topLevelItemCount(), leaveOut == 1 ? 0 : 1);
            if (leaveOut == 1)
                driver.Dismiss(dialog);
            else
                driver.Click(dialog.ButtonOK());
        });
        // Fresh and empty in each round, so that the checks below also show that a cancelled
        // dialog fills in neither id nor name.
        QString invid;
        QString name;
        // Called directly and not through the command. The call waits for the dialog, so its
        // handler has to be registered above.
        const bool chosen = SelectLinkInvID(*database, link, leaveOut, u"WAS"_s, invid, name);
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(chosen, leaveOut == 2);
        EXPECT_EQ(invid, leaveOut == 2 ? u"PIT0070001WAS001"_s : QString());
        EXPECT_EQ(name, leaveOut == 2 ? u"Alpha"_s : QString());
    }
}

// A new foundation starts from a template: with no foundation class active the template window
// shows only its root and OK stays disabled, and Cancel creates nothing; with an active class its
// type's pre-defined foundation is offered, and OK on it creates the object and makes it the
// configuration's template.
TEST_P(ProgramLocationCreate, AFoundationStartsFromTheChosenTemplate)
{
    LOCATION_SITE(driver);
    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectType* borehole = system->FindObjectType(u"BOREHOLE"_s);
    ASSERT_NE(borehole, nullptr);
    auto* type = system->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->AssignClass(borehole);
    // For a type with this descriptor, OK in the creation window asks for a template before the
    // object is created.
    type->SetDescriptor(u"W1GRACTN"_s);
    type->SetDisplayNameCLDefault(u"Foundation"_s);
    type->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_CanCreate, true);
    // Has to come before the configuration is used below; its counterpart, which releases the
    // configuration again, stands at the end of the test.
    InstallAnalysisConfiguration();
    TWClass_Torvid_FoundationClasses* classes = AnalysisConfiguration().Torvid_FoundationClasses();
    auto* shallow = classes->AddClassToCollection<TWClass_Torvid_FoundationClass>();
    shallow->SetName(u"Shallow"_s);
    // Inactive for the first run. The same class is switched to active later, so the two runs
    // differ in this flag and in nothing else of the configuration.
    shallow->SetIsActive(false);
    auto* pad = shallow->FoundationTypes()->AddClassToCollection<TWClass_Torvid_FoundationType>();
    pad->SetGUID(u"{T-PAD}"_s);
    pad->SetName(u"Pad"_s);
    auto* padOne = pad->PreDefinedFoundations()->AddClassToCollection<TWClass_TorvidO_Foundation>();
    padOne->SetName(u"Pad 1"_s);
    // The foundation names its type by the GUID, so this text has to be the same as the one given
    // to the type above.
    padOne->SetFoundationTypeGUID(u"{T-PAD}"_s);

    const QStringList project = ChildContaining(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s);
    const QStringList objects = ObjectsNode(driver, project);
    // A cancelled template leaves the window open for another choice.
    const auto startNewFoundation = [&](std::function<void(TDlgSelectTorvidTemplate&)> choose,
                                        bool cancelled) {
        driver.SelectNode(objects);
        // The template window opens during the click on OK. When that click returns, a cancelled
        // template must have left this window open, and the test then closes it.
        driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
            ClickItem(form.DescView(), ItemOfDesc(form.DescView(), u"W1GRACTN"_s));
            driver.Click(form.ButtonOK());
            if (cancelled) {
                EXPECT_TRUE(form.isVisible());
                driver.Dismiss(form);
            }
        });
        driver.OnWindow<TDlgSelectTorvidTemplate>(choose);
        // Only a created object reaches the editor. After a cancelled template the message would
        // not come, and waiting for it would make the check of the windows fail.
        if (!cancelled)
            ExpectNoInputForm(driver);
        driver.ClickCommand(u"New object"_s);
        driver.ExpectAllWindowsSeen();
        driver.Settle();
    };
    startNewFoundation(
        [&](TDlgSelectTorvidTemplate& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedStringColon(4078));
            // The root has no children because the one class is inactive, although it contains a
            // type and a foundation. Without anything to choose, OK has to stay disabled.
            ASSERT_EQ(dialog.Tree()->topLevelItemCount(), 1);
            EXPECT_EQ(dialog.Tree()->topLevelItem(0)->childCount(), 0);
            EXPECT_FALSE(dialog.BtOK()->isEnabled());
            for (TBorlexButton* button : {dialog.BtOK(), dialog.BTCancel()}) {
                EXPECT_FALSE(button->toolTip().isEmpty());
                EXPECT_FALSE(button->icon().isNull());
            }
            driver.Click(dialog.BTCancel());
        },
        true);
    EXPECT_EQ(RegistryRows(u"Site A"_s), QStringList{}) << "a cancelled template creates no object";

    // The window takes in the change when it is next opened; nothing else has to be told about it.
    shallow->SetIsActive(true);
    startNewFoundation(
        [&](TDlgSelectTorvidTemplate& dialog) {
            QTreeWidget* tree = dialog.Tree();
            // Everything is expanded because items below a closed node have no rectangle on the
            // screen that could be clicked.
            tree->expandAll();
            QTreeWidgetItem* found = nullptr;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->text(0) == u"Pad 1"_s)
                    found = *it;
            ASSERT_NE(found, nullptr);
            // Checks the levels of the tree from the bottom up: the foundation lies below its
            // type, and the type below its class.
            EXPECT_EQ(found->parent()->text(0), pad->GetUserClassName());
            EXPECT_EQ(found->parent()->parent()->text(0), shallow->GetUserClassName());
            // A type is no template.
            tree->scrollToItem(found->parent());
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(found->parent()).center());
            EXPECT_FALSE(dialog.BtOK()->isEnabled());
            tree->scrollToItem(found);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found).center());
            EXPECT_TRUE(dialog.BtOK()->isEnabled());
            driver.Click(dialog.BtOK());
        },
        false);
    EXPECT_EQ(RegistryRows(u"Site A"_s), QStringList{u"PIT007|1|W1GRACTN"_s});
    // The cast gives null both when no template is set and when it is of another class, so one
    // check covers the two cases.
    const auto* chosen =
        dynamic_cast<const TWClass_TorvidO_Foundation*>(AnalysisConfiguration().FoundationTemplate());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Name(), u"Pad 1"_s);
    // Released last, after the name of the chosen template has been read from the configuration.
    FreeAnalysisConfiguration();
}

// The generator gives each test the backend's name as its ending instead of a running number, so a
// failure shows at once which database was in use.
INSTANTIATE_TEST_SUITE_P(Backends, ProgramLocationCreate,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

// Start parameters that are no such text, or name a coordinate that is no number: the command
// says so and nothing is created; "0" keeps the normal window even with coordinates.
TEST(ProgramLocationStartParams, SwitchNumbersAndRefusedTexts)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    const QStringList project = ChildContaining(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s);
    const QStringList objects = ObjectsNode(driver, project);

    struct TCase
    {
        // Names the case in the messages of failed checks through SCOPED_TRACE.
        const char* What;
        QString Text;
        QString Error; // empty: the window shows in normal mode
    };
    // 7919 is odd, so its multiples modulo 65536 do not repeat within the 4096 steps: 0, 7919,
    // 15838 and so on. The text thus begins with a null character and spreads over the whole range
    // of 16-bit codes, surrogates included.
    QString binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(QChar(static_cast<char16_t>((i * 7919) % 65536)));
    // The long text has 10 * 1024 * 1024 = 10485760 characters and is refused for its length, with
    // the limit of 65536 named in the message. The binary text stays below the limit with its 4096
    // characters, so it is refused for its content.
    const std::vector<TCase> cases{
        {"switch off with coordinates", u"[Params]\nApplyFieldValues=0\nXCOORD=12,5\nPRJID=PIT007\n"_s, {}},
        {"no number", u"[Params]\nApplyFieldValues=True\nXCOORD=abc\n"_s, u"'abc'"_s},
        {"ten megabytes", QString(10 * 1024 * 1024, u'x'),
         LocalizedStringFmt(10247, {10 * 1024 * 1024, 65536})},
        {"binary", binary, LocalizedString(10289)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        driver.SelectNode(objects);
        // An empty error text stands for the case that is not refused: with the switch off, the
        // window opens in its normal form, with the measurement programmes and without the
        // digitizing panel.
        if (c.Error.isEmpty()) {
            driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
                EXPECT_FALSE(form.VEZODigitize());
                EXPECT_TRUE(form.PNMesProg()->isVisible());
                EXPECT_FALSE(form.PNDigitize()->isVisible());
                driver.Dismiss(form);
            });
        } else {
            // The dialog may show more lines around the error, so the expected text just has to
            // occur in it.
            driver.OnErrorDialog([&](const QStringList& lines) {
                EXPECT_TRUE(lines.join(u'\n').contains(c.Error)) << lines.join(u'|').toStdString();
            });
        }
        PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc, c.Text});
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        // Checked after each case, the dismissed window included, so an object created by mistake
        // is put down to the case that made it.
        EXPECT_TRUE(RegistryRows(u"Site A"_s).isEmpty());
    }
}

// Start parameters that name a type the list does not offer: the window that was to run unseen
// shows after all, sized and placed exactly as the same window shows when no type is named.
TEST(ProgramLocationStartParams, WindowShownAfterAllLandsWhereItLandsOtherwise)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    // A copy of everything that is compared, taken while the window is open, because the window
    // itself is closed before the comparison.
    struct TShown
    {
        QRect Geometry;
        QSize Minimum;
        QSize Maximum;
        bool TypesVisible = false;
        // The digitizing panel, the destination list and the destination info.
        QList<bool> PanelsVisible;
        QStringList Types;
    };
    // Opens the window once for the given type, notes its state and dismisses it. An empty text
    // leaves the line "ObjectType=" without a value, which is the case of no type named.
    const auto show = [&](const QString& type) {
        TShown shown;
        driver.SelectNode({DatabasesRoot, u"Site A"_s});
        driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
            shown.Geometry = form.geometry();
            shown.Minimum = form.minimumSize();
            shown.Maximum = form.maximumSize();
            shown.TypesVisible = form.PNTypes()->isVisible();
            // The order of the flags is: digitizing panel, measurement programmes, destination
            // list, destination info. The expected list at the end of the test depends on it.
            shown.PanelsVisible = {form.PNDigitize()->isVisible(), form.PNMesProg()->isVisible(),
                                   form.GBDest()->isVisible(), form.GBInfo()->isVisible()};
            shown.Types = Column(form.DescView(), 1);
            driver.Dismiss(form);
        });
        PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc,
                           u"[Params]\nApplyFieldValues=1\nXCOORD=1.5\nYCOORD=2\nPRJID=PIT007\nName=Pit 3\n"
                           u"ObjectType="_s +
                               type + u'\n'});
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        return shown;
    };
    // The run without a type gives the reference; the run with the unknown type has to match it in
    // all noted points.
    const TShown noType = show(QString());
    const TShown notOffered = show(u"NOSUCHTYPE"_s);
    EXPECT_TRUE(noType.TypesVisible);
    EXPECT_TRUE(notOffered.TypesVisible);
    // Without this check two empty rectangles would count as equal.
    EXPECT_FALSE(noType.Geometry.isEmpty());
    EXPECT_EQ(notOffered.Geometry, noType.Geometry);
    EXPECT_EQ(notOffered.Minimum, noType.Minimum);
    EXPECT_EQ(notOffered.Maximum, noType.Maximum);
    EXPECT_EQ(notOffered.Maximum, notOffered.Geometry.size()) << "a modal window keeps its size";
    EXPECT_EQ(notOffered.Types, noType.Types);
    // A single project is named, so the window shows the info on the destination and not the list
    // to choose it from.
    EXPECT_EQ(noType.PanelsVisible, (QList<bool>{true, false, false, true}));
    EXPECT_EQ(notOffered.PanelsVisible, noType.PanelsVisible);
    EXPECT_TRUE(noType.Types.contains(u"BOREHOLE"_s));
    EXPECT_TRUE(RegistryRows(u"Site A"_s).isEmpty());
}

// The year list of the information-request variant ends with the current year, which is chosen.
TEST(ProgramLocationStartParams, RequestYearsRunToTheCurrentYear)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    driver.SelectNode({DatabasesRoot, u"Site A"_s});
    // Taken from the clock and not fixed, since the last entry of the list moves with the year.
    const QString year = QString::number(QDate::currentDate().year());
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        EXPECT_TRUE(form.CBDYear()->isVisible());
        EXPECT_EQ(form.CBDYear()->itemText(0), u"1990"_s);
        EXPECT_EQ(form.CBDYear()->itemText(form.CBDYear()->count() - 1), year);
        EXPECT_EQ(form.CBDYear()->currentText(), year);
        // The name cannot be typed in this variant.
        EXPECT_TRUE(form.EDName()->isReadOnly());
        driver.Dismiss(form);
    });
    // The caption of the request variant, given as the object type, selects it. It is taken from
    // the window's class, so the test does not depend on its wording.
    PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc,
                       u"[Params]\nApplyFieldValues=1\nPRJID=PIT007\nObjectType="_s +
                           TMethLocationCreate::RequestCaption() + u'\n'});
    driver.Settle();
    driver.ExpectAllWindowsSeen();
}

// The server ends the connection while the window is open: OK shows the database's error, the
// window stays open with OK enabled, and no part of an object is stored.
TEST(ProgramLocationDeadDatabase, ServerGoneKeepsTheWindowAndStoresNothing)
{
    TTestServerSettings server;
    {
        QString whyNot;
        if (!RecreateTestServerDatabase(TTestBackend::PostgreSQL, u"borlex_test_shell_window"_s, server,
                                        whyNot))
            BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);
    }
    // Started after the server database is known to exist, so an unreachable server ends the test
    // before any window opens.
    TBorlexWindowDriver driver;
    driver.Start();
    RegisterServerConnection(driver, u"Site A"_s, u"PostgreSQL"_s, server);
    ExpectLogin(driver, server.Password);
    ExpectPrepareQuestion(driver, u"Site A"_s);
    driver.ExpandNode({DatabasesRoot, u"Site A"_s});
    CreateProject(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s, u"Ann Field"_s, u"PIT007"_s);
    driver.ExpectAllWindowsSeen();
    const QStringList project = ChildContaining(driver, {DatabasesRoot, u"Site A"_s}, u"Pit 7"_s);
    driver.SelectNode(ObjectsNode(driver, project));

    TPJO_Database& physical = Physical(u"Site A"_s);
    // Worked out now, while the program's connection still stands, because the count below runs
    // over a connection of its own.
    const QString table = physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    // Does two things in one go: it reads the number of registry rows and then ends all other
    // sessions on the database. The value is read first and returned at the end.
    const auto count = [&server, &table] {
        const QString name = u"check-dead"_s;
        QString value;
        {
            // The inner block ends the life of the query and the connection object before
            // removeDatabase is called. Qt requires this; with one of them still alive it would
            // warn that the connection is in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
            db.setHostName(server.Host);
            db.setPort(server.Port);
            db.setUserName(server.User);
            db.setPassword(server.Password);
            db.setDatabaseName(server.Database);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            if (!query.exec(u"SELECT COUNT(*) FROM "_s + table))
                return query.lastError().text();
            value = query.next() ? query.value(0).toString() : QString();
            // The condition on the name limits this to the test's database, and pg_backend_pid()
            // leaves out the session that runs the statement, which would otherwise end itself.
            if (query.exec(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '"_s +
                           server.Database + u"' AND pid <> pg_backend_pid()"_s))
                while (query.next()) {
                }
        }
        // Frees the name "check-dead", so that the second call of this function can register its
        // connection under it again.
        QSqlDatabase::removeDatabase(name);
        return value;
    };
    int errors = 0;
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        ClickItem(form.DescView(), ItemOfDesc(form.DescView(), u"BOREHOLE"_s));
        // Counted, then every connection of the program to the database is ended.
        EXPECT_EQ(count(), u"0"_s);
        // Registered after the connections have been ended and before OK, which is the first
        // action to run into the dead connection.
        driver.OnErrorDialog([&](const QStringList& lines) {
            ++errors;
            EXPECT_FALSE(lines.isEmpty());
        });
        driver.Click(form.ButtonOK());
        // Works off what is still waiting while the window is open, so that a delayed closing or a
        // second error would be noticed here.
        driver.Settle();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Dismiss(form);
    });
    driver.ClickCommand(u"New object"_s);
    driver.ExpectAllWindowsSeen();
    // One dialog exactly: the error is neither swallowed nor shown twice.
    EXPECT_EQ(errors, 1);
    // Only the sessions were ended, not the server, so a new connection can count again. The 0
    // shows that the failed attempt has left no row in the registry.
    EXPECT_EQ(count(), u"0"_s);
}

// The information-request variant numbers its requests per year and, for a project other than
// "ALLAUS", per map sheet (the project id from its third character); the ids follow the year and
// the project the user chooses.
TEST(ProgramLocationStartParams, RequestIdsAreNumberedPerYearAndMapSheet)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    // The second project has the special id "ALLAUS", for which no map sheet goes into the
    // request's id.
    CreateProject(driver, {DatabasesRoot, u"Site A"_s}, u"All requests"_s, u"Ann Field"_s, u"ALLAUS"_s);
    driver.ExpectAllWindowsSeen();
    TPJO_Database& physical = Physical(u"Site A"_s);
    // The table is entered in the database's description under its descriptor and created by hand
    // below, so that the requests to be counted can be put in directly.
    auto* structure =
        physical.DatabaseOTD()->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"PLEAUSST"_s);
    const QString table = physical.WDO_GetPrefixTabName(u"LOC_PLEAUSST"_s);
    // As the rows below fill them, the columns hold the year, the running number within the year,
    // the map sheet and the running number within that sheet.
    physical.ExecuteSQL(u"CREATE TABLE "_s + table +
                        u" (JAHR INTEGER, LFD_NR INTEGER, TK4 VARCHAR(10), TK4_LFD INTEGER)"_s);
    const QString year = QString::number(QDate::currentDate().year());
    // One request of this year on the sheet "T007", two of last year elsewhere.
    physical.ExecuteSQL(u"INSERT INTO "_s + table + u" VALUES ("_s + year + u", 1, 'T007', 1)"_s);
    // The row for last year has higher numbers, 5 and 7, and another sheet. If year or sheet were
    // ignored, the ids below would go on from these instead of from 1.
    physical.ExecuteSQL(u"INSERT INTO "_s + table + u" VALUES ("_s + QString::number(year.toInt() - 1) +
                        u", 5, 'X001', 7)"_s);

    driver.SelectNode({DatabasesRoot, u"Site A"_s});
    // "PIT007" from its third character on is "T007", the sheet of the row for this year. Both its
    // numbers are 1, so both parts of the new id become 0002.
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        // The project of the start parameters: the second request of the year, the second of the
        // sheet.
        EXPECT_EQ(form.EDName()->text(), u"T007-9-0002-"_s + year + u"-0002"_s);
        EXPECT_EQ(form.DigitizeData().Typ, u"B"_s);
        // The id on display is also what goes into the object's field, so the two must stay the
        // same when one of them changes.
        EXPECT_EQ(form.DigitizeData().FieldValue(u"SHORTNAME"_s), form.EDName()->text());
        EXPECT_EQ(form.DigitizeData().FieldValue(u"TK4_LFD"_s), u"2"_s);
        // Choosing the other project has to renew the id at once: the sheet and its number drop
        // out, and the number within the year stays 0002.
        ClickItem(form.PrjView(), ItemOfDesc(form.PrjView(), u"ALLAUS"_s));
        EXPECT_EQ(form.EDName()->text(), u"A-"_s + year + u"-0002"_s);
        EXPECT_EQ(form.DigitizeData().Typ, u"A"_s);
        // Last year's highest number is 5, so the next one is 0006, again without reopening the
        // window.
        driver.Choose(form.CBDYear(), QString::number(year.toInt() - 1));
        EXPECT_EQ(form.EDName()->text(), u"A-"_s + QString::number(year.toInt() - 1) + u"-0006"_s);
        driver.Dismiss(form);
    });
    PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc,
                       u"[Params]\nApplyFieldValues=1\nPRJID=PIT007\nObjectType="_s +
                           TMethLocationCreate::RequestCaption() + u'\n'});
    driver.Settle();
    driver.ExpectAllWindowsSeen();
}
