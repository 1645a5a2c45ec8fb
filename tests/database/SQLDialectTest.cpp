/*
 * Checks the SQL text a database object writes for seven pairs of connection kind and dialect,
 * then runs such text on real servers. One table of expected strings drives a single parameterized
 * test that needs no connection. The server tests build their table through a DDL command set and
 * reuse the definition it holds to type the rows they insert, so the create must come before the
 * inserts. Dates and backslashes get tests of their own, because a literal there can be accepted
 * by a server and still mean another value. The MySQL tests look at both ways a session may read a
 * backslash.
 */
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Dates.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_DF_SQLCmd.h"
#include "sql/TWDO_SQLStatement.h"
#include "sql/connection/TWDOQtConnection.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SQLDialectTest {

// The SQL a connection of the kind and dialect writes, from one definition.
struct TDialectCase
{
    // Becomes the last part of the test's name, so it has to be unique among the cases and made of
    // letters, digits and underscores, as googletest demands.
    const char* Label;
    // Matters beside the dialect: the two Oracle cases share it and differ in their large columns,
    // LONG RAW and LONG for ADO_DataBase, BLOB and CLOB for FDC_DataBase.
    TWDO_DataBaseType Kind;
    TSQLDialect Dialect;
    // Order counts, since the whole list is compared: the table first, then the single-field
    // indexes numbered in field order (I1 for ID, I2 for NAME), then the combined index C1.
    QStringList Create;
    // Expected for DEPTH, the definition's entry 2; the modify text below is expected for NAME,
    // entry 1.
    QString AddField;
    QString ModifyField;
    // A list because dialects differ in how many columns one statement drops: SQLite gets a
    // statement for each column, the other cases a single one for both.
    QStringList DropFields;
    QString DateLiteral;
    QString DateTimeLiteral;
    // The double blanks before WHERE and ORDER BY belong to the expected text. The condition and
    // the sort field pass through unquoted, so PostgreSQL's case still has PRJ_ID in capitals
    // beside a lower-case table name.
    QString Select;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TDialectCase. Without it a failure would print the parameter as raw bytes instead of its label.
void PrintTo(const TDialectCase& c, std::ostream* os)
{
    *os << c.Label;
}

// ID long (unique index), NAME text 40 (index), DEPTH double, D date, T timestamp, B blob, M memo.
void FillDefinition(TWDO_DF_TabDef& tabDef)
{
    // The fourth argument holds the index options: 3 leads to CREATE UNIQUE INDEX, 1 to CREATE
    // INDEX, 0 to no index. Keep the order of the entries, as the test picks NAME and DEPTH by
    // position.
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 3, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 40, 1, 0, 0));
    // The length reaches the SQL for the text field alone: 40 gives VARCHAR(40), while the 20 here
    // leaves a plain FLOAT or DOUBLE.
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"DEPTH"_s, brlxft_Double, 20, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"D"_s, brlxft_Date, 10, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"T"_s, brlxft_TimeStamp, 20, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"B"_s, brlxft_Blob, 0, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"M"_s, brlxft_Memo, 0, 0, 0, 0));
}

// Holds no state; the test builds its own database object and definition for each case, so no case
// sees the dialect rules of another.
class GeneratedSQL : public ::testing::TestWithParam<TDialectCase>
{
};

// Compares one case's strings with what the database writes. The database is never opened, so this
// covers the text alone and needs no server.
TEST_P(GeneratedSQL, FollowsTheDialect)
{
    const TDialectCase& c = GetParam();
    TWDODatabase database(c.Kind, u"Gen"_s);
    // Has to precede the calls below. The kind given to the constructor does not settle the
    // dialect: ADO_DataBase serves the Access, SQL Server and one of the Oracle cases.
    database.WDO_ApplyDialectRules(c.Dialect);
    TWDO_DF_TabDef tabDef;
    FillDefinition(tabDef);
    // Each entry of the last argument describes one combined index. The single entry "ID, NAME"
    // becomes one index over both fields, and the blank after its comma does not reach the quoted
    // list.
    EXPECT_EQ(database.WDO_SQLCreateTable(u"BORLEX_X"_s, tabDef, {u"ID, NAME"_s}), c.Create);
    EXPECT_EQ(database.WDO_SQLAddField(u"BORLEX_X"_s, *tabDef.At(2)), c.AddField);
    EXPECT_EQ(database.WDO_SQLModifyField(u"BORLEX_X"_s, *tabDef.At(1)), c.ModifyField);
    EXPECT_EQ(database.WDO_SQLDropFields(u"BORLEX_X"_s, {u"A"_s, u"B"_s}), c.DropFields);
    EXPECT_EQ(database.WDO_ReformatBorlexDateString(u"24.12.2026"_s), c.DateLiteral);
    EXPECT_EQ(database.WDO_ReformatBorlexDateTimeString(u"24.12.2026 13:05:09"_s), c.DateTimeLiteral);
    // A parameter typed as a date has to give the same literal as the direct call above, so both
    // ways into a statement stay alike.
    EXPECT_EQ(database.WDO_FormatSQLParameter(u"24.12.2026"_s, brlxft_Date), c.DateLiteral);
    // An empty text stays empty and is not turned into a date, so a caller can tell "no value"
    // from day 0.
    EXPECT_EQ(database.WDO_ReformatBorlexDateString(QString()), QString());
    EXPECT_EQ(database.WDO_ReformatBorlexDateTimeString(QString()), QString());
    // Only the start is compared, because the quoting of the table name that follows depends on
    // the dialect.
    EXPECT_EQ(database.WDO_SQLDropTable(u"BORLEX_X"_s).startsWith(u"DROP TABLE "_s), true);
    EXPECT_EQ(
        database.WDO_CreateSimpleSelect(u"BORLEX_PRJMGR"_s, false, u"*"_s, u"PRJ_ID=1"_s, u"PRJ_NAME"_s),
        c.Select);
}

