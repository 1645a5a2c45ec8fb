/*
 * Builds queries in memory, has them turned into SQL and compares the text character for
 * character, blanks included. A query comes from MakeRunQuery, a test adds tables, conditions,
 * orders or user SQL through the single query it hands back, and Rendered then settles the
 * conditions, builds the statement and writes its values in as literals. One table of cases runs
 * against six dialects. Separate tests cover the table owner, refused input, the template preview,
 * the parts for map layers and the hints. The preview and map layer tests go to the query helper
 * directly, because they look at placeholders that Rendered would have filled.
 */
#include "QueryDatabaseSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQOrder.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_SQLStatement.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace SQLBuilderTest {

// Templates qualify a column with the full table name, so template conditions and orders are added
// under this name. Default joins use the short alias instead, as in LOCREG.LONGNAME.
const QString LocReg = u"BORLEX_LOC_LOCREG"_s;

// A project database of the dialect that is never opened: what the builder takes from it is the
// dialect, the table-set prefix, the owner and the object types.
std::unique_ptr<TPJO_Database> DialectDatabase(TSQLDialect dialect, const QString& owner = QString())
{
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Dialect"_s);
    database->WDO_ApplyDialectRules(dialect);
    // The owner goes into the SQL as it stands, so it has to bring its own dot: "dbo." gives
    // dbo.BORLEX_LOC_LOCREG.
    database->DatabaseDefs().FDBOwner = owner;
    // Tables named in a join besides the registers have to be known to the object types. Both get
    // type 1, and a measuring point query over just these two is expected to end in error 2414.
    for (const QString& table : {u"TSTA"_s, u"TSTB"_s}) {
        auto* structure =
            database->DatabaseOTD()->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
        structure->Description()->SetTab_Desc(table);
        structure->Description()->SetTab_Type(1);
    }
    return database;
}

// Hands back the query and, through single, the single query inside it that the tests go on to
// change. Callers keep the returned pointer in a local while they use single, even where that
// local is not read again.
std::unique_ptr<TWClass_WQQuery> JoinQuery(TWQ_QueryResultType resultType, const QStringList& tables,
                                           TWClass_WQSingleQuery*& single)
{
    // MakeRunQuery sets single, so the tables can be added only after this call.
    auto query = MakeRunQuery(resultType, wqsqt_DefaultJoin, single);
    single->Tables()->AddTables(tables);
    return query;
}

// The path shared by the tests that check executable SQL: settle the conditions, build the
// statement, render it for the database's dialect. An empty projectID asks for a query over the
// whole database, which then selects PRJ_ID instead of filtering by it.
QString Rendered(TPJO_Database& database, TWClass_WQSingleQuery& single, const QString& projectID,
                 TWQ_QueryResultType resultType,
                 TWQ_QueryBuildSQLOptions options = WQBuildOption(qbusqlo_Execute))
{
    // Comes before the build and works on the caller's query itself, which is why single is not
    // const.
    single.Where()->CheckFinalConditions();
    auto builder = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    // The built statement keeps its values apart from its text. Render puts them in as literals,
    // so a case can compare a single string.
    return builder->GetExecuteSQL(database, single, projectID, resultType, options).Render(database);
}

struct TDialectCase
{
    TSQLDialect Dialect;
    // Read by the date case alone; the other cases expect the same text from all six dialects.
    QString DateLiteral;
};

// The date literal of 24.12.2026 as the connection layer writes it for each dialect.
const TDialectCase Dialects[] = {
    {TSQLDialect::SQLite, u"'2026-12-24'"_s},
    {TSQLDialect::PostgreSQL, u"'2026-12-24'"_s},
    {TSQLDialect::MySQL, u"'2026-12-24'"_s},
    {TSQLDialect::MSSQLServer, u"CAST('2026-12-24' AS DATE)"_s},
    {TSQLDialect::Oracle, u"TO_DATE('24.12.2026','dd.mm.yyyy')"_s},
    {TSQLDialect::MSAccess, u"#12/24/2026#"_s},
};

