/*
 * Follows projects through registered databases, from creating and opening to caching, closing and
 * finding one by its database name, and checks what a database reports: plugin parameters,
 * elevations, identifier clashes and a fingerprint. Most tests on Projects register the prepared
 * backend in an ini and work through the opened database; OpenWithProject gives two of them their
 * common start. Errors arrive as a chain whose last entry is the outermost message. The
 * Fingerprint tests work on one database without registration: they add definitions and tables
 * themselves, then compare digests before and after changing rows.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_DatabaseProjectsCache.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_CopyGUIDsDiff.h"
#include "schema/objecttypes/TW_CopyGUIDsDiffs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_TabDef.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProjectsAndInformationTest {

using Projects = RegisteredDatabaseTest;

// A registered database "One" with the system tables and the project P00001.
TWClass_Database& OpenWithProject(TWClass_Databases& databases)
{
    TWClass_Database& database = *databases.OpenDB(u"One"_s, QString(), QString(), true);
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    // Preparing goes through the physical database and only fills the parameters. The project is
    // then created through the model, whose project list must hold it afterwards.
    database.WDODatabase()->PRJMAN_PrepareProjectParams(*params, u"P00001"_s, message, false, QString(),
                                                        QString(), QString(), QString(), QString(), QString(),
                                                        QString(), QString(), u"anna"_s, u"Site"_s);
    database.PROJECT_Create(*params);
    return database;
}

TEST_P(Projects, CreateOpenAndCloseProjects)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    QStringList opened;
    // Records the ids reported on opening. This is how the test tells a real opening from a hit in
    // the cache.
    BorlexApplication()->OnUIProjectOpen = [&](const QString& id) { opened.append(id); };
    TWClass_Database& database = OpenWithProject(databases);
    ASSERT_EQ(database.ProjectList()->Count(), 1);
    // The same id again: the project manager's message chained with 1990.
    auto again = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    // Takes over the parameters of the stored project, so the second creation meets the id P00001
    // again.
    again->AssignClass(database.ProjectList()->Item(0));
    try {
        database.PROJECT_Create(*again);
        FAIL() << "created twice";
    } catch (const EBorlexError& e) {
        // The project manager's message may stand anywhere in the chain, while 1990 has to be the
        // last and so the outermost one.
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(1986, {u"P00001"_s})));
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1990, {u"P00001"_s, u"Site"_s}));
    }
    TWClass_DatabaseProject* project = database.PROJECT_Needed(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ProjectName(), u"Site"_s);
    EXPECT_EQ(project->DatabaseName(), u"One"_s);
    EXPECT_EQ(opened, QStringList{u"P00001"_s});
    // The built-in query of all objects, no stored ones.
    ASSERT_GE(project->ProjectQueries().Count(), 1);
    EXPECT_EQ(project->ProjectQueries().At(0)->Obj_Name, LocalizedString(2316));
    EXPECT_EQ(project->ProjectQueries().At(0)->Query()->QueryType(), wqwqt_AllObjects);
    // Found in the cache whatever the case.
    EXPECT_EQ(database.PROJECT_Needed(u"p00001"_s), project);
    // Still one report: the call with the lower-case id returned the same pointer without opening
    // the project again.
    EXPECT_EQ(opened.size(), 1);
    // The project has no objects yet, so numbering starts at 1.
    EXPECT_EQ(project->OBJECT_GetFirstFreeID(), 1);
    bool hasName = false;
    // After the leading 1 come the database name, the project id and the project name. The flag
    // starts as false, so a true afterwards was set by the call.
    EXPECT_EQ(project->PROJECT_CreateString(hasName), u"1,One,P00001,Site"_s);
    EXPECT_TRUE(hasName);
    database.PROJECT_Close(u"P00001"_s);
    // The cache has dropped the project, and the test does not use the pointer to it from here on.
    EXPECT_EQ(database.DatabaseProjectsCache()->Count(), 0);
    // Opens the project once more so that RemoveAllProjects has something to remove; without it
    // the last count would be 0 anyway.
    database.PROJECT_Needed(u"P00001"_s);
    databases.RemoveAllProjects();
    EXPECT_EQ(database.DatabaseProjectsCache()->Count(), 0);
}

TEST_P(Projects, ASecondProjectOfTheSameIdInAnotherDatabase)
{
    BORLEX_CLEAN_BACKEND(setup);
    // Two registrations of the same database: the second stands for a renamed connection.
    const QString connection = BackendConnection();
    // Both sections hold the same connection, so the row of P00001 written through One is there
    // for Two as well.
    TWClass_Databases& databases =
        Start(u"[SystemDataBases]\n1=One\n2=Two\n[One]\nFireDACConnection="_s + connection +
              u"\n[Two]\nFireDACConnection="_s + connection + u"\n"_s);
    // Opens One only. Two stays closed until it is opened explicitly below, and the two lookups
    // differ in just this point.
    TWClass_Database& one = OpenWithProject(databases);
    TWClass_DatabaseProject* project = one.PROJECT_Needed(u"P00001"_s);
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->SetPrjID(u"P00001"_s);
    params->SetPrjName(u"Site"_s);
    params->SetPrjDatabaseName(u"Two"_s);
    // The named database is registered but closed: the open project of the other one serves.
    EXPECT_EQ(databases.ProjectNeeded(*params, 0), project);
    // With Two open, the same parameters no longer lead to the project of One: P00001 is already
    // open from there, and the call must fail.
    databases.OpenDB(u"Two"_s, QString(), QString(), true);
    try {
        databases.ProjectNeeded(*params, 0);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The first error is a single text of four messages joined by line ends. It names the
        // database that holds the project, One, and the one asked for, Two.
        const QString expected = LocalizedStringFmt(2728, {u"P00001"_s, u"One"_s}) + u"\r\n"_s +
                                 LocalizedStringFmt(1300, {u"P00001"_s, u"Two"_s}) + u"\r\n"_s +
                                 LocalizedString(1314) + u"\r\n"_s +
                                 LocalizedStringFmt(1344, {u"One"_s, u"Two"_s});
        // Fatal, because the next lines read the entries 0 and 1.
        ASSERT_EQ(e.Errors().size(), 2);
        EXPECT_EQ(e.Errors().at(0), expected);
        EXPECT_EQ(e.Errors().at(1), LocalizedStringFmt(1995, {u"P00001"_s, u"Site"_s}));
    }
    // A database name nobody registered.
    params->SetPrjDatabaseName(u"Gone"_s);
    // A new id, so that the open project P00001 cannot serve in place of the unknown database.
    params->SetPrjID(u"P00002"_s);
    EXPECT_EQ(ErrorNumberOf([&] { databases.ProjectNeeded(*params, 0); }), 2354);
}

TEST_P(Projects, PluginParametersInTheirOrder)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    TPJO_Database& database = *databases.OpenDB(u"One"_s, u"user1"_s, u"pw1"_s, true)->WDODatabase();
    // An entry that is already there must stay in front: the call appends to the list and does not
    // replace it.
    QStringList params{u"first"_s};
    database.PLUGIN_GetParams(params, {u"P00001,7"_s, u"P00001,9"_s}, u"plugin.exe"_s);
    // Connection, user, password and owner are taken from the database itself, so the expectation
    // holds whatever the backend makes of the login. The empty entry separates the two sections.
    const QStringList expected = {u"first"_s,
                                  u"[Params]"_s,
                                  u"Database=One:"_s + database.DatabaseConnectionParam(),
                                  u"Username="_s + database.UserName(),
                                  u"Password="_s + database.Password(),
                                  u"Owner="_s + database.DBOwner(),
                                  u"Module=plugin.exe"_s,
                                  QString(),
                                  u"[Objects]"_s,
                                  u"P00001,7"_s,
                                  u"P00001,9"_s};
    EXPECT_EQ(params, expected);
    // The expected list uses the same getter as the code under test, so the start of the
    // connection entry, at index 2 after "first" and "[Params]", is checked against fixed text
    // too.
    EXPECT_TRUE(params.at(2).startsWith(u"Database=One:FireDACConnection="_s));
}

TEST_P(Projects, ElevationLookUpThroughTheConfiguredSQL)
{
    BORLEX_CLEAN_BACKEND(setup);
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddField(u"X"_s, u"N"_s, 2, 12);
    fields->AddField(u"Y"_s, u"N"_s, 2, 12);
    // Three decimals, one more than for X and Y, so 123.456 is stored in full and the rounding to
    // 123.46 is done by the lookup.
    fields->AddField(u"H"_s, u"N"_s, 3, 12);
    setup->CreateTableInDB(*fields, u"BORLEX_HEIGHTS"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_HEIGHTS (X, Y, H) VALUES (1.5, 2, 123.456)"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_HEIGHTS (X, Y, H) VALUES (3, 4, -2003.5)"_s);
    // The two placeholders take the coordinates in the order X, Y: the call with 1.5 and 2 finds
    // the first row.
    TWClass_Databases& databases = Start(
        IniOf(u"One"_s, BackendConnection(),
              u"[SpecialFunctions]\nDELMOGetHoehe=SELECT H FROM BORLEX_HEIGHTS WHERE X = %s AND Y = %s\n"_s));
    TPJO_Database& database = *databases.OpenDB(u"One"_s, QString(), QString(), true)->WDODatabase();
    QString message;
    EXPECT_DOUBLE_EQ(database.DELMO_GetHoehe(1.5, 2, message), 123.46);
    EXPECT_TRUE(message.isEmpty());
    // No row has these coordinates: the result is then the number -2001, and the message carries
    // that number with its explanation.
    EXPECT_DOUBLE_EQ(database.DELMO_GetHoehe(9, 9, message), -2001);
    EXPECT_EQ(message, LocalizedStringColon(2787) + u"-2001: "_s + LocalizedString(9149));
    // The number comes from a row this time. It is returned unchanged but still reported like an
    // error number, and the message ends after the colon because it has no explanation.
    EXPECT_DOUBLE_EQ(database.DELMO_GetHoehe(3, 4, message), -2003.5);
    EXPECT_EQ(message, LocalizedStringColon(2787) + u"-2003.5: "_s);
    QString district;
    // The ini configures a statement for the elevation only, so this lookup has none to run and
    // raises an error.
    EXPECT_EQ(ErrorNumberOf([&] { database.DELMO_GetGemarkung(1, 2, district); }), 5607);
}

TEST_P(Projects, IdentifierClashesOfProjectRows)
{
    BORLEX_CLEAN_BACKEND(setup);
    setup->PRJMAN_Prepare();
    // Two projects, so that a check limited to one of them can be told from a check of all.
    for (const QString& id : {u"P00001"_s, u"P00002"_s}) {
        auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
        QString message;
        setup->PRJMAN_PrepareProjectParams(*params, id, message, false, QString(), QString(), QString(),
                                           QString(), QString(), QString(), QString(), QString(), u"anna"_s,
                                           u"Site "_s + id);
        setup->PRJMAN_HandleProjectParams(tecmd_insert, *params);
    }
    // The same database as source: the identifiers of the copied project clash, only those.
    auto diffs = TW_Borlex::CreateRoot<TWClass_CopyGUIDsDiffs>();
    // Source and target are the same database, so each identifier compared is already present.
    // Limited to P00002, that makes one clash.
    EXPECT_FALSE(setup->BorlexGUIDSOK(*setup, diffs.get(), u"P00002"_s));
    ASSERT_EQ(diffs->Count(), 1);
    EXPECT_EQ(diffs->Diff(0)->SourceName(), u"Site P00002"_s);
    // Emptied between the calls, so that each count belongs to the last call alone.
    diffs->FreeAll();
    // An empty project id sets no limit, and both projects clash.
    EXPECT_FALSE(setup->BorlexGUIDSOK(*setup, diffs.get(), QString()));
    EXPECT_EQ(diffs->Count(), 2);
    diffs->FreeAll();
    // No row belongs to this id, so there is nothing to clash and the answer is positive.
    EXPECT_TRUE(setup->BorlexGUIDSOK(*setup, diffs.get(), u"NOSUCH"_s));
    EXPECT_EQ(diffs->Count(), 0);
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(Projects);

// The fingerprint also on MariaDB.
class Fingerprint : public ProjectDatabaseTest
{
};

TEST_P(Fingerprint, DigestOfTheRowCounts)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    // Before any object type or table is added, two calls in a row must already agree.
    EXPECT_EQ(database->PLOTWISE_GetFingerPrint(), database->PLOTWISE_GetFingerPrint());
    // Two object types sharing their head table: each table is counted once.
    TWClass_ObjectTypeDefinitions& definitions = *database->DatabaseOTD();
    AddTestObjectType(definitions, u"TESTA"_s);
    AddTestTable(definitions, u"TESTA"_s, u"TSTHEAD"_s, 1);
    // TESTB gets only the name of the table in its list, while the table itself is described under
    // TESTA.
    AddTestObjectType(definitions, u"TESTB"_s)->TableNames()->AddString(u"TSTHEAD"_s);
    for (const QString& table : {u"BORLEX_LOC_TSTHEAD"_s, u"BORLEX_LOC_LOCREG"_s}) {
        auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        fields->AddField(u"PRJ_ID"_s, u"C"_s, 0, 6);
        database->CreateTableInDB(*fields, table);
    }
    const QString empty = database->PLOTWISE_GetFingerPrint();
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(empty).hasMatch()) << empty.toStdString();
    // Reading the digest must not change it, otherwise the comparisons after the insert and the
    // delete would mean nothing.
    EXPECT_EQ(database->PLOTWISE_GetFingerPrint(), empty);
    database->ExecuteSQL(u"INSERT INTO BORLEX_LOC_TSTHEAD (PRJ_ID) VALUES ('A')"_s);
    const QString one = database->PLOTWISE_GetFingerPrint();
    EXPECT_NE(one, empty);
    database->ExecuteSQL(u"DELETE FROM BORLEX_LOC_TSTHEAD"_s);
    // With the row deleted the old digest comes back, so it depends on the present counts and not
    // on what happened before.
    EXPECT_EQ(database->PLOTWISE_GetFingerPrint(), empty);
    database->WDO_CloseDataBase();
    // A closed database gives an empty text instead of an error.
    EXPECT_TRUE(database->PLOTWISE_GetFingerPrint().isEmpty());
}

TEST_P(Fingerprint, MeasurementTablesOfTheInvestigationTypesCount)
{
    // Declared before the database and therefore destroyed after it.
    TMeasurementDescriptionScope measurementDescriptions;
    BORLEX_OPEN_PROJECT_DATABASE(database);
    TWClass_ObjectTypeDefinitions& definitions = *database->DatabaseOTD();
    AddTestObjectType(definitions, u"TESTA"_s);
    // Links the object type to WAS. The measurement tables are to be found from here: object
    // table, investigation type, its data types and then their tables.
    AddTestTable(definitions, u"TESTA"_s, u"TSTHEAD"_s, 1)->Description()->SetTab_InvestigationType(u"WAS"_s);
    // Water samples: one data type of one table, one of the three value tables.
    auto* description = dynamic_cast<TWClass_MeasurementDescription*>(database->DatabaseINV());
    ASSERT_NE(description, nullptr);
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"WAS"_s);
    // The investigation type holds its data types by name only; the entries with the same
    // descriptors are added to the description below.
    invType->DataTypes()->AddString(u"WQA"_s);
    invType->DataTypes()->AddString(u"WQB"_s);
    description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>()->SetDescriptor(u"WQA"_s);
    auto* values = description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    values->SetDescriptor(u"WQB"_s);
    // Switches WQB from one table to the three value tables: WQA is expected as
    // BORLEX_MES_WQATAB01, WQB as VAL, TXT and DAT.
    values->TABLE_SetLDM();
    const QStringList measurementTables = {u"BORLEX_MES_WQATAB01"_s, u"BORLEX_MES_WQBVAL01"_s,
                                           u"BORLEX_MES_WQBTXT01"_s, u"BORLEX_MES_WQBDAT01"_s};
    for (const QString& table :
         QStringList{u"BORLEX_LOC_TSTHEAD"_s, u"BORLEX_LOC_LOCREG"_s} + measurementTables) {
        auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        fields->AddField(u"INVID"_s, u"C"_s, 0, 16);
        database->CreateTableInDB(*fields, table);
    }
    const QString empty = database->PLOTWISE_GetFingerPrint();
    // The tables are filled one at a time. One that is not counted would leave the digest equal to
    // the empty one, and the trace then names it.
    for (const QString& table : measurementTables) {
        SCOPED_TRACE(table.toStdString());
        database->ExecuteSQL(u"INSERT INTO "_s + table + u" (INVID) VALUES ('A')"_s);
        EXPECT_NE(database->PLOTWISE_GetFingerPrint(), empty);
        // Restores the empty state, so the next round measures its own table alone.
        database->ExecuteSQL(u"DELETE FROM "_s + table);
        EXPECT_EQ(database->PLOTWISE_GetFingerPrint(), empty);
    }
}

// The last argument names each instance after its backend instead of a running number. GoogleTest
// requires these names to be unique, not empty and free of special characters.
INSTANTIATE_TEST_SUITE_P(Backends, Fingerprint,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace ProjectsAndInformationTest