// One row for each kind and dialect, from the same definition and the same values. Quoting is the
// main difference: brackets for Access and SQL Server, backticks for MySQL, double quotes for the
// rest, with PostgreSQL also turning names to lower case. Access writes its dates month first, so
// 24.12.2026 becomes #12/24/2026#.
const TDialectCase DialectCases[] = {
    {"Access",
     ADO_DataBase,
     TSQLDialect::MSAccess,
     {u"CREATE TABLE [BORLEX_X] ([ID] INTEGER, [NAME] VARCHAR(40), [DEPTH] FLOAT, [D] DATE, [T] DATETIME, "
      "[B] IMAGE, [M] MEMO)"_s,
      u"CREATE UNIQUE INDEX [BORLEX_X_I1] ON [BORLEX_X] ([ID])"_s,
      u"CREATE INDEX [BORLEX_X_I2] ON [BORLEX_X] ([NAME])"_s,
      u"CREATE INDEX [BORLEX_X_C1] ON [BORLEX_X] ([ID],[NAME])"_s},
     u"ALTER TABLE [BORLEX_X] ADD COLUMN [DEPTH] FLOAT"_s,
     u"ALTER TABLE [BORLEX_X] ALTER COLUMN [NAME] VARCHAR(40)"_s,
     {u"ALTER TABLE [BORLEX_X] DROP COLUMN [A],[B]"_s},
     u"#12/24/2026#"_s,
     u"#12/24/2026 13:05:09#"_s,
     u"SELECT * FROM [BORLEX_PRJMGR]  WHERE PRJ_ID=1  ORDER BY PRJ_NAME"_s},
    {"SQLServer",
     ADO_DataBase,
     TSQLDialect::MSSQLServer,
     {u"CREATE TABLE [BORLEX_X] ([ID] INTEGER, [NAME] VARCHAR(40), [DEPTH] FLOAT, [D] DATETIME, [T] "
      u"DATETIME, "
      "[B] IMAGE, [M] TEXT)"_s,
      u"CREATE UNIQUE INDEX [BORLEX_X_I1] ON [BORLEX_X] ([ID])"_s,
      u"CREATE INDEX [BORLEX_X_I2] ON [BORLEX_X] ([NAME])"_s,
      u"CREATE INDEX [BORLEX_X_C1] ON [BORLEX_X] ([ID],[NAME])"_s},
     u"ALTER TABLE [BORLEX_X] ADD [DEPTH] FLOAT"_s,
     u"ALTER TABLE [BORLEX_X] ALTER COLUMN [NAME] VARCHAR(40)"_s,
     {u"ALTER TABLE [BORLEX_X] DROP COLUMN [A],[B]"_s},
     u"CAST('2026-12-24' AS DATE)"_s,
     u"CAST('2026-12-24T13:05:09' AS DATETIME)"_s,
     u"SELECT * FROM [BORLEX_PRJMGR]  WHERE PRJ_ID=1  ORDER BY PRJ_NAME"_s},
    {"OracleADO",
     ADO_DataBase,
     TSQLDialect::Oracle,
     {u"CREATE TABLE \"BORLEX_X\" (\"ID\" INTEGER, \"NAME\" VARCHAR(40), \"DEPTH\" FLOAT, \"D\" DATE, \"T\" "
      u"DATE, "
      "\"B\" LONG RAW, \"M\" LONG)"_s,
      u"CREATE UNIQUE INDEX \"BORLEX_X_I1\" ON \"BORLEX_X\" (\"ID\")"_s,
      u"CREATE INDEX \"BORLEX_X_I2\" ON \"BORLEX_X\" (\"NAME\")"_s,
      u"CREATE INDEX \"BORLEX_X_C1\" ON \"BORLEX_X\" (\"ID\",\"NAME\")"_s},
     u"ALTER TABLE \"BORLEX_X\" ADD \"DEPTH\" FLOAT"_s,
     u"ALTER TABLE \"BORLEX_X\" MODIFY \"NAME\" VARCHAR(40)"_s,
     {u"ALTER TABLE \"BORLEX_X\" DROP (\"A\",\"B\")"_s},
     u"TO_DATE('24.12.2026','dd.mm.yyyy')"_s,
     u"TO_DATE('24.12.2026 13:05:09','dd.mm.yyyy hh24:mi:ss')"_s,
     u"SELECT * FROM \"BORLEX_PRJMGR\"  WHERE PRJ_ID=1  ORDER BY PRJ_NAME"_s},
    {"OracleFireDAC",
     FDC_DataBase,
     TSQLDialect::Oracle,
     {u"CREATE TABLE \"BORLEX_X\" (\"ID\" INTEGER, \"NAME\" VARCHAR(40), \"DEPTH\" FLOAT, \"D\" DATE, \"T\" "
      u"DATE, "
      "\"B\" BLOB, \"M\" CLOB)"_s,
      u"CREATE UNIQUE INDEX \"BORLEX_X_I1\" ON \"BORLEX_X\" (\"ID\")"_s,
      u"CREATE INDEX \"BORLEX_X_I2\" ON \"BORLEX_X\" (\"NAME\")"_s,
      u"CREATE INDEX \"BORLEX_X_C1\" ON \"BORLEX_X\" (\"ID\",\"NAME\")"_s},
     u"ALTER TABLE \"BORLEX_X\" ADD \"DEPTH\" FLOAT"_s,
     u"ALTER TABLE \"BORLEX_X\" MODIFY \"NAME\" VARCHAR(40)"_s,
     {u"ALTER TABLE \"BORLEX_X\" DROP (\"A\",\"B\")"_s},
     u"TO_DATE('24.12.2026','dd.mm.yyyy')"_s,
     u"TO_DATE('24.12.2026 13:05:09','dd.mm.yyyy hh24:mi:ss')"_s,
     u"SELECT * FROM \"BORLEX_PRJMGR\"  WHERE PRJ_ID=1  ORDER BY PRJ_NAME"_s},
    {"PostgreSQL",
     FDC_DataBase,
     TSQLDialect::PostgreSQL,
     {u"CREATE TABLE \"borlex_x\" (\"id\" INTEGER, \"name\" VARCHAR(40), \"depth\" FLOAT, \"d\" DATE, "
      "\"t\" TIMESTAMP, \"b\" BYTEA, \"m\" TEXT)"_s,
      u"CREATE UNIQUE INDEX \"borlex_x_i1\" ON \"borlex_x\" (\"id\")"_s,
      u"CREATE INDEX \"borlex_x_i2\" ON \"borlex_x\" (\"name\")"_s,
      u"CREATE INDEX \"borlex_x_c1\" ON \"borlex_x\" (\"id\",\"name\")"_s},
     u"ALTER TABLE \"borlex_x\" ADD COLUMN \"depth\" FLOAT"_s,
     u"ALTER TABLE \"borlex_x\" ALTER COLUMN \"name\" TYPE VARCHAR(40)"_s,
     {u"ALTER TABLE \"borlex_x\" DROP COLUMN \"a\", DROP COLUMN \"b\""_s},
     u"'2026-12-24'"_s,
     u"'2026-12-24 13:05:09'"_s,
     u"SELECT * FROM \"borlex_prjmgr\"  WHERE PRJ_ID=1  ORDER BY PRJ_NAME"_s},
    {"MySQL",
     FDC_DataBase,
     TSQLDialect::MySQL,
     {u"CREATE TABLE `BORLEX_X` (`ID` INTEGER, `NAME` VARCHAR(40), `DEPTH` DOUBLE, `D` DATE, `T` DATETIME, "
      "`B` LONGBLOB, `M` LONGTEXT)"_s,
      u"CREATE UNIQUE INDEX `BORLEX_X_I1` ON `BORLEX_X` (`ID`)"_s,
      u"CREATE INDEX `BORLEX_X_I2` ON `BORLEX_X` (`NAME`)"_s,
      u"CREATE INDEX `BORLEX_X_C1` ON `BORLEX_X` (`ID`,`NAME`)"_s},
     u"ALTER TABLE `BORLEX_X` ADD COLUMN `DEPTH` DOUBLE"_s,
     u"ALTER TABLE `BORLEX_X` MODIFY COLUMN `NAME` VARCHAR(40)"_s,
     {u"ALTER TABLE `BORLEX_X` DROP COLUMN `A`, DROP COLUMN `B`"_s},
     u"'2026-12-24'"_s,
     u"'2026-12-24 13:05:09'"_s,
     u"SELECT * FROM `BORLEX_PRJMGR`  WHERE PRJ_ID=1  ORDER BY PRJ_NAME"_s},
    {"SQLite",
     FDC_DataBase,
     TSQLDialect::SQLite,
     {u"CREATE TABLE \"BORLEX_X\" (\"ID\" INTEGER, \"NAME\" VARCHAR(40), \"DEPTH\" FLOAT, \"D\" DATETIME, "
      "\"T\" DATETIME, \"B\" BLOB, \"M\" MEMO)"_s,
      u"CREATE UNIQUE INDEX \"BORLEX_X_I1\" ON \"BORLEX_X\" (\"ID\")"_s,
      u"CREATE INDEX \"BORLEX_X_I2\" ON \"BORLEX_X\" (\"NAME\")"_s,
      u"CREATE INDEX \"BORLEX_X_C1\" ON \"BORLEX_X\" (\"ID\",\"NAME\")"_s},
     u"ALTER TABLE \"BORLEX_X\" ADD COLUMN \"DEPTH\" FLOAT"_s,
     u"ALTER TABLE \"BORLEX_X\" ALTER COLUMN \"NAME\" VARCHAR(40)"_s,
     {u"ALTER TABLE \"BORLEX_X\" DROP COLUMN \"A\""_s, u"ALTER TABLE \"BORLEX_X\" DROP COLUMN \"B\""_s},
     u"'2026-12-24'"_s,
     u"'2026-12-24 13:05:09'"_s,
     u"SELECT * FROM \"BORLEX_PRJMGR\"  WHERE PRJ_ID=1  ORDER BY PRJ_NAME"_s},
};

