#include "DatabaseTestServers.h"

#include "schema/sql/TWDOBASDatabase.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_SQLStatement.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Rows written and read by kept statements, which SQLite and PostgreSQL run on the library's own
// connection under the Qt driver: the values stored and the texts read are those of the Qt driver
// (a select of every column is read through the driver).
namespace RowsPastTheDriverTest {

const QString Table = u"BORLEX_PAST_DRIVER"_s;

// ID, NAME (text 12), REMARK (memo), AMOUNT (double), N (long), PRJ (text 6, a fixed value).
void FillDefinition(TWDO_DF_TabDef& tabDef)
{
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 0, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 12, 0, 0, 1));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"REMARK"_s, brlxft_Memo, 0, 0, 0, 2));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"AMOUNT"_s, brlxft_Double, 0, 0, 0, 3));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"N"_s, brlxft_Long, 10, 0, 0, 4));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"PRJ"_s, brlxft_Text, 6, 0, 0, 5));
}

// The rows from the first id on as "value|value|..." lines, read by the select with a value reader.
QStringList ReadRows(TWDOBASDatabase& database, const QString& columns, int firstID)
{
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = u"SELECT "_s + columns + u" FROM "_s + Table + u" WHERE ID >= :P1 ORDER BY ID"_s;
    command.BoundValues = {TWDO_SQLValue::FromNumber(firstID)};
    FillDefinition(command.TabDef);
    command.RecIDField = 0;
    command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
    QStringList rows;
    command.ValueReader = [&rows](int32_t recID, const TWDO_ReadValue* values, int32_t count) {
        QStringList row{QString::number(recID)};
        for (int32_t i = 0; i < count; ++i)
            row.append(values[i].ToString());
        rows.append(row.join(u'|'));
    };
    database.WDO_ReadCommandSet(set);
    return rows;
}

// A read that learns its columns while reading (no definition given), the first id bound or written
// into the text: the columns learnt as "name type length" lines, then the rows as "value|value|..."
// lines.
QStringList ReadLearningColumns(TWDOBASDatabase& database, const QString& columns, int firstID, bool bound)
{
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = u"SELECT "_s + columns + u" FROM "_s + Table + u" WHERE ID >= "_s +
                            (bound ? u":P1"_s : QString::number(firstID)) + u" ORDER BY ID"_s;
    if (bound)
        command.BoundValues = {TWDO_SQLValue::FromNumber(firstID)};
    command.CommandOptions = TReadTableContentOption::rtcoo_ExpandStructure;
    command.RecIDField = -1;
    command.ReadColumns = -1;
    QStringList rows;
    command.ValueReader = [&rows](int32_t, const TWDO_ReadValue* values, int32_t count) {
        QStringList row;
        for (int32_t i = 0; i < count; ++i)
            row.append(values[i].ToString());
        rows.append(row.join(u'|'));
    };
    database.WDO_ReadCommandSet(set);
    QStringList lines;
    for (qsizetype f = 0; f < command.TabDef.Count(); ++f) {
        const TWDO_DF_FldEntry& entry = *command.TabDef.At(int32_t(f));
        lines.append(entry.FldName.toUpper() + u' ' + QString::number(int(entry.FldType)) + u' ' +
                     QString::number(entry.FldLen));
    }
    return lines + rows;
}

class RowsPastTheDriver : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The test table afresh, with a column of each kind the reads and writes below use.
    static void CreateTable(TWDOBASDatabase& database)
    {
        DropTestTable(database, Table);
        database.ExecuteSQL(u"CREATE TABLE "_s + Table +
                            u" (ID INTEGER, NAME VARCHAR(12), REMARK VARCHAR(200), AMOUNT DOUBLE PRECISION, "
                            "N INTEGER, PRJ VARCHAR(6))"_s);
    }

    QTemporaryDir FDir;
};

