/*
 * Runs the table layer of TWDOBASDatabase against real tables: checks of a table against a
 * definition, kept column probes, value reads, split updates and blobs. The parameterized tests
 * run once per backend listed at the instantiation; those that make a table of their own drop it
 * before and after, so a leftover of a broken run cannot disturb them. RegistryFields and TableOf
 * supply definition and rows, CheckLines turns a check or its exception into a short list of
 * strings, and Column reads a result back by field position. The last two tests need SQLite alone
 * and open their own connections.
 */
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_SQLCmd.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DatabaseTablesTest {

// LOCID (long, unique index) and LONGNAME (text 40).
std::unique_ptr<TWClass_FieldDefs> RegistryFields()
{
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddLongFieldDef(u"LOCID"_s, QString())->SetField_Opt(3);
    fields->AddTextFieldDef(u"LONGNAME"_s, 40, QString());
    return fields;
}

// An empty table whose structure is assigned from the definitions. Values are then set by field
// position, so with RegistryFields 0 is LOCID and 1 is LONGNAME.
std::unique_ptr<TWClass_Table> TableOf(const TWClass_FieldDefs& fields)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AssignClass(&fields);
    return table;
}

// The values of one field in record order. The field is a position in the structure, not a name,
// and is not checked against the range here; a table without records gives an empty list.
QStringList Column(const TWClass_Table& table, qsizetype field)
{
    QStringList values;
    for (qsizetype i = 0; i < table.TableData()->Count(); ++i)
        values.append(table.TableData()->Record(i)->GetValue(field));
    return values;
}

// A check of the table with the definition; the error's first and last line when it fails.
QStringList CheckLines(TWDOBASDatabase& database, const QString& table, TWDO_DF_TabDef& tabDef,
                       TCheckTableOptions options, const TWDO_DF_TabDef* extension = nullptr)
{
    // The set must outlive the reads at the end of the function, because the command placed in it
    // carries the result.
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_Check;
    command->TableName = table;
    command->CommandOptions = options;
    command->TabDef.Assign(tabDef);
    if (extension)
        command->TabDefExt.Assign(*extension);
    // Ownership moves into the set here, so only the returned pointer may be used from now on to
    // read what the check wrote into the command.
    TWDO_DF_DDLCommand* placed = set.Add(std::move(command));
    try {
        database.WDO_DDLCommandSet(set, {});
    } catch (const EBorlexError& e) {
        // The first line tells the specific reason and the last one the general failure; lines
        // between them are dropped. An error of a single line gives that line twice.
        return {e.Errors().first(), e.Errors().last()};
    }
    // Brings what the check found, such as physical positions and real lengths, back to the
    // caller. After an exception this is not reached, so the caller's definition gets nothing from
    // a failed check that raises.
    tabDef.Assign(placed->TabDef);
    // A check that fails without ctopt_RaiseException ends here with StrCheckOK false instead of
    // in the catch above.
    return placed->StrCheckOK ? QStringList{u"OK"_s} : QStringList{u"NOT CHECKED"_s};
}

// Googletest makes a new fixture object for each test and backend, so no two of them share the
// folder.
class Tables : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // Passed to the open helpers together with the backend. It is deleted with its content when
    // the fixture goes, which is after the local variables of the test body are gone.
    QTemporaryDir FDir;
};