// Expected is a function and not a plain string because the text can depend on the dialect's date
// literal. Build gets a database of the dialect under test and returns the rendered SQL.
struct TStatementCase
{
    // Appears in the trace of a failed comparison, next to the dialect.
    const char* Name;
    std::function<QString(TSQLDialect, const QString& dateLiteral)> Expected;
    std::function<QString(TPJO_Database&)> Build;
};

// In each Build the query stays in a local until Rendered has returned, since single is used up to
// that point.
const TStatementCase Statements[] = {
    {"default join over LOCREG at database level",
     [](TSQLDialect, const QString&) -> QString {
         // Without a project there is no WHERE, and the blanks around its place remain: three
         // stand before ORDER BY. With no view field the rows are ordered by LOCID.
         return u"SELECT LOCREG.PRJ_ID, LOCREG.LOCID FROM BORLEX_LOC_LOCREG  LOCREG   ORDER BY LOCREG.LOCID"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         auto query = JoinQuery(wqqrt_loc, {u"LOCREG"_s}, single);
         return Rendered(database, *single, QString(), wqqrt_loc);
     }},
    {"the same in a project, with a view field",
     [](TSQLDialect, const QString&) -> QString {
         // The project moves PRJ_ID from the select list into the WHERE. The view field LONGNAME
         // joins the select list and replaces LOCID as the order.
         return u"SELECT LOCREG.LOCID, LOCREG.LONGNAME FROM BORLEX_LOC_LOCREG  LOCREG  WHERE (LOCREG.PRJ_ID "
                u"= "
                "'PRJ001')  ORDER BY LOCREG.LONGNAME"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         auto query = JoinQuery(wqqrt_loc, {u"LOCREG"_s}, single);
         single->Visuals()->AddVisual(u"LOCREG.LONGNAME"_s);
         return Rendered(database, *single, u"PRJ001"_s, wqqrt_loc);
     }},
    {"a join naming only the object table drops LOCREG",
     [](TSQLDialect, const QString&) -> QString {
         // TSTA carries PRJ_ID and LOCID itself and no field of LOCREG is asked for, so LOCREG is
         // missing from the FROM although it was added first.
         return u"SELECT TSTA.PRJ_ID, TSTA.LOCID, TSTA.NAME FROM BORLEX_LOC_TSTA  TSTA  WHERE (TSTA.DEPTH "
                u">10)  "
                "ORDER BY TSTA.NAME"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         auto query = JoinQuery(wqqrt_loc, {u"LOCREG"_s, u"TSTA"_s}, single);
         // Conditions sit in two levels: AddOr opens a group and AddAnd puts a condition into it.
         // The text ">10" holds operator and value together and is written behind the field
         // unchanged.
         single->Where()->AddOr()->AddAnd(u"TSTA.DEPTH"_s, u">10"_s, true);
         single->Visuals()->AddVisual(u"TSTA.NAME"_s);
         return Rendered(database, *single, QString(), wqqrt_loc);
     }},
    {"measuring points of a register join, the register first",
     [](TSQLDialect, const QString&) -> QString {
         // Only INVID is selected and ordered by. The two tables are tied together by PRJ_ID and
         // LOCID in the WHERE, not by a JOIN clause.
         return u"SELECT PRBREG.INVID FROM BORLEX_LOC_PRBREG  PRBREG, BORLEX_LOC_TSTA  TSTA  WHERE "
                u"(PRBREG.PRJ_ID = "
                "TSTA.PRJ_ID) AND (PRBREG.LOCID = TSTA.LOCID)  ORDER BY PRBREG.INVID"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         // The object table is named first here, so the expected FROM shows that the builder puts
         // PRBREG in front.
         auto query = JoinQuery(wqqrt_mes, {u"TSTA"_s, u"PRBREG"_s}, single);
         return Rendered(database, *single, QString(), wqqrt_mes);
     }},
    {"the object placeholders of a user's SQL",
     [](TSQLDialect, const QString&) -> QString {
         return u"SELECT PRJ_ID, LOCID FROM T WHERE LOCID = 42 AND PRJ_ID = 'PRJ001' AND INVID = "
                "'PRJ0010042???000'"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserSQL, single);
         // The placeholders are filled from this id, not from the project argument, which is empty
         // in this case.
         query->TemplateObjID = u"PRJ0010042???000"_s;
         // The SQL writes $prjid$ in lower case and the other two in capitals; all three are
         // replaced, so case does not matter.
         single->UserSQL()->SetSQL(
             u"SELECT PRJ_ID, LOCID FROM T WHERE LOCID = $LOCID$ AND PRJ_ID = '$prjid$' AND INVID = '$INVID$'"_s);
         return Rendered(database, *single, QString(), wqqrt_loc);
     }},
    {"a template with DISTINCT selects its order field",
     [](TSQLDialect, const QString&) -> QString {
         // ZCOORDE is in the select list only because the query is ordered by it. PostgreSQL, for
         // one, rejects a SELECT DISTINCT whose ORDER BY names a column that is not selected.
         return u"SELECT DISTINCT BORLEX_LOC_LOCREG.LOCID, BORLEX_LOC_LOCREG.LONGNAME, "
                u"BORLEX_LOC_LOCREG.ZCOORDE "
                "FROM BORLEX_LOC_LOCREG WHERE (BORLEX_LOC_LOCREG.PRJ_ID = 'PRJ001')  ORDER BY "
                "BORLEX_LOC_LOCREG.LONGNAME, BORLEX_LOC_LOCREG.ZCOORDE DESC"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
         // Supplies the LOCREG table, the field LONGNAME and the order by it. An order added
         // afterwards comes second, as ZCOORDE does here.
         single->InitLocRegQuery(u"BORLEX"_s);
         single->Orders()->AddOrder(LocReg + u".ZCOORDE"_s)->SetSortType(wqvo_DescSort);
         return Rendered(database, *single, u"PRJ001"_s, wqqrt_loc);
     }},
    {"without DISTINCT it still selects the order field",
     [](TSQLDialect, const QString&) -> QString {
         // The option takes away the word DISTINCT and nothing else; the select list is the same
         // as in the case before.
         return u"SELECT BORLEX_LOC_LOCREG.LOCID, BORLEX_LOC_LOCREG.LONGNAME, BORLEX_LOC_LOCREG.ZCOORDE "
                "FROM BORLEX_LOC_LOCREG WHERE (BORLEX_LOC_LOCREG.PRJ_ID = 'PRJ001')  ORDER BY "
                "BORLEX_LOC_LOCREG.LONGNAME, BORLEX_LOC_LOCREG.ZCOORDE DESC"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
         single->InitLocRegQuery(u"BORLEX"_s);
         single->Orders()->AddOrder(LocReg + u".ZCOORDE"_s)->SetSortType(wqvo_DescSort);
         // Passing options replaces the default argument, so Execute has to be named again beside
         // NoDistinct.
         return Rendered(database, *single, u"PRJ001"_s, wqqrt_loc,
                         WQBuildOption(qbusqlo_Execute) | WQBuildOption(qbusqlo_NoDistinct));
     }},
    {"a date parameter as the dialect's literal",
     [](TSQLDialect, const QString& date) -> QString {
         // The literal follows the operator without a blank: PHYSFILE >='2026-12-24' for SQLite,
         // PHYSFILE >=#12/24/2026# for MSAccess.
         return u"SELECT DISTINCT BORLEX_LOC_LOCREG.PRJ_ID, BORLEX_LOC_LOCREG.LOCID, "
                u"BORLEX_LOC_LOCREG.LONGNAME "
                "FROM BORLEX_LOC_LOCREG WHERE (BORLEX_LOC_LOCREG.PHYSFILE >="_s +
                date + u")  ORDER BY BORLEX_LOC_LOCREG.LONGNAME"_s;
     },
     [](TPJO_Database& database) {
         TWClass_WQSingleQuery* single = nullptr;
         auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
         single->InitLocRegQuery(u"BORLEX"_s);
         // The ":?" in the operator marks a parameter whose value is supplied separately.
         TWClass_WQAnd* condition =
             single->Where()->AddOr()->AddAnd(LocReg + u".PHYSFILE"_s, u">=:?"_s, true);
         auto builder = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
         // Has to run before Rendered, which creates a builder of its own: the value travels on
         // the condition, not in this builder. It is given as day.month.year whatever the dialect.
         builder->AssignDefaultParamValue(&database, *condition, brlxft_Date, u"24.12.2026"_s);
         return Rendered(database, *single, QString(), wqqrt_loc);
     }},
};

