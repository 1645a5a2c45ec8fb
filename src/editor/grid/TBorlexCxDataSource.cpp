/*
 * Presents the records of a table, or the detail records belonging to one master record, as a Qt
 * table model. ReadRecords builds the row list and its reverse lookup, and changes to the set of
 * records run it again inside a model reset, so that attached views drop their old indexes. Reads
 * pass from data() to the typed value, the display text or the edit text; writes pass from
 * setData() to the OnSetData hook or to SetValue. Real numbers are stored in basic units and
 * converted to the user's unit system on the way out and back on the way in. A detail source finds
 * its master key by following the chain of master sources.
 */
#include "editor/grid/TBorlexCxDataSource.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_FormatSettings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <cmath>

using namespace Qt::StringLiterals;

TBorlexCxDataSource::TBorlexCxDataSource(TWClass_Table* table, int masterKeyIndex, int detailKeyIndex)
    : FTable(table), FMasterKeyIndex(masterKeyIndex), FDetailKeyIndex(detailKeyIndex),
      FUnitSystemGUID(CurrentUserUnitSystemGUID())
{
    // The cell formats are cached by field index, so a change of columns or headers would leave
    // them at the wrong field. A reset drops them as well, before the records are read again.
    const auto forgetFormats = [this] { FCellFormats.clear(); };
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, forgetFormats);
    connect(this, &QAbstractItemModel::headerDataChanged, this, forgetFormats);
    connect(this, &QAbstractItemModel::columnsInserted, this, forgetFormats);
    connect(this, &QAbstractItemModel::columnsRemoved, this, forgetFormats);
    ReadRecords();
}

TBorlexCxDataSource::~TBorlexCxDataSource() = default;

// A detail source gets its rows through this call: the new master record decides the key by which
// ReadRecords picks them.
void TBorlexCxDataSource::SetMaster(const TBorlexCxDataSource* master, int masterRecordIndex)
{
    beginResetModel();
    FMasterDataSource = master;
    FMasterRecordIndex = masterRecordIndex;
    ReadRecords();
    endResetModel();
}

// Works in two passes. The first climbs from this source to the outermost master, the second goes
// back down and finds the keys, because a nested master record can only be found with the key of
// the level above. For sources A, B and C, each the master of the next, a call on C returns the
// relation A to B, then B to C.
TMasterRelations TBorlexCxDataSource::MasterRelations() const
{
    TMasterRelations relations;
    const TBorlexCxDataSource* controller = this;
    while (controller && controller->FMasterDataSource) {
        TMasterRelation relation;
        relation.RecordIndex = controller->FMasterRecordIndex;
        relation.MasterDataSource = controller->FMasterDataSource;
        relation.DetailDataSource = controller;
        // The master's own master record, or -1 when the master is at the top level.
        relation.ParentRecordIndex = controller->FMasterDataSource->FMasterDataSource
                                         ? controller->FMasterDataSource->FMasterRecordIndex
                                         : -1;
        // Inserting at the front puts the outermost relation first, the order the second pass
        // relies on.
        relations.insert(relations.begin(), relation);
        if (relation.RecordIndex < 0 || relation.ParentRecordIndex < 0)
            break;
        controller = controller->FMasterDataSource;
    }
    QString previousKey;
    for (TMasterRelation& relation : relations) {
        const TWClass_Table* masterTable = relation.MasterDataSource->Table();
        TWClass_Record* record = nullptr;
        if (masterTable && relation.RecordIndex >= 0) {
            // At the top level the index counts all records of the table; further down it is
            // looked up among the records that carry the key of the level above.
            if (relation.ParentRecordIndex < 0)
                record = masterTable->FindRecord(relation.RecordIndex);
            else if (!previousKey.isEmpty())
                record = masterTable->FindDetailRecord(
                    relation.RecordIndex, relation.MasterDataSource->DetailKeyIndex(), previousKey);
        }
        // A record that is not found leaves an empty key, and this empties the keys of all levels
        // below it, since they are searched only with a key from above.
        relation.Key = record ? record->GetValue(relation.DetailDataSource->MasterKeyIndex()) : QString();
        previousKey = relation.Key;
    }
    return relations;
}