// One table with the columns A, B and C meets definitions that differ from it in order, type,
// number of fields and extension fields. Each definition has a single kind of difference, so the
// message expected first can have only that cause.
TEST_P(Tables, CheckComparesOrderTypesAndAppendsExtensions)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_CHECK"_s;
    DropTestTable(*database, table);
    database->ExecuteSQL(u"CREATE TABLE BORLEX_CHECK (A INTEGER, B VARCHAR(20), C FLOAT)"_s);
    // The closing line expected from each failed check of this table, whatever the reason in the
    // first line.
    const QString failed = LocalizedStringFmt(1892, {table});

    // Besides the swapped order, B is declared with length 5 where the table has 20. The second
    // check below passes all the same, so a differing text length is not an error.
    TWDO_DF_TabDef swapped;
    swapped.Insert(std::make_unique<TWDO_DF_FldEntry>(u"B"_s, brlxft_Text, 5, 0, 0, 0));
    swapped.Insert(std::make_unique<TWDO_DF_FldEntry>(u"A"_s, brlxft_Long, 10, 0, 0, 0));
    // PostgreSQL keeps the names in lower case.
    const QString foundA = GetParam() == TTestBackend::PostgreSQL ? u"a"_s : u"A"_s;
    // Without the alternate order fields are compared place by place: place 1, counted from one,
    // wants B and finds A, so message 1888 gets 1, B and A.
    EXPECT_EQ(CheckLines(*database, table, swapped, TCheckTableOption::ctopt_RaiseException),
              (QStringList{LocalizedStringFmt(1888, {1, u"B"_s, foundA}), failed}));
    EXPECT_EQ(
        CheckLines(*database, table, swapped,
                   TCheckTableOption::ctopt_RaiseException | TCheckTableOption::ctopt_AllowAlternateOrder),
        QStringList{u"OK"_s});
    // PhysIndex is the position in the table, counted from zero. B comes first in the definition
    // but is column 1 of the table, A is column 0, and the declared length 5 of B has been
    // replaced by the 20 found.
    EXPECT_EQ(swapped.At(0)->PhysIndex, 1);
    EXPECT_EQ(swapped.At(1)->PhysIndex, 0);
    EXPECT_EQ(swapped.At(0)->FldLen, 20);

    // Names and order fit, but B is a text column where a double is wanted, so the type message
    // names B. Column C is not in the definition; as the two-field check above passed, a surplus
    // column of the table is no fault.
    TWDO_DF_TabDef numeric;
    numeric.Insert(std::make_unique<TWDO_DF_FldEntry>(u"A"_s, brlxft_Long, 10, 0, 0, 0));
    numeric.Insert(std::make_unique<TWDO_DF_FldEntry>(u"B"_s, brlxft_Double, 20, 0, 0, 0));
    EXPECT_EQ(CheckLines(*database, table, numeric, TCheckTableOption::ctopt_RaiseException),
              (QStringList{LocalizedStringFmt(1890, {u"B"_s}), failed}));

    // Starts from numeric but turns B back to text, so that A, B and C all fit the table and only
    // the number of fields is wrong.
    TWDO_DF_TabDef longer;
    longer.Assign(numeric);
    longer.At(1)->FldType = brlxft_Text;
    for (const char16_t* name : {u"C", u"D", u"E"})
        longer.Insert(
            std::make_unique<TWDO_DF_FldEntry>(QString::fromUtf16(name), brlxft_Double, 20, 0, 0, 0));
    // Three columns are found where five fields are wanted, in this order in the message: D and E
    // have no column.
    EXPECT_EQ(CheckLines(*database, table, longer, TCheckTableOption::ctopt_RaiseException),
              (QStringList{LocalizedStringFmt(1887, {3, 5}), failed}));

    // A missing table fails while the statement opens: raised as the driver reports it, or
    // dropped without the option.
    TWDO_DF_TabDef any;
    any.Assign(numeric);
    const QStringList missing =
        CheckLines(*database, u"BORLEX_NO_SUCH"_s, any, TCheckTableOption::ctopt_RaiseException);
    // Only the code at the start is compared, since the text after it comes from the driver and
    // differs between backends. value(0) gives an empty string instead of failing on an empty
    // list.
    EXPECT_TRUE(missing.value(0).startsWith(u"80040E37: "_s)) << missing.value(0).toStdString();
    EXPECT_EQ(CheckLines(*database, u"BORLEX_NO_SUCH"_s, any, {}), QStringList{u"NOT CHECKED"_s});

    // Extension fields the table lacks are added, then found by the second check.
    TWDO_DF_TabDef own;
    // The own fields match the table completely, so the only thing left for the check to do is to
    // deal with the extension.
    own.Insert(std::make_unique<TWDO_DF_FldEntry>(u"A"_s, brlxft_Long, 10, 0, 0, 0));
    own.Insert(std::make_unique<TWDO_DF_FldEntry>(u"B"_s, brlxft_Text, 20, 0, 0, 0));
    own.Insert(std::make_unique<TWDO_DF_FldEntry>(u"C"_s, brlxft_Double, 20, 0, 0, 0));
    TWDO_DF_TabDef extension;
    extension.Insert(std::make_unique<TWDO_DF_FldEntry>(u"EXTRA"_s, brlxft_Text, 30, 0, 0, 0));
    EXPECT_EQ(
        CheckLines(*database, table, own,
                   TCheckTableOption::ctopt_RaiseException | TCheckTableOption::ctopt_AppendExtendedFields,
                   &extension),
        QStringList{u"OK"_s});
    // The extension field has joined the three own fields in the definition that CheckLines hands
    // back. It must be there before At(3) is read, hence the ASSERT. The new column stands behind
    // A, B and C, which makes its physical position 3; its name is compared in upper case because
    // PostgreSQL keeps it in lower case.
    ASSERT_EQ(own.Count(), 4);
    EXPECT_EQ(own.At(3)->FldName.toUpper(), u"EXTRA"_s);
    EXPECT_EQ(own.At(3)->FldType, brlxft_Text);
    EXPECT_EQ(own.At(3)->FldLen, 30);
    EXPECT_EQ(own.At(3)->PhysIndex, 3);
    DropTestTable(*database, table);
}