// The generator turns the label into the test name, giving for example
// Dialects/GeneratedSQL.FollowsTheDialect/SQLite, which can be used as a filter.
INSTANTIATE_TEST_SUITE_P(Dialects, GeneratedSQL, ::testing::ValuesIn(DialectCases),
                         [](const auto& info) { return std::string(info.param.Label); });

// Goes through the small text helpers on an Access database that is never opened: values by type,
// combined conditions, wildcards, type names and owners.
TEST(SQLTexts, LiteralsOwnersAndClauses)
{
    TWDODatabase access(ADO_DataBase, u"A"_s);
    // This call takes the provider type, where the parameterized test hands over the dialect
    // itself.
    access.WDO_ApplyDialectRules(ProviderType_MSAccess);
    // A value that is no date counts as day 0.
    EXPECT_EQ(access.WDO_ReformatBorlexDateString(u"x' OR 1=1"_s), u"#12/30/1899#"_s);
    // The quote inside the text is doubled, so it stays part of the literal: O'Hara becomes
    // 'O''Hara'.
    EXPECT_EQ(access.WDO_FormatSQLParameter(u"O'Hara"_s, brlxft_Text), u"'O''Hara'"_s);
    // Blanks around a number are cut and a decimal comma becomes a point, so " 1,5 " is written as
    // 1.5. A sign and an exponent, as in the next line, are kept as they stand.
    EXPECT_EQ(access.WDO_FormatSQLParameter(u" 1,5 "_s, brlxft_Double), u"1.5"_s);
    EXPECT_EQ(access.WDO_FormatSQLParameter(u"-2.5e3"_s, brlxft_Double), u"-2.5e3"_s);
    EXPECT_EQ(ErrorNumberOf([&] { access.WDO_FormatSQLParameter(u"1;DROP TABLE X"_s, brlxft_Long); }), 0);
    // A numeric type takes nothing but a number: text after the digits raises EBorlexError and
    // does not become part of the statement.
    EXPECT_THROW(access.WDO_FormatSQLParameter(u"1 OR 1=1"_s, brlxft_Small), EBorlexError);
    // A missing number is written as NULL, which is a valid SQL value; the date calls return an
    // empty text instead.
    EXPECT_EQ(access.WDO_FormatSQLParameter(QString(), brlxft_Long), u"NULL"_s);
    // Stricter than the date call at the top of this test: extra text after the time raises an
    // error and is not read as day 0.
    EXPECT_THROW(access.WDO_ReformatBorlexDateTimeString(u"24.12.2026 13:05:09' --"_s), EBorlexError);
    QString condition;
    // This call gives two results. The returned text is the plain value, here with its single
    // quote, while the last argument receives the literal for a condition, with the quote doubled.
    EXPECT_EQ(access.WDO_FormatPortalParameter(u"O'Hara"_s, brlxft_Text, condition), u"O'Hara"_s);
    EXPECT_EQ(condition, u"'O''Hara'"_s);
    EXPECT_THROW(access.WDO_FormatPortalParameter(u"5 OR 1=1"_s, brlxft_Long, condition), EBorlexError);
    // For a date both results are the same literal; the plain form of 24.12.2026 is not returned.
    EXPECT_EQ(access.WDO_FormatPortalParameter(u"24.12.2026"_s, brlxft_Date, condition), u"#12/24/2026#"_s);
    EXPECT_EQ(condition, u"#12/24/2026#"_s);

    // Each clause gets its own parentheses, so an AND inside one keeps its meaning when the
    // clauses are joined by OR. An empty list gives an empty text and no stray brackets.
    EXPECT_EQ(TWDODatabase::WDO_SQL_CombineOrClausels({u"A=1"_s, u"B=2"_s}), u"(A=1) OR (B=2)"_s);
    EXPECT_EQ(TWDODatabase::WDO_SQL_CombineOrClausels({}), QString());
    // The trailing blank is part of the result, so a table name can be appended directly.
    EXPECT_EQ(TWDODatabase::WDO_GenSelFrom(u"A,B"_s), u"SELECT A,B FROM "_s);
    EXPECT_TRUE(access.WDO_StringContainsWildCard(u"AB%"_s));
    EXPECT_FALSE(access.WDO_StringContainsWildCard(u"AB"_s));
    // Gives one underscore, the LIKE wildcard for a single character, per place: 3 becomes "___".
    EXPECT_EQ(access.WDO_SingleJoker(3), u"___"_s);

    TWDO_DF_FldEntry text(u"T"_s, brlxft_Text, 254, 0, 0, 0);
    EXPECT_EQ(access.WDO_FieldTypeText(text), u"VARCHAR(254)"_s);
    // An unknown type yields this marker text and no exception, so a caller has to look at the
    // text to notice it.
    TWDO_DF_FldEntry unknown(u"U"_s, brlxft_Unknown, 0, 0, 0, 0);
    EXPECT_EQ(access.WDO_FieldTypeText(unknown), u"UNKNOWN FIELDTYPE"_s);

    // The owner goes in front of the (quoted) table; expressions stay as they are.
    access.DatabaseDefs().FDBOwner = u"dbo."_s;
    // The owner set above ends in a point. Quoting treats owner and table as two names, so the
    // result is [dbo].[BORLEX_PRJMGR] and not one bracketed name with a point inside.
    TWDO_DF_SQLCmd command;
    EXPECT_EQ(
        access.WDO_CreateSimpleSelect(u"BORLEX_PRJMGR"_s, true, u"PRJ_ID"_s, QString(), QString(), &command),
        u"SELECT DISTINCT PRJ_ID FROM [dbo].[BORLEX_PRJMGR]"_s);
    // The optional command receives the same statement that is returned.
    EXPECT_EQ(command.SQLCmd, u"SELECT DISTINCT PRJ_ID FROM [dbo].[BORLEX_PRJMGR]"_s);
    EXPECT_EQ(access.WDO_SQLName(u"MAX(ID)"_s), u"MAX(ID)"_s);
    // Owner and prefix are added without quoting: X becomes dbo.X, and LOC_LOCREG becomes
    // BORLEX_LOC_LOCREG with no owner in front.
    EXPECT_EQ(access.WDO_GetOwnerTabName(u"X"_s), u"dbo.X"_s);
    EXPECT_EQ(access.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"BORLEX_LOC_LOCREG"_s);
    // The owner of new objects is derived from the user name, trimmed and in capitals: " reader "
    // becomes READER.
    access.SetUserName(u" reader "_s);
    EXPECT_EQ(access.WDO_GetObjOwner(), u"READER"_s);
}

