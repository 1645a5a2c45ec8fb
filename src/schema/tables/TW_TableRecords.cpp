// The record-level operations of TWClass_Table: creating and finding records, the values of one
// field, layer navigation and carrying records between structures.
#include "schema/tables/TW_Table.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TW_SystemUtils.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWTableRecordsDetail {

// For these table types RecordEmpty starts at field 3 instead of field 2.
bool IsNoContentStartType(uint16_t type)
{
    return type == 10 || type == 11 || type == 18 || type == 22 || type == 23;
}

// The list is cleared, then gets the name and definition of every field from start on that is
// listed, in field order.
void ListFields(const TWClass_FieldDefs* fields, TBorlexStringList& list, qsizetype start,
                const std::function<bool(qsizetype)>& listed)
{
    // Cleared before the check for definitions, so a table without fields gives an empty list and
    // not the caller's old entries.
    list.Clear();
    if (!fields)
        return;
    TBorlexStringListUpdate update(list);
    // A negative start counts as 0, and a start beyond the last field leaves the list empty.
    for (qsizetype i = std::max<qsizetype>(start, 0); i < fields->Count(); ++i) {
        if (listed(i))
            list.AddObject(fields->GetFieldName(i), fields->FieldDef(i));
    }
}

} // namespace TWTableRecordsDetail

// --- Creating and removing records ---

TWClass_Record* TWClass_Table::NewObjectRecordAt(int32_t position)
{
    // The shared path for new object records: position -1 appends, any other value inserts there.
    // Defaults are left to the callers, because CreateLayerRecord still has to write its layer
    // fields after them.
    TWClass_TableData* data = TableData();
    // Taken before the record exists, so that the new record's id 0 does not count.
    const int32_t recordID = data->RecordIDs_GetFreeRecordID();
    TWClass_Record* record = position == -1 ? data->AppendRecord() : data->InsertRecord(position);
    data->RecordIDs_AssignFreeRecordID(record, recordID);
    // Marks the new record as changed even if no default fills any of its fields.
    record->SetRecordState(trst_update);
    return record;
}

// Gives a bare record: unlike AppendObjectRecord it assigns no free id here, sets no state and
// applies no defaults.
TWClass_Record* TWClass_Table::AppendRecord()
{
    return TableData()->AppendRecord();
}

TWClass_Record* TWClass_Table::AddRecord(const TWClass_Record* sourceRecord)
{
    // No source means a new bare record, so a caller always gets one added.
    if (!sourceRecord)
        return AppendRecord();
    // The whole-object copy takes the record's identifier, marks, state and values along.
    return static_cast<TWClass_Record*>(TableData()->AddClassCopyToCollection(sourceRecord));
}

// Appends a record with a free id and the update state; with useDefaults its empty fields then
// take their defaults.
TWClass_Record* TWClass_Table::AppendObjectRecord(bool useDefaults)
{
    TWClass_Record* record = NewObjectRecordAt(-1);
    if (useDefaults)
        SetDefaultValues(record);
    return record;
}

// NewObjectRecordAt reads -1 as "append", so a negative index is raised as an error here before it
// can be taken for that.
TWClass_Record* TWClass_Table::InsertObjectRecord(int32_t insertIndex, bool useDefaults)
{
    // -1 is no position to insert at.
    if (insertIndex < 0)
        BorlexCollections::RaiseListIndexError(insertIndex);
    TWClass_Record* record = NewObjectRecordAt(insertIndex);
    if (useDefaults)
        SetDefaultValues(record);
    return record;
}