TEST_P(RowsPastTheDriver, StoreAndReadTheValuesTheDriverDoes)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    CreateTable(*database);
    // Texts beyond Latin-1 (a character outside the basic plane too), a text longer than its
    // field, a quote and placeholder-like characters inside a value, empty values, numbers of
    // many digits and signs.
    const QList<QStringList> written = {
        {u"Stadtwerke Süd"_s, u"𝔅 Bohrung ✓ – Ölfeld"_s, u"0.1"_s, u"-5"_s},
        {u"ABCDEFGHIJKLMNOP"_s, QString(), u"123456789.123456"_s, u"2147483647"_s},
        {u"x'y :P1 ?"_s, u"it's :POBJ"_s, u"-2.5"_s, QString()},
        {QString(), u"-"_s, u"0.0000001"_s, u"0"_s},
    };
    for (const int firstID : {1, 11}) {
        TWDO_DF_ExecuteCommandSet set;
        TWDO_DF_ExecuteCommand& insert = *set.Add(std::make_unique<TWDO_DF_ExecuteCommand>());
        insert.SQLCmd.SQLCmd =
            u"INSERT INTO "_s + Table +
            u" (ID, NAME, REMARK, AMOUNT, N, PRJ) VALUES (:P0, :P1, :P2, :P3, :P4, :PPRJ)"_s;
        FillDefinition(insert.TabDef);
        insert.FixedParams.append({u":PPRJ"_s, u"PRJ1"_s});
        for (qsizetype r = 0; r < written.size(); ++r) {
            TWDO_DF_DataRecord* record = insert.AppendRecord();
            record->SetIntValue(0, int32_t(firstID + r));
            for (int32_t f = 0; f < 4; ++f)
                record->SetStringValue(f + 1, written[r][f]);
        }
        database->WDO_ExecuteCommandSet(set);
    }
    const QStringList expected = {
        u"1|1|Stadtwerke S|𝔅 Bohrung ✓ – Ölfeld|0.1|-5|PRJ1"_s,
        u"2|2|ABCDEFGHIJKL||123456789.123456|2147483647|PRJ1"_s,
        u"3|3|x'y :P1 ?|it's :POBJ|-2.5||PRJ1"_s,
        u"4|4||-|0.0000001|0|PRJ1"_s,
    };
    const QString columns = u"ID, NAME, REMARK, AMOUNT, N, PRJ"_s;
    // Twice each: the second run of a text takes its kept statement.
    for (int run = 0; run < 2; ++run) {
        const QStringList named = ReadRows(*database, columns, 1);
        ASSERT_EQ(named.size(), 8);
        EXPECT_EQ(named.mid(0, 4).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(named[r + 4].section(u'|', 2).toStdString(),
                      expected[r].section(u'|', 2).toStdString());
        EXPECT_EQ(ReadRows(*database, u"*"_s, 1).join(u'\n').toStdString(), named.join(u'\n').toStdString());
    }
    // The values as stored, read by a statement of its own.
    QStringList stored;
    database->ReadFieldValues(u"SELECT NAME FROM "_s + Table + u" WHERE ID = 1"_s, &stored, true);
    EXPECT_EQ(stored.join(u'|').toStdString(), "Stadtwerke S");
    DropTestTable(*database, Table);
}