// Values of the drivers read into the record layer's date forms.
TEST(ReadValues, DatesOfEveryFormBecomeRecordTexts)
{
    // One driver value with the text expected when a date is asked for and the text expected when
    // a time stamp is asked for.
    struct TCase
    {
        QVariant Value;
        QString Date;
        QString TimeStamp;
    };
    // A date alone gets midnight as its time. Fractions are brought to three digits, so .5 becomes
    // 500 and .123456 is cut to 123. The day 30.12.1899, the impossible 30 February, text that is
    // no date and a null date all give an empty text in both forms.
    const TCase cases[] = {
        {u"2026-12-24"_s, u"24.12.2026"_s, u"24.12.2026 00:00:00:000"_s},
        {u"2026-12-24 13:05:09.5"_s, u"24.12.2026"_s, u"24.12.2026 13:05:09:500"_s},
        {u"2026-12-24 13:05:09.123456"_s, u"24.12.2026"_s, u"24.12.2026 13:05:09:123"_s},
        {u"2026-12-24T13:05:09"_s, u"24.12.2026"_s, u"24.12.2026 13:05:09:000"_s},
        {u"24.12.2026 13:05:09:004"_s, u"24.12.2026"_s, u"24.12.2026 13:05:09:004"_s},
        {u"1899-12-30"_s, QString(), QString()},
        {u"2026-02-30"_s, QString(), QString()},
        {u"no date"_s, QString(), QString()},
        {QVariant(QDate(2026, 12, 24)), u"24.12.2026"_s, u"24.12.2026 00:00:00:000"_s},
        {QVariant(QDateTime(QDate(2026, 12, 24), QTime(23, 59, 59, 500))), u"24.12.2026"_s,
         u"24.12.2026 23:59:59:500"_s},
        {QVariant(QMetaType(QMetaType::QDate)), QString(), QString()},
    };
    for (const TCase& c : cases) {
        // The second argument picks the form, false for the date and true for the time stamp. The
        // function is static, so no connection is involved.
        EXPECT_EQ(TWDOQtConnection::RecordDateText(c.Value, false), c.Date)
            << c.Value.toString().toStdString();
        EXPECT_EQ(TWDOQtConnection::RecordDateText(c.Value, true), c.TimeStamp)
            << c.Value.toString().toStdString();
    }
}

