/*
 * Holds the fixed layouts of four reference tables and posts row changes to the database for one
 * editor. RowsOf supplies the names, keys, sort fields and field lists, and BuildStructure turns
 * them into the structure that Open creates and reads the tables with and that later writes reuse.
 * Open has to run before Table, Inserted, Edited or Delete, because these take the field list from
 * the in-memory tables it fills. Inserted, Edited and a Delete that is not refused set one shared
 * change flag, and RenewDictionary does nothing until it is set.
 */
#include "agency/tables/TAgencyAddressTables.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_ReadCommand.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

namespace TAgencyAddressTablesDetail {

// Number of the text Refusal returns when a client row that this object did not insert is to be
// deleted.
constexpr uint16_t TextOnlyOwnRows = 11791;

// Bits that can be combined in one field row: fo_Required | fo_Dictionary is 1 + 4 = 5.
// BuildStructure tests each bit on its own, so a further option needs an unused bit such as 8.
enum TFieldOption : uint8_t
{
    fo_None = 0,
    fo_Required = 1,
    fo_ReadOnly = 2,
    // A code-list drop-down whose code is stored.
    fo_Dictionary = 4,
};

// The literals in RowsOf fill this struct by position, so a member added or moved here shifts the
// meaning of the values in those rows.
struct TFieldRow
{
    const char16_t* Name;
    const char16_t* Type;
    int32_t Length;
    const char16_t* LongName;
    const char16_t* Format;
    const char16_t* Dictionary;
    uint8_t Options;
};

// Key and Order must each name an entry of Fields: records get their new key under the one name,
// and Open sorts by the other.
struct TTableRows
{
    const char16_t* Name;
    const char16_t* Descriptor;
    const char16_t* DisplayName;
    uint16_t Language;
    const char16_t* Key;
    const char16_t* Order;
    std::initializer_list<TFieldRow> Fields;
};

// The sets are function-local statics, so the returned reference and the arrays behind the field
// lists stay valid after the call.
const TTableRows& RowsOf(TAgencyAddressTable table)
{
    static const TTableRows clients{
        u"LX_AUFGEB", u"KRUV$ADD", u"Adressen", 1, u"AUFGEB", u"FIRMA",
        {{u"AUFGEB", u"N", 6, u"ID", u"", u"", fo_ReadOnly},
         {u"ANREDE", u"C", 10, u"Anrede", u"", u"", fo_None},
         {u"FIRMA_DDR", u"C", 50, u"Firma (DDR)", u"15", u"", fo_None},
         {u"FIRMA", u"C", 50, u"Name oder Firma", u"25", u"", fo_Required},
         {u"LAND", u"C", 3, u"Land", u"", u"", fo_None},
         {u"PLZ", u"C", 5, u"Postleitzahl", u"", u"", fo_None},
         {u"ORT", u"C", 40, u"Ort", u"15", u"", fo_None},
         {u"STRASSE", u"C", 50, u"Strasse und Hausnummer", u"25", u"", fo_None},
         {u"VORWAHL", u"C", 6, u"Vorwahl", u"", u"", fo_None},
         {u"TELEFON", u"C", 10, u"Telefon", u"", u"", fo_None}}};
    static const TTableRows firms{
        u"FIRMEN", u"KWEP$ADD", u"FIRMEN", 12, u"FID", u"FIRMENNAME",
        {{u"FID", u"N", 6, u"FID", u"", u"", fo_None},
         {u"KURZNAME", u"C", 50, u"Kürzel", u"15", u"", fo_None},
         {u"FIRMENNAME", u"C", 255, u"Firmenname", u"70", u"", fo_Required},
         {u"KLASSIFI", u"C", 8, u"Klassifikation", u"20", u"BL55817", fo_Required | fo_Dictionary}}};
    // ID identifies one address, while FID ties it to its firm. Deleting a firm relies on this
    // column having the same name as the key of FIRMEN.
    static const TTableRows addresses{
        u"ADRESSEN", u"KWEP$ADD", u"ADRESSEN", 12, u"ID", u"TYP",
        {{u"FID", u"N", 6, u"FID", u"", u"", fo_None},
         {u"ID", u"N", 6, u"Lfd Nr.", u"", u"", fo_None},
         {u"TYP", u"C", 8, u"Typ", u"20", u"BL55897", fo_Required | fo_Dictionary},
         {u"ORT", u"C", 50, u"Ort", u"20", u"", fo_None},
         {u"LAND", u"C", 20, u"Land", u"", u"", fo_None},
         {u"PLZ", u"C", 8, u"PLZ", u"", u"", fo_None},
         {u"STRASSE", u"C", 30, u"Strasse", u"", u"", fo_None},
         {u"NR", u"C", 10, u"Nr", u"", u"", fo_None}}};
    static const TTableRows staff{
        u"MITARBEITER", u"KWEP$MIT", u"MITARBEITER", 12, u"PID", u"NAME",
        {{u"PID", u"N", 6, u"PID", u"", u"", fo_ReadOnly},
         {u"KURZNAME", u"C", 8, u"Kürzel", u"", u"", fo_None},
         {u"NAME", u"C", 50, u"Name", u"15", u"", fo_Required},
         {u"VORNAME", u"C", 50, u"Vorname", u"15", u"", fo_None},
         {u"KONTAKT", u"C", 80, u"Kontakt", u"35", u"", fo_None}}};
    switch (table) {
    case TAgencyAddressTable::Clients:
        return clients;
    case TAgencyAddressTable::Firms:
        return firms;
    case TAgencyAddressTable::Addresses:
        return addresses;
    // Staff leaves the switch so that a return follows on every path; a value outside the
    // enumeration would get the staff rows as well.
    case TAgencyAddressTable::Staff:
        break;
    }
    return staff;
}

// No length is passed, so Qt reads up to the terminating zero; an empty literal gives an empty
// string.
QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace TAgencyAddressTablesDetail

TAgencyAddressTables::TAgencyAddressTables(TPJO_Database& database, TAgencyAddressEditor editor)
    : FDatabase(database), FEditor(editor)
{
}

TAgencyAddressTables::~TAgencyAddressTables() = default;

QString TAgencyAddressTables::TableName(TAgencyAddressTable table)
{
    return TAgencyAddressTablesDetail::Text(TAgencyAddressTablesDetail::RowsOf(table).Name);
}

QString TAgencyAddressTables::KeyField(TAgencyAddressTable table)
{
    return TAgencyAddressTablesDetail::Text(TAgencyAddressTablesDetail::RowsOf(table).Key);
}

void TAgencyAddressTables::BuildStructure(TAgencyAddressTable table, TWClass_TableStructure& structure)
{
    using namespace TAgencyAddressTablesDetail;
    const TTableRows& rows = RowsOf(table);
    TWClass_TableDescription& description = *structure.Description();
    description.SetTab_Desc(Text(rows.Descriptor));
    description.SetDisplayNameCLDefault(Text(rows.DisplayName));
    description.SetTab_Type(24);
    description.SetTab_Language(rows.Language);
    TWClass_FieldDefs& fields = *structure.FieldDefs();
    for (const TFieldRow& row : rows.Fields) {
        // Fields are added in the order of the rows, which is also the column order of the SELECT
        // that Open builds.
        TWClass_FieldDef& field = *fields.AddField(Text(row.Name), Text(row.Type), Text(row.LongName), 0, row.Length);
        field.SetField_Fmt(Text(row.Format));
        field.SetField_Dic(Text(row.Dictionary));
        // The bits become separate flags. For KLASSIFI the options are 5: 5 & 1 makes it required,
        // 5 & 2 is 0 and leaves it writable, and 5 & 4 switches on both dictionary settings.
        field.SetIsRequired((row.Options & fo_Required) != 0);
        field.SetIsReadOnly((row.Options & fo_ReadOnly) != 0);
        field.SetDictionaryDropDown((row.Options & fo_Dictionary) != 0);
        field.SetDictionaryCodeToDB((row.Options & fo_Dictionary) != 0);
    }
}

// Open handles the tables in this order too, so FIRMEN is checked or created before ADRESSEN.
QList<TAgencyAddressTable> TAgencyAddressTables::TablesOf(TAgencyAddressEditor editor)
{
    switch (editor) {
    case TAgencyAddressEditor::Clients:
        return {TAgencyAddressTable::Clients};
    case TAgencyAddressEditor::Firms:
        return {TAgencyAddressTable::Firms, TAgencyAddressTable::Addresses};
    case TAgencyAddressEditor::Staff:
        break;
    }
    return {TAgencyAddressTable::Staff};
}

QString TAgencyAddressTables::RenewedDictionary(TAgencyAddressEditor editor)
{
    switch (editor) {
    case TAgencyAddressEditor::Clients:
        return u"PKAUFGEB"_s;
    case TAgencyAddressEditor::Firms:
        return u"BL30004"_s;
    case TAgencyAddressEditor::Staff:
        break;
    }
    return u"BL30005"_s;
}

// With FIRMEN present and ADRESSEN absent, the firms editor gets "FIRMEN,ADRESSEN". Ask before
// Open, which creates tables that are absent.
QString TAgencyAddressTables::MissingTables()
{
    // The message names all of the editor's tables when one is missing.
    for (const TAgencyAddressTable table : TablesOf(FEditor)) {
        if (!FDatabase.TableInDBExists(TableName(table))) {
            QStringList names;
            for (const TAgencyAddressTable each : TablesOf(FEditor))
                names.append(TableName(each));
            return names.join(u',');
        }
    }
    return QString();
}

// Each table is built, checked and read completely before it is stored. Running it again replaces
// the in-memory tables, so references obtained from Table earlier no longer hold.
void TAgencyAddressTables::Open()
{
    using namespace TAgencyAddressTablesDetail;
    for (const TAgencyAddressTable table : TablesOf(FEditor)) {
        auto data = TW_Borlex::CreateRoot<TWClass_Table>();
        BuildStructure(table, *data->TableStructure());
        TWClass_FieldDefs& fields = *data->TableStructure()->FieldDefs();
        // The check comes before the SELECT, which names every defined column and needs the table
        // to exist.
        FDatabase.CheckTableInDB(TableName(table), tddl_CheckOrCreate, fields, {}, QString());
        // Columns are listed by name instead of with an asterisk, so the result follows the field
        // definitions whatever the column order in the database is.
        QStringList names;
        for (qsizetype i = 0; i < fields.Count(); ++i)
            names.append(FDatabase.WDO_QuoteName(fields.FieldDef(i)->Field_Name()));
        FDatabase.ReadBoundTableContent(
            TWDO_SQLStatement(u"SELECT "_s + names.join(u',') + u" FROM "_s + FDatabase.WDO_SQLTableName(TableName(table)) +
                              u" ORDER BY "_s + FDatabase.WDO_QuoteName(Text(RowsOf(table).Order))),
            *data, {});
        // Stored only after reading: if a step above throws, the slot keeps what it held before.
        FTables[static_cast<int>(table)] = std::move(data);
    }
}

// Only the tables of the object's own editor are filled by Open. Asking for another one, or asking
// before Open, would dereference a null pointer.
TWClass_Table& TAgencyAddressTables::Table(TAgencyAddressTable table) const
{
    return *FTables[static_cast<int>(table)];
}

// The last-id slot belongs to the one table and lasts as long as the object. Call this inside the
// claim that Inserted takes, otherwise another editor could get the same number before the row is
// written.
int32_t TAgencyAddressTables::NextKey(TAgencyAddressTable table)
{
    return FDatabase.GetFreeID(TableName(table), KeyField(table), QString(), FLastIDs[static_cast<int>(table)]);
}

// The record is changed as well as written: any key it carried is overwritten. If the highest key
// is 41, the record gets "42" before the insert, so grid and database agree on it.
void TAgencyAddressTables::Inserted(TAgencyAddressTable table, TWClass_Record& record)
{
    const TWClass_FieldDefs& fields = *Table(table).TableStructure()->FieldDefs();
    const QString key = KeyField(table);
    // The key is read and taken in one claim, so that two editors never share it.
    FDatabase.WDO_RunClaimingTable(TableName(table), key, [&] {
        const int32_t id = NextKey(table);
        record.SetValue(key, QString::number(id));
        FDatabase.IDCMD_RecordActionExecute(tecmd_insert, &record, TableName(table), key, fields, -1, false);
    });
    // Remembered as the record's own text, since Delete looks the key up in the same form. This
    // line is reached only if the claim did not throw, so a failed insert gives no right to
    // delete.
    if (table == TAgencyAddressTable::Clients)
        FAddedIDs.append(record.GetValue(key));
    FChanged = true;
}

// The key in the record selects the row to update, so it must still be the one the row was read or
// inserted with.
void TAgencyAddressTables::Edited(TAgencyAddressTable table, const TWClass_Record& record, bool confirmed)
{
    if (confirmed)
        FDatabase.IDCMD_RecordActionExecute(tecmd_update, &record, TableName(table), KeyField(table),
                                            *Table(table).TableStructure()->FieldDefs(), -1, false);
    FChanged = true;
}

// Clients are checked against the inserted keys, firms take their addresses with them, and single
// addresses or staff rows are deleted directly by their own key.
bool TAgencyAddressTables::Delete(TAgencyAddressTable table, const TWClass_Record& record)
{
    const QString key = KeyField(table);
    const TWClass_FieldDefs& fields = *Table(table).TableStructure()->FieldDefs();
    if (table == TAgencyAddressTable::Clients) {
        const QString id = record.GetValue(key);
        // Leaves before any database call and before the change flag is set, so a refused delete
        // has no effect.
        if (!FAddedIDs.contains(id))
            return false;
        FDatabase.IDCMD_RecordActionExecute(tecmd_delete, &record, TableName(table), key, fields, -1, false);
        // The key is dropped after the delete, so a failed delete leaves the row deletable for
        // another try.
        FAddedIDs.removeAll(id);
    } else if (table == TAgencyAddressTable::Firms) {
        // The firm's addresses go first, bound by the firm's FID, in the same unit of work.
        FDatabase.WDO_RunInTransaction([&] {
            // The firm's record, key name and field list are used on ADRESSEN on purpose: the key
            // is FID, so a firm with FID 7 removes the addresses whose FID is 7. With the address
            // key ID, unrelated rows would be hit.
            FDatabase.IDCMD_RecordActionExecute(tecmd_delete, &record, TableName(TAgencyAddressTable::Addresses), key,
                                                fields, -1, false);
            FDatabase.IDCMD_RecordActionExecute(tecmd_delete, &record, TableName(table), key, fields, -1, false);
        });
    } else {
        FDatabase.IDCMD_RecordActionExecute(tecmd_delete, &record, TableName(table), key, fields, -1, false);
    }
    FChanged = true;
    return true;
}

QString TAgencyAddressTables::Refusal()
{
    return LocalizedString(TAgencyAddressTablesDetail::TextOnlyOwnRows);
}

// Without a change the loaded dictionary stays as it is. Otherwise it is unloaded first and then
// loaded again under the same descriptor, so call this after the last write.
void TAgencyAddressTables::RenewDictionary(TWClass_DictionaryRegistration& registration, TW_Borlex* database)
{
    if (!FChanged)
        return;
    const QString descriptor = RenewedDictionary(FEditor);
    registration.UnLoadDictionary(descriptor);
    registration.LoadDictionary(descriptor, database);
}