QString TBorlexCxDataSource::ComputeMasterKey() const
{
    if (!FMasterDataSource)
        return QString();
    const TMasterRelations relations = MasterRelations();
    // The last relation is the one between the direct master and this source, so its key selects
    // the rows here.
    return relations.empty() ? QString() : relations.back().Key;
}

// Replaces the whole row list, so once views are attached it has to run between beginResetModel
// and endResetModel.
void TBorlexCxDataSource::ReadRecords()
{
    FRecords.clear();
    FIndexOf.clear();
    FMasterKey = ComputeMasterKey();
    if (!FTable)
        return;
    if (IsDetail()) {
        // A detail without a master key shows nothing.
        if (FMasterKey.isEmpty())
            return;
        // The count only reserves space; the loop below decides which records belong here. They
        // keep the table's order but get their own row numbers: with the keys K1, K2, K1 and the
        // master key K1, rows 0 and 1 are the table records 0 and 2.
        const int count = FTable->DetailRecordCount(FDetailKeyIndex, FMasterKey);
        FRecords.reserve(size_t(count));
        const int total = FTable->RecordCount();
        for (int i = 0; i < total; ++i) {
            TWClass_Record* record = FTable->FindRecord(i);
            if (record && record->GetValue(FDetailKeyIndex) == FMasterKey)
                FRecords.push_back(record);
        }
    } else {
        // Without a master key to match, each row number equals the record's index in the table.
        const int total = FTable->RecordCount();
        FRecords.reserve(size_t(total));
        for (int i = 0; i < total; ++i)
            FRecords.push_back(FTable->FindRecord(i));
    }
    FIndexOf.reserve(qsizetype(FRecords.size()));
    for (size_t i = 0; i < FRecords.size(); ++i)
        FIndexOf.insert(FRecords[i], int(i));
}

TWClass_Record* TBorlexCxDataSource::GetRecord(int index) const
{
    return index >= 0 && index < RecordCount() ? FRecords[size_t(index)] : nullptr;
}

int TBorlexCxDataSource::IndexOfRecord(const TWClass_Record* record) const
{
    return record ? FIndexOf.value(record, -1) : -1;
}

TWClass_Record* TBorlexCxDataSource::AppendRecord()
{
    return InsertRecord(nullptr);
}

TWClass_Record* TBorlexCxDataSource::InsertRecord(const TWClass_Record* before)
{
    // A detail record without a master key would belong to no master and could not be shown, so
    // none is created.
    if (!FTable || (IsDetail() && FMasterKey.isEmpty()))
        return nullptr;
    // The position is looked up in the table, since the row number of a detail source counts only
    // its own records. Without a record to insert before, or with one the table does not hold, the
    // new record goes to the end.
    const qsizetype position = before ? FTable->TableData()->IndexOf(before) : -1;
    TWClass_Record* record = position >= 0 ? FTable->InsertObjectRecord(int32_t(position), true)
                                           : FTable->AppendObjectRecord(true);
    // The key has to be written before DataChanged, because ReadRecords picks detail rows by it
    // and would otherwise miss the new record.
    if (record && IsDetail())
        record->SetValue(FDetailKeyIndex, FMasterKey);
    DataChanged();
    return record;
}

// The row list still holds the record's pointer after the table has deleted it; DataChanged must
// follow directly, before anything reads the model.
void TBorlexCxDataSource::DeleteRecord(TWClass_Record* record)
{
    if (!FTable || !record)
        return;
    const qsizetype position = FTable->TableData()->IndexOf(record);
    if (position >= 0)
        FTable->DeleteRecord(int32_t(position));
    DataChanged();
}

void TBorlexCxDataSource::DeleteRecords(const std::vector<TWClass_Record*>& records)
{
    if (!FTable || records.empty())
        return;
    // All records go in one call, so the views see a single reset however many are deleted.
    FTable->TableData()->DeleteRecords(records);
    DataChanged();
}

void TBorlexCxDataSource::DataChanged()
{
    beginResetModel();
    ReadRecords();
    endResetModel();
}

