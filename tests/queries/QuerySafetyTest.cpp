/*
 * Runs queries on a small table on each configured database backend and checks how entered values
 * and stored SQL reach the server. A test builds a query with one condition, stores an entered
 * value in it and calls ParamsNeeded, which checks the value and leaves the final values in the
 * condition. Only then can GetExecuteSQL build the statement or Found run the query, even with
 * another runner object. Refused input is told by its error number, and the row count shows that
 * the table was left alone.
 */
#include "QueryDatabaseSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/tables/TW_Table.h"
#include "sql/TWDO_SQLStatement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuerySafetyTest {

const QString Hostile = u"BORLEX_TST_HOSTILE"_s;

// One row of the test table. AMOUNT is not listed here, since it is ten times the LocationID.
struct TRow
{
    int LocationID;
    QString Name;
};

// Names that a value written into SQL text would turn into something else. "a\'b" is a plain text
// with a backslash on every server (MariaDB runs without backslash escapes).
const TRow Rows[] = {{1, u"O'Brien"_s}, {2, u"x') OR (1=1"_s}, {3, u"a\\'b"_s},
                     {4, u"12"_s},      {5, u"a'b"_s},         {6, u"ab"_s}};

QString Quoted(const QString& text)
{
    // Works on a copy, because replace changes the string in place. Quotes are doubled and
    // backslashes left alone: O'Brien becomes 'O''Brien'.
    return u'\'' + QString(text).replace(u'\'', u"''"_s) + u'\'';
}

class QuerySafety : public QueryDatabaseTest
{
protected:
    void CreateHostileTable()
    {
        Database().ExecuteSQL(u"CREATE TABLE "_s + Hostile +
                              u" (PRJ_ID VARCHAR(6), LOCID INTEGER, NAME VARCHAR(40), AMOUNT FLOAT)"_s);
        // Gives six rows with amounts from 10 to 60, all in project PRJ001, so a location number
        // alone names a row.
        for (const TRow& row : Rows)
            Database().ExecuteSQL(u"INSERT INTO "_s + Hostile +
                                  u" (PRJ_ID, LOCID, NAME, AMOUNT) VALUES ('PRJ001', "_s +
                                  QString::number(row.LocationID) + u", "_s + Quoted(row.Name) + u", "_s +
                                  QString::number(row.LocationID * 10) + u')');
    }