// Runs 8 cases on 6 dialects, 48 comparisons in all, and goes on after a failed one because
// EXPECT_EQ does not end the test.
TEST(SQLBuilder, StatementsOverTheSixDialects)
{
    for (const TDialectCase& dialect : Dialects) {
        for (const TStatementCase& statement : Statements) {
            // All comparisons share one source line, so without this trace a failure would not
            // tell which dialect and case it belongs to.
            SCOPED_TRACE(ProviderTypeDisplayName(dialect.Dialect).toStdString() + ": " + statement.Name);
            // A new database for each case keeps anything a build might leave behind out of the
            // next one.
            auto database = DialectDatabase(dialect.Dialect);
            EXPECT_EQ(statement.Build(*database), statement.Expected(dialect.Dialect, dialect.DateLiteral));
        }
    }
}

// Checks the owner in both naming styles, since a join and a template place it differently.
TEST(SQLBuilder, TheOwnerStandsBeforeEveryTable)
{
    auto database = DialectDatabase(TSQLDialect::MSSQLServer, u"dbo."_s);
    TWClass_WQSingleQuery* single = nullptr;
    auto join = JoinQuery(wqqrt_loc, {u"LOCREG"_s}, single);
    // In a join the columns go through the alias LOCREG, so the owner appears once, in the FROM.
    EXPECT_EQ(
        Rendered(*database, *single, QString(), wqqrt_loc),
        u"SELECT LOCREG.PRJ_ID, LOCREG.LOCID FROM dbo.BORLEX_LOC_LOCREG  LOCREG   ORDER BY LOCREG.LOCID"_s);
    // Points single at the new template query; the join is not touched from here on.
    auto template_ = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    single->InitLocRegQuery(u"BORLEX"_s);
    // A template has no alias, so the owner stands before each column in the select list and the
    // order as well as before the table.
    EXPECT_EQ(
        Rendered(*database, *single, QString(), wqqrt_loc),
        u"SELECT DISTINCT dbo.BORLEX_LOC_LOCREG.PRJ_ID, dbo.BORLEX_LOC_LOCREG.LOCID, "
        "dbo.BORLEX_LOC_LOCREG.LONGNAME FROM dbo.BORLEX_LOC_LOCREG  ORDER BY dbo.BORLEX_LOC_LOCREG.LONGNAME"_s);
}