// With components, layerID -1 starts a new main layer with a free layer id and counter 0, while
// any other value adds a component to that layer under a free counter. In tables without
// components layerID has no effect. Position -1 appends.
TWClass_Record* TWClass_Table::CreateLayerRecord(int32_t position, bool useDefaults, int32_t layerID)
{
    const TWClass_TableStructure* structure = TableStructure();
    const bool components = LayerHasComponents();
    // The -1 placeholders are not used later: each access to these two fields is guarded by
    // components.
    const qsizetype layerIDFld = components ? structure->GetDepthLayerIDFld() : -1;
    const qsizetype layerCntFld = components ? structure->GetDepthLayerCntFld() : -1;
    // Taken before the record exists, so that the new empty record does not count.
    int32_t newLayerID = layerID;
    // Counter 0 marks a main layer, which is why it changes just when an existing layer id is
    // given.
    int32_t newCounter = 0;
    if (components) {
        if (layerID == -1)
            newLayerID = TableData()->LAYER_GetFreeLayerID(layerIDFld);
        else
            newCounter = TableData()->LAYER_GetFreeLayerCntr(layerID, layerIDFld, layerCntFld);
    }
    TWClass_Record* record = NewObjectRecordAt(position);
    if (useDefaults)
        SetDefaultValues(record);
    // Written after the defaults, so a default on one of these fields cannot replace the layer id
    // or counter.
    if (components) {
        record->SetValueInt(layerIDFld, newLayerID);
        record->SetValueInt(layerCntFld, newCounter);
    }
    return record;
}

// Makes sure a record exists at recordIndex and tells whether any was created. An existing index
// gives false unless doInsert asks for a new record in front of it.
bool TWClass_Table::ObjectRecordNeeded(int32_t recordIndex, bool doInsert, bool useDefaults)
{
    if (recordIndex < 0)
        return false;
    if (recordIndex < RecordCount()) {
        if (!doInsert)
            return false;
        InsertObjectRecord(recordIndex, useDefaults);
        return true;
    }
    // Fills the gap up to the index: with 3 records and index 5, three are appended and the count
    // becomes 6.
    while (RecordCount() <= recordIndex)
        AppendObjectRecord(useDefaults);
    return true;
}

void TWClass_Table::DeleteRecord(int32_t index)
{
    TableData()->DeleteRecord(index);
}

// Removes empty records from the end until one with content is met. Empty records further up stay:
// full, empty, full, empty becomes full, empty, full.
void TWClass_Table::DeleteLastEmptyRecords()
{
    TWClass_TableData* data = TableData();
    while (data->Count() > 0) {
        const TWClass_Record* last = data->Record(data->Count() - 1);
        // A missing record at the end is removed like an empty one. The test is the record's own
        // IsEmpty, not RecordEmpty with its exceptions by table type.
        if (last && !last->IsEmpty())
            break;
        data->DeleteRecord(data->Count() - 1);
    }
}

// Fills empty fields from their definitions' defaults. The result does not tell whether anything
// was filled: it is true when a default was due for a field whose name also exists in the LOCREG
// system structure.
bool TWClass_Table::SetDefaultValues(TWClass_Record* destinationRecord)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!destinationRecord || !fields || fields->Count() < 3)
        return false;
    // Looked up once before the loop; without this structure the result stays false, but the
    // defaults are still applied.
    const TWClass_TableStructure* registry = SystemStructures().GetSystemStructure(u"LOCREG"_s);
    const TWClass_FieldDefs* registryFields = registry ? registry->FieldDefs() : nullptr;
    bool registryFieldSet = false;
    // The key fields 0 and 1 never take defaults.
    for (qsizetype i = 2; i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field)
            continue;
        const QString defaultValue = field->Field_Def();
        // A field that already holds a value is skipped, so values set before this call survive
        // it.
        if (defaultValue.isEmpty() || !destinationRecord->GetValue(i).isEmpty())
            continue;
        static const QString NowMacro = u"$%NOW$"_s;
        // The macro may stand anywhere in the default, whereas the two macros below must make up
        // the whole text.
        if (defaultValue.contains(NowMacro, Qt::CaseInsensitive)) {
            // "$%NOW$+14" and the like: the formula language does the arithmetic on the day number.
            QString formula = defaultValue;
            // Eight decimals keep the time of day to about a millisecond. A day number of 45000.5
            // with "$%NOW$+14" becomes "45000.50000000+14" and yields 45014.5.
            formula.replace(NowMacro, Ext_FloatToStrFixedDot(Ext_NowDateTime(), 8), Qt::CaseInsensitive);
            double date = 0;
            // If the formula cannot be evaluated the field stays empty; the formula text is not
            // written into it.
            if (CalculateFormulaValue(formula, date))
                destinationRecord->SetValueDate(i, date);
        } else if (Ext_SameTextAZ(defaultValue, u"$%WSUSERNAME$"_s)) {
            destinationRecord->SetValue(i, GetWindowsUserName());
        } else if (Ext_SameTextAZ(defaultValue, u"$%ReadOnlyAfterCreate$"_s)) {
            // Only a marker for the editors: the field turns read-only once it holds a value.
        } else {
            destinationRecord->SetValue(i, defaultValue);
        }
        if (registryFields && registryFields->FindFieldIndex(field->Field_Name()) >= 0)
            registryFieldSet = true;
    }
    return registryFieldSet;
}

