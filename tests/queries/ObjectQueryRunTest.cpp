/*
 * Runs object queries against a real test database, once per backend, and checks which objects
 * come back, how they are named and what the counters say. A test opens the database, fills it
 * with boreholes, builds a query and hands it to RunQuery; the objects, counters and Executed flag
 * are then read from the query itself. Executed decides whether a later run does anything, so a
 * test that runs a finished query again has to reset it. Other tests cover steps run in sequence,
 * failing statements, a lost connection, conditions tested on the result rows and user-written
 * SQL.
 */
#include "QueryDatabaseSupport.h"
#include "TW_FakeDictionaries.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/tables/TW_Table.h"
#include "sql/TWDO_SQLStatement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectQueryRunTest {

const QString LocReg = u"BORLEX_LOC_LOCREG"_s;
const QString Head = u"BORLEX_LOC_BHHEAD"_s;
const QString Hostile = u"BORLEX_TST_HOSTILE"_s;

// A template over the location register left-joined with the master data.
void SetBoreholeTemplate(TWClass_WQSingleQuery& single)
{
    single.Tables()->AddTables({LocReg, Head});
    // The left join keeps a location that has no master data. Both key columns are needed, since
    // location numbers repeat between projects: number 2 exists in PRJ001 and, in one test, in
    // PRJ004 too.
    single.TemplateDef()->TemplateJoin()->SetFrom(LocReg + u" LEFT JOIN "_s + Head + u" ON ("_s + LocReg +
                                                  u".PRJ_ID = "_s + Head + u".PRJ_ID) AND ("_s + LocReg +
                                                  u".LOCID = "_s + Head + u".LOCID)"_s);
    single.SetDefaultTemplateFieldsToTable(LocReg, templateFields_Where);
    single.SetDefaultTemplateFieldsToTable(LocReg, templateFields_Dest);
    // The view field supplies the name of the objects found, the part after the bar in the
    // expected lines.
    single.Visuals()->AddVisual(LocReg + u".LONGNAME"_s);
}

// The runner lives for one run only, so whatever carries over to a second run is held by the
// query. Without a project the run is not tied to one.
void RunQuery(TPJO_Database& database, TWClass_WQQuery& query, const TWClass_ProjectParams* project = nullptr)
{
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    runner->ExecuteWOMQuery(database, query, project, WQParamsSource(tsqps_DefaultValue));
}

QString Location(const QString& project, int number, const QString& name)
{
    return project + QString::number(number).rightJustified(4, u'0') + u"???000|"_s + name;
}

using ObjectQueryRun = QueryDatabaseTest;

TEST_P(ObjectQueryRun, TheAllObjectsQueryListsTheVisibleProjectOnly)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), Database().OneTableSetPrefix());
    RunQuery(Database(), *query);
    EXPECT_TRUE(query->Executed);
    EXPECT_EQ(ResultLines(*query),
              QStringList({Location(u"PRJ001"_s, 1, u"B1"_s), Location(u"PRJ001"_s, 2, u"B2"_s),
                           Location(u"PRJ001"_s, 3, u"B3"_s)}));
    ASSERT_EQ(query->QueryResult()->ProjectCount(), 1);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(1), u"PRJ001"_s);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), Database().DatabaseName());
    EXPECT_EQ(query->RecCnt, 3);
    EXPECT_EQ(query->FirstSingleQuery()->Inserted, 3);
    // An object remembers the single query that found it, by pointer, so the query must still
    // exist when FoundBy is used.
    EXPECT_EQ(query->ObjectAt(0)->FoundBy, query->FirstSingleQuery());

    // An executed query is not run again.
    AddBorehole(u"PRJ001"_s, 4, u"B4"_s, u"b4"_s, u"1"_s);
    // B4 would match, so a count that stays at 3 shows that the second call left the old result
    // alone.
    RunQuery(Database(), *query);
    EXPECT_EQ(query->ObjectCount(), 3);
}