    // A template over the table with one condition on a field.
    std::unique_ptr<TWClass_WQQuery> HostileQuery(const QString& field, const QString& condition,
                                                  TWClass_WQSingleQuery*& single, bool required = true)
    {
        // The single pointer is set here and leads into the returned query, so the caller must
        // keep that query while using it.
        auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, single);
        single->Tables()->AddTable(Hostile);
        single->TemplateDef()->TemplateJoin()->SetFrom(Hostile);
        single->SetDefaultTemplateFieldsToTable(Hostile, templateFields_Dest);
        single->TemplateDef()->SetWOMDistinct(false);
        // One condition in one group; ":?" in its text marks where the parameter goes.
        single->Where()->AddOr()->AddAnd(Hostile + u'.' + field, condition, required);
        return query;
    }

    // The location numbers the query finds.
    QList<int> Found(TWClass_WQQuery& query)
    {
        auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
        // The default source does not undo an earlier ParamsNeeded with the last value: the values
        // settled there are the ones used.
        runner->ExecuteWOMQuery(Database(), query, nullptr, WQParamsSource(tsqps_DefaultValue));
        QList<int> numbers;
        for (qsizetype i = 0; i < query.ObjectCount(); ++i)
            numbers.append(query.ObjectAt(i)->LocationID());
        // The statement asks for no order, so the numbers are sorted before they are compared.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

TEST_P(QuerySafety, EnteredValuesAreBoundAndFindOnlyTheirRow)
{
    BORLEX_OPEN_QUERY_DATABASE();
    CreateHostileTable();
    QStringList statements;
    for (const TRow& row : Rows) {
        SCOPED_TRACE(row.Name.toStdString());
        TWClass_WQSingleQuery* single = nullptr;
        auto query = HostileQuery(u"NAME"_s, u"=:?"_s, single);
        auto builder = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
        TWClass_WQAnd& condition = *single->Where()->Item(0)->AndAt(0);
        condition.SetLastParamValue(row.Name);
        // Must come before GetExecuteSQL and Found, as it turns the last value into the one that
        // is bound.
        ASSERT_TRUE(builder->ParamsNeeded(&Database(), *single, WQParamsSource(tsqps_LastValue)));
        statements.append(
            builder->GetExecuteSQL(Database(), *single, QString(), wqqrt_loc, WQBuildOption(qbusqlo_Execute))
                .Text);
        // Names such as "x') OR (1=1" must match as plain text. If one were read as SQL, other
        // rows would appear in the list or the statement would fail.
        EXPECT_EQ(Found(*query), QList<int>({row.LocationID}));
        // LastExecuteSQL is the readable form with the value written in and quoted, while the
        // statement from GetExecuteSQL carries only the placeholder.
        EXPECT_TRUE(single->LastExecuteSQL.contains(Quoted(row.Name)));
    }
    // The driver gets one text whatever was entered.
    statements.removeDuplicates();
    // Six different names leave one text, because the name travels beside the statement as :P1.
    EXPECT_EQ(statements.size(), 1);
    EXPECT_TRUE(statements.first().contains(u"NAME =:P1"_s));
    EXPECT_EQ(RowCount(Hostile), int(std::size(Rows)));
}

TEST_P(QuerySafety, ANumberParameterMustBeANumberBeforeAnythingRuns)
{
    BORLEX_OPEN_QUERY_DATABASE();
    CreateHostileTable();
    TWClass_WQSingleQuery* single = nullptr;
    // An optional parameter: a value that is given must still be a number.
    auto query = HostileQuery(u"AMOUNT"_s, u"=:?"_s, single, false);
    // Begins with a digit, so a reader that stops at the first foreign character would take it for
    // 5. The whole text has to be a number.
    single->Where()->Item(0)->AndAt(0)->SetLastParamValue(u"5 OR 1=1"_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    try {
        builder->ParamsNeeded(&Database(), *single, WQParamsSource(tsqps_LastValue));
        FAIL() << "the value is no number";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10276);
    }
    // Still empty, so the refusal came before any statement was run.
    EXPECT_TRUE(single->LastExecuteSQL.isEmpty());
    // "12,5,3" is no number either; "20" finds its row, a decimal comma reads as a point.
    for (const QString& bad : {u"12,5,3"_s, u"1e"_s}) {
        // Drops the values of the round before, so that each text is judged afresh.
        single->Where()->ClearParams();
        single->Where()->Item(0)->AndAt(0)->SetLastParamValue(bad);
        EXPECT_THROW(builder->ParamsNeeded(&Database(), *single, WQParamsSource(tsqps_LastValue)),
                     EBorlexError);
    }
    single->Where()->ClearParams();
    single->Where()->Item(0)->AndAt(0)->SetLastParamValue(u"20,0"_s);
    ASSERT_TRUE(builder->ParamsNeeded(&Database(), *single, WQParamsSource(tsqps_LastValue)));
    // "20,0" is read as 20.0, the amount of row 2 (2 * 10).
    EXPECT_EQ(Found(*query), QList<int>({2}));
    EXPECT_EQ(RowCount(Hostile), int(std::size(Rows)));
}

TEST_P(QuerySafety, AnInListIsBoundItemByItem)
{
    BORLEX_OPEN_QUERY_DATABASE();
    CreateHostileTable();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = HostileQuery(u"NAME"_s, u"IN (:?)"_s, single);
    TWClass_WQAnd& condition = *single->Where()->Item(0)->AndAt(0);
    // The operator as stored from an earlier run, in lower case.
    condition.SetLastOperator(u"in"_s);
    // The entered text is a whole list. The doubled quote in its second item stands for one, which
    // gives "x') OR (1=1", the name of row 2; 'ab' is row 6.
    condition.SetLastParamValue(u"('ab', 'x'') OR (1=1')"_s);
    auto builder = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    ASSERT_TRUE(builder->ParamsNeeded(&Database(), *single, WQParamsSource(tsqps_LastValue)));
    EXPECT_EQ(condition.FinalValues.size(), 2);
    EXPECT_EQ(Found(*query), QList<int>({2, 6}));
    const TWDO_SQLStatement statement =
        builder->GetExecuteSQL(Database(), *single, QString(), wqqrt_loc, WQBuildOption(qbusqlo_Execute));
    // One placeholder per item, and the stored operator keeps its lower case.
    EXPECT_TRUE(statement.Text.contains(u"in(:P1,:P2)"_s)) << statement.Text.toStdString();

    // In turn: no closing bracket after numbers, none after texts, an empty list, a comma without
    // an item behind it, and quotes without any brackets.
    for (const QString& bad : {u"(1,2"_s, u"('a','b'"_s, u"()"_s, u"('a',)"_s, u"a' OR 'b"_s}) {
        single->Where()->ClearParams();
        condition.SetLastParamValue(bad);
        try {
            builder->ParamsNeeded(&Database(), *single, WQParamsSource(tsqps_LastValue));
            // Notes the failure and goes on, so the other texts are still tried; FAIL would leave
            // the test here.
            ADD_FAILURE() << bad.toStdString() << " must be refused";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 10272) << bad.toStdString();
        }
    }
    EXPECT_EQ(RowCount(Hostile), int(std::size(Rows)));
}