// The records need no change, as they hold basic units. The reset drops the cached formats and
// makes the views fetch their values again in the new units.
void TBorlexCxDataSource::UnitSystemChanged()
{
    beginResetModel();
    FUnitSystemGUID = CurrentUserUnitSystemGUID();
    endResetModel();
}

TWClass_FieldDef* TBorlexCxDataSource::FieldDef(int fieldIndex) const
{
    const TWClass_TableStructure* structure = FTable ? FTable->TableStructure() : nullptr;
    return structure && fieldIndex >= 0 ? structure->FieldDefs()->FieldDef(fieldIndex) : nullptr;
}

// A field without validation options counts as VNoV, which GetValue and SetValue treat as plain
// text.
TVAL_VType TBorlexCxDataSource::ValidationType(int fieldIndex) const
{
    const TWClass_FieldDef* field = FieldDef(fieldIndex);
    const TWClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    return options ? options->ValidateType() : VNoV;
}

// An empty cell gives a null variant, which keeps it apart from a stored 0. Real numbers come in
// the user's units, the form SetValue expects back.
QVariant TBorlexCxDataSource::GetValue(const TWClass_Record* record, int fieldIndex) const
{
    if (!record || record->GetValueEmpty(fieldIndex))
        return QVariant();
    switch (ValidationType(fieldIndex)) {
    case VRangeV:
        return record->GetValueInt(fieldIndex);
    case VRealV: {
        const double value = record->GetValueReal(fieldIndex);
        const TWClass_FieldDef* field = FieldDef(fieldIndex);
        return field ? field->UnitConvertFromBasic(FUnitSystemGUID, value) : value;
    }
    case VPxDate:
        return record->GetValueDate(fieldIndex);
    case VPxDateTime:
        return record->GetValueTimeStamp(fieldIndex);
    case VPxTime:
        return record->GetValueTime(fieldIndex);
    default:
        return record->GetValue(fieldIndex);
    }
}

void TBorlexCxDataSource::SetValue(TWClass_Record* record, int fieldIndex, const QVariant& value)
{
    // The flag swallows exactly one write, whatever its record or field, and then resets itself.
    if (SkipNextSetValue) {
        SkipNextSetValue = false;
        return;
    }
    if (!record)
        return;
    // Emptiness has to be caught before the conversions, which would turn it into the number 0
    // instead of clearing the cell.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) {
        record->SetValue(fieldIndex, QString());
    } else {
        switch (ValidationType(fieldIndex)) {
        case VRangeV:
            record->SetValueInt(fieldIndex, value.toInt());
            break;
        case VRealV: {
            const TWClass_FieldDef* field = FieldDef(fieldIndex);
            const double number = value.toDouble();
            record->SetValueReal(fieldIndex,
                                 field ? field->UnitConvertToBasic(FUnitSystemGUID, number) : number);
            break;
        }
        case VPxDate:
            record->SetValueDate(fieldIndex, value.toDouble());
            break;
        case VPxDateTime:
            record->SetValueTimeStamp(fieldIndex, value.toDouble());
            break;
        case VPxTime:
            record->SetValueTime(fieldIndex, value.toDouble());
            break;
        default:
            record->SetValue(fieldIndex, value.toString());
            break;
        }
    }
    // Marked before the signal goes out, so that whoever handles dataChanged already sees the
    // record as updated.
    record->SetRecordState(trst_update);
    const int row = IndexOfRecord(record);
    // A record that is not among the rows here is still written, but no cell is reported as
    // changed.
    if (row >= 0)
        Q_EMIT dataChanged(index(row, fieldIndex), index(row, fieldIndex));
}

QString TBorlexCxDataSource::TimeStampDisplayText(double value)
{
    if (value == 0.0)
        return QString();
    const TWFormatSettings& settings = UserFormatSettings();
    // The fraction of the day in milliseconds. 45000.5 gives 43200000, a whole second, and is
    // shown without milliseconds; a quarter of a second later gives 43200250, and the remainder
    // 250 adds them. Without the rounding, the inexact fraction would leave a small remainder on
    // whole seconds too.
    const double milliseconds = std::round(std::fabs(value - std::trunc(value)) * 86400000.0);
    const bool withMs = std::fmod(milliseconds, 1000.0) != 0.0;
    return Ext_FormatDateValue(value, settings.ShortDateFormat + u' ' + settings.LongTimeFormat +
                                          (withMs ? u":zzz"_s : QString()));
}

