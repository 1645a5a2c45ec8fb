#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TPJO_Database;
class TWClass_DictionaryRegistration;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
class TW_Borlex;

// The small reference tables the agencies keep next to their borehole data.
enum class TAgencyAddressTable : uint8_t
{
    Clients,   // LX_AUFGEB
    Firms,     // FIRMEN
    Addresses, // ADRESSEN, the firms' addresses
    Staff,     // MITARBEITER
};

// Which of the three editors: the client table, the firms with their addresses, the staff.
enum class TAgencyAddressEditor : uint8_t
{
    Clients,
    Firms,
    Staff,
};

// The post and delete rules of the address and staff table editors, without their grids: every
// row the grid posts is written at once by its key, a new row takes the highest key + 1. The
// tables are read into in-memory tables the grid shows; the editor's dictionary is renewed when
// anything changed. Keys reach the database as bound values.
class TAgencyAddressTables
{
public:
    TAgencyAddressTables(TPJO_Database& database, TAgencyAddressEditor editor);
    ~TAgencyAddressTables();

    static QString TableName(TAgencyAddressTable table);
    static QString KeyField(TAgencyAddressTable table);
    // The description and field list the table is checked or created from, read and written by.
    static void BuildStructure(TAgencyAddressTable table, TWClass_TableStructure& structure);
    // The tables the editor works on, in the order of the missing-table message.
    static QList<TAgencyAddressTable> TablesOf(TAgencyAddressEditor editor);
    // The dictionary read from the edited tables, renewed after a change.
    static QString RenewedDictionary(TAgencyAddressEditor editor);

    // The editor's tables the database lacks, comma-separated as the message names them; empty
    // when it has all.
    QString MissingTables();
    // Checks or creates the tables and reads their rows (clients by FIRMA, firms by FIRMENNAME,
    // addresses by TYP, staff by NAME).
    void Open();
    TWClass_Table& Table(TAgencyAddressTable table) const;

    // A row the grid inserted: it takes the next key and is written.
    void Inserted(TAgencyAddressTable table, TWClass_Record& record);
    // A row the grid edited: written by its key when the user confirmed; the grid keeps the
    // values either way.
    void Edited(TAgencyAddressTable table, const TWClass_Record& record, bool confirmed);
    // Whether the row may be deleted; when it may, it is deleted in the database (a firm's
    // addresses first). The client editor deletes only rows it inserted itself; it refuses the
    // others with Refusal().
    bool Delete(TAgencyAddressTable table, const TWClass_Record& record);
    static QString Refusal();

    bool Changed() const { return FChanged; }
    // Unloads the editor's dictionary and loads it again from the database, when anything changed.
    void RenewDictionary(TWClass_DictionaryRegistration& registration, TW_Borlex* database);

private:
    int32_t NextKey(TAgencyAddressTable table);

    TPJO_Database& FDatabase;
    TAgencyAddressEditor FEditor;
    std::unique_ptr<TWClass_Table> FTables[4];
    int32_t FLastIDs[4] = {0, 0, 0, 0};
    // The keys of the client rows inserted while the editor is open.
    QStringList FAddedIDs;
    bool FChanged = false;
};