// Looks just at fields that the user fills, so a record holding nothing but keys and layer
// bookkeeping counts as empty. So does a null record.
bool TWClass_Table::RecordEmpty(const TWClass_Record* record) const
{
    if (!record)
        return true;
    const TWClass_FieldDefs* fields = FieldDefs();
    const qsizetype fieldCount = fields ? fields->Count() : 0;
    // The first field that counts is 2, or 3 for the special types. With components it moves up to
    // the depth-to field if that lies further back: 2 and a depth-to field at 6 give 6.
    qsizetype first = TWTableRecordsDetail::IsNoContentStartType(TabType()) ? 3 : 2;
    // Layer id, counter and depth-from of a component layer are filled for every record.
    if (LayerHasComponents())
        first = std::max<qsizetype>(first, TableStructure()->GetDepthToFldNr());
    // In this table columns 7 and 8 do not make a record count as filled.
    const bool skipColumns7And8 = Ext_SameTextAZ(Descriptor(), u"KRU2SVST"_s);
    for (qsizetype i = first; i < fieldCount; ++i) {
        if (skipColumns7And8 && (i == 7 || i == 8))
            continue;
        if (!record->GetValue(i).isEmpty())
            return false;
    }
    return true;
}

bool TWClass_Table::RecordEmpty(int32_t index) const
{
    // An index for which FindRecord gives null is reported as empty.
    return RecordEmpty(FindRecord(index));
}

// --- Finding records ---

TWClass_Record* TWClass_Table::GetRecord(int32_t index) const
{
    // The strict counterpart of FindRecord: an index outside the table is raised as an error
    // instead of giving null.
    const TWClass_TableData* data = TableData();
    if (!data || index < 0 || index >= data->Count())
        BorlexCollections::RaiseListIndexError(index);
    return data->Record(index);
}

TWClass_Record* TWClass_Table::FindRecord(int32_t index) const
{
    // The lenient lookup: a table without data gives null, so callers must test the result.
    const TWClass_TableData* data = TableData();
    return data ? data->Record(index) : nullptr;
}

// Searches by the record's own id, which is not its position: inserting or deleting other records
// moves the position but not the id.
TWClass_Record* TWClass_Table::FindRecordByRecordID(int32_t recordID) const
{
    for (int32_t i = 0; i < RecordCount(); ++i) {
        TWClass_Record* record = FindRecord(i);
        if (record && record->RecordID == recordID)
            return record;
    }
    return nullptr;
}

TWClass_Record* TWClass_Table::FindRecordByINVID(const QString& searchINVID) const
{
    int32_t index = -1;
    return FindRecordByINVID(searchINVID, index);
}

TWClass_Record* TWClass_Table::FindRecordByINVID(const QString& searchINVID, int32_t& index) const
{
    // Reset first, so index is -1 on each path that finds nothing, including a table without an
    // INVID field.
    index = -1;
    const qsizetype field = FindFieldIndex(u"INVID"_s);
    if (field < 0)
        return nullptr;
    const qsizetype found = TableData()->FindRecordIndexByFieldValue(field, searchINVID);
    if (found < 0)
        return nullptr;
    index = static_cast<int32_t>(found);
    return FindRecord(index);
}

TWClass_Record* TWClass_Table::FindRecordByString(const QString& searchValue, const QString& fieldName) const
{
    const qsizetype field = FindFieldIndex(fieldName);
    return field < 0 ? nullptr : TableData()->FindRecordByFieldValue(field, searchValue);
}

// The integer is passed on as a number and not turned into text first. A miss gives index -1,
// which Record has to answer with null.
TWClass_Record* TWClass_Table::FindRecordByInteger(int32_t searchValue, const QString& fieldName) const
{
    const qsizetype field = FindFieldIndex(fieldName);
    return field < 0 ? nullptr
                     : TableData()->Record(TableData()->FindRecordIndexByFieldValue(field, searchValue));
}