TEST_P(RowsPastTheDriver, LearnTheColumnsAndReadTheValuesTheDriverDoes)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    CreateTable(*database);
    // Texts beyond Latin-1, empty and missing values, numbers whole and not.
    const QStringList inserts = {
        u"1, 'Stadtwerke', '𝔅 Bohrung ✓ – Ölfeld', 0.1, -5, 'PRJ1'"_s,
        u"2, 'Łódź', NULL, 123456789.123456, 1073741823, NULL"_s,
        u"3, '', 'x', -2.5, NULL, 'P'"_s,
        u"4, NULL, '', NULL, 0, 'PRJ2'"_s,
    };
    for (const QString& values : inserts)
        database->ExecuteSQL(u"INSERT INTO "_s + Table + u" (ID, NAME, REMARK, AMOUNT, N, PRJ) VALUES ("_s +
                             values + u')');
    // Columns with a declared type and expressions without one, typed by the first row's values.
    const QString expressions = u"N + N AS TWICE, AMOUNT / 2 AS HALF, 'Ölfeld' AS WORD, NULL AS NOVALUE"_s;
    const QString named = u"ID, NAME, REMARK, AMOUNT, N, PRJ, "_s + expressions;
    const QString every = u"*, "_s + expressions;
    for (const int firstID : {1, 4, 100}) {
        // Twice each, with the first id bound and written into the text: the second run of a
        // named text takes its kept statement; the select of every column is read through the
        // driver.
        for (int run = 0; run < 4; ++run) {
            const bool bound = run % 2 == 0;
            const QStringList direct = ReadLearningColumns(*database, named, firstID, bound);
            const QStringList driver = ReadLearningColumns(*database, every, firstID, bound);
            EXPECT_EQ(direct.join(u'\n').toStdString(), driver.join(u'\n').toStdString()) << firstID << bound;
            ASSERT_EQ(direct.size(), 10 + std::max(0, 5 - firstID)) << firstID << bound;
        }
    }
    const QStringList rows = ReadLearningColumns(*database, named, 1, false).mid(10);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].section(u'|', 0, 5).toStdString(), "1|Stadtwerke|𝔅 Bohrung ✓ – Ölfeld|0.1|-5|PRJ1");
    EXPECT_EQ(rows[1].section(u'|', 0, 5).toStdString(), "2|Łódź||123456789.123456|1073741823|");
    EXPECT_EQ(rows[3].section(u'|', 0, 5).toStdString(), "4||||0|PRJ2");
    EXPECT_EQ(rows[0].section(u'|', 6).toStdString(), "-10|0.05|Ölfeld|");
    DropTestTable(*database, Table);
}

TEST_P(RowsPastTheDriver, TextsInPlainAsciiAndBeyondReadAsTheDriverReadsThem)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, Table);
    database->ExecuteSQL(u"CREATE TABLE "_s + Table +
                         u" (ID INTEGER, NAME VARCHAR(12), REMARK VARCHAR(200))"_s);
    // A character beyond ASCII last, first, alone, beside ASCII of the printable kinds (a quote
    // doubled in the statement; no backslash, which MariaDB reads as an escape), a single ASCII
    // character.
    const QStringList names = {u"Bohrung 12ü"_s, u"ßohrung"_s, u"é"_s, u"A"_s, u"B-7\u00a0"_s, u"𝔅"_s};
    const QString printable = u" !\"#$%&()*+,-./09:;<=>?@AZ[]^_`az{|}~"_s;
    for (qsizetype r = 0; r < names.size(); ++r)
        database->ExecuteSQL(u"INSERT INTO "_s + Table + u" (ID, NAME, REMARK) VALUES ("_s +
                             QString::number(r + 1) + u", '"_s + names[r] + u"', '"_s + printable + names[r] +
                             u"''')"_s);
    const QStringList direct = ReadLearningColumns(*database, u"ID, NAME, REMARK"_s, 1, true);
    EXPECT_EQ(direct.join(u'\n').toStdString(),
              ReadLearningColumns(*database, u"*"_s, 1, true).join(u'\n').toStdString());
    ASSERT_EQ(direct.size(), 3 + names.size());
    for (qsizetype r = 0; r < names.size(); ++r)
        EXPECT_EQ(direct[3 + r].toStdString(),
                  QString(QString::number(r + 1) + u'|' + names[r] + u'|' + printable + names[r] + u'\'')
                      .toStdString());
    DropTestTable(*database, Table);
}