// Needs a table and a field index of at least 0, which DisplayText checks first. The reference
// points into the cache, so it is good only until the cache grows or is cleared and should not be
// kept.
const TTableCellFormat& TBorlexCxDataSource::CellFormat(int fieldIndex) const
{
    if (fieldIndex >= int(FCellFormats.size()))
        FCellFormats.resize(size_t(fieldIndex) + 1);
    std::optional<TTableCellFormat>& format = FCellFormats[size_t(fieldIndex)];
    // A changed unit system or decimal separator, or a field replaced in the structure, makes it anew.
    if (!format || format->Field != FieldDef(fieldIndex) ||
        !format->Fits(CurrentUserUnitSystemGUID(), UserFormatSettings().DecimalSeparator))
        format = FTable->Edit_CellFormat(fieldIndex);
    return *format;
}

QString TBorlexCxDataSource::DisplayText(const TWClass_Record* record, int fieldIndex) const
{
    if (!record || !FTable || fieldIndex < 0)
        return QString();
    const TTableCellFormat& format = CellFormat(fieldIndex);
    // Time stamps are formatted here instead of by the table, so that milliseconds appear when
    // there are any.
    if (format.Options && format.ValidateType == VPxDateTime && !record->GetValueEmpty(fieldIndex)) {
        const double value = record->GetValueTimeStamp(fieldIndex);
        // A text that is no time stamp is shown as it stands.
        return value == 0.0 ? record->GetValue(fieldIndex) : TimeStampDisplayText(value);
    }
    QString editText;
    QString displayText;
    TWClass_Table::Edit_ContentToControl(format, record, fieldIndex, editText, displayText);
    return displayText;
}

QString TBorlexCxDataSource::EditText(const TWClass_Record* record, int fieldIndex) const
{
    return record && FTable ? FTable->Edit_ContentToEditControl(record, fieldIndex) : QString();
}

int TBorlexCxDataSource::rowCount(const QModelIndex& parent) const
{
    // The model is flat: Qt also asks for the children of a cell, and there are none.
    return parent.isValid() ? 0 : RecordCount();
}

int TBorlexCxDataSource::columnCount(const QModelIndex& parent) const
{
    const TWClass_TableStructure* structure = FTable ? FTable->TableStructure() : nullptr;
    return parent.isValid() || !structure ? 0 : int(structure->FieldDefs()->Count());
}

// The edit role carries the typed value, in the user's units for real numbers, while EditTextRole
// carries the table's text for an edit control.
QVariant TBorlexCxDataSource::data(const QModelIndex& index, int role) const
{
    const TWClass_Record* record = index.isValid() ? GetRecord(index.row()) : nullptr;
    if (!record)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(record, index.column());
    case Qt::EditRole:
        return GetValue(record, index.column());
    case EditTextRole:
        return EditText(record, index.column());
    default:
        return QVariant();
    }
}

bool TBorlexCxDataSource::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TWClass_Record* record = index.isValid() ? GetRecord(index.row()) : nullptr;
    // Whether the cell may be edited is the view's question, asked before an editor opens.
    if (role != Qt::EditRole || !record)
        return false;
    // The hook replaces SetValue entirely: storing the value and reporting the change are then its
    // task, and its result tells the view whether the edit was accepted.
    if (OnSetData)
        return OnSetData(record, index.column(), value);
    SetValue(record, index.column(), value);
    return true;
}

Qt::ItemFlags TBorlexCxDataSource::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    const TWClass_Record* record = index.isValid() ? GetRecord(index.row()) : nullptr;
    // Without the hook, each cell that has a record can be edited.
    if (record && (!OnCanEditCell || OnCanEditCell(record, index.column())))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TBorlexCxDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const TWClass_FieldDef* field = FieldDef(section);
        return field ? field->Field_Name() : QString();
    }
    // Row headers come from Qt, which numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}