TEST_P(ObjectQueryRun, TheAllObjectsQueryTakesRowsOfManyProjectsInNameOrder)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    // Names sorted across the projects, so that rows of one project come apart; numbers of one to
    // four digits; one object without a name.
    AddBorehole(u"PRJ003"_s, 7, u"A7"_s, QString(), u"1"_s);
    // As text "B15" sorts between "B1" and "B2", which puts a row of PRJ004 between two rows of
    // PRJ001.
    AddBorehole(u"PRJ004"_s, 1234, u"B15"_s, QString(), u"1"_s);
    AddBorehole(u"PRJ003"_s, 9999, u"B25"_s, QString(), u"1"_s);
    AddBorehole(u"PRJ004"_s, 2, u"C2"_s, QString(), u"1"_s);
    AddBorehole(u"PRJ003"_s, 8, QString(), QString(), u"1"_s);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), Database().OneTableSetPrefix());
    RunQuery(Database(), *query);
    QStringList lines = ResultLines(*query);
    // Where the database puts the object without a name differs; the rest keeps the name order.
    const QString unnamed = Location(u"PRJ003"_s, 8, u"8"_s);
    // The removal checks two things at once: the unnamed object is there exactly once, under its
    // location number 8, and the remaining lines can be compared in a fixed order.
    EXPECT_EQ(lines.removeAll(unnamed), 1);
    EXPECT_EQ(lines, QStringList({Location(u"PRJ003"_s, 7, u"A7"_s), Location(u"PRJ001"_s, 1, u"B1"_s),
                                  Location(u"PRJ004"_s, 1234, u"B15"_s), Location(u"PRJ001"_s, 2, u"B2"_s),
                                  Location(u"PRJ003"_s, 9999, u"B25"_s), Location(u"PRJ001"_s, 3, u"B3"_s),
                                  Location(u"PRJ004"_s, 2, u"C2"_s)}));
    // One entry per project, in the order of the projects' first objects; the hidden one has none.
    QStringList projects;
    for (qsizetype i = 0; i < query->QueryResult()->ProjectCount(); ++i)
        projects.append(query->QueryResult()->ProjectAt(i)->GetPVString(1));
    // Sorting leaves the order of the entries untested; what counts here is that each of the three
    // projects has exactly one.
    projects.sort();
    EXPECT_EQ(projects, QStringList({u"PRJ001"_s, u"PRJ003"_s, u"PRJ004"_s}));
    // The query counts the objects it kept, three standard boreholes and the five added above. The
    // single query counts the rows it read, which include the one of the hidden project, so it has
    // 9.
    EXPECT_EQ(query->RecCnt, 8);
    EXPECT_EQ(query->FirstSingleQuery()->RecCnt, 9);
    // The objects are found again by project and number.
    const TWClass_WQResultObject* found =
        query->QueryResult()->Objects()->FindLocationObject(u"PRJ004"_s, 1234);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->VisName(), u"B15"_s);
    EXPECT_EQ(found->LocationID(), 1234);
}

TEST_P(ObjectQueryRun, AnObjectTypeQueryNamesItsObjectsByTheirLongName)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    // Location 9 lies in the same visible project, so only its type can keep it out of the result.
    Database().ExecuteSQL(u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME) "
                          "VALUES ('PRJ001', 9, 'OTHER', 'Not a borehole')"_s);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(u"BOREHOLE"_s, Database().OneTableSetPrefix());
    RunQuery(Database(), *query);
    EXPECT_EQ(ResultLines(*query),
              QStringList({Location(u"PRJ001"_s, 1, u"B1"_s), Location(u"PRJ001"_s, 2, u"B2"_s),
                           Location(u"PRJ001"_s, 3, u"B3"_s)}));
}

TEST_P(ObjectQueryRun, AProjectRunReadsTheLocationFromTheFirstColumn)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    // Without a name the object is named by its location number.
    AddBorehole(u"PRJ001"_s, 4, QString(), QString(), u"1"_s);
    auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    project->SetPrjID(u"PRJ001"_s);
    // The project carries the name of the database the run uses, as well as its own key.
    project->SetPrjDatabaseName(Database().DatabaseName());
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), Database().OneTableSetPrefix());
    RunQuery(Database(), *query, project.get());
    QStringList lines = ResultLines(*query);
    // No row order is expected of a project run, so the lines are sorted. With padded numbers the
    // text order equals the number order.
    lines.sort();
    EXPECT_EQ(lines, QStringList({Location(u"PRJ001"_s, 1, u"B1"_s), Location(u"PRJ001"_s, 2, u"B2"_s),
                                  Location(u"PRJ001"_s, 3, u"B3"_s), Location(u"PRJ001"_s, 4, u"4"_s)}));
    ASSERT_EQ(query->QueryResult()->ProjectCount(), 1);
    // The project key stands in the statement exactly once, so the restriction to the project is
    // neither left out nor repeated.
    EXPECT_EQ(query->FirstSingleQuery()->LastExecuteSQL.count(u"'PRJ001'"_s), 1);
}