// An open keeps the columns it probed; a table the program creates, changes or drops meanwhile is
// seen as it is now, whichever way the statement went.
TEST_P(Tables, KeptProbesFollowTheTablesChangedMeanwhile)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_KEPT"_s;
    DropTestTable(*database, table);
    // Compares the table with long fields of the given names and returns OK or the first error
    // line. The definition is new at each call, so nothing found by an earlier check can reach a
    // later one through it.
    const auto check = [&](const QStringList& names) {
        TWDO_DF_TabDef tabDef;
        for (const QString& name : names)
            tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(name, brlxft_Long, 10, 0, 0, 0));
        return CheckLines(*database, table, tabDef, TCheckTableOption::ctopt_RaiseException).value(0);
    };
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddLongFieldDef(u"A"_s, QString());
    // Everything up to the last drop happens inside one run, the time in which probes are kept.
    // The first question is answered with no; if that answer outlived the creation, the next
    // question would fail.
    database->WDO_RunWithTableProbesKept([&] {
        EXPECT_FALSE(database->TableInDBExists(table));
        database->CreateTableInDB(*fields, table);
        EXPECT_TRUE(database->TableInDBExists(table));
        EXPECT_EQ(check({u"A"_s}), u"OK"_s);
        // B enters the definition before the table is altered, because the call gets the whole
        // definition and only the name of the field to add.
        fields->AddLongFieldDef(u"B"_s, QString());
        database->AlterTableAddField(table, *fields, u"B"_s);
        EXPECT_EQ(check({u"A"_s, u"B"_s}), u"OK"_s);
        // This change goes through plain SQL and not through a table method. Columns kept from
        // before it would be A and B, two where the check wants three, and the check would fail.
        database->ExecuteSQL(u"ALTER TABLE BORLEX_KEPT ADD C INTEGER"_s);
        EXPECT_EQ(check({u"A"_s, u"B"_s, u"C"_s}), u"OK"_s);
        database->DropTableInDB(table);
        EXPECT_FALSE(database->TableInDBExists(table));
        // The same name now stands for a table with other columns. The columns A, B and C kept
        // from before the drop would make the check for D fail.
        database->ExecuteSQL(u"CREATE TABLE BORLEX_KEPT (D INTEGER)"_s);
        EXPECT_EQ(check({u"D"_s}), u"OK"_s);
        database->ExecuteSQL(u"DROP TABLE BORLEX_KEPT"_s);
        EXPECT_FALSE(database->TableInDBExists(table));
    });
    // The run has already dropped the table. This call matters when an expectation or statement
    // above did not do its part, since EXPECT lets the test go on.
    DropTestTable(*database, table);
}

