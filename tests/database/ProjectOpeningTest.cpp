/*
 * Checks what opening a project yields: its list of query definitions, the cached registry rows,
 * the places where a system query is shown and the workflow values in the project parameters. Each
 * test fills a backend through a plain setup connection with BuildSchema, then starts the
 * application on an ini that registers the same backend as "One" and opens it there, so the
 * expectations read back what went through the tables. The measurement description and the list of
 * system queries are shared by the whole process; scope structs release them when a test ends.
 * Where the expected project queries depend on them, they are filled before PROJECT_Needed.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProjectOpeningTest {

// The measurement description the database layer asks, with the system's investigation types.
struct TMeasurementTypes
{
    // As a member it is constructed before the constructor body installs the description and
    // destroyed after the destructor body has freed it.
    TMeasurementDescriptionScope Descriptions;
    explicit TMeasurementTypes(const QList<QPair<QString, QString>>& invTypes)
    {
        auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        // The types keep the order of the list given here. The first test passes Water before Soil
        // and expects Soil first, which shows that the queries are sorted by name and not by
        // insertion.
        for (const auto& [descriptor, name] : invTypes) {
            auto* type = system->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
            type->SetDescriptor(descriptor);
            type->SetDisplayNameCLDefault(name);
        }
        // Ownership moves to the measurement system once the types are complete; the local pointer
        // is empty afterwards.
        SetSystemMeasurementDescription(std::move(system));
    }
    // Runs on a failed ASSERT too, since that returns from the test body, so the next test does
    // not find these types.
    ~TMeasurementTypes() { FreeSystemMeasurementDescription(); }
};

// A system query that stands in for a built-in query (a text number as its default name), shown
// under the project queries.
TWClass_WQSystemQuery& AddSystemQuery(const QString& name, const QString& defaultName,
                                      TWQ_QueryResultType resultType)
{
    // The entry is created inside the shared list, so the returned reference must not be used
    // after TSystemQueries has emptied that list.
    auto* entry = WQSystemQueries().AddClassToCollection<TWClass_WQSystemQuery>();
    TWClass_WQQuery& query = *entry->GetWQQuery();
    query.SetQueryName(name);
    query.SetQueryType(wqwqt_SysExecute);
    query.SetQueryResultType(resultType);
    query.SetReplaceDefaultBorlexQuery(true);
    // Names the built-in query to replace: "2316" for the query whose name is text 2316, or
    // "water" for the investigation type displayed as Water. An empty text names none.
    query.SetDefaultBorlexQueryName(defaultName);
    query.QueryConfig()->ConfigSysExecute()->SetParentNodeType(wqqn_ProjectQueries);
    return *entry;
}

// Empties the shared list at the end of the scope. Declare it before the first AddSystemQuery, so
// that an early return from a failed ASSERT cleans up as well.
struct TSystemQueries
{
    ~TSystemQueries() { WQSystemQueries().FreeAll(); }
};

// The schema with object types TESTA (tables of the investigation types BOD and WAS and an unnamed
// one), GRAF (a graphic attribute) and the project P00001 with registry rows.
void BuildSchema(TPJO_Database& setup)
{
    // The order goes from the general to the particular: system tables, object types, the project
    // manager, the project row and last the registry rows, which refer to the project and the type
    // by name.
    setup.TABLES_CheckSystemTables(true);
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddTestObjectType(*source, u"TESTA"_s);
    // WAS sits on the head table and BOD on a table below it. Both must lead to a query, so
    // looking at head tables alone would not be enough.
    AddTestTable(*source, u"TESTA"_s, u"TSTHEAD"_s, 1)->Description()->SetTab_InvestigationType(u"WAS"_s);
    AddTestTable(*source, u"TESTA"_s, u"TSTSMP"_s, 2)->Description()->SetTab_InvestigationType(u"BOD"_s);
    // The first test gives XXX a display name of question marks only, and the expected list then
    // has no query for it.
    AddTestTable(*source, u"TESTA"_s, u"TSTXXX"_s, 2)->Description()->SetTab_InvestigationType(u"XXX"_s);
    // The options are a bit mask and the enumerator is a bit position, hence the shift.
    AddTestObjectType(*source, u"GRAF"_s)->SetOptions(1u << TWClass_ObjectType::otopt_GraphicAttribute);
    AddTestTable(*source, u"GRAF"_s, u"GRAFHEAD"_s, 1);
    for (const QString& type : {u"TESTA"_s, u"GRAF"_s})
        setup.LOCTYPE_AddToDatabase(type, *source);
    setup.PRJMAN_Prepare();
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    // Only fills the parameters; the insert below writes the row. "A-1" is the number under which
    // the workflow database is asked later: opening P00001 there gives "Dam A-1".
    setup.PRJMAN_PrepareProjectParams(*params, u"P00001"_s, message, false, QString(), QString(), QString(),
                                      QString(), QString(), QString(), QString(), u"A-1"_s, u"anna"_s,
                                      u"Site"_s);
    setup.PRJMAN_HandleProjectParams(tecmd_insert, *params);
    // The INVID starts with the project id in six characters, followed by the object number in
    // four digits: P00001 and 0007 for object 7.
    setup.ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE) "
                     "VALUES ('P00001', 7, 'TESTA', 'P000010007???000', 1, '20260101')"_s);
    // LOCID is a valid 8 here, yet the lookup of object 8 is expected to find nothing: LOCID alone
    // does not get a row into the cache when the INVID cannot be read.
    setup.ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) "
                     "VALUES ('P00001', 8, 'TESTA', 'broken')"_s);
}

using ProjectOpening = RegisteredDatabaseTest;

TEST_P(ProjectOpening, BuiltInQueriesAndRegistryRows)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildSchema(*setup);
    // Has to stand before the project is opened, because the names Soil and Water of the expected
    // queries come from here.
    TMeasurementTypes measurements(
        {{u"WAS"_s, u"Water"_s}, {u"BOD"_s, u"Soil"_s}, {u"XXX"_s, u"????????"_s}});
    TWClass_Database& database =
        *Start(IniOf(u"One"_s, BackendConnection())).OpenDB(u"One"_s, QString(), QString(), true);
    // Makes sure the option has survived the way through the database. The missing query for GRAF
    // in the list below rests on it.
    ASSERT_TRUE(database.ObjectTypeDefinitions()->FindObjectType(u"GRAF"_s)->IsGraphicAttribute());
    TWClass_DatabaseProject& project = *database.PROJECT_Needed(u"P00001"_s);

    struct TExpected
    {
        QString Kind;
        QString Name;
        TWQ_QueryType Type;
        QString Descriptor;
        TWQ_QueryResultType ResultType;
        bool OnlyIfResults;
    };
    // The flags for hiding empty types are read from the opened database, so the expectation
    // follows its settings instead of fixing them.
    const TPJO_Database& physical = *database.WDODatabase();
    // All objects, the object type (no graphic attribute), the investigation types by name (none
    // without a name).
    const TExpected expected[] = {
        {u"LOCQUERY"_s, LocalizedString(2316), wqwqt_AllObjects, QString(), wqqrt_loc, false},
        {u"LOCQUERY"_s, u"TESTA name"_s, wqwqt_LocTypes, u"TESTA"_s, wqqrt_loc,
         physical.HideEmptyLocationTypes()},
        {u"MESQUERY"_s, u"Soil"_s, wqwqt_InvTypes, u"BOD"_s, wqqrt_mes, physical.HideEmptyMesPointTypes()},
        {u"MESQUERY"_s, u"Water"_s, wqwqt_InvTypes, u"WAS"_s, wqqrt_mes, physical.HideEmptyMesPointTypes()},
    };
    const TPJO_PrjDefs& queries = project.ProjectQueries();
    // Fatal on purpose: the loop uses the index of the queries for the expected array too, and a
    // longer list would read past its four entries.
    ASSERT_EQ(queries.Count(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < queries.Count(); ++i) {
        SCOPED_TRACE(i);
        const TPJO_PrjDefObj& definition = *queries.At(i);
        const TExpected& e = expected[i];
        EXPECT_EQ(definition.Obj_Desc, e.Kind);
        EXPECT_EQ(definition.Obj_Name, e.Name);
        EXPECT_EQ(definition.Obj_EnhDesc, e.Descriptor);
        ASSERT_NE(definition.Query(), nullptr);
        EXPECT_EQ(definition.Query()->QueryType(), e.Type);
        EXPECT_EQ(definition.Query()->ObjectDescriptor, e.Descriptor);
        EXPECT_EQ(definition.Query()->QueryResultType(), e.ResultType);
        EXPECT_EQ(definition.Query()->OnlyIfResultsExists(), e.OnlyIfResults);
    }

    // The registry rows of the project are cached; a row without an object number is not.
    const TObjectLOCRegistryItem* item = database.ObjectRegistry()->FindObjectLOCRegistryItem(u"P00001"_s, 7);
    // The checks below show where the fields come from: ObjectOpt 1 is OPT_PARAM, and CreaDate
    // 20260101 is the text stored in the column PHYSFILE.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ObjectType, u"TESTA"_s);
    EXPECT_EQ(item->INVID, u"P000010007???000"_s);
    EXPECT_EQ(item->ObjectOpt, 1);
    EXPECT_EQ(item->CreaDate, u"20260101"_s);
    EXPECT_EQ(database.ObjectRegistry()->FindObjectLOCRegistryItem(u"P00001"_s, 8), nullptr);
}

TEST_P(ProjectOpening, ASystemQueryStandsInForABuiltInQuery)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildSchema(*setup);
    TMeasurementTypes measurements({{u"WAS"_s, u"Water"_s}});
    TSystemQueries cleanUp;
    // Only for measurement results: it does not stand in for the object query.
    AddSystemQuery(u"Wrong kind"_s, u"2316"_s, wqqrt_mes);
    // Added after the entry of the wrong kind and with the same default name, so the search must
    // pass over the first match by name and go on to this one.
    AddSystemQuery(u"Overview"_s, u"2316"_s, wqqrt_loc);
    // The default name is here the display name of the type, and "water" has to match "Water"
    // whatever the case.
    AddSystemQuery(u"2387"_s, u"water"_s, wqqrt_mes);
    TWClass_Database& database =
        *Start(IniOf(u"One"_s, BackendConnection())).OpenDB(u"One"_s, QString(), QString(), true);
    const TPJO_PrjDefs& queries = database.PROJECT_Needed(u"P00001"_s)->ProjectQueries();
    // An empty descriptor asks for the query of all objects.
    const TPJO_PrjDefObj* all = queries.QUERREL_HasObjectTypeQuery(QString());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Obj_Name, u"Overview"_s);
    EXPECT_EQ(all->Query()->QueryType(), wqwqt_AllObjectsReplace);
    const TPJO_PrjDefObj* water = queries.QUERREL_HasInvTypeQuery(u"WAS"_s);
    ASSERT_NE(water, nullptr);
    // A number as the name is the text of that number.
    EXPECT_EQ(water->Obj_Name, LocalizedString(2387));
    // Unlike the query of all objects, which changes to a replacing type, the replaced
    // investigation query keeps its type and its descriptor WAS.
    EXPECT_EQ(water->Query()->QueryType(), wqwqt_InvTypes);
    EXPECT_EQ(water->Query()->ObjectDescriptor, u"WAS"_s);
}

TEST_P(ProjectOpening, WhereASystemQueryIsShown)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildSchema(*setup);
    TWClass_Database& database =
        *Start(IniOf(u"One"_s, BackendConnection())).OpenDB(u"One"_s, QString(), QString(), true);
    // The system query is added after the database was opened, so the answers below must come from
    // the list as it is at the time of the call and not from a state taken on opening.
    TSystemQueries cleanUp;
    TWClass_WQQuery& query = *AddSystemQuery(u"On objects"_s, QString(), wqqrt_loc).GetWQQuery();
    TWClass_WQConfigSysExecute& display = *query.QueryConfig()->ConfigSysExecute();
    display.SetParentNodeType(wqqn_Location);
    // A condition on the node: its value is compared with the text the caller passes for the node.
    // "testa" meets LOCTYPE=TESTA, so case does not count, while "TESTB" is refused.
    display.NodeConditions()->AddString(u"LOCTYPE=TESTA"_s);
    EXPECT_FALSE(database.QUERY_HasNodeQueries(wqqn_Project));
    EXPECT_TRUE(database.QUERY_HasNodeQueries(wqqn_Location));
    struct TCase
    {
        const char* Name;
        TWQ_QueryParentNodeType NodeType;
        TWQ_QueryResultTypes ResultTypes;
        QString Condition;
        bool Expected;
    };
    // The accepted result types form a set. The query delivers wqqrt_loc, so it passes with both
    // but not with wqqrt_mes alone.
    const TWQ_QueryResultTypes both = WQResultTypes(wqqrt_loc) | WQResultTypes(wqqrt_mes);
    const TCase cases[] = {
        {"object node of the type", wqqn_Location, both, u"testa"_s, true},
        {"object node of another type", wqqn_Location, both, u"TESTB"_s, false},
        {"other node type", wqqn_Mespoint, both, u"TESTA"_s, false},
        {"result type not accepted", wqqn_Location, WQResultTypes(wqqrt_mes), u"TESTA"_s, false},
    };
    // The first case is the accepted one; the others each change one argument that leads to the
    // refusal.
    for (const TCase& c : cases)
        EXPECT_EQ(database.QUERY_CanAddQueryToWOM(query, c.NodeType, c.ResultTypes, c.Condition), c.Expected)
            << c.Name;
    // Conditions on the database: an object type it does not have.
    query.QueryConfig()->QueryConditions()->AddString(u"LOCTYPE=NOSUCH"_s);
    EXPECT_FALSE(database.QUERY_CanAddQueryToWOM(query, wqqn_Location, both, u"TESTA"_s));
    // The node type still matches, so this answer shows that the conditions on the database are
    // weighed here as well.
    EXPECT_FALSE(database.QUERY_HasNodeQueries(wqqn_Location));
    // Not a system query that runs on nodes.
    query.QueryConfig()->QueryConditions()->FreeAll();
    query.SetQueryType(wqwqt_User);
    EXPECT_FALSE(database.QUERY_CanAddQueryToWOM(query, wqqn_Location, both, u"TESTA"_s));
}

TEST_P(ProjectOpening, WorkflowInformationOfTheProject)
{
    BORLEX_CLEAN_BACKEND(setup);
    BuildSchema(*setup);
    // The workflow database: here a function of the server that answers like the procedure.
    const bool server = GetParam() == TTestBackend::PostgreSQL;
    if (server) {
        // NONE gives no row, other numbers give one. The client ends in two blanks and is expected
        // as "Client", so the values are trimmed. The column nr is not among the two values
        // expected.
        setup->ExecuteSQL(u"CREATE OR REPLACE FUNCTION borlex_project_info(number text) "
                          "RETURNS TABLE(nr text, title text, client text) AS "
                          "$$ SELECT number, 'Dam ' || number, 'Client  '::text WHERE number <> 'NONE' $$ "
                          "LANGUAGE sql"_s);
    }
    const QString ini = IniOf(u"One"_s, BackendConnection(),
                              u"ProjectCreateProc=HOMP_JXQ\n[HOMP_JXQ]\nADOConnection="_s +
                                  TestConnectionString(GetParam(), FDir.path(), true) +
                                  u"\nBorlexProjectInfoProcedure=borlex_project_info\n"_s);
    TWClass_Database& database = *Start(ini).OpenDB(u"One"_s, QString(), QString(), true);
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    // One parameter object serves all three numbers. The entry "old" added in each round shows
    // that earlier values are cleared: after A-1 leaves two values and "old" makes three, NONE
    // must end with none.
    for (const QString& number : {u"A-1"_s, u"NONE"_s, u"it's"_s}) {
        SCOPED_TRACE(number.toStdString());
        params->SetPrjAlias(number);
        params->EnhancedProjectParams()->AddString(u"old"_s);
        if (server && number == u"A-1"_s) {
            database.PROJECT_GetHOMP_JXQ_Info(*params);
            const TWClass_StringList& values = *params->EnhancedProjectParams();
            ASSERT_EQ(values.Count(), 2);
            EXPECT_EQ(values.GetString(0), u"Dam A-1"_s);
            EXPECT_EQ(values.GetString(1), u"Client"_s);
            continue;
        }
        // No row (4138), or no such procedure: always chained with 4137.
        try {
            database.PROJECT_GetHOMP_JXQ_Info(*params);
            // On the server the number with the quote is an ordinary one: it must arrive as data,
            // give a row and raise no error. Elsewhere the procedure is missing, so each number
            // has to fail.
            if (!server || number != u"it's"_s)
                FAIL() << "no error";
        } catch (const EBorlexError& e) {
            // The last entry of the chain is the outermost message; the cause, such as 4138,
            // stands before it.
            EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(4137, {number}));
            if (server && number == u"NONE"_s) {
                EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(4138, {number})));
            }
        }
        // Reached after an error and after the successful call for "it's". A failed call leaves
        // the list empty, without "old".
        EXPECT_EQ(params->EnhancedProjectParams()->Count(), server && number == u"it's"_s ? 2 : 0);
    }
    // Opening the project asks the workflow database; a failure there does not stop the open.
    TWClass_DatabaseProject* project = database.PROJECT_Needed(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    const TWClass_StringList& opened = *project->ProjectParams()->EnhancedProjectParams();
    // The number asked on opening is the A-1 stored by BuildSchema, not the last one used in the
    // loop above.
    if (server) {
        ASSERT_EQ(opened.Count(), 2);
        EXPECT_EQ(opened.GetString(0), u"Dam A-1"_s);
    } else {
        EXPECT_EQ(opened.Count(), 0);
    }
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(ProjectOpening);

} // namespace ProjectOpeningTest
