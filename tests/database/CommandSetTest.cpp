/*
 * Runs sets of read, write and table commands against three backends and checks the data they
 * leave, the records they return and the trace they write. A set owns its commands, and the
 * pointer returned by Add stays usable afterwards, so a test hands a command over, runs the set
 * and then looks at the command's records. Helper functions build the table and the commands from
 * one column definition, where the position of a column is also the number of its placeholder in a
 * write. The trace is shared by the whole program and therefore runs inside a scope object. The
 * last test works on a SQLite file alone and compares the trace line by line.
 */
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"

#include "foundation/resources/LocalizedString.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_SQLStatement.h"
#include "sql/TW_DatabaseTrace.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CommandSetTest {

// The trace runs for the test and is dropped after it.
class TTraceScope
{
public:
    // The trace belongs to the program, not to this object, so two scopes must not overlap.
    // Stopping it in the destructor also covers a test that an ASSERT ends early.
    TTraceScope() { DatabaseTraceStart(); }
    ~TTraceScope() { DatabaseTraceStop(); }
    // A copy would stop the trace in its own destructor while the first scope still counts on it.
    TTraceScope(const TTraceScope&) = delete;
    TTraceScope& operator=(const TTraceScope&) = delete;
    // Returns the trace's own list, not a copy: a reference held by a test sees the lines that are
    // added later. It must not be used after the scope has ended.
    const QStringList& Lines() const { return *DatabaseTraceLines(); }
};

// A table of ID (long, unique), NAME (text 20) and the further columns F2.. (text 10).
void FillDefinition(TWDO_DF_TabDef& tabDef, int fields)
{
    // The order of the inserts fixes the column index that the records and the placeholders :P0,
    // :P1 use.
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"ID"_s, brlxft_Long, 10, 3, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NAME"_s, brlxft_Text, 20, 0, 0, 0));
    // The number in the name is the column index, so 4 fields give ID, NAME, F2 and F3. A count
    // below 2 still gives ID and NAME.
    for (int i = 2; i < fields; ++i)
        tabDef.Insert(
            std::make_unique<TWDO_DF_FldEntry>(u"F"_s + QString::number(i), brlxft_Text, 10, 0, 0, 0));
}

void CreateTable(TWDOBASDatabase& database, const QString& table, int fields)
{
    // A table left on a server by an earlier run would make the create command fail.
    DropTestTable(database, table);
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_Create;
    command->TableName = table;
    // The table is created from the same definition that the read and write commands use, so
    // lengths and types agree on both sides.
    FillDefinition(command->TabDef, fields);
    set.Add(std::move(command));
    database.WDO_DDLCommandSet(set, {});
}

// An insert of ID and NAME with one record per name (ids from firstID on).
std::unique_ptr<TWDO_DF_ExecuteCommand> InsertCommand(const QString& table, const QStringList& names,
                                                      int firstID = 1)
{
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    // The text holds a line break, which the trace writes as a blank; the test of the trace lines
    // depends on that.
    command->SQLCmd.SQLCmd = u"INSERT INTO "_s + table + u" (ID, NAME)\nVALUES (:P0, :P1)"_s;
    // Two fields are enough for this statement even when the table is wider. Columns from F2 on
    // stay null.
    FillDefinition(command->TabDef, 2);
    for (int i = 0; i < names.size(); ++i) {
        // The record belongs to the command. Index 0 feeds :P0 and index 1 feeds :P1.
        TWDO_DF_DataRecord* record = command->AppendRecord();
        record->SetIntValue(0, firstID + i);
        record->SetStringValue(1, names[i]);
    }
    return command;
}

int RowCount(TWDOBASDatabase& database, const QString& table)
{
    return database.GetRecordCount(table, u"*"_s, QString(), wod_nodistinct);
}

class CommandSets : public ::testing::TestWithParam<TTestBackend>
{
protected:
    QTemporaryDir FDir;
};