// The probes of a run are taken by the next run on the same database, also after a close and a
// new open, only while no connection changed a structure: a column another connection added, and
// a table it dropped and made anew, are seen at the next run.
TEST_P(Tables, ProbesKeptForTheNextRunFollowAnotherConnectionsChanges)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    // A second connection with the same backend and folder. Its statements do not pass through the
    // first object, which therefore has to learn of the changes from the database itself.
    BORLEX_OPEN_TEST_DATABASE(other, GetParam(), FDir.path());
    const QString table = u"BORLEX_KEPT2"_s;
    DropTestTable(*database, table);
    // Each call is a run of its own, unlike the check in the test before. What one call learned
    // can reach the next only through the probes kept between runs.
    const auto check = [&](const QStringList& names) {
        TWDO_DF_TabDef tabDef;
        for (const QString& name : names)
            tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(name, brlxft_Long, 10, 0, 0, 0));
        QString result;
        database->WDO_RunWithTableProbesKept([&] {
            result = CheckLines(*database, table, tabDef, TCheckTableOption::ctopt_RaiseException).value(0);
        });
        return result;
    };
    // Also a run of its own, so that a kept answer about a missing table is tested as well as kept
    // columns.
    const auto exists = [&] {
        bool found = false;
        database->WDO_RunWithTableProbesKept([&] { found = database->TableInDBExists(table); });
        return found;
    };
    // Asked before the table is made, so that there is an older answer which the creation by the
    // other connection must outdate.
    EXPECT_FALSE(exists());
    other->ExecuteSQL(u"CREATE TABLE BORLEX_KEPT2 (A INTEGER)"_s);
    EXPECT_TRUE(exists());
    EXPECT_EQ(check({u"A"_s}), u"OK"_s);
    // Nothing changed since the line before, so this run may use the kept probes and has to give
    // the same result.
    EXPECT_EQ(check({u"A"_s}), u"OK"_s);
    // Fails while B is missing, which shows that the check really compares. The same question must
    // succeed once the other connection has added B.
    EXPECT_NE(check({u"A"_s, u"B"_s}), u"OK"_s);
    other->ExecuteSQL(u"ALTER TABLE BORLEX_KEPT2 ADD B INTEGER"_s);
    EXPECT_EQ(check({u"A"_s, u"B"_s}), u"OK"_s);
    // The same object is closed and opened again, so probes from before the close can meet the
    // check that follows.
    database->WDO_CloseDataBase();
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(*database, GetParam(), FDir.path(), whyNot)) << whyNot.toStdString();
    EXPECT_EQ(check({u"A"_s, u"B"_s}), u"OK"_s);
    other->ExecuteSQL(u"DROP TABLE BORLEX_KEPT2"_s);
    EXPECT_FALSE(exists());
    other->ExecuteSQL(u"CREATE TABLE BORLEX_KEPT2 (D INTEGER)"_s);
    EXPECT_EQ(check({u"D"_s}), u"OK"_s);
    // This pair of columns passed before the table was made anew with D alone. An OK here would
    // come from the columns of the dropped table.
    EXPECT_NE(check({u"A"_s, u"B"_s}), u"OK"_s);
    // Dropped through the other connection on purpose, so that the last question again depends on
    // a change the first one did not make.
    DropTestTable(*other, table);
    EXPECT_FALSE(exists());
}

TEST_P(Tables, FreeIdsFieldValuesAndParameterReads)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"LOC_LOCREG"_s;
    DropTestTable(*database, table);
    const auto fields = RegistryFields();
    database->CreateTableInDB(*fields, table);
    // The creation also completes the caller's definition: field 0 must carry a physical data type
    // afterwards.
    EXPECT_NE(fields->FieldDef(0)->PhysicalDataType, 0);
    // A table without rows starts its ids at 1.
    EXPECT_EQ(database->GetFreeID(table, u"LOCID"_s), 1);

    const auto rows = TableOf(*fields);
    // Ids out of order and with a gap, one name with spaces around it and one empty name; the
    // reads below depend on these cases.
    for (const auto& [id, name] :
         {std::pair{3, u"Three"_s}, {1, u"One"_s}, {41, u" spaced "_s}, {2, QString()}}) {
        TWClass_Record* record = rows->AppendRecord();
        record->SetValue(0, QString::number(id));
        record->SetValue(1, name);
    }
    database->InsertTableData(table, *rows, true);
    int32_t lastID = 0;
    // The next id is the highest one plus 1, not the first gap: 41 gives 42 although 4 to 40 are
    // free. With the filter only 3, 1 and 2 remain, which gives 4.
    EXPECT_EQ(database->GetFreeID(table, u"LOCID"_s, QString(), lastID), 42);
    EXPECT_EQ(lastID, 42);
    EXPECT_EQ(database->GetFreeID(table, u"LOCID"_s, u"LOCID < 10"_s, lastID), 4);

    QStringList ids;
    // Table and field come in one name, split at the dot; without a dot there is nothing to split
    // and the call raises. The ids come back in ascending order although they were inserted as 3,
    // 1, 41, 2.
    EXPECT_EQ(database->ReadFieldValues(u"LOC_LOCREG.LOCID"_s, false, &ids, true), 4);
    EXPECT_EQ(ids, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"41"_s}));
    EXPECT_THROW(database->ReadFieldValues(u"LOCREG_WITHOUT_DOT"_s, false, &ids, true), EBorlexError);
    QStringList names;
    // With these arguments the empty name is a value like the others, so four rows give four
    // names. Qt treats a null and an empty string as equal, so contains finds it in either form.
    database->ReadFieldValues(table, u"LONGNAME"_s, QString(), false, &names, false, true);
    EXPECT_EQ(names.size(), 4);
    EXPECT_TRUE(names.contains(QString()));
    QHash<QString, uint8_t> dictionary;
    // The dictionary leaves out the empty name and trims the spaced one, so four rows give three
    // keys. They are compared as sets because a QHash has no fixed order.
    database->ReadFieldValuesDic(table, u"LONGNAME"_s, QString(), false, &dictionary, false, true);
    EXPECT_EQ(QSet<QString>(dictionary.keyBegin(), dictionary.keyEnd()),
              (QSet<QString>{u"One"_s, u"Three"_s, u"spaced"_s}));
    QString value;
    EXPECT_EQ(database->GetFieldValue(table, u"LONGNAME"_s, u"LOCID = 3"_s, value), 1);
    EXPECT_EQ(value, u"Three"_s);
    // Counts the values of LONGNAME and not the rows: the row with the empty name is left out, so
    // four rows give 3.
    EXPECT_EQ(database->GetRecordCount(table, u"LONGNAME"_s, QString(), wod_nodistinct), 3);

    // Three records in the destination: the query runs three times and its rows replace them.
    auto destination = TW_Borlex::CreateRoot<TWClass_Table>();
    destination->TableStructure()->FieldDefs()->AddTextFieldDef(u"LONGNAME"_s, 40, QString());
    destination->TableStructure()->FieldDefs()->AddLongFieldDef(u"LOCID"_s, QString());
    for (const char16_t* id : {u"41", u"1", u"99"})
        destination->AppendRecord()->SetValue(1, QString::fromUtf16(id));
    // Field 1 of each destination record supplies :P1. The id 41 finds the spaced name, 1 finds
    // One and 99 finds nothing, so two rows replace three records, in the order of the ids. Here
    // the spaces are kept.
    const QString sql = u"SELECT LONGNAME FROM LOC_LOCREG WHERE LOCID = :P1"_s;
    EXPECT_EQ(database->ReadTableContent(sql, *destination, 1, {}), 2);
    EXPECT_EQ(Column(*destination, 0), (QStringList{u" spaced "_s, u"One"_s}));
    DropTestTable(*database, table);
}