QString TWClass_Table::GetRecordFieldData(int32_t recordIndex, qsizetype fieldIndex) const
{
    const TWClass_Record* record = FindRecord(recordIndex);
    // A missing record and an empty value both give an empty text, so the result cannot tell them
    // apart.
    return record ? record->GetValue(fieldIndex) : QString();
}

void TWClass_Table::ChangeRecordFieldData(int32_t recordIndex, qsizetype fieldIndex, const QString& newValue)
{
    TWClass_Record* record = FindRecord(recordIndex);
    if (!record)
        return;
    record->ChangeValue(fieldIndex, newValue, true);
    // The state is set whether or not the new value differs from the old one.
    record->SetRecordState(trst_update);
}

int32_t TWClass_Table::DetailRecordCount(qsizetype detailKeyIndex, const QString& masterKey) const
{
    return static_cast<int32_t>(TableData()->CountThisFieldValue(detailKeyIndex, masterKey));
}

// Here recordIndex counts the records with this master key, not the table rows.
TWClass_Record* TWClass_Table::FindDetailRecord(int32_t recordIndex, qsizetype detailKeyIndex,
                                                const QString& masterKey) const
{
    if (recordIndex < 0)
        return nullptr;
    int32_t position = -1;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        TWClass_Record* record = FindRecord(i);
        // The order of the tests matters: position moves on just for a matching key. With keys A,
        // B, A, index 1 for A gives the third table row.
        if (record && record->GetValue(detailKeyIndex) == masterKey && ++position == recordIndex)
            return record;
    }
    return nullptr;
}

// The reverse of FindDetailRecord: returns the position among the records with the same key, or -1
// if the record is not in this table or has another key.
int32_t TWClass_Table::GetDetailRecordIndex(const TWClass_Record* detailRecord, qsizetype detailKeyIndex,
                                            const QString& masterKey) const
{
    if (!detailRecord)
        return -1;
    int32_t position = -1;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* record = FindRecord(i);
        if (!record || record->GetValue(detailKeyIndex) != masterKey)
            continue;
        // Counted before the comparison, so the first matching record has position 0.
        ++position;
        if (record == detailRecord)
            return position;
    }
    return -1;
}

// --- Values of one field ---

bool TWClass_Table::IsEmptyColumn(qsizetype fieldIndex) const
{
    return GetFieldValueCount(fieldIndex) == 0;
}

int32_t TWClass_Table::GetFieldValueCount(qsizetype fieldIndex) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* record = FindRecord(i);
        // A value made of spaces still counts as content, because the text is not trimmed.
        if (record && !record->GetValue(fieldIndex).isEmpty())
            ++count;
    }
    return count;
}

bool TWClass_Table::HasFieldValue(qsizetype fieldIndex, const QString& value) const
{
    return TableData()->FindRecordIndexByFieldValue(fieldIndex, value) >= 0;
}

void TWClass_Table::GetFieldsWithContent(TBorlexStringList& fieldList, qsizetype parameterStart) const
{
    // Each field scans the records again, so the cost grows with fields times records.
    TWTableRecordsDetail::ListFields(FieldDefs(), fieldList, parameterStart,
                                     [this](qsizetype field) { return GetFieldValueCount(field) > 0; });
}

void TWClass_Table::GetUsedFieldsValue(TBorlexStringList& fieldList, const QString& value,
                                       qsizetype parameterStart) const
{
    TWTableRecordsDetail::ListFields(FieldDefs(), fieldList, parameterStart,
                                     [this, &value](qsizetype field) { return HasFieldValue(field, value); });
}

QString TWClass_Table::GetFieldContentByFieldContent(const QString& resultField, const QString& field,
                                                     int32_t content) const
{
    const qsizetype resultIndex = FindFieldIndex(resultField);
    const qsizetype fieldIndex = FindFieldIndex(field);
    if (resultIndex < 0 || fieldIndex < 0)
        return QString();
    // If several records hold the content, the one found by the index search decides. No match
    // gives -1 and then no record, hence the test before reading the result field.
    const TWClass_Record* record =
        TableData()->Record(TableData()->FindRecordIndexByFieldValue(fieldIndex, content));
    return record ? record->GetValue(resultIndex) : QString();
}