TEST_P(CommandSets, AReadRunsOncePerParameterRecord)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CMD_READ"_s;
    CreateTable(*database, table, 2);
    TWDO_DF_ExecuteCommandSet insert;
    insert.Add(InsertCommand(table, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    database->WDO_ExecuteCommandSet(insert);

    // Started after the insert, so the only records in the trace are those of the read.
    TTraceScope trace;
    TWDO_DF_ReadCommandSet read;
    auto owned = std::make_unique<TWDO_DF_ReadCommand>();
    TWDO_DF_ReadCommand& command = *read.Add(std::move(owned));
    // The one value of a parameter record fills both places of :P0. The second condition finds
    // nothing (5 looks for 15 as well), so each run gives one row.
    command.SQLCmd.SQLCmd = u"SELECT ID, NAME FROM "_s + table + u" WHERE ID = :P0 OR ID = :P0 + 10"_s;
    FillDefinition(command.TabDef, 2);
    command.ReadColumns = 2;
    // DataRecords holds the parameters before the run and the rows after it. The ids are not in
    // ascending order, so the result shows that the rows follow the parameter records.
    for (const int id : {5, 1, 3})
        command.DataRecords.Insert(std::make_unique<TWDO_DF_DataRecord>())->SetIntValue(0, id);
    database->WDO_ReadCommandSet(read);
    QStringList rows;
    for (const TWDO_DF_DataRecord* record : command.DataRecords)
        rows.append(QString::number(record->RecID) + u':' + record->GetStringValue(1));
    // The record id comes from column 0.
    EXPECT_EQ(rows, (QStringList{u"5:E"_s, u"1:A"_s, u"3:C"_s}));
    const QString lines = trace.Lines().join(u'\n');
    EXPECT_TRUE(lines.contains(u"    PARAMQUERY:\n"_s));
    // The third parameter record carries the value 3. A fourth must not appear, since the rows
    // read are not parameters.
    EXPECT_TRUE(lines.contains(u"REC03:-----\r\n\r\n3"_s));
    EXPECT_FALSE(lines.contains(u"REC04"_s));

    // Record ids are 32 bits wide.
    TWDO_DF_ReadCommandSet wide;
    auto wideCommand = std::make_unique<TWDO_DF_ReadCommand>();
    // 5 + 70000 gives 70005, which 16 bits would cut to 4469.
    wideCommand->SQLCmd.SQLCmd = u"SELECT ID + 70000, NAME FROM "_s + table + u" WHERE ID = 5"_s;
    FillDefinition(wideCommand->TabDef, 2);
    wideCommand->ReadColumns = 2;
    TWDO_DF_ReadCommand* wideRead = wide.Add(std::move(wideCommand));
    database->WDO_ReadCommandSet(wide);
    ASSERT_EQ(wideRead->DataRecords.Count(), 1);
    EXPECT_EQ(wideRead->DataRecords.At(0)->RecID, 70005);

    TWDO_DF_ReadCommandSet strings;
    auto all = std::make_unique<TWDO_DF_ReadCommand>();
    all->SQLCmd.SQLCmd = u"SELECT ID, NAME FROM "_s + table + u" ORDER BY ID"_s;
    FillDefinition(all->TabDef, 2);
    all->ReadColumns = -1;
    // With -1 the rows are numbered from 1 instead of taking their id from a column, so the record
    // at index 4 has id 5.
    all->RecIDField = -1;
    strings.Add(std::move(all));
    database->WDO_ReadCommandSet(strings);
    QStringList names;
    // The first number picks the command in the set, the second the column: 1 is NAME.
    strings.GetStrings(0, 1, names);
    EXPECT_EQ(names, (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(strings.CommandSet.At(0)->DataRecords.At(4)->RecID, 5);
    EXPECT_NO_THROW(strings.CheckUniqueEntries(0, 1, table, u"NAME"_s));
    DropTestTable(*database, table);
}

TEST_P(CommandSets, ARecordReaderTakesEachRowWithTheIdAndTextsOfItsDataRecord)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CMD_RECREAD"_s;
    CreateTable(*database, table, 4);
    TWDO_DF_ExecuteCommandSet insert;
    // Covers what the two ways of reading could treat differently: ids above 65535, a name without
    // a value, and F2 and F3, which were never written.
    insert.Add(InsertCommand(table, {u"A"_s, QString(), u"C"_s}, 70001));
    database->WDO_ExecuteCommandSet(insert);

    // The record id from a column, numbered, and from a column the select lacks; bound and plain.
    for (const int32_t recIDField : {0, -1, 9}) {
        for (const bool bound : {true, false}) {
            SCOPED_TRACE(
                QString(QString::number(recIDField) + (bound ? u" bound"_s : u" plain"_s)).toStdString());
            // Called twice, so that two equal commands run in the same set and differ only in
            // whether they have a reader.
            const auto makeCommand = [&] {
                auto command = std::make_unique<TWDO_DF_ReadCommand>();
                command->SQLCmd.SQLCmd = u"SELECT ID, NAME, F2, F3 FROM "_s + table +
                                         (bound ? u" WHERE ID > :P1"_s : QString()) + u" ORDER BY ID"_s;
                // BoundValues are numbered from :P1, unlike data records, whose first value is
                // :P0. The condition ID > 0 keeps all three rows, so bound and plain reads must
                // agree.
                if (bound)
                    command->BoundValues = {TWDO_SQLValue::FromNumber(0)};
                FillDefinition(command->TabDef, 4);
                command->ReadColumns = 4;
                command->RecIDField = recIDField;
                return command;
            };
            TWDO_DF_ReadCommandSet set;
            TWDO_DF_ReadCommand* asRecords = set.Add(makeCommand());
            TWDO_DF_ReadCommand* asTexts = set.Add(makeCommand());
            QStringList read;
            // The reader runs while the set is executed and writes to the list by reference, so
            // the list has to live until that call has returned.
            asTexts->RecordReader = [&read](int32_t recID, const QList<QString>& values) {
                read.append(QString::number(recID) + u':' + QStringList(values).join(u'|'));
            };
            database->WDO_ReadCommandSet(set);
            QStringList expected;
            // The records of the first command serve as the expectation; nothing here spells out
            // what id a missing column gives, only that both ways give the same one.
            for (const TWDO_DF_DataRecord* record : asRecords->DataRecords) {
                QStringList values;
                for (int32_t j = 0; j < 4; ++j)
                    values.append(record->GetStringValue(j));
                expected.append(QString::number(record->RecID) + u':' + values.join(u'|'));
            }
            // Rows given to a reader are not kept as records too.
            EXPECT_EQ(asTexts->DataRecords.Count(), 0);
            // Checked on its own, because two empty lists would also be equal.
            EXPECT_EQ(read.size(), 3);
            EXPECT_EQ(read, expected);
        }
    }
    DropTestTable(*database, table);
}

TEST_P(CommandSets, ManyRecordsRunInBatchesWithATraceOfTheFirstTwenty)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CMD_BATCH"_s;
    CreateTable(*database, table, 2);
    // A batch takes up to 5000 records and the last one the rest. An exact multiple must not add
    // an empty batch, and no records mean no batch.
    EXPECT_EQ(WDO_ExecuteBatchSizes(12000), (QList<qsizetype>{5000, 5000, 2000}));
    EXPECT_EQ(WDO_ExecuteBatchSizes(5000), (QList<qsizetype>{5000}));
    EXPECT_TRUE(WDO_ExecuteBatchSizes(0).isEmpty());
    QStringList names;
    for (int i = 0; i < 12000; ++i)
        names.append(u"N"_s + QString::number(i));
    TTraceScope trace;
    TWDO_DF_ExecuteCommandSet insert;
    TWDO_DF_ExecuteCommand* command = insert.Add(InsertCommand(table, names));
    database->WDO_ExecuteCommandSet(insert);
    // Every record was freed once bound.
    EXPECT_EQ(command->DataRecords.Count(), 0);
    EXPECT_EQ(RowCount(*database, table), 12000);
    const QStringList& lines = trace.Lines();
    // An entry of the trace can hold several lines; its first five characters, such as REC01, are
    // enough to count and order the records.
    QStringList recordLines;
    for (const QString& line : lines) {
        if (line.startsWith(u"REC"_s))
            recordLines.append(line.left(5));
    }
    QStringList expected;
    // The number is padded to two digits, so 1 becomes REC01.
    for (int n = 1; n <= 20; ++n)
        expected.append(u"REC"_s + QString::number(n).rightJustified(2, u'0'));
    EXPECT_EQ(recordLines, expected);
    // Ids start at 1 and names at 0, so record 20 has id 20 and name N19.
    EXPECT_TRUE(lines.contains(u"REC20:-----\r\n\r\n20\r\nN19"_s));
    // 12000 records less the 20 shown leave 11980, which the trace reports as a number only.
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(2061, {11980})));
    EXPECT_TRUE(lines.contains(LocalizedStringColon(5210) + u" 12000"_s));
    DropTestTable(*database, table);
}