TEST_P(Tables, NamesReachTablesWhateverTheirCase)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_LOC_LOCREG"_s;
    DropTestTable(*database, table);
    const auto fields = RegistryFields();
    database->CreateTableInDB(*fields, table);
    const auto rows = TableOf(*fields);
    TWClass_Record* record = rows->AppendRecord();
    record->SetValue(0, u"7"_s);
    record->SetValue(1, u"Seven"_s);
    database->InsertTableData(table, *rows, false);

    // The second text differs from the first in case alone, the parameter name included, so both
    // spellings must reach the table and take the same value.
    for (const QString& sql : {u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG WHERE LOCID = :P1"_s,
                               u"select longname from borlex_loc_locreg where locid = :p1"_s}) {
        // Made anew for each text, because the rows read replace the record that holds the
        // parameter value.
        auto destination = TW_Borlex::CreateRoot<TWClass_Table>();
        destination->TableStructure()->FieldDefs()->AddTextFieldDef(u"LONGNAME"_s, 40, QString());
        destination->TableStructure()->FieldDefs()->AddLongFieldDef(u"LOCID"_s, QString());
        destination->AppendRecord()->SetValue(1, u"7"_s);
        EXPECT_EQ(database->ReadTableContent(sql, *destination, 1, {}), 1) << sql.toStdString();
        EXPECT_EQ(Column(*destination, 0), QStringList{u"Seven"_s}) << sql.toStdString();
    }
    // The columns are found by their upper-case names, whatever case the database keeps.
    auto check = RegistryFields();
    // The check writes the position found into the definition; the expectation on LONGNAME reads
    // it from there.
    database->CheckTableInDB(table, tddl_Check, *check, {}, QString());
    EXPECT_EQ(check->FieldDef(1)->PhysicalIndex, 1);
    auto expanded = TW_Borlex::CreateRoot<TWClass_Table>();
    // The destination starts without fields. The expand option makes them from the columns of the
    // table, which gives the two fields and their types below.
    database->ReadFullTableContent(table, *expanded, TReadTableContentOption::rtcoo_ExpandStructure,
                                   QString());
    ASSERT_EQ(expanded->TableStructure()->FieldDefs()->Count(), 2);
    EXPECT_EQ(expanded->TableStructure()->FieldDefs()->FindFieldIndex(u"LONGNAME"_s), 1);
    EXPECT_EQ(expanded->TableStructure()->FieldDefs()->FieldDef(0)->FieldTypeType(), brlxft_Long);
    EXPECT_EQ(Column(*expanded, 1), QStringList{u"Seven"_s});
    QStringList names;
    database->GetTableNames(names, false);
    // The list may give the name in the case the database keeps, which is lower case on
    // PostgreSQL.
    EXPECT_TRUE(names.contains(table, Qt::CaseInsensitive));
    EXPECT_TRUE(database->TableInDBExists(u"borlex_loc_locreg"_s));
    DropTestTable(*database, table);
    EXPECT_FALSE(database->TableInDBExists(table));
}