// The sound forms of the dialects on real databases.
class DialectOnServer : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // googletest creates a fixture object for each test, so every run gets a fresh directory; it
    // is removed with its content when the fixture is destroyed after the test body.
    QTemporaryDir FDir;
};

// A field of a test table: name, type, length and options.
struct TTestField
{
    // A plain character pointer, so that a field list can be written as nested braces;
    // CreateDialectTable turns it into a QString. The text has to end in a zero, as a literal
    // does.
    const char16_t* Name;
    TBorlexFieldType Type;
    // One byte wide, so a test field cannot ask for a length above 255.
    uint8_t Length;
    uint32_t Options;
};

// Creates the table anew with the fields; the set holds its definition as created.
void CreateDialectTable(TWDOBASDatabase& database, const QString& table,
                        std::initializer_list<TTestField> fields, TWDO_DF_DDLCommandSet& create)
{
    // A table left behind by a test that ended early would make the create fail, so it is removed
    // first.
    DropTestTable(database, table);
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_Create;
    command->TableName = table;
    for (const TTestField& field : fields)
        command->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(QString::fromUtf16(field.Name), field.Type,
                                                                  field.Length, field.Options, 0, 0));
    // The set owns the command from here on and the local pointer is empty. Callers reach the
    // definition through CommandSet.At(0).
    create.Add(std::move(command));
    // The second argument names columns to drop, as the drop step of the next test shows, so a
    // create passes an empty list.
    database.WDO_DDLCommandSet(create, {});
}

