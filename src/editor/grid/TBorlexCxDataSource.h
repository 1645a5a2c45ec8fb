#pragma once

#include "schema/fields/TVAL_Types.h"
#include "schema/tables/TW_TableCellFormat.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TWClass_FieldDef;
class TWClass_Record;
class TWClass_Table;
class TBorlexCxDataSource;

// One step of the walk from a detail view up to its top-level master: the master record of the
// controller, and the key it gives to the detail.
class TMasterRelation
{
public:
    int RecordIndex = -1;
    int ParentRecordIndex = -1;
    QString Key;
    const TBorlexCxDataSource* MasterDataSource = nullptr;
    const TBorlexCxDataSource* DetailDataSource = nullptr;
};
using TMasterRelations = std::vector<TMasterRelation>;

// The records of one table as the data grid reads and writes them: a row per record (of a
// top-level view every record of the table, of a detail view the records whose detail key holds
// the master key), a column per field definition (the column is the field index). Cell values
// are typed by the field's validation kind; real values are shown in the current unit system and
// stored in basic units.
//
// Roles: Qt::DisplayRole the display text, Qt::EditRole the typed value (null for an empty text),
// EditTextRole the text an editor starts with.
class TBorlexCxDataSource : public QAbstractTableModel
{
public:
    enum : int
    {
        EditTextRole = Qt::UserRole + 1,
    };

    // Both key indexes -1 for a top-level view. The table is not owned.
    TBorlexCxDataSource(TWClass_Table* table, int masterKeyIndex, int detailKeyIndex);
    ~TBorlexCxDataSource() override;

    TWClass_Table* Table() const { return FTable; }
    int MasterKeyIndex() const { return FMasterKeyIndex; }
    int DetailKeyIndex() const { return FDetailKeyIndex; }
    bool IsDetail() const { return FDetailKeyIndex >= 0 || FMasterDataSource; }
    // The value the cell validation already stored: the next write is skipped and the flag cleared.
    bool SkipNextSetValue = false;

    // A detail view reads the records of the master's record at masterRecordIndex (-1: none).
    void SetMaster(const TBorlexCxDataSource* master, int masterRecordIndex);
    const TBorlexCxDataSource* MasterDataSource() const { return FMasterDataSource; }
    int MasterRecordIndex() const { return FMasterRecordIndex; }
    // The master key of a detail view, walked down from the top-level master; empty for a
    // top-level view or when a master record is missing.
    QString MasterKey() const { return FMasterKey; }
    // The relations of the walk, top first.
    TMasterRelations MasterRelations() const;

    int RecordCount() const { return static_cast<int>(FRecords.size()); }
    // None outside 0..RecordCount-1.
    TWClass_Record* GetRecord(int index) const;
    // -1 for a record the source does not show.
    int IndexOfRecord(const TWClass_Record* record) const;
    // A new object record at the end, respectively before the record (none: at the end); a detail
    // record takes the master key.
    TWClass_Record* AppendRecord();
    TWClass_Record* InsertRecord(const TWClass_Record* before);
    // Deletes and frees the record.
    void DeleteRecord(TWClass_Record* record);
    // Deletes and frees the records in one pass; the views hear of it once.
    void DeleteRecords(const std::vector<TWClass_Record*>& records);
    // The table changed: the records are read again and the views reload.
    void DataChanged();

    // The validation kind of the field (VNoV without options or definition).
    TVAL_VType ValidationType(int fieldIndex) const;
    TWClass_FieldDef* FieldDef(int fieldIndex) const;
    // Null for no record or an empty text; else by the validation kind: VRangeV an int, VRealV a
    // double in the current unit system, dates and times a double (the date-time number), others
    // the text.
    QVariant GetValue(const TWClass_Record* record, int fieldIndex) const;
    // Writes a typed value back (unless SkipNextSetValue); the record becomes trst_update.
    void SetValue(TWClass_Record* record, int fieldIndex, const QVariant& value);
    QString DisplayText(const TWClass_Record* record, int fieldIndex) const;
    QString EditText(const TWClass_Record* record, int fieldIndex) const;
    // The display text of a time stamp: nothing for 0, else the short date, a blank and the long
    // time, and ":zzz" when the milliseconds are not 0.
    static QString TimeStampDisplayText(double value);
    // The unit system real values are shown in (read when the source is made or told so).
    QString UnitSystemGUID() const { return FUnitSystemGUID; }
    void UnitSystemChanged();

    // Whether a cell may be edited; every cell without the callback (set by the table view).
    std::function<bool(const TWClass_Record* record, int fieldIndex)> OnCanEditCell;
    // A write through setData: the table view checks and stores the value; false refuses it.
    std::function<bool(TWClass_Record* record, int fieldIndex, const QVariant& value)> OnSetData;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void ReadRecords();
    QString ComputeMasterKey() const;
    // The display format of the field's cells, made once per field and user settings.
    const TTableCellFormat& CellFormat(int fieldIndex) const;

    TWClass_Table* FTable;
    int FMasterKeyIndex;
    int FDetailKeyIndex;
    const TBorlexCxDataSource* FMasterDataSource = nullptr;
    int FMasterRecordIndex = -1;
    QString FMasterKey;
    QString FUnitSystemGUID;
    std::vector<TWClass_Record*> FRecords;
    QHash<const TWClass_Record*, int> FIndexOf;
    // Per field; emptied when the model resets or its columns or headers change.
    mutable std::vector<std::optional<TTableCellFormat>> FCellFormats;
};
