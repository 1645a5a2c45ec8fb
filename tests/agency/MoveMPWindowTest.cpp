// Moving a measuring point from its node (NetworkPlenk), with the working database on SQLite and
// on PostgreSQL: the filter of well 1 chosen in a measurement group, the filter of well 2 chosen
// as target, the confirmation answered, and the rows read back with SQL; a group with only the
// current point leaves OK disabled.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "MeasuringPointWells.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TFrmMoveMP.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexTreeView.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"

#include <QListWidget>

namespace MoveMPWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;
using namespace MeasuringPointWells;

// The type is prepared for the project before the wells of that type are stored. A failed ASSERT
// inside BuildWells only leaves BuildWells, so the test itself has to ask HasFatalFailure
// afterwards.
void BuildWorkDatabase(TPJO_Database& database)
{
    TObjectDatabaseAccess access(database);
    PrepareType(access, u"MPWELL"_s, u"W00001"_s);
    BuildWells(access, database);
}

// The rows of a prefixed table of the working database, fields joined by "|".
QStringList TableRows(const QString& connection, const QString& table, const QString& fields)
{
    // A connection of its own reads what has reached the database, independent of anything the
    // running window still holds in memory.
    TPJO_Database database(FDC_DataBase, u"Check"_s);
    database.WDO_OpenConnection(connection, QString(), true);
    QStringList rows;
    // The order is fixed to INVID, so the helper suits only tables with that column, and rows with
    // equal INVID have no certain order.
    for (const QStringList& row : database.WDO_ReadBoundRows(
             u"SELECT "_s + fields + u" FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(table)) +
                 u" ORDER BY INVID"_s,
             {}))
        rows.append(row.join(u'|'));
    return rows;
}

// A measurement group of the points (id, name) below the project's measuring-points folder, as a
// stored group of the project holds it; its tree path comes back.
QStringList AddGroup(TBorlexWindowDriver& driver, const QString& name,
                     const std::vector<std::pair<QString, QString>>& points)
{
    const QStringList project = ChildContaining(driver, {u"Databases"_s, u"Work"_s}, u"W00001"_s);
    QTreeWidgetItem* projectItem = project.isEmpty() ? nullptr : driver.ExpandNode(project);
    TWOMDB_MesPoints* folder = nullptr;
    QStringList folderPath;
    // The folder is recognised by the class of its node data and not by its caption. The loop ends
    // at the first match, and it does not run at all if the project was not found.
    for (int i = 0; projectItem && !folder && i < projectItem->childCount(); ++i)
        if ((folder = dynamic_cast<TWOMDB_MesPoints*>(TBorlexTreeView::NodeData(projectItem->child(i)))))
            folderPath = project + QStringList{projectItem->child(i)->text(0)};
    // ADD_FAILURE records the failure without leaving the function, so an empty path is returned
    // and the caller must check it before use.
    if (!folder) {
        ADD_FAILURE() << "no measuring-points folder";
        return {};
    }
    driver.ExpandNode(folderPath);
    auto definition = std::make_unique<TPJO_PrjDefObj>();
    definition->Obj_Ident = 77;
    definition->Obj_Desc = u"MESGROUP"_s;
    definition->Obj_Name = name;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryName(name);
    query->SetQueryExecuteType(wqqet_group);
    query->SetQueryResultType(wqqrt_mes);
    query->QueryResult()->CheckAddProject(u"W00001"_s, u"W00001"_s);
    // The INVID identifies the point, while the second text is the name by which the tests look
    // for it in the tree and in the window.
    for (const auto& [invid, visName] : points) {
        auto* object = query->QueryResult()->Objects()->AddClassToCollection<TWClass_WQResultObject>();
        object->SetObjectType(tmofot_mespoint);
        object->SetObjectIdent(invid);
        object->SetVisName(visName);
    }
    // The query is handed over to the definition here, so it has to be filled completely before
    // this line.
    definition->Obj_TWData = std::move(query);
    // The node is first built from the plain pointer and then given ownership. The order matters:
    // after the move get() would return null, and without the hand-over the definition would be
    // destroyed at the end of this function while the node still exists.
    TWOMDB_MesQuery* node = folder->AddMesQueryKnoten(definition.get(), -1);
    node->SetOwnedPrjDefObj(std::move(definition));
    return ChildContaining(driver, folderPath, name);
}

QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

using MoveMPWindow = ::testing::TestWithParam<TTestBackend>;