// Each refusal is told apart by its error number, so a statement refused for another reason fails
// the test too.
TEST(SQLBuilder, RefusedStatements)
{
    auto database = DialectDatabase(TSQLDialect::SQLite);
    // Returns the number of the EBorlexError, or -1 if the build went through. Exceptions of other
    // types are not caught and fail the test.
    const auto errorOf = [&](const std::function<void()>& build) -> int {
        try {
            build();
        } catch (const EBorlexError& e) {
            return e.WDError();
        }
        return -1;
    };
    // Set anew by each query below. The earlier queries live on in their own locals until the test
    // ends.
    TWClass_WQSingleQuery* single = nullptr;
    // Measuring points need a table that carries INVID.
    auto typeOne = JoinQuery(wqqrt_mes, {u"TSTA"_s, u"TSTB"_s}, single);
    EXPECT_EQ(errorOf([&] { Rendered(*database, *single, QString(), wqqrt_mes); }), 2414);
    // A table variable is the alias of every column: plain names only.
    auto aliased = JoinQuery(wqqrt_loc, {u"LOCREG x"_s}, single);
    EXPECT_EQ(errorOf([&] { Rendered(*database, *single, QString(), wqqrt_loc); }), 10274);
    // The object id goes into a user's SQL only when it is one.
    auto user = MakeRunQuery(wqqrt_loc, wqsqt_UserSQL, single);
    single->UserSQL()->SetSQL(u"SELECT PRJ_ID, LOCID FROM T WHERE INVID = '$INVID$'"_s);
    user->TemplateObjID = u"x' OR '1'='1"_s;
    EXPECT_EQ(errorOf([&] { Rendered(*database, *single, QString(), wqqrt_loc); }), 10273);
    // The project alone is asked for now, but the id is still the one with quotes in it, and the
    // refusal is the same.
    single->UserSQL()->SetSQL(u"SELECT PRJ_ID, LOCID FROM T WHERE PRJ_ID = '$PRJID$'"_s);
    EXPECT_EQ(errorOf([&] { Rendered(*database, *single, QString(), wqqrt_loc); }), 10273);
    // A location number that is none becomes 0.
    single->UserSQL()->SetSQL(u"select PRJ_ID, LOCID FROM T WHERE LOCID = $LOCID$"_s);
    EXPECT_EQ(Rendered(*database, *single, QString(), wqqrt_loc),
              u"select PRJ_ID, LOCID FROM T WHERE LOCID = 0"_s);
    single->UserSQL()->SetSQL(u" SELECT 1"_s);
    EXPECT_EQ(errorOf([&] { Rendered(*database, *single, QString(), wqqrt_loc); }), 2566);
    // A final operator outside the comparisons is refused.
    auto templated = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    single->InitLocRegQuery(u"BORLEX"_s);
    TWClass_WQAnd* condition = single->Where()->AddOr()->AddAnd(LocReg + u".LONGNAME"_s, u"=:?"_s, true);
    // Overwrites the operator after the condition was added as "=:?". Written into the WHERE, this
    // text would bring further conditions with it.
    condition->FinalOperator = u"= 'a' OR 1=1 OR LONGNAME ="_s;
    // Gives the parameter a value, so that a missing one cannot be what the build stops at.
    condition->RuntimeParam = u"a"_s;
    EXPECT_EQ(errorOf([&] { Rendered(*database, *single, QString(), wqqrt_loc); }), 10275);
}