TEST_P(ObjectQueryRun, TwoSingleQueriesFindingOneLocationGiveOneObject)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    TWClass_WQSingleQuery* byNumber = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, byNumber);
    SetBoreholeTemplate(*byNumber);
    // A condition is an And inside an Or group, and its text brings its own operator, here "=2"
    // and below "IN (...)".
    byNumber->Where()->AddOr()->AddAnd(LocReg + u".LOCID"_s, u"=2"_s, true);
    TWClass_WQSingleQuery* byName = query->SingleQueries()->AddSingleQuery();
    SetBoreholeTemplate(*byName);
    byName->Where()->AddOr()->AddAnd(LocReg + u".LONGNAME"_s, u" IN ('B2', 'B3')"_s, true);
    RunQuery(Database(), *query);
    EXPECT_EQ(ResultLines(*query),
              QStringList({Location(u"PRJ001"_s, 2, u"B2"_s), Location(u"PRJ001"_s, 3, u"B3"_s)}));
    EXPECT_EQ(byNumber->Inserted, 1);
    // The second query reads B2 and B3, but B2 is already in the result through the first one.
    // Hence RecCnt 2 and Inserted 1, and the query's total is 1 + 1 = 2.
    EXPECT_EQ(byName->Inserted, 1);
    EXPECT_EQ(byName->RecCnt, 2);
    EXPECT_EQ(query->RecCnt, 2);
}

TEST_P(ObjectQueryRun, ASequenceKeepsWhatEachStepFindsAgain)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    AddBorehole(u"PRJ001"_s, 4, u"B4"_s, u"b4"_s, u"8"_s);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(wqqrt_loc);
    // In sequence mode the steps are taken from SequenceQueries, where each further step narrows
    // the result; the single queries of the test above add theirs together.
    query->Queries()->SetExecuteSequence(true);
    TWClass_WQSingleQueries* steps = query->Queries()->SequenceQueries();
    // The first step has no condition and so supplies all the project's boreholes for the later
    // steps to choose from.
    SetBoreholeTemplate(*steps->AddSingleQuery());
    TWClass_WQSingleQuery* deep = steps->AddSingleQuery();
    SetBoreholeTemplate(*deep);
    deep->Where()->AddOr()->AddAnd(Head + u".INVZEND"_s, u">10"_s, true);
    auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    project->SetPrjID(u"PRJ001"_s);
    RunQuery(Database(), *query, project.get());
    // Step one finds four boreholes, step two the half of them deeper than 10 m.
    EXPECT_EQ(ResultLines(*query),
              QStringList({Location(u"PRJ001"_s, 2, u"B2"_s), Location(u"PRJ001"_s, 3, u"B3"_s)}));
    EXPECT_EQ(steps->Item(0)->Inserted, 4);
    // A later step inserts nothing: it marks the objects it finds again, and those without a mark
    // drop out.
    EXPECT_EQ(deep->Inserted, 0);

    // A third step tests against marks that the second one reset.
    TWClass_WQSingleQuery* named = steps->AddSingleQuery();
    SetBoreholeTemplate(*named);
    // B1 matches this step but was dropped by the second, and B2 passed the second but does not
    // match here. Only B3 passes all three; if the marks of step two were still set, B2 would stay
    // as well.
    named->Where()->AddOr()->AddAnd(LocReg + u".LONGNAME"_s, u" IN ('B1', 'B3')"_s, true);
    // Without this reset the run would return at once with the result of the two steps.
    query->Executed = false;
    RunQuery(Database(), *query, project.get());
    EXPECT_EQ(ResultLines(*query), QStringList({Location(u"PRJ001"_s, 3, u"B3"_s)}));
}