TEST_P(MoveMPWindow, AFilterIsMovedFromItsNodeOntoTheChosenOne)
{
    TTestServerSettings server;
    QString whyNot;
    QString serverConnection;
    // For SQLite the connection string stays empty, and the code below uses that emptiness to
    // decide where the working database is built. Any other backend needs a newly made server
    // database first.
    if (GetParam() != TTestBackend::SQLite) {
        if (!RecreateTestServerDatabase(GetParam(), u"borlex_test_agency_movemp"_s, server, whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
        serverConnection = TestServerConnectionString(GetParam(), server);
    }
    TBorlexWindowDriver driver;
    QString connection;
    const auto build = [&](const QString& workFolder, const QString& archiveFolder) {
        // The callback is called for the working and the archive database. It adds wells only to
        // the first, and only when that is the one the test uses; in the server run the SQLite
        // file gets none.
        BuildFolderDatabases(workFolder, {u"W00001"_s}, archiveFolder, {u"TK5917"_s}, [&](TPJO_Database& database, bool work) {
            if (work && serverConnection.isEmpty())
                BuildWorkDatabase(database);
        });
        // The connection is kept outside the lambda because the rows are read back through it at
        // the end of the test.
        connection = TestConnectionString(TTestBackend::SQLite, workFolder);
        if (serverConnection.isEmpty())
            return;
        // The working database on the server in place of the SQLite file.
        connection = serverConnection;
        TPJO_Database database(FDC_DataBase, u"Setup"_s);
        database.WDO_OpenConnection(connection, QString(), true);
        // The schema has to exist before the wells are stored in it.
        BuildExchangeSchema(database, {u"W00001"_s});
        BuildWorkDatabase(database);
    };
    StartWithWorkAndArchive(driver, build, {{u"NetworkKWEP"_s, u"0"_s}, {u"NetworkPlenk"_s, u"1"_s}},
                            TTestBackend::SQLite, serverConnection);
    ASSERT_FALSE(HasFatalFailure());
    // The loop below uses this pointer without a further check, so a null must end the test here.
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> installed = ExchangeDefinitions();
    // The database's types are installed, so that opening the project asks nothing.
    for (const QString& type : {u"ABDBKWEP"_s, u"ABDBSEP3"_s, u"KLENHA"_s, u"KRU2"_s, u"MPBORLEX"_s, u"MPWELL"_s,
                                u"SMPMIXED"_s, u"SMPBORE"_s})
        if (!SystemObjectTypeDefinitions()->HasObjectType(type))
            SystemObjectTypeDefinitions()->AddObjectTypeDef(*installed, type);

    // Only the current point: nothing to choose, OK disabled.
    const QStringList lonely = AddGroup(driver, u"Lonely"_s, {{Source, u"Source filter"_s}});
    ASSERT_FALSE(lonely.isEmpty());
    driver.SelectNode(ChildContaining(driver, lonely, u"Source filter"_s));
    ASSERT_TRUE(driver.Offers(LocalizedString(7633)));
    // What to do in the window is laid down before the command that opens it is clicked further
    // down.
    driver.OnWindow<TFrmMoveMP>([&](TFrmMoveMP& form) {
        EXPECT_EQ(form.MeasurementPoint()->text(), u"Source filter"_s);
        // The current point is never offered as its own target. The group holds nothing else, so
        // the list is empty and OK has nothing to act on.
        EXPECT_EQ(form.MeasurementPoints()->count(), 0);
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        driver.Click(form, u"BtnCancel"_s);
    });
    driver.ClickCommand(LocalizedString(7633));
    driver.ExpectAllWindowsSeen();

    const QStringList group =
        AddGroup(driver, u"Wells"_s,
                 {{Source, u"Source filter"_s}, {Target, u"Target filter"_s}, {SecondFilter, u"Second filter"_s}});
    ASSERT_FALSE(group.isEmpty());
    driver.SelectNode(ChildContaining(driver, group, u"Source filter"_s));
    QStringList listed;
    QStringList messages;
    driver.OnWindow<TFrmMoveMP>([&](TFrmMoveMP& form) {
        EXPECT_EQ(form.MeasurementPoint()->text(), u"Source filter"_s);
        EXPECT_TRUE(form.MeasurementPoint()->isReadOnly());
        // The texts are copied while the window is open and compared after it has closed.
        listed = Texts(form.MeasurementPoints());
        // The first row is already selected, so the target filter is the chosen one without a
        // click in the list.
        EXPECT_EQ(form.MeasurementPoints()->currentRow(), 0);
        EXPECT_FALSE(form.ButtonOK()->toolTip().isEmpty());
        // OK brings up two message boxes in a row, and an answer for each is set before the click.
        // The same list collects both texts, so their order can be checked too.
        driver.OnMessageBox([&](const QString& text) { messages.append(text); }, u"OK"_s);
        driver.OnMessageBox([&](const QString& text) { messages.append(text); }, u"OK"_s);
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(7633));
    driver.ExpectAllWindowsSeen();
    // The list follows the order of the group without the source.
    EXPECT_EQ(listed, (QStringList{u"Target filter"_s, u"Second filter"_s}));
    // Both entries are read by index below, so a missing box must stop the test here.
    ASSERT_EQ(messages.size(), 2);
    // The boxes wrap their lines.
    EXPECT_EQ(messages[0].simplified(), LocalizedString(7642).simplified());
    EXPECT_EQ(messages[1].simplified(),
              LocalizedStringFmt(7641, {u"Source filter"_s, u"Target filter"_s}).simplified());
    // The source's filter row is the target's with a new RECID, its casing row keeps the target's
    // section 5, the second filter stays, and the source's level now belongs to the target.
    EXPECT_EQ(TableRows(connection, u"LOC_S3ASBFI"_s, u"INVID, LOCID, RECID, INVNAME"_s),
              (QStringList{u"W000010002FIL001|2|3|Source"_s, u"W000010002FIL002|2|2|Second"_s}));
    EXPECT_EQ(TableRows(connection, u"LOC_S3ASBRO"_s, u"INVID, LOCID, RECID, TOURID"_s),
              (QStringList{u"W000010002FIL001|2|3|5"_s, u"W000010002FIL002|2|2|6"_s}));
    EXPECT_EQ(TableRows(connection, u"LOC_FILREG"_s, u"INVID"_s), (QStringList{Target, SecondFilter}));
    // The target's former sample T is gone and S has taken its place, while the second filter
    // keeps X.
    EXPECT_EQ(TableRows(connection, u"MES_MESREG"_s, u"INVID, SMPNAME"_s),
              (QStringList{Target + u"|S"_s, SecondFilter + u"|X"_s}));
}

// The backend's name becomes part of the test's name, so a failure shows at once which backend it
// came from.
INSTANTIATE_TEST_SUITE_P(Backends, MoveMPWindow, ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace MoveMPWindowTest