TEST_P(CommandSets, LiteralStatementsReplaceTheHighestIndexFirst)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CMD_LIT"_s;
    // 13 columns are ID, NAME and F2 to F12, which makes F12 the column with index 12.
    CreateTable(*database, table, 13);
    // Values are now written into the statement text. As :P1 is also the start of :P12, replacing
    // it first would turn :P12 into the name followed by a 2.
    database->SetUseParamSQL(false);
    TTraceScope trace;
    TWDO_DF_ExecuteCommandSet insert;
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = u"INSERT INTO "_s + table + u" (ID, NAME, F12) VALUES (:P0, :P1, :P12)"_s;
    FillDefinition(command->TabDef, 13);
    TWDO_DF_DataRecord* record = command->AppendRecord();
    record->SetIntValue(0, 1);
    // A placeholder text inside a value stays as it is.
    record->SetStringValue(1, u"O'Hara :P12"_s);
    record->SetStringValue(12, u"twelve"_s);
    insert.Add(std::move(command));
    database->WDO_ExecuteCommandSet(insert);
    EXPECT_EQ(database->GetFieldValueUserSQL(u"SELECT NAME FROM "_s + table), u"O'Hara :P12"_s);
    EXPECT_EQ(database->GetFieldValueUserSQL(u"SELECT F12 FROM "_s + table), u"twelve"_s);
    // The quote is doubled for the literal, while the :P12 inside the name is not taken for a
    // placeholder.
    EXPECT_TRUE(trace.Lines().join(u'\n').contains(u"VALUES (1, 'O''Hara :P12', 'twelve')"_s));

    // A number that is none never reaches the statement.
    TWDO_DF_ExecuteCommandSet bad;
    auto badCommand = std::make_unique<TWDO_DF_ExecuteCommand>();
    badCommand->SQLCmd.SQLCmd = u"INSERT INTO "_s + table + u" (ID) VALUES (:P0)"_s;
    FillDefinition(badCommand->TabDef, 2);
    // Column 0 is a number, but the record accepts any text for it. The check comes when the
    // statement is built, where this text would otherwise end the INSERT and start a second
    // statement.
    badCommand->AppendRecord()->SetStringValue(0, u"2); DROP TABLE "_s + table + u"; --"_s);
    bad.Add(std::move(badCommand));
    EXPECT_THROW(database->WDO_ExecuteCommandSet(bad), EBorlexError);
    // The switch stays with the database object until it is set again.
    database->SetUseParamSQL(true);
    // One row shows both that the table still exists and that the refused command added nothing.
    EXPECT_EQ(RowCount(*database, table), 1);
    DropTestTable(*database, table);
}