TEST_P(Tables, TestTablesTellSyntaxErrors)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const auto fields = RegistryFields();
    EXPECT_TRUE(database->CreateTestTableInDB(*fields, u"BORLEX_PROBE"_s, true));
    // A successful trial must not leave a table of this name behind.
    EXPECT_FALSE(database->TableInDBExists(u"BORLEX_PROBE_"_s));
    // A type word that breaks the statement.
    fields->AddDoubleFieldDef(u"DEPTH"_s, QString());
    database->DatabaseDefs().FDDLFLOAT = u"FLOAT("_s;
    try {
        // The last argument is false, which in the read-only test further down turns the failure
        // into a plain result of false. A syntax error is raised all the same.
        database->CreateTestTableInDB(*fields, u"BORLEX_PROBE"_s, false);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The driver's code opens the error and the program's own message 7986 closes it; the text
        // between them is left to the backend.
        EXPECT_TRUE(e.Errors().first().startsWith(u"80040E14: "_s)) << e.Errors().first().toStdString();
        EXPECT_EQ(e.Errors().last(), LocalizedString(7986));
        EXPECT_EQ(e.ErrorHelpClassID(), 5918);
    }
}

TEST_P(Tables, SplitUpdatesAndRecordActions)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_WIDE"_s;
    DropTestTable(*database, table);
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddLongFieldDef(u"ID"_s, QString());
    // With ID this makes 200 fields, more than one UPDATE takes here. Field n is named F followed
    // by n, so positions and names agree.
    for (int i = 1; i < 200; ++i)
        fields->AddTextFieldDef(u"F"_s + QString::number(i), 5, QString());
    database->CreateTableInDB(*fields, table);
    const auto rows = TableOf(*fields);
    TWClass_Record* record = rows->AppendRecord();
    record->SetValue(0, u"1"_s);
    record->SetValue(5, u"five"_s);
    database->IDCMD_RecordActionExecute(tecmd_insert, record, table, u"ID"_s, *fields, -1, false);
    // The two changed fields lie on different sides of the split, 5 in the first statement and 150
    // in the second, so each statement has a change to bring.
    record->SetValue(5, u"FIVE"_s);
    record->SetValue(150, u"fifty"_s);

    TWDO_DF_ExecuteCommandSet set;
    // Puts the statements into the set, where their text can be examined before
    // WDO_ExecuteCommandSet runs them.
    database->IDCMD_RecordActionCommand(tecmd_update, record, set, table, u"ID"_s, *fields, -1, true);
    ASSERT_EQ(set.CommandSet.Count(), 2);
    const QString first = set.CommandSet.At(0)->SQLCmd.SQLCmd;
    const QString second = set.CommandSet.At(1)->SQLCmd.SQLCmd;
    EXPECT_TRUE(first.startsWith(u"UPDATE "_s));
    EXPECT_TRUE(second.startsWith(u"UPDATE "_s));
    // What follows the first line break is the condition. It must be the same in both statements,
    // or they would change different rows; it ends with :P0, the value of field 0, which is ID.
    EXPECT_EQ(first.section(u'\n', 1), second.section(u'\n', 1));
    EXPECT_TRUE(first.section(u'\n', 1).endsWith(u" = :P0"_s));
    // Parameters carry the field position as their number, and the split lies between 127 and 128.
    EXPECT_TRUE(first.contains(u":P127"_s));
    EXPECT_FALSE(first.contains(u":P128"_s));
    EXPECT_TRUE(second.contains(u":P128"_s));
    database->WDO_ExecuteCommandSet(set);
    // Reading one field from each half shows that both statements ran.
    EXPECT_EQ(database->GetFieldValueUserSQL(u"SELECT F5 FROM BORLEX_WIDE WHERE ID = 1"_s), u"FIVE"_s);
    EXPECT_EQ(database->GetFieldValueUserSQL(u"SELECT F150 FROM BORLEX_WIDE WHERE ID = 1"_s), u"fifty"_s);

    database->IDCMD_RecordActionExecute(tecmd_delete, record, table, u"ID"_s, *fields, -1, false);
    // Counting with an asterisk counts rows whatever their fields hold, so 0 means the row itself
    // is gone.
    EXPECT_EQ(database->GetRecordCount(table, u"*"_s, QString(), wod_nodistinct), 0);
    DropTestTable(*database, table);
}