int32_t TWClass_Table::GetFieldContentList(const QString& fieldName, TBorlexStringList& list,
                                           int32_t startRow, int32_t endRow,
                                           TSVO_TableFieldContentListOptions listOptions) const
{
    const qsizetype field = FindFieldIndex(fieldName);
    // For an unknown field the list is left as the caller passed it.
    if (field < 0)
        return 0;
    // The table data takes the end row before the start row, the reverse of this method's own
    // order. Both are integers, so a swap would compile unnoticed.
    return static_cast<int32_t>(TableData()->GetFieldContentList(field, list, endRow, startRow, listOptions));
}

QString TWClass_Table::GetFieldContentText(const QString& fieldName,
                                           TSVO_TableFieldContentListOptions listOptions, int32_t startRow,
                                           int32_t endRow) const
{
    const qsizetype field = FindFieldIndex(fieldName);
    // Here too the end row goes before the start row.
    return field < 0 ? QString() : TableData()->GetFieldContentText(field, listOptions, endRow, startRow);
}

int32_t TWClass_Table::GetMaxFieldContentLen(const QString& fieldName) const
{
    const qsizetype field = FindFieldIndex(fieldName);
    return field < 0 ? 0 : static_cast<int32_t>(TableData()->GetMaxFieldContentLen(field));
}

void TWClass_Table::FieldValuesToStrings(qsizetype fieldIndex, TBorlexStringList& list,
                                         TFieldContentListOptions options) const
{
    // Just the trim and ignore-empty options are carried over; the other list options stay off.
    // The method has no row range of its own and passes -1 for both bounds.
    TSVO_TableFieldContentListOptions listOptions;
    listOptions.setFlag(tfclo_trim, options.testFlag(TFieldContentListOption::fclop_Trim));
    listOptions.setFlag(tfclo_ignoreempty, options.testFlag(TFieldContentListOption::fclop_IgnoreEmpty));
    TableData()->GetFieldContentList(fieldIndex, list, -1, -1, listOptions);
}

QString TWClass_Table::FieldValuesToString(qsizetype fieldIndex, QChar delimiter) const
{
    QStringList values;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* record = FindRecord(i);
        // Missing records and empty values keep their place, so the position in the text equals
        // the record index: "a", "" and "b" joined with ';' give "a;;b".
        values.append(record ? record->GetValue(fieldIndex) : QString());
    }
    return values.join(delimiter);
}

QString TWClass_Table::FieldValuesToString(qsizetype fieldIndex, int decimals, QChar delimiter) const
{
    QStringList values;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* record = FindRecord(i);
        // Works like the overload above, but each value passes through the number formatting
        // before it is joined.
        values.append(Ext_FormatNumberText(record ? record->GetValue(fieldIndex) : QString(), decimals));
    }
    return values.join(delimiter);
}

// --- Layer tables with components ---

int32_t TWClass_Table::GetTypeDependedRecordCount(int32_t layerID) const
{
    // Without components every record counts and layerID has no meaning.
    if (!LayerHasComponents())
        return RecordCount();
    const TWClass_TableStructure* structure = TableStructure();
    const qsizetype layerIDFld = structure->GetDepthLayerIDFld();
    const qsizetype layerCntFld = structure->GetDepthLayerCntFld();
    int32_t count = 0;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* record = FindRecord(i);
        if (!record)
            continue;
        const bool mainLayer = record->IsMainLayer(layerCntFld);
        // With -1 the main layers are counted, otherwise the components of that one layer without
        // its main record. Two main layers, the first with three components, give 2 for -1 and 3
        // for the first layer's id.
        if (layerID == -1 ? mainLayer : !mainLayer && record->GetValueInt(layerIDFld) == layerID)
            ++count;
    }
    return count;
}