TEST_P(QuerySafety, StatementsRunOneAtATimeAndReadOnly)
{
    BORLEX_OPEN_QUERY_DATABASE();
    CreateHostileTable();
    // A second statement in a user's SQL is refused before anything runs.
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_loc, wqsqt_UserSQL, single);
    single->UserSQL()->SetSQL(u"SELECT PRJ_ID, LOCID FROM "_s + Hostile + u"; DELETE FROM "_s + Hostile);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    try {
        runner->ExecuteWOMQuery(Database(), *query, nullptr, WQParamsSource(tsqps_DefaultValue));
        FAIL() << "a second statement must be refused";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10270);
    }
    // One statement runs; a ";" at its end and one inside a text are no second statement.
    single->UserSQL()->SetSQL(u"SELECT PRJ_ID, LOCID FROM "_s + Hostile + u" WHERE NAME <> ';' ;"_s);
    runner->ExecuteWOMQuery(Database(), *query, nullptr, WQParamsSource(tsqps_DefaultValue));
    // No row has ";" as its name, so the condition keeps all six.
    EXPECT_EQ(query->ObjectCount(), int(std::size(Rows)));

    // A stored condition with a comment is refused.
    TWClass_WQSingleQuery* commented = nullptr;
    auto withComment = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, commented);
    commented->Tables()->AddTable(Hostile);
    commented->TemplateDef()->TemplateJoin()->SetFrom(Hostile);
    commented->SetDefaultTemplateFieldsToTable(Hostile, templateFields_Dest);
    // In SQL "--" starts a comment that would swallow whatever the builder puts after this
    // condition.
    commented->Where()->AddOr()->AddAnd(Hostile + u".NAME"_s, u"='ab' --"_s, true);
    try {
        runner->ExecuteWOMQuery(Database(), *withComment, nullptr, WQParamsSource(tsqps_DefaultValue));
        FAIL() << "a comment in a stored condition must be refused";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10271);
    }

    // What a statement would change fails in the read-only scope, and the table keeps its rows; the
    // connection writes again afterwards.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // ReadTableContent is meant for reading, so the DELETE has to end in an error and not in an
    // empty table.
    EXPECT_THROW(Database().ReadTableContent(TWDO_SQLStatement(u"DELETE FROM "_s + Hostile), *table, {}),
                 EBorlexError);
    EXPECT_EQ(RowCount(Hostile), int(std::size(Rows)));
    // The same kind of statement works through ExecuteSQL, which shows that the read-only state
    // ended with the failed call. It takes one row, so five remain.
    Database().ExecuteSQL(u"DELETE FROM "_s + Hostile + u" WHERE LOCID = 6"_s);
    EXPECT_EQ(RowCount(Hostile), int(std::size(Rows)) - 1);
}

// The TEST_P bodies above run only through this line, once for each backend it names.
BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(QuerySafety);

} // namespace QuerySafetyTest