TEST_P(Tables, BlobsAndObjectStreamsTravelAsBytes)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_BLOBS"_s;
    DropTestTable(*database, table);
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddLongFieldDef(u"ID"_s, QString());
    TWClass_FieldDef* blob = fields->AddTextFieldDef(u"EGISCLSDAT"_s, 10, QString());
    // The type is changed before the table is created, since the column is made from the
    // definition as it stands then.
    blob->SetFieldTypeType(brlxft_Blob);
    database->CreateTableInDB(*fields, table);
    database->ExecuteSQL(u"INSERT INTO BORLEX_BLOBS (ID) VALUES (1)"_s);
    // This row never gets a blob; the table read at the end of the test needs one like it.
    database->ExecuteSQL(u"INSERT INTO BORLEX_BLOBS (ID) VALUES (2)"_s);

    // A geometry object (class 1011 of the map subsystem, here the registry's stand-in) as its
    // object stream.
    TW_ClassRegistry registry;
    RegisterBorlexClasses(registry);
    RegisterGISClasses(registry);
    // Added only when the registration above has not already taken the number 1011.
    if (!registry.IsRegistered(1011))
        registry.RegisterStandIn(u"TWClass_VEZO_Geometry"_s, 1011);
    // Until the test ends, Current() is this registry. Making the geometry depends on it, and so
    // does turning the stored bytes back into an object. The registry is declared first and so
    // outlives the scope.
    TW_ClassRegistryScope scope(registry);
    std::unique_ptr<TW_Borlex> geometry = TW_ClassRegistry::Current().CreateClassByNumber(1011);
    TBorlexStream stream;
    geometry->SaveBorlexClassToStream(stream);
    // With an empty stream the comparison of the bytes below would prove nothing, so the test
    // stops here in that case.
    ASSERT_GT(stream.Size(), 0);
    database->WDO_PutBlobData(table, u"EGISCLSDAT"_s, u"ID = 1"_s, brlxft_Blob, stream);
    TBorlexStream back;
    TWDO_DF_SQLCmd select;
    select.SQLCmd = u"SELECT EGISCLSDAT FROM BORLEX_BLOBS WHERE ID = 1"_s;
    EXPECT_TRUE(database->WDO_GetBlobData(select, back));
    EXPECT_EQ(back.Data(), stream.Data());
    // The stream is handed back at its start, so that a caller can read from it without moving it
    // first.
    EXPECT_EQ(back.Position(), 0);
    // There is no row 3. The call answers false instead of raising.
    select.SQLCmd = u"SELECT EGISCLSDAT FROM BORLEX_BLOBS WHERE ID = 3"_s;
    EXPECT_FALSE(database->WDO_GetBlobData(select, back));

    // Rows without an object are dropped; the others give one object each.
    auto collection = TW_Borlex::CreateRoot<TW_Borlex>();
    auto destination = TW_Borlex::CreateRoot<TWClass_Table>();
    destination->TableStructure()->FieldDefs()->AddLongFieldDef(u"ID"_s, QString());
    // The growth is compared and not the bare count, so the test does not depend on what a new
    // root holds.
    const qsizetype before = collection->Count();
    // The destination has no field for EGISCLSDAT; that column gives the objects for the
    // collection. Row 2 has no blob and yields neither record nor object, so of the two rows only
    // ID 1 remains.
    EXPECT_EQ(database->ReadTableContent(u"SELECT ID, EGISCLSDAT FROM BORLEX_BLOBS ORDER BY ID"_s,
                                         *destination, collection.get(), {}),
              1);
    EXPECT_EQ(collection->Count(), before + 1);
    EXPECT_EQ(Column(*destination, 0), QStringList{u"1"_s});
    DropTestTable(*database, table);
}