TEST_P(ObjectQueryRun, AFailingStatementStopsTheRunUnlessIgnored)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    TWClass_WQSingleQuery* missing = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, missing);
    missing->SetQueryName(u"Missing"_s);
    missing->Tables()->AddTable(u"BORLEX_LOC_NOSUCHTABLE"_s);
    missing->TemplateDef()->TemplateJoin()->SetFrom(u"BORLEX_LOC_NOSUCHTABLE"_s);
    missing->SetDefaultTemplateFieldsToTable(u"BORLEX_LOC_NOSUCHTABLE"_s, templateFields_Dest);
    try {
        RunQuery(Database(), *query);
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below sees only errors of the run.
        FAIL() << "a missing table must stop the run";
    } catch (const EBorlexError& e) {
        // The number tells a failed statement from a lost connection, which is reported as 10285.
        EXPECT_EQ(e.WDError(), 10280);
        const QStringList lines = ErrorLinesOf(e);
        EXPECT_GE(lines.size(), 2);
        // The last line names the single query, so that a user with several of them can tell which
        // one failed.
        EXPECT_TRUE(lines.last().contains(u"Missing"_s));
    }
    // As the failed run leaves the flag false, the same query can be run again below without a
    // reset.
    EXPECT_FALSE(query->Executed);

    // With IgnoreSQLError the single query finds nothing and the other one still runs.
    missing->TemplateDef()->SetIgnoreSQLError(true);
    SetBoreholeTemplate(*query->SingleQueries()->AddSingleQuery());
    RunQuery(Database(), *query);
    EXPECT_TRUE(query->Executed);
    EXPECT_EQ(missing->Inserted, 0);
    // All three objects come from the single query added after the failing one.
    EXPECT_EQ(query->ObjectCount(), 3);
}

TEST_P(ObjectQueryRun, ADeadConnectionLeavesTheQueryNotExecuted)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), Database().OneTableSetPrefix());
    // SQLite runs inside the process and has no server session that could be ended, so its
    // database is closed instead. For the two servers a second connection ends the session, and
    // the tested side learns of it only at its next statement.
    switch (GetParam()) {
    case TTestBackend::SQLite:
        Database().WDO_CloseDataBase();
        break;
    case TTestBackend::PostgreSQL:
    case TTestBackend::MariaDB: {
        const bool pg = GetParam() == TTestBackend::PostgreSQL;
        // The session number must be asked for through the connection under test, while it still
        // works; the second connection would return its own.
        const QString session =
            Database().GetFieldValueUserSQL(pg ? u"SELECT pg_backend_pid()"_s : u"SELECT CONNECTION_ID()"_s);
        ASSERT_FALSE(session.isEmpty());
        QString whyNot;
        auto killer = OpenTestDatabase(GetParam(), FDir.path(), whyNot);
        ASSERT_TRUE(killer) << whyNot.toStdString();
        // PostgreSQL ends a session through a function, called in a SELECT that returns a value.
        // KILL is a statement without a result, so it goes through ExecuteSQL.
        if (pg)
            killer->GetFieldValueUserSQL(u"SELECT pg_terminate_backend("_s + session + u')');
        else
            killer->ExecuteSQL(u"KILL "_s + session);
        break;
    }
    }
    try {
        RunQuery(Database(), *query);
        FAIL() << "a dead connection must stop the run";
    } catch (const EBorlexError& e) {
        // The user reads that the connection was lost, the driver's message below.
        EXPECT_EQ(e.WDError(), 10285);
        EXPECT_GE(ErrorLinesOf(e).size(), 2);
    }
    EXPECT_FALSE(query->Executed);
    // No object is left behind, so an empty result has to be read together with Executed to tell a
    // failed run from one that found nothing.
    EXPECT_EQ(query->ObjectCount(), 0);
}