// Takes one table through its whole life: filled, compared, read back, reduced by two columns,
// changed and checked. The steps build on each other, so moving one changes what the later ones
// find.
TEST_P(DialectOnServer, DropsModifiesCountsAndComparesDates)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_DIALECT"_s;
    TWDO_DF_DDLCommandSet create;
    CreateDialectTable(*database, table,
                       {{u"ID", brlxft_Long, 10, 3},
                        {u"NAME", brlxft_Text, 10, 1},
                        {u"D", brlxft_Date, 10, 0},
                        {u"T", brlxft_TimeStamp, 20, 0},
                        {u"A", brlxft_Double, 20, 0},
                        {u"B", brlxft_Double, 20, 0}},
                       create);

    // Rows bound through an execute command: dates and time stamps around midnight.
    TWDO_DF_ExecuteCommandSet insert;
    auto rows = std::make_unique<TWDO_DF_ExecuteCommand>();
    // The number in a placeholder is the position of the value in the record: :P0 takes value 0,
    // the ID, and :P4 takes value 4, column A. Column B is not named and stays empty.
    rows->SQLCmd.SQLCmd =
        u"INSERT INTO BORLEX_DIALECT (ID, NAME, D, T, A) VALUES (:P0, :P1, :P2, :P3, :P4)"_s;
    // The created definition supplies the types of the values, so texts such as 24.12.2026 are
    // bound as dates. Its field order has to match the placeholders.
    rows->TabDef.Assign(create.CommandSet.At(0)->TabDef);
    const QStringList stamps{u"24.12.2026 23:59:59:500"_s, u"25.12.2026 00:00:00:250"_s,
                             u"25.12.2026 01:00:00:000"_s, u"24.12.2026 22:59:59:999"_s};
    for (int i = 0; i < stamps.size(); ++i) {
        // The record belongs to the command; the pointer is used only until the command has been
        // filled.
        TWDO_DF_DataRecord* record = rows->AppendRecord();
        record->SetIntValue(0, i + 1);
        record->SetStringValue(1, u"Row"_s + QString::number(i));
        // The first ten characters are the date part: "24.12.2026 23:59:59:500" gives
        // "24.12.2026".
        record->SetStringValue(2, stamps[i].left(10));
        record->SetStringValue(3, stamps[i]);
        record->SetStringValue(4, u"1.5"_s);
    }
    insert.Add(std::move(rows));
    database->WDO_ExecuteCommandSet(insert);

    // The window runs from 23:00:00 to before 00:30:00 of the next day. Rows 1 (23:59:59:500) and
    // 2 (00:00:00:250) lie inside, row 3 (01:00) after it. Row 4 (22:59:59:999) lies a millisecond
    // before it, so a time rounded up to the full second would bring it in.
    const QString from = database->WDO_ReformatBorlexDateTimeString(u"24.12.2026 23:00:00"_s);
    const QString to = database->WDO_ReformatBorlexDateTimeString(u"25.12.2026 00:30:00"_s);
    QStringList ids;
    database->ReadFieldValues(u"SELECT ID FROM BORLEX_DIALECT WHERE T >= "_s + from + u" AND T < "_s + to +
                                  u" ORDER BY ID"_s,
                              &ids, true);
    EXPECT_EQ(ids, (QStringList{u"1"_s, u"2"_s}));
    // Column D holds the date without a time, so equality finds rows 2 and 3, whatever their hour.
    // The list is reused, and the expected ids require that the second read replaces the first
    // result.
    database->ReadFieldValues(u"SELECT ID FROM BORLEX_DIALECT WHERE D = "_s +
                                  database->WDO_ReformatBorlexDateString(u"25.12.2026"_s) + u" ORDER BY ID"_s,
                              &ids, true);
    EXPECT_EQ(ids, (QStringList{u"2"_s, u"3"_s}));
    // Without a condition all four rows count; with ID > 2 only rows 3 and 4 do.
    EXPECT_EQ(database->GetRecordCount(table, u"*"_s, QString(), wod_nodistinct), 4);
    EXPECT_EQ(database->GetRecordCount(table, u"ID"_s, u"ID > 2"_s, wod_nodistinct), 2);

    // Dates and time stamps come back in the record layer's forms (MySQL's DATETIME keeps whole
    // seconds).
    TWDO_DF_ReadCommandSet read;
    // Column D is read twice under different types. The type in the definition, not the column,
    // decides the form: as a date it gives 24.12.2026, as a time stamp the same value gets
    // midnight added.
    auto dates = std::make_unique<TWDO_DF_ReadCommand>();
    dates->SQLCmd.SQLCmd = u"SELECT D, T, D FROM BORLEX_DIALECT WHERE ID = 1"_s;
    dates->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"D"_s, brlxft_Date, 10, 0, 0, 0));
    dates->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"T"_s, brlxft_TimeStamp, 20, 0, 0, 0));
    // Definition entries belong to the selected columns by position, so the third may carry the
    // name D2, which the table does not have.
    dates->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"D2"_s, brlxft_TimeStamp, 20, 0, 0, 0));
    dates->ReadColumns = 3;
    dates->RecIDField = -1;
    // The set owns the command after Add; the returned pointer is how the rows are reached later
    // and is valid as long as the set lives.
    TWDO_DF_ReadCommand* datesRead = read.Add(std::move(dates));
    database->WDO_ReadCommandSet(read);
    // Stops the test here if the row is missing, because the next line refers to record 0.
    ASSERT_EQ(datesRead->DataRecords.Count(), 1);
    const TWDO_DF_DataRecord& row = *datesRead->DataRecords.At(0);
    EXPECT_EQ(row.GetStringValue(0), u"24.12.2026"_s);
    EXPECT_EQ(row.GetStringValue(1), GetParam() == TTestBackend::MariaDB ? u"24.12.2026 23:59:59:000"_s
                                                                         : u"24.12.2026 23:59:59:500"_s);
    EXPECT_EQ(row.GetStringValue(2), u"24.12.2026 00:00:00:000"_s);

    // Two columns dropped at once; a column changed (SQLite rebuilds the table, rows kept).
    TWDO_DF_DDLCommandSet drop;
    auto dropCommand = std::make_unique<TWDO_DF_DDLCommand>();
    dropCommand->DDLAction = tddl_DropFields;
    dropCommand->TableName = table;
    drop.Add(std::move(dropCommand));
    // The columns to drop are passed beside the command, whose own definition stays empty.
    database->WDO_DDLCommandSet(drop, {u"A"_s, u"B"_s});
    TWDO_DF_DDLCommandSet modify;
    auto modifyCommand = std::make_unique<TWDO_DF_DDLCommand>();
    modifyCommand->DDLAction = tddl_ModifyField;
    modifyCommand->TableName = table;
    // Widens NAME from 10 to 40 characters. Only the changed column is listed; the others have to
    // come through untouched.
    modifyCommand->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 40, 0, 0, 0));
    modify.Add(std::move(modifyCommand));
    database->WDO_DDLCommandSet(modify, {});
    // Thirty characters do not fit the old length, so on a server that enforces lengths this
    // update works only after the change. SQLite does not enforce them, so there the length check
    // further down is what counts.
    database->ExecuteSQL(u"UPDATE BORLEX_DIALECT SET NAME = '"_s + QString(30, u'x') + u"' WHERE ID = 1"_s);

    TWDO_DF_DDLCommandSet check;
    auto checkCommand = std::make_unique<TWDO_DF_DDLCommand>();
    checkCommand->DDLAction = tddl_Check;
    checkCommand->TableName = table;
    // With this option the command, which names ID alone, is filled up with the columns the table
    // really has. That shows both that A and B are gone and that NAME now has length 40.
    checkCommand->CommandOptions |= TCheckTableOption::ctopt_ExpandStructure;
    checkCommand->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 0, 0, 0));
    TWDO_DF_DDLCommand* checked = check.Add(std::move(checkCommand));
    database->WDO_DDLCommandSet(check, {});
    QStringList names;
    // Names are compared in capitals because PostgreSQL's columns were created in lower case.
    for (const TWDO_DF_FldEntry* entry : checked->TabDef)
        names.append(entry->FldName.toUpper());
    EXPECT_EQ(names, (QStringList{u"ID"_s, u"NAME"_s, u"D"_s, u"T"_s}));
    EXPECT_EQ(checked->TabDef.At(1)->FldLen, 40);
    EXPECT_EQ(database->GetFieldValueUserSQL(u"SELECT NAME FROM BORLEX_DIALECT WHERE ID = 1"_s),
              QString(30, u'x'));
    // The unique index survived the change.
    EXPECT_THROW(database->ExecuteSQL(u"INSERT INTO BORLEX_DIALECT (ID) VALUES (1)"_s), EBorlexError);
    DropTestTable(*database, table);
}