TEST_P(CommandSets, TextsLongerThanTheirFieldAreCutToIt)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CMD_CUT"_s;
    CreateTable(*database, table, 2);
    const QString longer = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    // Bound, in arrays and one by one, and written into the statement.
    for (const bool bound : {true, false}) {
        database->SetUseParamSQL(bound);
        TWDO_DF_ExecuteCommandSet insert;
        // The two passes use ids 1 and 2, since ID is unique and both rows stay in the table.
        insert.Add(InsertCommand(table, {longer}, bound ? 1 : 2));
        database->WDO_ExecuteCommandSet(insert);
    }
    database->SetUseParamSQL(true);
    QStringList names;
    database->ReadFieldValues(u"SELECT NAME FROM "_s + table + u" ORDER BY ID"_s, &names, true);
    // NAME is 20 wide, so the 26 letters end at T in both rows. The cut has to happen before the
    // database sees the text, as some databases refuse a longer one.
    EXPECT_EQ(names, (QStringList{longer.left(20), longer.left(20)}));
    DropTestTable(*database, table);
}

TEST_P(CommandSets, AFailureNamesTheStatementAndLeavesNothingWritten)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CMD_FAIL"_s;
    CreateTable(*database, table, 2);
    TTraceScope trace;
    TWDO_DF_ExecuteCommandSet set;
    set.Add(InsertCommand(table, {u"A"_s, u"B"_s, u"C"_s}));
    // The second command repeats id 2: the unique index refuses it.
    TWDO_DF_ExecuteCommand* failing = set.Add(InsertCommand(table, {u"X"_s, u"Y"_s}, 2));
    const QString statement = failing->SQLCmd.SQLCmdText();
    try {
        database->WDO_ExecuteCommandSet(set);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The first line carries the error code of the database; the last one names the statement
        // and the values of the failing record.
        const QStringList lines = e.Errors();
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines.first().startsWith(u"80004005: "_s)) << lines.first().toStdString();
        EXPECT_TRUE(
            lines.last().startsWith(LocalizedString(1405) + u":\r\n"_s + statement + u"\r\nPARAMETER\r\n"_s))
            << lines.last().toStdString();
        // X gets id 2 and Y id 3, both already taken by the first command, so either record may be
        // the one reported.
        EXPECT_TRUE(lines.last().endsWith(u"\r\nY"_s) || lines.last().endsWith(u"\r\nX"_s));
    }
    // The three records of the first command had no fault of their own. A count of 0 shows that
    // the whole set is one transaction.
    EXPECT_EQ(RowCount(*database, table), 0);
    EXPECT_TRUE(trace.Lines().join(u'\n').contains(u"\nEXCEPTION:  "_s));
    // A failing batch among many records leaves none of them.
    QStringList names;
    for (int i = 0; i < 6000; ++i)
        names.append(u"N"_s + QString::number(i));
    names.append(u"DUP"_s);
    TWDO_DF_ExecuteCommandSet batch;
    TWDO_DF_ExecuteCommand* big = batch.Add(InsertCommand(table, names));
    // Record 6000 is the last one and gets the id of record 16. It lies in the second batch
    // (records 5000 to 6000), so the first 5000 had already been run when the error came.
    big->DataRecords.At(6000)->SetIntValue(0, 17);
    EXPECT_THROW(database->WDO_ExecuteCommandSet(batch), EBorlexError);
    EXPECT_EQ(RowCount(*database, table), 0);
    DropTestTable(*database, table);
}