// The preview needs no database: with a null one the names carry no owner, and neither the project
// nor the parameter gets a value.
TEST(SQLBuilder, ThePreviewOfATemplateShowsPlaceholders)
{
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    single->InitLocRegQuery(u"BORLEX"_s);
    single->Where()->AddOr()->AddAnd(LocReg + u".ZCOORDE"_s, u">=:?"_s, true);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    const TWQ_QueryBuildSQLOptions preview = WQBuildOption(qbusqlo_Preview);
    // At project level PRJ_ID is compared with the text $PRJID and left out of the select list. At
    // database level, below, the column is selected and the comparison is gone.
    EXPECT_EQ(
        builder->GetUserTemplateSQL(nullptr, *single, wqqnl_project, preview).Text,
        u"SELECT DISTINCT BORLEX_LOC_LOCREG.LOCID, BORLEX_LOC_LOCREG.LONGNAME FROM BORLEX_LOC_LOCREG WHERE "
        "(BORLEX_LOC_LOCREG.PRJ_ID = '$PRJID') AND (BORLEX_LOC_LOCREG.ZCOORDE >=:?)  ORDER BY "
        "BORLEX_LOC_LOCREG.LONGNAME"_s);
    EXPECT_EQ(
        builder->GetUserTemplateSQL(nullptr, *single, wqqnl_database, preview).Text,
        u"SELECT DISTINCT BORLEX_LOC_LOCREG.PRJ_ID, BORLEX_LOC_LOCREG.LOCID, BORLEX_LOC_LOCREG.LONGNAME FROM "
        "BORLEX_LOC_LOCREG WHERE (BORLEX_LOC_LOCREG.ZCOORDE >=:?)  ORDER BY BORLEX_LOC_LOCREG.LONGNAME"_s);
}

