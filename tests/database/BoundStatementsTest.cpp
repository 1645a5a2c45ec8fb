/*
 * Runs statements with bound values against a real table on three backends and compares the rows
 * that come back with exact texts. The tests share one table name: each drops the table, creates
 * it with the columns it needs and reads it through ReadTableContent, often by way of Rows. The
 * same text is run again with other values, or after DDL has changed the table, so a kept
 * statement that still follows old columns shows up as a wrong row. Reads are also given writing
 * statements, which must throw and leave the data as it was.
 */
#include "DatabaseTestServers.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_SQLStatement.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BoundStatementsTest {

const QString Table = u"BORLEX_BOUND"_s;

// The folder is made anew for each test and removed after it. A table on a database server
// outlives that folder, which is why the tests drop the table before they create it.
class BoundStatements : public ::testing::TestWithParam<TTestBackend>
{
protected:
    QTemporaryDir FDir;

    // The rows of the statement as "value|value" lines.
    static QStringList Rows(TWDOBASDatabase& database, const TWDO_SQLStatement& statement)
    {
        // A new table object for each call takes its structure from the select, so nothing is left
        // over from an earlier read. The statement must deliver at least two columns; a third one
        // would be read but not compared.
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        database.ReadTableContent(statement, *table, TReadTableContentOption::rtcoo_ExpandStructure);
        QStringList rows;
        for (int32_t r = 0; r < table->RecordCount(); ++r)
            rows.append(table->GetRecord(r)->GetValue(0) + u'|' + table->GetRecord(r)->GetValue(1));
        return rows;
    }
};

TEST_P(BoundStatements, ValuesOfEveryKindAreBound)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, Table);
    // Row 1 has DEPTH 2.5 and row 2 has 12, so the bound limit of 3 lets only row 1 through. The
    // doubled quote in the literal is stored as one, which the bound text it's has to match
    // without any doubling.
    database->ExecuteSQL(u"CREATE TABLE "_s + Table +
                         u" (ID INTEGER, NAME VARCHAR(40), DEPTH FLOAT, D DATE)"_s);
    database->ExecuteSQL(u"INSERT INTO "_s + Table +
                         u" (ID, NAME, DEPTH, D) VALUES (1, 'it''s', 2.5, '2026-12-24')"_s);
    database->ExecuteSQL(u"INSERT INTO "_s + Table +
                         u" (ID, NAME, DEPTH, D) VALUES (2, 'b', 12, '2026-12-25')"_s);
    TWDO_SQLStatement statement;
    // Add stores the value and returns the placeholder to put into the text. The order of these
    // calls fixes the order of the values: name, depth, date.
    const QString name = statement.Add(TWDO_SQLValue::FromText(u"it's"_s));
    const QString depth = statement.Add(TWDO_SQLValue::FromNumber(3));
    const QString date = statement.Add(TWDO_SQLValue::FromDate(Ext_StrToDateDMY(u"24.12.2026"_s)));
    statement.Text = u"SELECT ID, NAME FROM "_s + Table + u" WHERE NAME = "_s + name + u" AND DEPTH < "_s +
                     depth + u" AND D = "_s + date;
    EXPECT_EQ(Rows(*database, statement), QStringList({u"1|it's"_s}));
    // The same text with other values runs again (the statement stays prepared).
    TWDO_SQLStatement again(statement.Text, {TWDO_SQLValue::FromText(u"b"_s), TWDO_SQLValue::FromNumber(20),
                                             TWDO_SQLValue::FromDate(Ext_StrToDateDMY(u"25.12.2026"_s))});
    EXPECT_EQ(Rows(*database, again), QStringList({u"2|b"_s}));
    TWDO_SQLStatement list;
    // AddList returns the whole list with its parentheses, as nothing is put around it after IN.
    const QString items = list.AddList({TWDO_SQLValue::FromNumber(1), TWDO_SQLValue::FromNumber(2)});
    list.Text = u"SELECT ID, NAME FROM "_s + Table + u" WHERE ID IN "_s + items + u" ORDER BY ID"_s;
    EXPECT_EQ(Rows(*database, list), QStringList({u"1|it's"_s, u"2|b"_s}));

    // A table made anew under a kept statement is read as it is now.
    database->ExecuteSQL(u"DROP TABLE "_s + Table);
    // The new table has one more column and a different row. The old values of the second
    // statement still fit it (b, 1 below 20, the 25th), so id 3 shows that the new table was read.
    database->ExecuteSQL(u"CREATE TABLE "_s + Table +
                         u" (ID INTEGER, NAME VARCHAR(40), DEPTH FLOAT, D DATE, X INTEGER)"_s);
    database->ExecuteSQL(u"INSERT INTO "_s + Table +
                         u" (ID, NAME, DEPTH, D) VALUES (3, 'b', 1, '2026-12-25')"_s);
    EXPECT_EQ(Rows(*database, again), QStringList({u"3|b"_s}));
    // A statement without values keeps its colons.
    EXPECT_EQ(Rows(*database, TWDO_SQLStatement(u"SELECT ID, ':P1' FROM "_s + Table)),
              QStringList({u"3|:P1"_s}));
}