// The placeholders of a text are found once; each run still checks them against its own
// definition, so a placeholder beyond a shorter definition fails every time and stores nothing.
TEST_P(RowsPastTheDriver, EveryRunChecksThePlaceholdersAgainstItsDefinition)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    CreateTable(*database);
    const QString insert = u"INSERT INTO "_s + Table + u" (ID, NAME, N) VALUES (:P0, :P1, :P4)"_s;
    const auto run = [&](bool wholeDefinition, int32_t id) {
        TWDO_DF_ExecuteCommandSet set;
        TWDO_DF_ExecuteCommand& command = *set.Add(std::make_unique<TWDO_DF_ExecuteCommand>());
        command.SQLCmd.SQLCmd = insert;
        if (wholeDefinition) {
            FillDefinition(command.TabDef);
        } else {
            command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 0, 0, 0));
            command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 12, 0, 0, 1));
        }
        TWDO_DF_DataRecord* record = command.AppendRecord();
        record->SetIntValue(0, id);
        record->SetStringValue(1, u"row "_s + QString::number(id));
        if (wholeDefinition)
            record->SetStringValue(4, QString::number(id * 10));
        database->WDO_ExecuteCommandSet(set);
    };
    run(true, 1);
    EXPECT_ANY_THROW(run(false, 2));
    run(true, 3);
    EXPECT_ANY_THROW(run(false, 4));
    EXPECT_EQ(ReadRows(*database, u"ID, NAME, REMARK, AMOUNT, N, PRJ"_s, 1).join(u'\n').toStdString(),
              "1|1|row 1|||10|\n3|3|row 3|||30|");
    DropTestTable(*database, Table);
}

// A kept select of a date column, read through the driver on PostgreSQL, between reads of the
// library's own: every read gives all its rows, each in turn and again, the driver's read too.
TEST_P(RowsPastTheDriver, ReadsAfterAKeptReadThroughTheDriverGiveAllTheirRows)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, Table);
    database->ExecuteSQL(u"CREATE TABLE "_s + Table + u" (ID INTEGER, NAME VARCHAR(12), D DATE)"_s);
    for (int id = 1; id <= 5; ++id)
        database->ExecuteSQL(u"INSERT INTO "_s + Table + u" (ID, NAME, D) VALUES ("_s + QString::number(id) +
                             u", 'N"_s + QString::number(id) + u"', '2024-0"_s + QString::number(id) +
                             u"-1"_s + QString::number(id) + u"')"_s);
    // The rows from the first id on as "value|value|..." lines, with the date column or without.
    const auto read = [&](int firstID, bool withDate) {
        TWDO_DF_ReadCommandSet set;
        TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
        command.SQLCmd.SQLCmd = (withDate ? u"SELECT ID, NAME, D FROM "_s : u"SELECT ID, NAME FROM "_s) +
                                Table + u" WHERE ID >= :P1 ORDER BY ID"_s;
        command.BoundValues = {TWDO_SQLValue::FromNumber(firstID)};
        command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 0, 0, 0));
        command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 12, 0, 0, 1));
        if (withDate)
            command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"D"_s, brlxft_Date, 10, 0, 0, 2));
        command.RecIDField = -1;
        command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
        QStringList rows;
        command.ValueReader = [&rows](int32_t, const TWDO_ReadValue* values, int32_t count) {
            QStringList row;
            for (int32_t i = 0; i < count; ++i)
                row.append(values[i].ToString());
            rows.append(row.join(u'|'));
        };
        database->WDO_ReadCommandSet(set);
        return rows;
    };
    const auto readDates = [&](int firstID) { return read(firstID, true); };
    const QStringList firstDates = readDates(1);
    ASSERT_EQ(firstDates.size(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_TRUE(
            firstDates[r].startsWith(QString::number(r + 1) + u"|N"_s + QString::number(r + 1) + u'|'))
            << firstDates[r].toStdString();
        EXPECT_FALSE(firstDates[r].section(u'|', 2).isEmpty()) << r;
    }
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(read(2, false).join(u' ').toStdString(), "2|N2 3|N3 4|N4 5|N5") << run;
        EXPECT_EQ(readDates(3).join(u'\n').toStdString(), firstDates.mid(2).join(u'\n').toStdString()) << run;
        EXPECT_EQ(readDates(1).join(u'\n').toStdString(), firstDates.join(u'\n').toStdString()) << run;
    }
    DropTestTable(*database, Table);
}