// For map layers the helper fills two outputs besides the statement: the SQL cut into its clauses
// and the plain field names.
TEST(SQLBuilder, MapLayersGetThePartsOfATemplate)
{
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    single->InitLocRegQuery(u"BORLEX"_s);
    single->Where()->AddOr()->AddAnd(LocReg + u".LOCTYPE"_s, u"=:?"_s, true);
    // This test does not go through Rendered, so it has to settle the conditions itself before the
    // build.
    single->Where()->CheckFinalConditions();
    // Reaches the condition added above, the first in the first group, and gives it the value that
    // ends up as :P2.
    single->Where()->Item(0)->AndAt(0)->RuntimeParam = u"BOREHOLE"_s;
    // The project value of :P1 comes from here, as this call takes no project argument.
    query->TemplateObjID = u"PRJ001"_s;
    auto database = DialectDatabase(TSQLDialect::PostgreSQL, u"gis."_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    TSQLGisParams parts;
    QStringList names;
    const TWDO_SQLStatement statement = builder->GetUserTemplateSQL(
        database.get(), *single, wqqnl_project, WQBuildOption(qbusqlo_GIS) | WQBuildOption(qbusqlo_Execute),
        &parts, &names);
    // The names carry no owner, while the same fields in parts.Select do. INVID, the coordinates
    // and EPSG come first, the template's own field LONGNAME after them.
    EXPECT_EQ(names, QStringList({LocReg + u".INVID"_s, LocReg + u".XCOORD"_s, LocReg + u".YCOORD"_s,
                                  LocReg + u".EPSG"_s, LocReg + u".LONGNAME"_s}));
    // The parts leave out the keywords SELECT, FROM and WHERE, but DISTINCT stays with the select
    // list.
    EXPECT_EQ(parts.Select,
              u"DISTINCT gis.BORLEX_LOC_LOCREG.INVID, gis.BORLEX_LOC_LOCREG.XCOORD, "
              "gis.BORLEX_LOC_LOCREG.YCOORD, gis.BORLEX_LOC_LOCREG.EPSG, gis.BORLEX_LOC_LOCREG.LONGNAME"_s);
    EXPECT_EQ(parts.From, u"gis.BORLEX_LOC_LOCREG"_s);
    // The values stay bound: the parts name their placeholders.
    EXPECT_EQ(parts.Where,
              u"(gis.BORLEX_LOC_LOCREG.PRJ_ID = :P1) AND (gis.BORLEX_LOC_LOCREG.LOCTYPE =:P2)"_s);
    // The order of the values matches the numbers in the text: the first belongs to :P1, the
    // second to :P2.
    EXPECT_EQ(statement.Values(), QList<TWDO_SQLValue>({TWDO_SQLValue::FromText(u"PRJ001"_s),
                                                        TWDO_SQLValue::FromText(u"BOREHOLE"_s)}));
    EXPECT_EQ(parts.XField, u"gis.BORLEX_LOC_LOCREG.XCOORD"_s);
    EXPECT_EQ(parts.INVIDField, u"gis.BORLEX_LOC_LOCREG.INVID"_s);
}

// The hint depends on the kind of query: a fixed text for user SQL, the description for a
// described template, and a text made from the tables for a default join.
TEST(SQLBuilder, HintsExplainTheTemplates)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto builder = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    TWClass_WQSingleQuery* single = nullptr;
    auto user = MakeRunQuery(wqqrt_loc, wqsqt_UserSQL, single);
    EXPECT_EQ(builder->GetHint(*single, *definitions), LocalizedString(3490));
    auto described = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
    single->SetQueryDescription(u"Boreholes and their layers"_s);
    EXPECT_EQ(builder->GetHint(*single, *definitions), u"Boreholes and their layers"_s);
    auto all = JoinQuery(wqqrt_loc, {u"LOCREG"_s}, single);
    // The hint of a join over LOCREG has many lines, separated by carriage return and line feed.
    const QStringList lines = builder->GetHint(*single, *definitions).split(u"\r\n"_s);
    // Must be an ASSERT: the lines below read fixed positions, which a shorter list would not
    // have.
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.at(0), LocalizedString(1961));
    EXPECT_EQ(lines.at(1), LocalizedString(1962));
    EXPECT_TRUE(lines.contains(u"LOCREG"_s));
    EXPECT_EQ(lines.last(), u"LOCK"_s + u"INFO"_s);
    auto points = JoinQuery(wqqrt_mes, {u"FILREG"_s}, single);
    EXPECT_TRUE(builder->GetHint(*single, *definitions).startsWith(LocalizedString(1971)));
    // TSTA alone gives a measuring point query nothing to explain, so the hint is empty and no
    // error is raised.
    auto other = JoinQuery(wqqrt_mes, {u"TSTA"_s}, single);
    EXPECT_EQ(builder->GetHint(*single, *definitions), QString());
    // A single query on its own has no hint.
    auto loose = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    EXPECT_EQ(builder->GetHint(*loose, *definitions), QString());
}

} // namespace SQLBuilderTest