TEST_P(ObjectQueryRun, AnIntreeConditionFiltersTheRowsItWasLeftOutOf)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    const QString layers = LocTable(u"BHLAYER"_s);
    // The counter runs on across the locations, giving the layers the record numbers 1 to 5.
    int record = 0;
    for (const auto& [location, soil] : std::vector<std::pair<int, QString>>{
             {1, u"G"_s}, {1, u"U"_s}, {2, u"fS"_s}, {3, u"T"_s}, {3, u"S"_s}})
        Database().ExecuteSQL(
            u"INSERT INTO "_s + layers + u" (PRJ_ID, LOCID, RECID, DEPTH, SOIL) VALUES ('PRJ001', "_s +
            QString::number(location) + u", "_s + QString::number(++record) + u", 1, '"_s + soil + u"')"_s);
    // The code tree of the layers' dictionary: fS below S, G on its own.
    TW_FakeDictionaries dictionaries;
    TW_FakeDictionary& soils = dictionaries.AddDictionary(u"DINBODEN"_s);
    // All five codes are known to the dictionary, but U and T get no place in the tree, so they
    // can never count as lying below S.
    for (const QString& code : {u"S"_s, u"fS"_s, u"G"_s, u"U"_s, u"T"_s})
        soils.AddCode(code, code);
    soils.AddTreeNode(QString(), u"S"_s);
    soils.AddTreeNode(u"S"_s, u"fS"_s);
    soils.AddTreeNode(QString(), u"G"_s);
    // The registration must last until the run is over, because the tree is needed when the rows
    // are tested. Declared after the dictionaries, it is also destroyed before them.
    const TBorlexDictionaryRegistrationScope scope(dictionaries);
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    single->Tables()->AddTables({LocReg, layers});
    // The inner join gives one row per layer, so a location comes up as often as it has layers:
    // twice for 1 and 3, once for 2.
    single->TemplateDef()->TemplateJoin()->SetFrom(LocReg + u" INNER JOIN "_s + layers + u" ON ("_s + LocReg +
                                                   u".PRJ_ID = "_s + layers + u".PRJ_ID) AND ("_s + LocReg +
                                                   u".LOCID = "_s + layers + u".LOCID)"_s);
    single->SetDefaultTemplateFieldsToTable(LocReg, templateFields_Where);
    single->SetDefaultTemplateFieldsToTable(LocReg, templateFields_Dest);
    single->Visuals()->AddVisual(LocReg + u".LONGNAME"_s);
    single->Where()->AddOr()->AddAnd(layers + u".SOIL"_s, u"INTREE ('S')"_s, true);
    RunQuery(Database(), *query);
    // The statement leaves the condition out; the rows of the result keep to it.
    EXPECT_FALSE(single->LastExecuteSQL.contains(u"INTREE"_s));
    // All five layer rows are read, and the condition is tested afterwards. Location 2 stays
    // through fS, which lies below S, and location 3 through S itself; location 1 has only G and U
    // and drops out.
    EXPECT_EQ(single->RecCnt, 5);
    EXPECT_EQ(ResultLines(*query),
              QStringList({Location(u"PRJ001"_s, 2, u"B2"_s), Location(u"PRJ001"_s, 3, u"B3"_s)}));
}

TEST_P(ObjectQueryRun, AUserStatementMayNameMoreColumnsThanTheQueryHasViewFields)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    // The usual user statements: the key alone, the key and the name, the key, name and type; the
    // query has one view field (with its extension text) or none. Columns past the view fields
    // still join the name, without an extension text.
    struct TCase
    {
        // The column list is a zero-terminated UTF-16 literal, turned into a QString inside the
        // loop.
        const char16_t* Columns;
        bool ViewField;
        QStringList Names;
    };
    const TCase cases[] = {
        {u"PRJ_ID, LOCID", true, {u"1"_s, u"2"_s, u"3"_s}},
        {u"PRJ_ID, LOCID, LONGNAME", true, {u"B1 m"_s, u"B2 m"_s, u"B3 m"_s}},
        {u"PRJ_ID, LOCID, LONGNAME, LOCTYPE",
         true,
         {u"B1 mBOREHOLE"_s, u"B2 mBOREHOLE"_s, u"B3 mBOREHOLE"_s}},
        {u"PRJ_ID, LOCID, LONGNAME", false, {u"B1"_s, u"B2"_s, u"B3"_s}},
        {u"PRJ_ID, LOCID, LONGNAME, LOCTYPE", false, {u"B1BOREHOLE"_s, u"B2BOREHOLE"_s, u"B3BOREHOLE"_s}},
    };
    // The first two columns are the key, and the columns after them are strung together as the
    // name. With the view field, the fourth column list gives "B1" + " m" + "BOREHOLE". With the
    // key alone there is nothing to string together, so the location number is the name and the
    // extension text is not added.
    for (const TCase& c : cases) {
        const QString columns = QString::fromUtf16(c.Columns);
        TWClass_WQSingleQuery* single = nullptr;
        auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserSQL, single);
        // The order by location number is needed because the expected lines are built by counting
        // up from 1.
        single->UserSQL()->SetSQL(u"SELECT "_s + columns + u" FROM "_s + LocReg +
                                  u" WHERE PRJ_ID = 'PRJ001' ORDER BY LOCID"_s);
        if (c.ViewField)
            single->Visuals()->AddVisual(LocReg + u".LONGNAME"_s, u" m"_s);
        // A throwing case is recorded with its column list and the loop goes on, so one bad case
        // does not hide the others.
        EXPECT_NO_THROW(RunQuery(Database(), *query)) << columns.toStdString();
        QStringList expected;
        for (int n = 0; n < c.Names.size(); ++n)
            expected.append(Location(u"PRJ001"_s, n + 1, c.Names[n]));
        EXPECT_EQ(ResultLines(*query), expected) << columns.toStdString() << " view field " << c.ViewField;
    }
}

// Parameterized tests run only when their suite is instantiated, so this line is what gives each
// test above its backends.
BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(ObjectQueryRun);

} // namespace ObjectQueryRunTest