// Kept writes through the driver (fixed values only; rows with a date, which only the driver binds
// on PostgreSQL), alone and inside a transaction of their own: after each the library's
// connection is free again on SQLite and PostgreSQL, and the reads after it give all their rows.
TEST_P(RowsPastTheDriver, ReadsAfterAKeptWriteThroughTheDriverRunOnTheLibrarysConnection)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, Table);
    database->ExecuteSQL(u"CREATE TABLE "_s + Table + u" (ID INTEGER, NAME VARCHAR(12), D DATE)"_s);
    const bool libraryConnection = GetParam() != TTestBackend::MariaDB;
    // The names of the rows from the first id on, read by a kept select.
    const auto names = [&](int firstID) {
        TWDO_DF_ReadCommandSet set;
        TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
        command.SQLCmd.SQLCmd = u"SELECT NAME FROM "_s + Table + u" WHERE ID >= :P1 ORDER BY ID"_s;
        command.BoundValues = {TWDO_SQLValue::FromNumber(firstID)};
        command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 12, 0, 0, 0));
        command.RecIDField = -1;
        command.ReadColumns = 1;
        QStringList rows;
        command.ValueReader = [&rows](int32_t, const TWDO_ReadValue* values, int32_t count) {
            rows.append(count > 0 ? values[0].ToString() : QString());
        };
        database->WDO_ReadCommandSet(set);
        return rows;
    };
    // A row with a date, bound through the driver on PostgreSQL.
    const auto insertDated = [&](int32_t id) {
        TWDO_DF_ExecuteCommandSet set;
        TWDO_DF_ExecuteCommand& insert = *set.Add(std::make_unique<TWDO_DF_ExecuteCommand>());
        insert.SQLCmd.SQLCmd = u"INSERT INTO "_s + Table + u" (ID, NAME, D) VALUES (:P0, :P1, :P2)"_s;
        insert.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 0, 0, 0));
        insert.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 12, 0, 0, 1));
        insert.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"D"_s, brlxft_Date, 10, 0, 0, 2));
        TWDO_DF_DataRecord* record = insert.AppendRecord();
        record->SetIntValue(0, id);
        record->SetStringValue(1, u"N"_s + QString::number(id));
        record->SetStringValue(2, u"0"_s + QString::number(id) + u".03.2024"_s);
        database->WDO_ExecuteCommandSet(set);
    };
    // The name of a row set by a statement of fixed values only.
    const auto rename = [&](int32_t id, const QString& name) {
        TWDO_DF_ExecuteCommandSet set;
        TWDO_DF_ExecuteCommand& update = *set.Add(std::make_unique<TWDO_DF_ExecuteCommand>());
        update.SQLCmd.SQLCmd = u"UPDATE "_s + Table + u" SET NAME = :PNAME WHERE ID = :PID"_s;
        update.FixedParams.append({u":PNAME"_s, name});
        update.FixedParams.append({u":PID"_s, QString::number(id)});
        update.RowMustExist = true;
        database->WDO_ExecuteCommandSet(set);
    };
    const auto libraryFree = [&](const char* after) {
        EXPECT_EQ(database->WDO_LibraryConnectionFree(), libraryConnection) << after;
    };
    QStringList expected;
    for (int id = 1; id <= 3; ++id) {
        insertDated(id);
        libraryFree("insert");
        expected.append(u"N"_s + QString::number(id));
        EXPECT_EQ(names(1).join(u' ').toStdString(), expected.join(u' ').toStdString()) << id;
        rename(id, u"R"_s + QString::number(id));
        libraryFree("rename");
        expected.last() = u"R"_s + QString::number(id);
        EXPECT_EQ(names(1).join(u' ').toStdString(), expected.join(u' ').toStdString()) << id;
    }
    // The same inside one transaction, as a save runs them: the reads between see the writes.
    database->WDO_RunInTransaction([&] {
        for (int id = 4; id <= 6; ++id) {
            insertDated(id);
            libraryFree("insert in a transaction");
            rename(id - 3, u"T"_s + QString::number(id));
            libraryFree("rename in a transaction");
            EXPECT_EQ(names(id - 3).join(u' ').toStdString().substr(0, 2), "T" + std::to_string(id)) << id;
        }
    });
    EXPECT_EQ(names(1).join(u' ').toStdString(), "T4 T5 T6 N4 N5 N6");
    DropTestTable(*database, Table);
}

INSTANTIATE_TEST_SUITE_P(Backends, RowsPastTheDriver,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

} // namespace RowsPastTheDriverTest
