// The post and delete rules of the address and staff table editors.
#include "RegisteredDatabaseTestSupport.h"

#include "agency/tables/TAgencyAddressTables.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <map>

namespace AgencyAddressTablesTest {

using namespace Qt::StringLiterals;

using AgencyAddressTables = RegisteredDatabaseTest;

// Gives a test a start without the four tables, whatever an earlier run left in the database.
// Tests that then call Open rely on it to create the tables they use.
void DropTables(TPJO_Database& database)
{
    for (const QString& name : {u"LX_AUFGEB"_s, u"FIRMEN"_s, u"ADRESSEN"_s, u"MITARBEITER"_s}) {
        if (database.TableInDBExists(name))
            database.DropTableInDB(name);
    }
}

// Reads from the database and not from the editor's records, so an expectation shows what was
// really written. Fields are joined with "|", and an empty one leaves nothing between the bars, as
// in "2||Schulz|GU". The order is a required argument because SQL promises none without it.
QStringList Rows(TPJO_Database& database, const QString& fields, const QString& table, const QString& order)
{
    QStringList result;
    for (const QStringList& row : database.WDO_ReadBoundRows(
             u"SELECT "_s + fields + u" FROM "_s + database.WDO_SQLTableName(table) + u" ORDER BY "_s + order, {}))
        result.append(row.join(u'|'));
    return result;
}

// A new grid row with the values, posted as inserted.
TWClass_Record& Insert(TAgencyAddressTables& tables, TAgencyAddressTable table,
                       const std::map<QString, QString>& values)
{
    // Follows the order of a grid: the row is appended first, then filled, then posted. The
    // callers leave the key field out of the values and read it from the returned record
    // afterwards, since posting assigns it. The reference is to the table's own record, so it can
    // be passed on to Edited and Delete.
    TWClass_Record& record = *tables.Table(table).AppendRecord();
    for (const auto& [field, value] : values)
        record.SetValue(field, value);
    tables.Inserted(table, record);
    return record;
}

// Needs no database, since the structures are built in memory; as a plain TEST it runs once and
// not for each backend.
TEST(AgencyAddressTableStructures, TheTablesCarryTheirDescriptionsKeysAndFieldOptions)
{
    auto firms = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    TAgencyAddressTables::BuildStructure(TAgencyAddressTable::Firms, *firms);
    EXPECT_EQ(firms->Description()->Tab_Desc(), u"KWEP$ADD"_s);
    EXPECT_EQ(firms->Description()->Tab_Type(), 24);
    EXPECT_EQ(firms->Description()->Tab_Language(), 12);
    // Asserted and not just expected, because the lines after it dereference the pointer.
    const TWClass_FieldDef* classification = firms->FieldDefs()->FindFieldDef(u"KLASSIFI"_s);
    ASSERT_NE(classification, nullptr);
    EXPECT_EQ(classification->Field_Dic(), u"BL55817"_s);
    EXPECT_TRUE(classification->DictionaryDropDown());
    EXPECT_TRUE(classification->DictionaryCodeToDB());
    struct Case
    {
        TAgencyAddressTable Table;
        QString Name;
        QString Key;
        QString Fields;
    };
    // The names are compared as one joined text, so a field that is added, removed or moved fails
    // the test. The key is not always the first field: addresses begin with the firm's FID, while
    // their key is ID.
    for (const Case& c : {Case{TAgencyAddressTable::Clients, u"LX_AUFGEB"_s, u"AUFGEB"_s,
                               u"AUFGEB ANREDE FIRMA_DDR FIRMA LAND PLZ ORT STRASSE VORWAHL TELEFON"_s},
                          Case{TAgencyAddressTable::Firms, u"FIRMEN"_s, u"FID"_s, u"FID KURZNAME FIRMENNAME KLASSIFI"_s},
                          Case{TAgencyAddressTable::Addresses, u"ADRESSEN"_s, u"ID"_s,
                               u"FID ID TYP ORT LAND PLZ STRASSE NR"_s},
                          Case{TAgencyAddressTable::Staff, u"MITARBEITER"_s, u"PID"_s,
                               u"PID KURZNAME NAME VORNAME KONTAKT"_s}}) {
        // A new structure for each case, so that the fields of one table cannot add to those of
        // the next.
        auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
        TAgencyAddressTables::BuildStructure(c.Table, *structure);
        QStringList names;
        for (qsizetype i = 0; i < structure->FieldDefs()->Count(); ++i)
            names.append(structure->FieldDefs()->FieldDef(i)->Field_Name());
        EXPECT_EQ(names.join(u' '), c.Fields);
        EXPECT_EQ(TAgencyAddressTables::TableName(c.Table), c.Name);
        EXPECT_EQ(TAgencyAddressTables::KeyField(c.Table), c.Key);
    }
    // Asked by editor and not by table: the firms editor works on both firms and addresses but
    // names one dictionary.
    EXPECT_EQ(TAgencyAddressTables::RenewedDictionary(TAgencyAddressEditor::Clients), u"PKAUFGEB"_s);
    EXPECT_EQ(TAgencyAddressTables::RenewedDictionary(TAgencyAddressEditor::Firms), u"BL30004"_s);
    EXPECT_EQ(TAgencyAddressTables::RenewedDictionary(TAgencyAddressEditor::Staff), u"BL30005"_s);
}

TEST_P(AgencyAddressTables, ADatabaseWithoutTheTablesIsNamedByAllOfThem)
{
    BORLEX_CLEAN_BACKEND(database);
    DropTables(*database);
    // The editors are built but not opened. That MissingTables still reports their tables shows
    // that construction alone creates nothing.
    TAgencyAddressTables firms(*database, TAgencyAddressEditor::Firms);
    TAgencyAddressTables staff(*database, TAgencyAddressEditor::Staff);
    EXPECT_EQ(firms.MissingTables(), u"FIRMEN,ADRESSEN"_s);
    EXPECT_EQ(staff.MissingTables(), u"MITARBEITER"_s);
    // With only one of its two tables present the firms editor still names both: the answer is the
    // whole set or nothing. The same object is asked again after each statement, so the answer
    // must come from the database as it stands. One column is enough here for a table to count as
    // present.
    database->ExecuteSQL(u"CREATE TABLE "_s + database->WDO_SQLTableName(u"FIRMEN"_s) + u" (FID INTEGER)"_s);
    EXPECT_EQ(firms.MissingTables(), u"FIRMEN,ADRESSEN"_s);
    database->ExecuteSQL(u"CREATE TABLE "_s + database->WDO_SQLTableName(u"ADRESSEN"_s) + u" (FID INTEGER)"_s);
    EXPECT_EQ(firms.MissingTables(), QString());
}

TEST_P(AgencyAddressTables, AFirmsAddressesGoBeforeItAndTheLastAddressLeavesTheFirm)
{
    BORLEX_CLEAN_BACKEND(database);
    DropTables(*database);
    TAgencyAddressTables tables(*database, TAgencyAddressEditor::Firms);
    tables.Open();
    EXPECT_FALSE(tables.Changed());
    // The firm's name holds an umlaut, an apostrophe and a semicolon, so the row read back below
    // also shows that posting carries such characters through the SQL unchanged.
    TWClass_Record& mueller =
        Insert(tables, TAgencyAddressTable::Firms, {{u"KURZNAME"_s, u"MÜ"_s}, {u"FIRMENNAME"_s, u"Müller's Bohr; GmbH"_s},
                                                    {u"KLASSIFI"_s, u"BF"_s}});
    TWClass_Record& schulz =
        Insert(tables, TAgencyAddressTable::Firms, {{u"FIRMENNAME"_s, u"Schulz"_s}, {u"KLASSIFI"_s, u"GU"_s}});
    EXPECT_EQ(mueller.GetValue(u"FID"_s), u"1"_s);
    EXPECT_EQ(schulz.GetValue(u"FID"_s), u"2"_s);
    Insert(tables, TAgencyAddressTable::Addresses, {{u"FID"_s, u"1"_s}, {u"TYP"_s, u"POST"_s}, {u"ORT"_s, u"Jena"_s}});
    Insert(tables, TAgencyAddressTable::Addresses, {{u"FID"_s, u"1"_s}, {u"TYP"_s, u"LIEF"_s}, {u"ORT"_s, u"Gera"_s}});
    // The first address of firm 2, but the third in the table, so its ID is 3.
    TWClass_Record& schulzAddress =
        Insert(tables, TAgencyAddressTable::Addresses, {{u"FID"_s, u"2"_s}, {u"TYP"_s, u"POST"_s}, {u"ORT"_s, u"Suhl"_s}});
    EXPECT_TRUE(tables.Changed());
    // Addresses are numbered over the whole table, not per firm.
    EXPECT_EQ(Rows(*database, u"FID, ID, TYP, ORT"_s, u"ADRESSEN"_s, u"ID"_s),
              (QStringList{u"1|1|POST|Jena"_s, u"1|2|LIEF|Gera"_s, u"2|3|POST|Suhl"_s}));
    EXPECT_EQ(Rows(*database, u"FID, KURZNAME, FIRMENNAME, KLASSIFI"_s, u"FIRMEN"_s, u"FID"_s),
              (QStringList{u"1|MÜ|Müller's Bohr; GmbH|BF"_s, u"2||Schulz|GU"_s}));

    // This was the only address of firm 2. The check after it shows that the firm itself stays, as
    // deletion runs from firm to address and not back.
    EXPECT_TRUE(tables.Delete(TAgencyAddressTable::Addresses, schulzAddress));
    EXPECT_EQ(Rows(*database, u"FID"_s, u"FIRMEN"_s, u"FID"_s), (QStringList{u"1"_s, u"2"_s}));
    // Firm 1 still has the addresses 1 and 2, and address 3 is already gone, so the address table
    // must be empty once the firm is deleted.
    EXPECT_TRUE(tables.Delete(TAgencyAddressTable::Firms, mueller));
    EXPECT_EQ(Rows(*database, u"FID"_s, u"FIRMEN"_s, u"FID"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(*database, u"ID"_s, u"ADRESSEN"_s, u"ID"_s), QStringList());

    // Read again, the rows come ordered by name and type.
    TAgencyAddressTables again(*database, TAgencyAddressEditor::Firms);
    // Posted through the first editor after the second was constructed but before it is opened, so
    // the second finds the row only because Open does the reading. The highest FID left is 2,
    // which makes this one 3.
    Insert(tables, TAgencyAddressTable::Firms, {{u"FIRMENNAME"_s, u"Adler"_s}, {u"KLASSIFI"_s, u"BF"_s}});
    again.Open();
    // The count must hold before record 0 is dereferenced. The newest firm has the higher key but
    // the earlier name, so finding it first proves the order is by name and not by FID.
    ASSERT_EQ(again.Table(TAgencyAddressTable::Firms).RecordCount(), 2);
    EXPECT_EQ(again.Table(TAgencyAddressTable::Firms).GetRecord(0)->GetValue(u"FIRMENNAME"_s), u"Adler"_s);
    EXPECT_EQ(again.Table(TAgencyAddressTable::Firms).GetRecord(0)->GetValue(u"FID"_s), u"3"_s);
}

TEST_P(AgencyAddressTables, AnEditIsWrittenOnlyWhenConfirmed)
{
    BORLEX_CLEAN_BACKEND(database);
    DropTables(*database);
    TAgencyAddressTables tables(*database, TAgencyAddressEditor::Staff);
    tables.Open();
    TWClass_Record& row = Insert(tables, TAgencyAddressTable::Staff, {{u"NAME"_s, u"Kunze"_s}, {u"VORNAME"_s, u"Eva"_s}});
    EXPECT_EQ(row.GetValue(u"PID"_s), u"1"_s);
    row.SetValue(u"VORNAME"_s, u"Eva-Maria"_s);
    // The last argument is the user's confirmation. Refused, the database keeps the old first
    // name.
    tables.Edited(TAgencyAddressTable::Staff, row, false);
    EXPECT_EQ(Rows(*database, u"PID, NAME, VORNAME"_s, u"MITARBEITER"_s, u"PID"_s), QStringList{u"1|Kunze|Eva"_s});
    // The value is not set again before this call, so the refused edit must have stayed in the
    // record for the confirmed one to write it.
    tables.Edited(TAgencyAddressTable::Staff, row, true);
    EXPECT_EQ(Rows(*database, u"PID, NAME, VORNAME"_s, u"MITARBEITER"_s, u"PID"_s), QStringList{u"1|Kunze|Eva-Maria"_s});
    EXPECT_TRUE(tables.Delete(TAgencyAddressTable::Staff, row));
    EXPECT_EQ(Rows(*database, u"PID"_s, u"MITARBEITER"_s, u"PID"_s), QStringList());
}

TEST_P(AgencyAddressTables, TheClientEditorDeletesOnlyRowsItInserted)
{
    BORLEX_CLEAN_BACKEND(database);
    DropTables(*database);
    {
        // The first editor is here only to create the table. The row is then inserted by SQL, past
        // any editor, and the block ends before the editor under test is built, so that one cannot
        // take client 5 for its own.
        TAgencyAddressTables setup(*database, TAgencyAddressEditor::Clients);
        setup.Open();
        database->ExecuteSQL(u"INSERT INTO "_s + database->WDO_SQLTableName(u"LX_AUFGEB"_s) +
                             u" (AUFGEB, FIRMA) VALUES (5, 'Altkunde')"_s);
    }
    TAgencyAddressTables tables(*database, TAgencyAddressEditor::Clients);
    tables.Open();
    ASSERT_EQ(tables.Table(TAgencyAddressTable::Clients).RecordCount(), 1);
    const TWClass_Record& old = *tables.Table(TAgencyAddressTable::Clients).GetRecord(0);
    // The refusal is a false result and not an exception, and it leaves Changed false because
    // nothing was written.
    EXPECT_FALSE(tables.Delete(TAgencyAddressTable::Clients, old));
    EXPECT_FALSE(tables.Changed());
    EXPECT_EQ(TAgencyAddressTables::Refusal(), LocalizedString(11791));

    TWClass_Record& added = Insert(tables, TAgencyAddressTable::Clients, {{u"FIRMA"_s, u"Neukunde"_s}});
    // The next number follows the highest in the table, not the count of rows: one row with number
    // 5 gives 6.
    EXPECT_EQ(added.GetValue(u"AUFGEB"_s), u"6"_s);
    // The record object must outlive its deletion, since the same reference is passed to Delete
    // once more below.
    EXPECT_TRUE(tables.Delete(TAgencyAddressTable::Clients, added));
    EXPECT_EQ(Rows(*database, u"AUFGEB, FIRMA"_s, u"LX_AUFGEB"_s, u"AUFGEB"_s), QStringList{u"5|Altkunde"_s});
    // Deleted once, the number is no longer the editor's.
    EXPECT_FALSE(tables.Delete(TAgencyAddressTable::Clients, added));
    // With 6 deleted the highest number is 5 again, so 6 is given out a second time. This is why
    // the editor has to forget a number on deletion: it may later belong to another row.
    TWClass_Record& again = Insert(tables, TAgencyAddressTable::Clients, {{u"FIRMA"_s, u"Wieder"_s}});
    EXPECT_EQ(again.GetValue(u"AUFGEB"_s), u"6"_s);
    EXPECT_EQ(Rows(*database, u"AUFGEB, FIRMA"_s, u"LX_AUFGEB"_s, u"AUFGEB"_s),
              (QStringList{u"5|Altkunde"_s, u"6|Wieder"_s}));
}

// Supplies the backends for the TEST_P cases above, which without an instantiation would have no
// parameter to run with.
BORLEX_INSTANTIATE_BACKEND_TESTS(AgencyAddressTables);

} // namespace AgencyAddressTablesTest