// Finds the record at a position within a group: the main layers for layerID -1, or the components
// of the given layer. It uses the same grouping as GetTypeDependedRecordCount, so that count
// bounds the valid indexes.
TWClass_Record* TWClass_Table::FindRecord(int32_t index, int32_t layerID, qsizetype layerIDFld,
                                          qsizetype layerCntFld) const
{
    if (index < 0)
        return nullptr;
    int32_t position = -1;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        TWClass_Record* record = FindRecord(i);
        if (!record)
            continue;
        const int32_t counter = record->GetValueInt(layerCntFld);
        // Counter 0 marks a main layer and a counter above 0 a component; a negative counter
        // belongs to neither group.
        const bool matches =
            layerID == -1 ? counter == 0 : counter > 0 && record->GetValueInt(layerIDFld) == layerID;
        if (matches && ++position == index)
            return record;
    }
    return nullptr;
}

// In a table with components the index counts main layers and skips the components between them;
// otherwise it is the plain row.
TWClass_Record* TWClass_Table::FindTypeDependedRecord(int32_t index) const
{
    if (!LayerHasComponents())
        return FindRecord(index);
    const TWClass_TableStructure* structure = TableStructure();
    return FindRecord(index, -1, structure->GetDepthLayerIDFld(), structure->GetDepthLayerCntFld());
}

// Here index is the position among the main layers, not the table row. When the layer is not found
// it keeps the position of the last main layer, such as 2 after three of them, so test the
// returned pointer and not the index.
TWClass_Record* TWClass_Table::FindMainRecord(int32_t layerID, qsizetype layerIDFld, int32_t& index,
                                              qsizetype layerCntFld) const
{
    index = -1;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        TWClass_Record* record = FindRecord(i);
        if (!record || !record->IsMainLayer(layerCntFld))
            continue;
        ++index;
        if (record->GetValueInt(layerIDFld) == layerID)
            return record;
    }
    return nullptr;
}

// Leads from any record to the main record of its layer. Without components a record is its own
// main record, and mainIndex is then its table row.
TWClass_Record* TWClass_Table::FindMainRecord(const TWClass_Record* record, int32_t& mainIndex) const
{
    mainIndex = -1;
    if (!record)
        return nullptr;
    if (LayerHasComponents()) {
        const TWClass_TableStructure* structure = TableStructure();
        const qsizetype layerIDFld = structure->GetDepthLayerIDFld();
        return FindMainRecord(record->GetValueInt(layerIDFld), layerIDFld, mainIndex,
                              structure->GetDepthLayerCntFld());
    }
    // The record must be an element of this table, since it is looked up as an object and not by
    // its values.
    const qsizetype position = TableData()->IndexOf(record);
    if (position < 0)
        return nullptr;
    mainIndex = static_cast<int32_t>(position);
    return FindRecord(mainIndex);
}

// Splits a table row into the position of its main layer (mainDS) and its position among that
// layer's components (subDS), both from 0. For a main record subDS stays -1. Use the positions
// just when the result is true.
bool TWClass_Table::FindLayerRecord(int32_t recordIndex, qsizetype layerIDFld, qsizetype layerCntFld,
                                    int32_t& layerID, int32_t& mainDS, int32_t& subDS) const
{
    layerID = -1;
    mainDS = -1;
    subDS = -1;
    const TWClass_Record* record = FindRecord(recordIndex);
    if (!record)
        return false;
    layerID = record->GetValueInt(layerIDFld);
    const TWClass_Record* mainRecord = FindMainRecord(layerID, layerIDFld, mainDS, layerCntFld);
    // A component whose main record is missing has no place in the layer order, so the search
    // fails.
    if (!mainRecord)
        return false;
    if (mainRecord == record)
        return true;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* layerRecord = FindRecord(i);
        if (!layerRecord || layerRecord->GetValueInt(layerIDFld) != layerID)
            continue;
        // The main record has counter 0 and does not move subDS, so the first component gets 0
        // wherever the main record stands among the rows.
        if (layerRecord->GetValueInt(layerCntFld) > 0)
            ++subDS;
        if (layerRecord == record)
            return true;
    }
    return false;
}

// Returns the main layer before the given one in row order, regardless of depth values. Null can
// mean that the layer is the first or that it does not exist.
TWClass_Record* TWClass_Table::FindPreviousMainRecord(int32_t layerID, qsizetype layerIDFld,
                                                      qsizetype layerCntFld) const
{
    TWClass_Record* previous = nullptr;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        TWClass_Record* record = FindRecord(i);
        // Components are skipped, so they cannot become the previous layer.
        if (!record || !record->IsMainLayer(layerCntFld))
            continue;
        if (record->GetValueInt(layerIDFld) == layerID)
            return previous;
        previous = record;
    }
    return nullptr;
}