// Dates whose day and month swapped give another date or none, and a time stamp around noon.
TEST_P(DialectOnServer, DateLiteralsFindTheRowsTheBoundValuesFind)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_DATES"_s;
    TWDO_DF_DDLCommandSet create;
    // No index is asked for here, so the searches rest on the column values alone.
    CreateDialectTable(
        *database, table,
        {{u"ID", brlxft_Long, 10, 0}, {u"D", brlxft_Date, 10, 0}, {u"T", brlxft_TimeStamp, 20, 0}}, create);
    TWDO_DF_ExecuteCommandSet insert;
    auto rows = std::make_unique<TWDO_DF_ExecuteCommand>();
    rows->SQLCmd.SQLCmd = u"INSERT INTO BORLEX_DATES (ID, D, T) VALUES (:P0, :P1, :P2)"_s;
    rows->TabDef.Assign(create.CommandSet.At(0)->TabDef);
    // Rows 2 (05.01.) and 4 (01.05.) are each other's swap: a search for 01.05.2026 finds row 4
    // when read day first and row 2 when read month first. For the 24th and 31st a swap gives no
    // date at all.
    const QStringList dates{u"03.01.2026"_s, u"05.01.2026"_s, u"04.01.2026"_s,
                            u"01.05.2026"_s, u"24.12.2026"_s, u"31.12.2026"_s};
    for (int i = 0; i < dates.size(); ++i) {
        TWDO_DF_DataRecord* record = rows->AppendRecord();
        record->SetIntValue(0, i + 1);
        record->SetStringValue(1, dates[i]);
        // Rows 1, 3 and 5 get a time just before noon, rows 2, 4 and 6 one just after it.
        record->SetStringValue(2, dates[i] + (i % 2 == 0 ? u" 11:59:59:000"_s : u" 12:00:01:000"_s));
    }
    insert.Add(std::move(rows));
    database->WDO_ExecuteCommandSet(insert);
    // A server left at its default date style reads texts month-first (PostgreSQL's "ISO, MDY").
    if (GetParam() == TTestBackend::PostgreSQL)
        database->ExecuteSQL(u"SET DateStyle = 'ISO, MDY'"_s);

    // The comparison ends in a blank, as the placeholder is appended to it directly.
    struct TCase
    {
        const char16_t* Comparison;
        TWDO_SQLValueKind Kind;
        const char16_t* Value;
        QStringList IDs;
    };
    // In the fourth case row 3 counts because its 11:59:59 on 04.01. lies before noon, while row 2
    // is from the following day. In the last case only row 6, at 12:00:01 on 31.12., is later than
    // 11:00.
    const TCase cases[] = {
        {u"D < ", TWDO_SQLValueKind::Date, u"05.01.2026", {u"1"_s, u"3"_s}},
        {u"D >= ", TWDO_SQLValueKind::Date, u"24.12.2026", {u"5"_s, u"6"_s}},
        {u"D = ", TWDO_SQLValueKind::Date, u"01.05.2026", {u"4"_s}},
        {u"T < ", TWDO_SQLValueKind::TimeStamp, u"04.01.2026 12:00:00", {u"1"_s, u"3"_s}},
        {u"T > ", TWDO_SQLValueKind::TimeStamp, u"31.12.2026 11:00:00", {u"6"_s}},
    };
    // Runs a statement and returns the first column of each row in order. The table object starts
    // without fields, so the read takes its structure from the result.
    const auto ids = [&](const TWDO_SQLStatement& statement) {
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        database->ReadTableContent(statement, *result, TReadTableContentOption::rtcoo_ExpandStructure);
        QStringList found;
        for (int32_t r = 0; r < result->RecordCount(); ++r)
            found.append(result->GetRecord(r)->GetValue(0));
        return found;
    };
    // Each case runs three ways that have to agree: as rendered text, with literals written in
    // place of the values, and with bound values.
    for (const TCase& c : cases) {
        const QString value = QString::fromUtf16(c.Value);
        // The statement's date values are made from numbers, so the text is parsed day first here
        // and the server never sees the original spelling.
        const double number =
            c.Kind == TWDO_SQLValueKind::Date ? Ext_StrToDateDMY(value) : Ext_StrToDateTimeDMY(value);
        TWDO_SQLStatement statement;
        // Add stores the value and returns the placeholder to put into the text, so it has to be
        // called before the text is composed.
        const QString placeholder =
            statement.Add(c.Kind == TWDO_SQLValueKind::Date ? TWDO_SQLValue::FromDate(number)
                                                            : TWDO_SQLValue::FromTimeStamp(number));
        statement.Text = u"SELECT ID FROM "_s + table + u" WHERE "_s + QString::fromUtf16(c.Comparison) +
                         placeholder + u" ORDER BY ID"_s;
        // The text the trace and the query's last statement show runs as it stands.
        const QString rendered = statement.Render(*database);
        EXPECT_EQ(ids(TWDO_SQLStatement(rendered)), c.IDs) << rendered.toStdString();
        // Turns binding off, so the same statement is sent with its values as literals. It is
        // switched on again before the third run, which also restores it for the next case.
        database->SetUseParamSQL(false);
        EXPECT_EQ(ids(statement), c.IDs) << "literal " << rendered.toStdString();
        database->SetUseParamSQL(true);
        EXPECT_EQ(ids(statement), c.IDs) << "bound " << rendered.toStdString();
    }
    DropTestTable(*database, table);
}

// Texts that MySQL would read as escapes or as the end of the literal, were backslashes escapes.
const QString BackslashValues[] = {u"C:\\new\\table"_s, u"C:\\temp\\"_s, u"x\\' OR 1=1 -- "_s};