// The blob written by its key: the key is a value of the statement, so quotes in it are its own
// characters and never end the SQL text. The write tells how many rows it met, the same bytes
// written again included.
TEST_P(Tables, ABlobWrittenByItsKeyTakesTheKeyAsAValue)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    const QString table = u"BORLEX_KEYBLOBS"_s;
    DropTestTable(*database, table);
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddTextFieldDef(u"INVID"_s, 40, QString());
    fields->AddTextFieldDef(u"EGISCLSDAT"_s, 10, QString())->SetFieldTypeType(brlxft_Blob);
    database->CreateTableInDB(*fields, table);
    // The order matters: the entries of Expected below follow it.
    const QString keys[] = {u"GIS0010001BOH000"_s, u"O'Brien"_s, u"GIS0010002BOH000"_s};
    // Here and in stored the key is part of the SQL text, so its quotes are doubled and O'Brien is
    // written O''Brien. The write under test gets the key as it is.
    for (const QString& key : keys)
        database->ExecuteSQL(u"INSERT INTO BORLEX_KEYBLOBS (INVID) VALUES ('"_s +
                             QString(key).replace(u"'"_s, u"''"_s) + u"')"_s);
    const auto stored = [&](const QString& key) {
        TWDO_DF_SQLCmd select;
        select.SQLCmd = u"SELECT EGISCLSDAT FROM BORLEX_KEYBLOBS WHERE INVID = '"_s +
                        QString(key).replace(u"'"_s, u"''"_s) + u"'"_s;
        TBorlexStream back;
        // A row whose blob was never written counts as found and gives no bytes. The marker keeps
        // a missing row apart from it.
        return database->WDO_GetBlobData(select, back) ? back.Data() : QByteArray("(no row)");
    };
    // The writes build on each other, since Expected holds the state after all writes up to its
    // own entry. Changing their order means changing the expected blobs.
    const struct
    {
        QString Key;
        QByteArray Bytes;
        int Rows;
        // The blobs of the three rows afterwards.
        QByteArray Expected[3];
    } writes[] = {
        {u"O'Brien"_s, "brien", 1, {"", "brien", ""}},
        // Spliced into the text this would be true for every row.
        {u"x' OR 'a'='a"_s, "every", 0, {"", "brien", ""}},
        {u"GIS0010002BOH000"_s, "second", 1, {"", "brien", "second"}},
        // MySQL counts only the rows it changed unless told otherwise.
        {u"GIS0010002BOH000"_s, "second", 1, {"", "brien", "second"}},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.Key.toStdString());
        // No row count is negative, so -1 would show that the write was never reached.
        int rows = -1;
        database->WDO_RunInTransaction([&] {
            // Column and key are separate arguments here, whereas the blob test above passes a
            // finished condition, ID = 1, as text.
            rows = database->WDO_PutBlobData(table, u"EGISCLSDAT"_s, u"INVID"_s, write.Key, brlxft_Blob,
                                             TBorlexStream(write.Bytes));
        });
        EXPECT_EQ(rows, write.Rows);
        // All three rows are read after each write, because a wrong condition would show in the
        // rows that were not meant.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stored(keys[i]), write.Expected[i]) << keys[i].toStdString();
    }
    DropTestTable(*database, table);
}

// A backend not listed here is not tested. Googletest needs a distinct name for each parameter,
// made of letters, digits and underscores only, and takes it as a std::string.
INSTANTIATE_TEST_SUITE_P(Backends, Tables,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

TEST(TablesOnSQLite, AnUnwritableDatabaseMakesNoTestTable)
{
    QTemporaryDir dir;
    // The inner block closes the new file before the database opens it. SQLite takes a file of
    // zero bytes as an empty database, and a read-only open would not create a missing one.
    const QString file = dir.filePath(u"ro.db"_s);
    {
        QFile create(file);
        ASSERT_TRUE(create.open(QIODevice::WriteOnly));
    }
    TWDOBASDatabase database(FDC_DataBase, u"RO"_s);
    database.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file + u";ReadOnly=True"_s, QString(), true);
    const auto fields = RegistryFields();
    // The same failure is reported in two ways: the last argument decides between a result of
    // false and an exception.
    EXPECT_FALSE(database.CreateTestTableInDB(*fields, u"T"_s, false));
    EXPECT_THROW(database.CreateTestTableInDB(*fields, u"T"_s, true), EBorlexError);
}

TEST(TablesOnSQLite, SheetNamesLoseQuotesAndTheirDollar)
{
    TWDOBASDatabase database(FDC_DataBase, u"Sheets"_s);
    database.WDO_OpenConnection(u"DriverID=SQLite;Database=:memory:"_s, QString(), true);
    // The double quotes make the apostrophes and the dollar part of the table name.
    database.ExecuteSQL(u"CREATE TABLE \"'Sheet1$'\" (A INTEGER)"_s);
    database.ExecuteSQL(u"CREATE TABLE \"Sheet2$\" (A INTEGER)"_s);
    database.ExecuteSQL(u"CREATE TABLE \"Sheet2$Print\" (A INTEGER)"_s);
    // The list is not empty at the start, which shows that the names are added to it and do not
    // replace it.
    QStringList names{u"first"_s};
    database.GetExcelTableNames(names);
    // 'Sheet1$' loses apostrophes and dollar, Sheet2$ its dollar. Sheet2$Print has text after the
    // dollar and is left out.
    EXPECT_EQ(names, (QStringList{u"first"_s, u"Sheet1"_s, u"Sheet2"_s}));
}

} // namespace DatabaseTablesTest