// --- Carrying records between structures ---

bool TWClass_Table::AppendTable(TWClass_Table* table, bool doStructureCheck)
{
    if (!table)
        return false;
    // With the check switched off the caller vouches for matching structures;
    // AppendTableByStructure is the way to join tables whose fields differ.
    if (doStructureCheck) {
        TWClass_TableStructure* structure = TableStructure();
        if (!structure || !structure->Compare_ClassIdenticalWith(table->TableStructure()))
            return false;
    }
    // A table appended to itself gets each of its records once more.
    TableData()->AppendRecords(table->TableData());
    return true;
}

// Appends the records of a table with another structure, matching fields by name. The new records
// come from AppendRecord, so this method gives them no id, state or defaults.
void TWClass_Table::AppendTableByStructure(const TWClass_Table* sourceTable)
{
    const TWClass_FieldDefs* sourceFields = sourceTable ? sourceTable->FieldDefs() : nullptr;
    if (!sourceFields)
        return;
    // Maps the source field index to the index in this table. A field missing here gets -1, and
    // that value is passed on to CopyValue.
    std::vector<qsizetype> fieldMap(static_cast<size_t>(sourceFields->Count()));
    for (qsizetype i = 0; i < sourceFields->Count(); ++i)
        fieldMap[static_cast<size_t>(i)] = FindFieldIndex(sourceFields->GetFieldName(i));
    // Taken before anything is appended: if the source is this very table, the loop still ends
    // after the original records.
    const int32_t count = sourceTable->RecordCount();
    for (int32_t i = 0; i < count; ++i) {
        const TWClass_Record* source = sourceTable->FindRecord(i);
        // A record without stored values adds no row, so the number of new records can be smaller
        // than count.
        if (!source || source->ValueCount() == 0)
            continue;
        TWClass_Record* record = AppendRecord();
        // Runs over the stored values, not over the fields: k is a storage position, and the field
        // index belonging to it comes back from GetValueViewAt.
        for (qsizetype k = 0; k < source->ValueCount(); ++k) {
            uint16_t field = 0;
            TRecordValueView value;
            // The size test keeps a stored index without a field definition from reading beyond
            // the map.
            if (source->GetValueViewAt(k, field, value) && field < fieldMap.size())
                record->CopyValue(*source, field, fieldMap[field]);
        }
    }
}

// Re-indexes the values of all records for another set of fields, matched by name. This table's
// own definitions are not changed here, so the caller has to bring in the new structure before
// fields are read by index again.
void TWClass_Table::MapToStructure(const TWClass_FieldDefs& destinationFieldDefs)
{
    const TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return;
    // One entry for each present field, holding its index in the destination, or -1 where the
    // destination has no field of that name.
    std::vector<int32_t> fieldMap(static_cast<size_t>(fields->Count()));
    for (qsizetype i = 0; i < fields->Count(); ++i)
        fieldMap[static_cast<size_t>(i)] =
            static_cast<int32_t>(destinationFieldDefs.FindFieldIndex(fields->GetFieldName(i)));
    TableData()->WorkAllRecords([&fieldMap](TWClass_Record* record) { record->MapValues(fieldMap); });
}

void TWClass_Table::RemoveFields(const TBorlexIntegerCollection& fields)
{
    TWClass_FieldDefs* fieldDefs = FieldDefs();
    if (!fieldDefs)
        return;
    // Kept from the start, because the last loop shrinks the definitions while it still needs the
    // old count.
    const qsizetype count = fieldDefs->Count();
    // Flags instead of the raw list take care of indexes that appear twice or lie outside the
    // fields.
    std::vector<bool> removed(static_cast<size_t>(count), false);
    for (int32_t index : fields) {
        if (index >= 0 && index < count)
            removed[static_cast<size_t>(index)] = true;
    }
    // Kept fields close up and removed ones stay at -1: removing 1 and 3 from five fields gives 0,
    // -1, 1, -1, 2.
    std::vector<int32_t> fieldMap(static_cast<size_t>(count), -1);
    int32_t next = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (!removed[static_cast<size_t>(i)])
            fieldMap[static_cast<size_t>(i)] = next++;
    }
    // Values and definitions must change together, since a value finds its field by index alone.
    TableData()->WorkAllRecords([&fieldMap](TWClass_Record* record) { record->MapValues(fieldMap); });
    // The kept field definitions stay the same objects, in their order.
    for (qsizetype i = count - 1; i >= 0; --i) {
        // Working from the end keeps the lower indexes valid after each removal.
        if (removed[static_cast<size_t>(i)])
            fieldDefs->AtFree(i);
    }
}