// Writes texts with backslashes through three literal paths, reads them back and then searches for
// them through four. A path whose literal means another text changes either the values read or the
// counts.
TEST_P(DialectOnServer, BackslashesInLiteralsStayAsTheyAre)
{
    // Opened as the project database, since QuotedValue is one of the paths under test.
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), FDir.path());
    const QString table = u"BORLEX_LITERALS"_s;
    TWDO_DF_DDLCommandSet create;
    CreateDialectTable(*database, table, {{u"ID", brlxft_Long, 10, 0}, {u"NAME", brlxft_Text, 40, 0}},
                       create);
    // Refers into the command set, which therefore has to live as long as the loop below uses the
    // definition.
    const TWDO_DF_TabDef& tabDef = create.CommandSet.At(0)->TabDef;
    // The program's MySQL sessions read a backslash as a plain character.
    if (GetParam() == TTestBackend::MariaDB) {
        EXPECT_TRUE(database->GetFieldValueUserSQL(u"SELECT @@SESSION.sql_mode"_s)
                        .contains(u"NO_BACKSLASH_ESCAPES"_s));
    }

    // Each literal path writes each value once (ids 1 to 9): the text parameter, the quoted value
    // of the project database and the literal statement of an execute command without binding.
    int id = 0;
    // The shared counter gives each value three ids in a row, so the values read back by ID are
    // three times the first, three times the second and three times the third.
    for (const QString& value : BackslashValues) {
        database->ExecuteSQL(u"INSERT INTO BORLEX_LITERALS (ID, NAME) VALUES ("_s + QString::number(++id) +
                             u", "_s + database->WDO_FormatSQLParameter(value, brlxft_Text) + u')');
        database->ExecuteSQL(u"INSERT INTO BORLEX_LITERALS (ID, NAME) VALUES ("_s + QString::number(++id) +
                             u", "_s + database->QuotedValue(value) + u')');
        // Without binding the execute command has to write its values as literals, which is the
        // path wanted here. The setting is restored at the end of the pass.
        database->SetUseParamSQL(false);
        TWDO_DF_ExecuteCommandSet insert;
        auto rows = std::make_unique<TWDO_DF_ExecuteCommand>();
        rows->SQLCmd.SQLCmd = u"INSERT INTO BORLEX_LITERALS (ID, NAME) VALUES (:P0, :P1)"_s;
        rows->TabDef.Assign(tabDef);
        TWDO_DF_DataRecord* record = rows->AppendRecord();
        record->SetIntValue(0, ++id);
        record->SetStringValue(1, value);
        insert.Add(std::move(rows));
        database->WDO_ExecuteCommandSet(insert);
        database->SetUseParamSQL(true);
    }
    QStringList names;
    database->ReadFieldValues(u"SELECT NAME FROM BORLEX_LITERALS ORDER BY ID"_s, &names, true);
    QStringList expected;
    for (const QString& value : BackslashValues)
        expected << value << value << value;
    EXPECT_EQ(names, expected);

    // In a condition each path finds the rows of its value and nothing else.
    for (const QString& value : BackslashValues) {
        QString portal;
        database->WDO_FormatPortalParameter(value, brlxft_Text, portal);
        for (const QString& literal :
             {database->WDO_FormatSQLParameter(value, brlxft_Text), database->QuotedValue(value),
              database->WDO_QuoteText(value), portal}) {
            // Three rows hold each value, one per writing path. A literal that ended too early or
            // lost a backslash would give another count or an error.
            EXPECT_EQ(database->GetRecordCount(table, u"*"_s, u"NAME = "_s + literal, wod_nodistinct), 3)
                << literal.toStdString();
        }
    }
    DropTestTable(*database, table);
}

// A MySQL session that reads backslashes as escapes (a server whose mode another statement
// changed): the dialect's literal then escapes them, and only so do the values come back.
TEST(MySQLLiterals, EscapedBackslashesFitASessionThatReadsEscapes)
{
    // Uses Qt's connection directly, because the program's own sessions treat a backslash as a
    // plain character and could not show this case.
    TTestServerSettings settings;
    if (!TestServerSettings(TTestBackend::MariaDB, settings))
        BORLEX_END_UNREACHABLE(TTestBackend::MariaDB, u"its BORLEX_TEST_MYSQL_* settings are not set"_s);
    const QString connection = u"escapes"_s;
    {
        // The connection and its query live in an inner block: removeDatabase must not be called
        // while objects still use the connection, and Qt warns if it is.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QMYSQL"_s, connection);
        db.setHostName(settings.Host);
        db.setPort(settings.Port);
        db.setUserName(settings.User);
        db.setPassword(settings.Password);
        db.setDatabaseName(settings.Database);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        // Changes this session only, so the other tests on the server keep their own mode.
        ASSERT_TRUE(query.exec(u"SET SESSION sql_mode = ''"_s));
        for (const QString& value : BackslashValues) {
            // The last argument asks for doubled backslashes. The server undoes the doubling while
            // reading the literal, so selecting it has to return the original value.
            ASSERT_TRUE(query.exec(u"SELECT "_s + QuoteSQLText(value, TSQLDialect::MySQL, true)))
                << value.toStdString();
            // The query stands before its first row after exec; the value can be read only once
            // next has moved onto it.
            ASSERT_TRUE(query.next());
            EXPECT_EQ(query.value(0).toString(), value);
        }
        // Unescaped, the first comes back with a line feed and a tab.
        ASSERT_TRUE(query.exec(u"SELECT "_s + QuoteSQLText(BackslashValues[0], TSQLDialect::MySQL, false)));
        ASSERT_TRUE(query.next());
        // Here \n and \t are the C++ escapes themselves, so the expected text holds a line feed
        // and a tab and no backslash at all.
        EXPECT_EQ(query.value(0).toString(), u"C:\new\table"_s);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Checks the quoting function without a server: which dialect heeds the backslash flag, and which
// form an unopened connection picks.
TEST(SQLTexts, TextLiteralsOfTheDialects)
{
    // The value is it's C:\x with one backslash; the doubling is C++ notation. The result for
    // MySQL with the flag set really holds two.
    const QString value = u"it's C:\\x"_s;
    EXPECT_EQ(QuoteSQLText(value, TSQLDialect::MySQL, true), u"'it''s C:\\\\x'"_s);
    EXPECT_EQ(QuoteSQLText(value, TSQLDialect::MySQL, false), u"'it''s C:\\x'"_s);
    for (const TSQLDialect dialect : {TSQLDialect::PostgreSQL, TSQLDialect::SQLite, TSQLDialect::MSSQLServer,
                                      TSQLDialect::Oracle, TSQLDialect::MSAccess}) {
        // The flag is set here too, yet the backslash stays single: outside MySQL only the quote
        // is doubled.
        EXPECT_EQ(QuoteSQLText(value, dialect, true), u"'it''s C:\\x'"_s);
    }
    // A connection that is not open quotes as the server would read it by default.
    TWDODatabase access(FDC_DataBase, u"M"_s);
    // The outcome equals the MySQL text with the flag set, so before opening, backslashes are
    // doubled.
    access.WDO_ApplyDialectRules(ProviderType_MySQL);
    EXPECT_EQ(access.WDO_FormatSQLParameter(value, brlxft_Text), u"'it''s C:\\\\x'"_s);
}

// Runs each server test once per backend and names it after the backend. MariaDB is the server
// that stands for the MySQL dialect.
INSTANTIATE_TEST_SUITE_P(Backends, DialectOnServer,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

} // namespace SQLDialectTest