// The values of the row with the id, read by a bound SELECT * whose columns follow the table.
QStringList BoundRow(TWDOBASDatabase& database, const QString& table, int id)
{
    TWDO_DF_ReadCommandSet set;
    // The set owns the command, and the reference is used only while the set lives.
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = u"SELECT * FROM "_s + table + u" WHERE ID = :P1"_s;
    command.BoundValues = {TWDO_SQLValue::FromNumber(id)};
    command.CommandOptions = TReadTableContentOption::rtcoo_ExpandStructure;
    // No definition is filled in beforehand. The read expands TabDef to the columns it finds, and
    // their count then drives the loop below.
    command.ReadColumns = -1;
    database.WDO_ReadCommandSet(set);
    QStringList values;
    // No row, or more than one, gives an empty list, which matches none of the expected rows.
    if (command.DataRecords.Count() == 1) {
        for (int32_t i = 0; i < static_cast<int32_t>(command.TabDef.Count()); ++i)
            values.append(command.DataRecords.At(0)->GetStringValue(i));
    }
    return values;
}

// Statements stay prepared from one set to the next; a change of the table's structure, by the
// table commands or by a statement of a write set, makes them prepared anew.
TEST_P(CommandSets, KeptStatementsFollowTheTableWhenItsStructureChanges)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CMD_KEPT"_s;
    // Each call builds a new set with the same statement text, so a statement kept from an earlier
    // set is met again.
    const auto insert = [&](const QStringList& names, int firstID) {
        TWDO_DF_ExecuteCommandSet set;
        set.Add(InsertCommand(table, names, firstID));
        database->WDO_ExecuteCommandSet(set);
    };
    const auto execute = [&](const QString& sql) {
        TWDO_DF_ExecuteCommandSet set;
        // A command without a definition and without records runs its statement once.
        set.Add(std::make_unique<TWDO_DF_ExecuteCommand>())->SQLCmd.SQLCmd = sql;
        database->WDO_ExecuteCommandSet(set);
    };
    CreateTable(*database, table, 2);
    insert({u"A"_s, u"B"_s}, 1);
    // This read comes before the changes on purpose: it leaves a SELECT * with two columns that
    // could go stale.
    EXPECT_EQ(BoundRow(*database, table, 1), (QStringList{u"1"_s, u"A"_s}));
    // A statement that failed runs again in the next set.
    EXPECT_THROW(insert({u"X"_s}, 2), EBorlexError);
    insert({u"C"_s}, 3);
    EXPECT_EQ(RowCount(*database, table), 3);
    EXPECT_EQ(BoundRow(*database, table, 3), (QStringList{u"3"_s, u"C"_s}));

    // A column added by a write set of its own.
    execute(u"  /* widened */ ALTER TABLE "_s + table + u" ADD F2 VARCHAR(10)"_s);
    execute(u"UPDATE "_s + table + u" SET F2 = 'x' WHERE ID = 3"_s);
    EXPECT_EQ(BoundRow(*database, table, 3), (QStringList{u"3"_s, u"C"_s, u"x"_s}));
    insert({u"D"_s}, 4);
    // The insert leaves F2 out. Its null reads as an empty text, and the comparison does not tell
    // the two apart.
    EXPECT_EQ(BoundRow(*database, table, 4), (QStringList{u"4"_s, u"D"_s, QString()}));

    // The table made again with other columns by the table commands.
    CreateTable(*database, table, 4);
    EXPECT_EQ(RowCount(*database, table), 0);
    insert({u"E"_s, u"F"_s}, 1);
    EXPECT_EQ(RowCount(*database, table), 2);
    // The same text now gives four values instead of three, the last two null.
    EXPECT_EQ(BoundRow(*database, table, 2), (QStringList{u"2"_s, u"F"_s, QString(), QString()}));
    DropTestTable(*database, table);
}