void TWClass_Table::ChangeINVID(const QString& newProjectID, int32_t newObjectID)
{
    const qsizetype field = FindFieldIndex(u"INVID"_s);
    // A table without an INVID field has nothing to change.
    if (field < 0)
        return;
    // The project and object part (10 characters) is replaced; the investigation part stays.
    const QString prefix = newProjectID + QString::number(newObjectID).rightJustified(4, u'0');
    for (int32_t i = 0; i < RecordCount(); ++i) {
        // With project "P00001" and object 37 the prefix is "P000010037", so "P000010012ABC001"
        // becomes "P000010037ABC001". The fixed cut at 10 needs a project id of six characters and
        // an object number of at most four digits, as longer numbers are not shortened.
        if (TWClass_Record* record = FindRecord(i))
            record->SetValue(field, prefix + record->GetValue(field).mid(10, 6));
    }
}

void TWClass_Table::RemoveRecordsNotInINVIDList(const TBorlexStringList* invidList,
                                                const QString& locationINVID)
{
    // No list means no filtering. An empty list is different: it contains no INVID, so the tables
    // handled below lose their records.
    if (!invidList)
        return;
    TWClass_TableData* data = TableData();
    const uint16_t type = TabType();
    // Type 1 is judged as a whole by the given location INVID: its records either all stay or all
    // go.
    if (type == 1) {
        if (invidList->IndexOf(locationINVID) < 0)
            data->ClearRecords();
        return;
    }
    // Types 8 and 9 are filtered record by record through their own INVID field; the remaining
    // types are left as they are.
    if (type != 8 && type != 9)
        return;
    const qsizetype field = FindFieldIndex(u"INVID"_s);
    // Runs backwards so that a deletion does not shift the records still to be tested.
    for (qsizetype i = data->Count() - 1; i >= 0; --i) {
        const TWClass_Record* record = data->Record(i);
        if (record && invidList->IndexOf(record->GetValue(field)) < 0)
            data->DeleteRecord(i);
    }
}

// Proposes an id for a new record within one group, without storing it. Ids of other groups do not
// count, so the same number can occur in several groups.
int32_t TWClass_Table::GetFreeID(const QString& groupField, const QString& groupValue, const QString& idField,
                                 const TWClass_Record* excludeRecord, bool useGap) const
{
    const qsizetype groupIndex = FindFieldIndex(groupField);
    const qsizetype idIndex = FindFieldIndex(idField);
    // If the table lacks either field there is nothing to compare with, and the answer is 1.
    if (groupIndex < 0 || idIndex < 0)
        return 1;
    TBorlexIntegerCollection ids;
    for (int32_t i = 0; i < RecordCount(); ++i) {
        const TWClass_Record* record = FindRecord(i);
        // A record being edited can be passed as excludeRecord, so that its present id does not
        // count as taken.
        if (!record || record == excludeRecord || record->GetValue(groupIndex) != groupValue)
            continue;
        // Ids such as "BH-12" count by their number after the last '-'.
        QString text = record->GetValue(idIndex);
        // The last dash decides: "A-3-7" counts as 7, and an id without a dash is read as a whole.
        const qsizetype dash = text.lastIndexOf(u'-');
        if (dash >= 0)
            text = text.mid(dash + 1);
        bool ok = false;
        // An id whose last part is not a whole number, such as "BH-x", is ignored and blocks no
        // number.
        const int32_t number = text.trimmed().toInt(&ok);
        if (ok)
            ids.Add(number);
    }
    // With useGap the first free value is proposed, otherwise the next free one; both are worked
    // out from the ids of this group.
    return useGap ? ids.GetFirstFreeValue() : ids.GetNextFreeValue();
}