TEST_P(BoundStatements, ColumnsChangedByAnotherConnectionAreReadAsTheyAreNow)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    // Both connections are opened with the same folder and backend, so they work on the same
    // database. The second one makes changes that the first is not told about.
    BORLEX_OPEN_TEST_DATABASE(other, GetParam(), FDir.path());
    DropTestTable(*database, Table);
    database->ExecuteSQL(u"CREATE TABLE "_s + Table + u" (ID INTEGER, NAME VARCHAR(40), X INTEGER)"_s);
    database->ExecuteSQL(u"INSERT INTO "_s + Table + u" (ID, NAME, X) VALUES (1, 'a', 7)"_s);
    // Joins as many values as the structure read has fields, so the result shows the number and
    // order of the columns as well as their contents. The text is the same in every call; only the
    // id is bound.
    const auto everyColumn = [&](int id) {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        database->ReadTableContent(TWDO_SQLStatement(u"SELECT * FROM "_s + Table + u" WHERE ID = :P1"_s,
                                                     {TWDO_SQLValue::FromNumber(id)}),
                                   *table, TReadTableContentOption::rtcoo_ExpandStructure);
        QStringList rows;
        for (int32_t r = 0; r < table->RecordCount(); ++r) {
            QStringList values;
            for (int32_t f = 0; f < table->TableStructure()->FieldDefs()->Count(); ++f)
                values.append(table->GetRecord(r)->GetValue(f));
            rows.append(values.join(u'|'));
        }
        return rows;
    };
    EXPECT_EQ(everyColumn(1), QStringList({u"1|a|7"_s}));
    // Another connection (another program, or the same database registered twice) changes the
    // table's columns between two runs of the same text.
    other->ExecuteSQL(u"ALTER TABLE "_s + Table + u" ADD W VARCHAR(10)"_s);
    // Without a value the new column would read as empty text; the w proves that its content
    // arrives too.
    other->ExecuteSQL(u"UPDATE "_s + Table + u" SET W = 'w'"_s);
    EXPECT_EQ(everyColumn(1), QStringList({u"1|a|7|w"_s}));
    // Dropping X moves W from index 3 to index 2, so columns remembered from the last run would no
    // longer fit.
    other->ExecuteSQL(u"ALTER TABLE "_s + Table + u" DROP COLUMN X"_s);
    EXPECT_EQ(everyColumn(1), QStringList({u"1|a|w"_s}));
    // The same for a statement without values (as the structure of a table is read).
    other->ExecuteSQL(u"ALTER TABLE "_s + Table + u" ADD U VARCHAR(10)"_s);
    auto literal = TW_Borlex::CreateRoot<TWClass_Table>();
    database->ReadTableContent(u"SELECT * FROM "_s + Table, *literal,
                               TReadTableContentOption::rtcoo_ExpandStructure);
    // The columns are now ID, NAME, W and U, which puts W at index 2.
    EXPECT_EQ(literal->TableStructure()->FieldDefs()->Count(), 4);
    // Ends the test here if the row is missing, because the next line reads record 0 without a
    // check.
    ASSERT_EQ(literal->RecordCount(), 1);
    EXPECT_EQ(literal->GetRecord(0)->GetValue(2), u"w"_s);
    // A statement naming its columns stays prepared and reads them as before.
    EXPECT_EQ(Rows(*database, TWDO_SQLStatement(u"SELECT ID, NAME FROM "_s + Table + u" WHERE ID = :P1"_s,
                                                {TWDO_SQLValue::FromNumber(1)})),
              QStringList({u"1|a"_s}));
    other->ExecuteSQL(u"ALTER TABLE "_s + Table + u" ADD V VARCHAR(10)"_s);
    EXPECT_EQ(Rows(*database, TWDO_SQLStatement(u"SELECT ID, NAME FROM "_s + Table + u" WHERE ID = :P1"_s,
                                                {TWDO_SQLValue::FromNumber(1)})),
              QStringList({u"1|a"_s}));
}

TEST_P(BoundStatements, ReadsChangeNothing)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, Table);
    database->ExecuteSQL(u"CREATE TABLE "_s + Table + u" (ID INTEGER, NAME VARCHAR(40))"_s);
    database->ExecuteSQL(u"INSERT INTO "_s + Table + u" (ID, NAME) VALUES (1, 'a')"_s);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& sql :
         QStringList{u"DELETE FROM "_s + Table, u"UPDATE "_s + Table + u" SET NAME = 'x'"_s,
                     u"INSERT INTO "_s + Table + u" (ID, NAME) VALUES (2, 'b')"_s}) {
        SCOPED_TRACE(sql.toStdString());
        // The options are empty: the statement has to be refused whether or not the table object
        // could take a result.
        EXPECT_THROW(database->ReadTableContent(TWDO_SQLStatement(sql), *table, {}), EBorlexError);
        TWDO_SQLStatement bound;
        const QString id = bound.Add(TWDO_SQLValue::FromNumber(1));
        // The condition matches the one existing row, so a DELETE or UPDATE that got through would
        // change it and fail the comparison after the loop. An INSERT with VALUES takes no WHERE;
        // its error would come from the syntax and prove nothing, so it is left out.
        bound.Text = sql + u" WHERE ID = "_s + id;
        if (!sql.startsWith(u"INSERT"_s)) {
            EXPECT_THROW(database->ReadTableContent(bound, *table, {}), EBorlexError);
        }
    }
    // An exception alone does not show that nothing was written, so the contents are compared as
    // well.
    EXPECT_EQ(Rows(*database, TWDO_SQLStatement(u"SELECT ID, NAME FROM "_s + Table)),
              QStringList({u"1|a"_s}));
    // After the scope the connection writes as before, in and out of its own transactions.
    database->ExecuteSQL(u"UPDATE "_s + Table + u" SET NAME = 'c'"_s);
    EXPECT_EQ(Rows(*database, TWDO_SQLStatement(u"SELECT ID, NAME FROM "_s + Table)),
              QStringList({u"1|c"_s}));
}

// The backend name becomes part of the test name, so it may hold only letters, digits and
// underscores and must differ for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, BoundStatements,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace BoundStatementsTest