INSTANTIATE_TEST_SUITE_P(Backends, CommandSets,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

// The lines of the trace, exactly as they are written.
TEST(DatabaseTraceLines, SetsOperationsAndExceptionsHaveTheirForms)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"b.db"_s));
    // Leaves a file without content, which SQLite opens as an empty database.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TWDOBASDatabase database(FDC_DataBase, u"Boreholes"_s);
    database.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file.fileName(), QString(), true);
    database.ExecuteSQL(u"CREATE TABLE T (ID INTEGER, NAME VARCHAR(20))"_s);
    // Started after the CREATE TABLE, so that statement does not take a number in the trace.
    TTraceScope trace;
    // The six queries take the numbers 1 to 6, so the set that follows is number 00007.
    for (int i = 0; i < 6; ++i)
        database.GetFieldValueUserSQL(u"SELECT 1"_s);
    TWDO_DF_ExecuteCommandSet set;
    set.Add(InsertCommand(u"T"_s, {u"A"_s, u"B"_s}));
    database.WDO_ExecuteCommandSet(set);
    const QStringList& lines = trace.Lines();
    const qsizetype begin = lines.indexOf(u"__________00007__BEGIN:EXECCMDSET:FDC:____Boreholes"_s);
    ASSERT_GE(begin, 0) << lines.join(u'\n').toStdString();
    // A copy of the lines up to now. The list itself keeps growing with the statements further
    // down, and the count of 19 would no longer hold.
    const QStringList set7 = lines.mid(begin);
    ASSERT_EQ(set7.size(), 19) << set7.join(u'\n').toStdString();
    const QRegularExpression stamp(u"^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}    EXECUTE:$"_s);
    EXPECT_TRUE(stamp.match(set7[2]).hasMatch()) << set7[2].toStdString();
    // A record is a single entry with line breaks inside it, so these are nine entries although
    // they print as more lines.
    EXPECT_EQ(set7.mid(3, 9),
              (QStringList{QString(), u"INSERT INTO T (ID, NAME) VALUES (:P0, :P1)"_s, QString(),
                           u"Records: 2"_s, QString(), u"REC01:-----\r\n\r\n1\r\nA"_s, QString(),
                           u"REC02:-----\r\n\r\n2\r\nB"_s, QString()}));
    EXPECT_EQ(set7[12], QString());
    EXPECT_TRUE(QRegularExpression(u"^OK:  \\d\\d:\\d\\d:\\d\\d:\\d{3}$"_s).match(set7[13]).hasMatch());
    EXPECT_EQ(set7.mid(14), (QStringList{QString(35, u'_'), QString(), QString(),
                                         u"___________________END:EXECCMDSET:"_s, QString()}));

    // A table probe reports its result; a failure its exception and the error's lines.
    EXPECT_FALSE(database.TableInDBExists(u"NOPE"_s));
    EXPECT_TRUE(lines.join(u'\n').contains(u"OK:  "_s));
    EXPECT_TRUE(QRegularExpression(u"OK:  \\d\\d:\\d\\d:\\d\\d:\\d{3}    -> RESULT:FALSE"_s)
                    .match(lines.join(u'\n'))
                    .hasMatch());
    // Lines from this position on can only come from the failing statement.
    const qsizetype before = lines.size();
    EXPECT_THROW(database.ExecuteSQL(u"SELEKT 1"_s), EBorlexError);
    const QStringList failure = lines.mid(before);
    const qsizetype exception =
        failure.indexOf(QRegularExpression(u"^EXCEPTION:  \\d\\d:\\d\\d:\\d\\d:\\d{3}$"_s));
    // At least 1, because the line before the exception is read next.
    ASSERT_GE(exception, 1);
    EXPECT_EQ(failure[exception - 1], QString());
    EXPECT_EQ(failure[exception + 1], QString());
    EXPECT_TRUE(failure[exception + 2].startsWith(u"80040E14: "_s)) << failure[exception + 2].toStdString();
    EXPECT_EQ(failure.last(), QString());

    database.WDO_LOGTime();
    EXPECT_TRUE(lines.last().startsWith(u"TIME: "_s));
    database.WDO_LOGMemory();
    // The memory line is followed by one more line, so it is the last but one.
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(u"MEM: "_s));
    // A suspended trace takes nothing.
    SetDatabaseTraceSuspended(true);
    const qsizetype suspended = lines.size();
    database.GetFieldValueUserSQL(u"SELECT 1"_s);
    EXPECT_EQ(lines.size(), suspended);
    // The suspension does not belong to the trace scope, so it is lifted here for the tests that
    // follow.
    SetDatabaseTraceSuspended(false);
}

} // namespace CommandSetTest
