/*
 * Owns the rows of a table and does the work on them: appending, finding, counting, marking,
 * removing and filtering by a condition. Removing many rows follows one pattern: all items are
 * taken out of the list and the survivors inserted again in their old order. Filtering has two
 * phases, where DecideSelection evaluates the rows without changing the list and
 * KeepSelectionRecords then removes the rejected ones from what the first phase recorded. The list
 * can hold items that are no records; the searches pass over them and the filters leave them in
 * place.
 */
#include "schema/tables/TW_TableData.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/IRecordConditionEvaluator.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TW_Record.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableData, TW_Borlex)

namespace TWTableDataDetail {

constexpr uint16_t RecordsText = 5210;
constexpr uint16_t MakeQueryText = 2370;
constexpr uint16_t RecordOfCountText = 3293;

// The helper's result is compared with 0 for a match, as with a three-way comparison, whereas
// Ext_SameTextAZ further down is used directly as a truth value.
bool StartsWithAZ(const QString& text, const QString& prefix)
{
    return Ext_SameTextPrefix(text, prefix, static_cast<int>(prefix.size())) == 0;
}

bool IsFirstLastSelection(const QString& selection)
{
    return StartsWithAZ(selection, u"%FIRST"_s) || StartsWithAZ(selection, u"%LAST"_s);
}

// The number after the first occurrence of the separator; 0 when it is no 32-bit integer.
int32_t NumberAfter(const QString& text, QChar separator)
{
    // A missing separator gives position -1, and then the whole text would be parsed; the callers
    // test for the separator first. "%FIRST+3" gives 3 and "%FIRST+x" gives 0.
    const qsizetype position = text.indexOf(separator);
    bool ok = false;
    const int32_t value = text.mid(position + 1).toInt(&ok, 10);
    return ok ? value : 0;
}

// Rows ahead of the one decided whose memory is fetched already.
constexpr size_t PrefetchDistance = 8;

// A checked downcast: null for a null item, for one without a TW_Borlex side and for one of
// another class.
TWClass_Record* AsRecord(TW_Object* item)
{
    TW_Borlex* object = item ? item->AsBorlex() : nullptr;
    return object && object->InheritsFrom(TWClass_Record::StaticClass())
               ? static_cast<TWClass_Record*>(object)
               : nullptr;
}

// An object and its position in a list.
struct TPlacedObject
{
    TW_Object* Object;
    uint32_t Index;
};

// The objects in the order of their addresses, which is nearly the order they were made in and lie
// in memory: a walk in that order reads memory front to back, where a walk over sorted rows would
// jump across all of it. Empty when the objects are in that order already (or nearly). A radix sort
// in passes of 16 bits over the distance from the lowest address (in allocation granules).
template <class Pointer> std::vector<TPlacedObject> AddressOrder(const std::vector<Pointer>& objects)
{
    const auto address = [](const TW_Object* object) { return reinterpret_cast<uintptr_t>(object); };
    const size_t n = objects.size();
    // Short lists are left in their own order. The upper bound holds because positions and
    // counters are 32 bits wide.
    if (n < 4096 || n > std::numeric_limits<uint32_t>::max())
        return {};
    size_t descents = 0;
    // The form &* yields the plain address from a raw pointer and from a unique_ptr alike, so one
    // template serves both. It dereferences the entry, so the list must not contain null.
    uintptr_t lowest = address(&*objects[0]);
    uintptr_t highest = lowest;
    for (size_t i = 1; i < n; ++i) {
        const uintptr_t at = address(&*objects[i]);
        descents += at < address(&*objects[i - 1]);
        lowest = std::min(lowest, at);
        highest = std::max(highest, at);
    }
    // Nearly ordered means at most one step backwards in 64 rows: a list of 6400 rows with up to
    // 100 such steps is left as it is.
    if (descents <= n / 64)
        return {};
    // Counting from the lowest address keeps the keys small, and with them the number of passes.
    const auto key = [&](const TW_Object* object) { return (address(object) - lowest) >> 4; };
    std::vector<TPlacedObject> placed(n);
    for (size_t i = 0; i < n; ++i)
        placed[i] = {&*objects[i], static_cast<uint32_t>(i)};
    std::vector<TPlacedObject> buffer(n);
    std::vector<uint32_t> counts(size_t(1) << 16);
    const uintptr_t span = (highest - lowest) >> 4;
    // The first pass runs in any case, further ones only while the span has bits left. A span of
    // 64 MiB is 2^22 granules and takes two passes, with shifts 0 and 16.
    for (unsigned shift = 0; shift == 0 || (span >> shift) != 0; shift += 16) {
        std::fill(counts.begin(), counts.end(), 0u);
        for (const TPlacedObject& entry : placed)
            ++counts[(key(entry.Object) >> shift) & 0xFFFF];
        uint32_t sum = 0;
        // Turns the counts into the start position of each bucket: 3, 0, 2 becomes 0, 3, 3.
        for (uint32_t& count : counts)
            sum += std::exchange(count, sum);
        // Entries of one bucket are placed in their present order. This stability is what lets a
        // pass over higher bits preserve the order made by the lower ones.
        for (const TPlacedObject& entry : placed)
            buffer[counts[(key(entry.Object) >> shift) & 0xFFFF]++] = entry;
        // After the swap the latest result is in placed, whether the number of passes is odd or
        // even.
        placed.swap(buffer);
    }
    return placed;
}

// One step more than there are rows, limited to what a 32-bit step count can hold.
int32_t ProgressSteps(qsizetype rows)
{
    return static_cast<int32_t>(std::min<qsizetype>(rows + 1, std::numeric_limits<int32_t>::max()));
}

} // namespace TWTableDataDetail

TWClass_TableData::TWClass_TableData() : FRecordIDs(Ext_CreateSortedList())
{
    WatchItemList();
}
TWClass_TableData::~TWClass_TableData() = default;

void TWClass_TableData::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Record::StaticClass());
}

void TWClass_TableData::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    RecordIDs_Clear();
    DuplRecIDsLoaded = false;
    WasUpdateC = false;
    AllRecordsNewInserted = false;
    FFreeRecordID = {};
    FStateMarks.clear();
    FStateMarksHold = false;
}

// The loaded identifiers and the two flags are taken over from the source. State marks and listed
// identifiers are emptied instead, so none describing the source's rows are carried along. A
// source of another class gets only the base class step.
void TWClass_TableData::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (!source || !source->InheritsFrom(TWClass_TableData::StaticClass()))
        return;
    const auto* data = static_cast<const TWClass_TableData*>(source);
    DuplRecIDsLoaded = data->DuplRecIDsLoaded;
    AllRecordsNewInserted = data->AllRecordsNewInserted;
    FFreeRecordID = {};
    FLoadedIDs = data->FLoadedIDs;
    FListedIDs = {};
    FRecordIDTexts = false;
    FStateMarks.clear();
    FStateMarksHold = false;
}

// Drops what was gathered from the former list of items, since marks kept beyond a change could
// describe rows that have moved or gone.
void TWClass_TableData::ItemListChanged()
{
    FStateMarks.clear();
    FStateMarksHold = false;
    // A row may have left without its identifier changing (taken out of the list, not freed).
    FListedIDs = {};
}

QString TWClass_TableData::GetUserClassName() const
{
    return LocalizedString(TWTableDataDetail::RecordsText);
}

void TWClass_TableData::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_Record::StaticClass();
    options.OrderImportant = false;
}

// --- Rows ---------------------------------------------------------------------------------------

TWClass_Record* TWClass_TableData::Record(qsizetype index) const
{
    // Null for an item of another class. FindRecordByFieldValue passes on -1 when nothing was
    // found, and GetMinMaxValue does so for an empty table; both count on null coming back.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_Record::StaticClass()) ? static_cast<TWClass_Record*>(item)
                                                                     : nullptr;
}

TWClass_Record* TWClass_TableData::AppendRecord()
{
    return AddClassToCollection<TWClass_Record>();
}

// The identifier is stored as given; no search for another record with the same one takes place
// here.
TWClass_Record* TWClass_TableData::AppendRecord(int32_t recordID, bool recordUpdated)
{
    TWClass_Record* record = AppendRecord();
    record->RecordID = recordID;
    if (recordUpdated)
        record->SetRecordState(trst_update);
    return record;
}

TWClass_Record* TWClass_TableData::InsertRecord(qsizetype insertIndex)
{
    // An index equal to Count() is allowed and adds the record at the end; anything outside raises
    // an error instead of being clamped.
    if (insertIndex < 0 || insertIndex > Count())
        BorlexCollections::RaiseListIndexError(insertIndex);
    return static_cast<TWClass_Record*>(InsertClassToCollection(insertIndex, TWClass_Record::StaticClass()));
}

void TWClass_TableData::DeleteRecord(qsizetype index)
{
    AtFree(index);
}

// Returns the number of rows really removed: a record named twice counts once, and a pointer that
// is not in this table counts not at all. The pointers to removed records are dangling after the
// call.
qsizetype TWClass_TableData::DeleteRecords(const std::vector<TWClass_Record*>& records)
{
    if (records.empty())
        return 0;
    // A selection of thousands of rows: one look-up per row instead of a search per record.
    const QSet<const TW_Object*> doomed(records.begin(), records.end());
    // DeleteAll hands the items over to the local list without freeing them. Until the loop is
    // through, the table holds only the rows inserted again so far.
    ItemList rows = DeleteAll();
    ItemList freed;
    for (std::unique_ptr<TW_Object>& row : rows) {
        if (doomed.contains(row.get()))
            freed.push_back(std::move(row));
        else
            Insert(std::move(row));
    }
    // The freed rows go once the list is whole again.
    return static_cast<qsizetype>(freed.size());
}

void TWClass_TableData::ClearRecords()
{
    FreeAll();
}

void TWClass_TableData::AppendRecords(const TWClass_TableData* source)
{
    if (!source)
        return;
    // Counted first, so that rows appended to their own table data are copied once.
    const qsizetype count = source->Count();
    for (qsizetype i = 0; i < count; ++i) {
        // The whole-object copy takes the record's identifier, marks, state and values along.
        if (const TWClass_Record* record = source->Record(i))
            AddClassCopyToCollection(record);
    }
}

void TWClass_TableData::AppendRecords(const TWClass_TableData* source, void* borlexTag)
{
    if (!source)
        return;
    // The old row count has to be taken before appending, as it marks where the new rows begin;
    // rows already present keep their tags.
    const qsizetype first = Count();
    AppendRecords(source);
    for (qsizetype i = first; i < Count(); ++i) {
        if (TWClass_Record* record = Record(i))
            record->BorlexTag = borlexTag;
    }
}

// A count above zero would not be enough, because the list may hold items that are no records.
bool TWClass_TableData::HasRecords() const
{
    for (const auto& item : Items()) {
        if (TWTableDataDetail::AsRecord(item.get()))
            return true;
    }
    return false;
}

// Count() is read again at each step, so rows appended by the callback are visited as well. A
// callback that removes rows would shift the following ones and make the walk skip some. The
// method is const, yet the records it hands out can be changed.
void TWClass_TableData::WorkAllRecords(const std::function<void(TWClass_Record*)>& targetProc) const
{
    if (!targetProc)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Record* record = Record(i))
            targetProc(record);
    }
}

// The flags go by item position in the list as it is before the call. Positions beyond the end of
// the flags are kept: with three items and the flags true, false, the first and third remain.
void TWClass_TableData::KeepRecords(const std::vector<bool>& keep)
{
    // Taking all rows out and putting the kept ones back frees the others in one linear pass.
    ItemList items = DeleteAll();
    // Holds the rejected rows until the method ends, so that they are freed only when the list is
    // complete again.
    ItemList dropped;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < keep.size() && !keep[i])
            dropped.push_back(std::move(items[i]));
        else
            Insert(std::move(items[i]));
    }
}

// --- Finding and counting ----------------------------------------------------------------------

void TWClass_TableData::RowRange(qsizetype endRow, qsizetype startRow, qsizetype& first,
                                 qsizetype& last) const
{
    // Both ends are inclusive, and the end is passed before the start. A negative start means the
    // first row, a negative or too large end the last: with 10 rows, end 99 and start -1 give 0 to
    // 9. An empty table gives 0 to -1, so the caller's loop does not run.
    first = startRow < 0 ? 0 : startRow;
    last = endRow < 0 || endRow >= Count() ? Count() - 1 : endRow;
}

// Returns the first match in row order or -1. The text must be equal to the letter, including
// case; FindRecordIndexBySameFieldValue compares through Ext_SameTextAZ instead.
qsizetype TWClass_TableData::FindRecordIndexByFieldValue(qsizetype fieldIndex, const QString& value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->GetValue(fieldIndex) == value)
            return i;
    }
    return -1;
}

qsizetype TWClass_TableData::FindRecordIndexByFieldValue(qsizetype fieldIndex, int32_t value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->GetValueInt(fieldIndex) == value)
            return i;
    }
    return -1;
}

qsizetype TWClass_TableData::FindRecordIndexBySameFieldValue(qsizetype fieldIndex, const QString& value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && Ext_SameTextAZ(record->GetValue(fieldIndex), value))
            return i;
    }
    return -1;
}

TWClass_Record* TWClass_TableData::FindRecordByFieldValue(qsizetype fieldIndex, const QString& value) const
{
    return Record(FindRecordIndexByFieldValue(fieldIndex, value));
}

// Compares without tolerance, so a value that was calculated may miss: 0.1 + 0.2 does not find
// 0.3.
TWClass_Record* TWClass_TableData::FindRecordByFieldValue(qsizetype fieldIndex, double value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Record* record = Record(i);
        if (record && record->GetValueReal(fieldIndex) == value)
            return record;
    }
    return nullptr;
}

TWClass_Record* TWClass_TableData::FindRecordByFieldValue(qsizetype fieldIndex, const QString& value,
                                                          qsizetype endRow, qsizetype startRow) const
{
    qsizetype first = 0;
    qsizetype last = 0;
    RowRange(endRow, startRow, first, last);
    for (qsizetype i = first; i <= last; ++i) {
        TWClass_Record* record = Record(i);
        if (record && record->GetValue(fieldIndex) == value)
            return record;
    }
    return nullptr;
}

TWClass_Record* TWClass_TableData::FindSelectedRecordByFieldValue(qsizetype fieldIndex,
                                                                  const QString& value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Record* record = Record(i);
        if (record && record->RecordSelected && record->GetValue(fieldIndex) == value)
            return record;
    }
    return nullptr;
}

// Walks from the end and returns the last row whose date is not after the given one. That is the
// nearest earlier row only if the rows ascend by date: with 10, 20, 30 and a basis of 25 it is the
// row with 20. Null when all dates are later.
TWClass_Record* TWClass_TableData::FindRecordByOrBeforeDate(qsizetype fieldIndex, double basisDate) const
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TWClass_Record* record = Record(i);
        if (record && record->GetValueDate(fieldIndex) <= basisDate)
            return record;
    }
    return nullptr;
}

qsizetype TWClass_TableData::CountThisFieldValue(qsizetype fieldIndex, const QString& value) const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->GetValue(fieldIndex) == value)
            ++count;
    }
    return count;
}

// Reads just the first and the last row, so the rows must be sorted ascending by this column. The
// two values are only widened, never reset; the caller sets their start and can collect over
// several tables. With 5 and 8 coming in and a column running from 3 to 7, the result is 3 and 8.
// An empty table changes nothing.
void TWClass_TableData::GetMinMaxValue(qsizetype column, double& minValue, double& maxValue) const
{
    const TWClass_Record* first = Record(0);
    const TWClass_Record* last = Record(Count() - 1);
    if (!first || !last)
        return;
    minValue = std::min(minValue, first->GetValueReal(column));
    maxValue = std::max(maxValue, last->GetValueReal(column));
}

qsizetype TWClass_TableData::GetMaxFieldContentLen(qsizetype fieldIndex) const
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Record* record = Record(i))
            length = std::max(length, record->GetValue(fieldIndex).size());
    }
    return length;
}

bool TWClass_TableData::HasUsedMesINV() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->RecordLockType == rlockt_HasMeasurements)
            return true;
    }
    return false;
}

int32_t TWClass_TableData::LAYER_GetFreeLayerID(qsizetype layerIDFld) const
{
    // Starting at -1 makes an empty table give 0 and leaves negative ids out of account. Gaps are
    // not filled: ids 0, 1 and 5 give 6. The 64-bit type allows the comparison with the 32-bit
    // limit before one is added.
    int64_t greatest = -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Record* record = Record(i))
            greatest = std::max<int64_t>(greatest, record->GetValueInt(layerIDFld));
    }
    // The greatest id in use has no successor: 0 then counts as "none free" like an empty table.
    return greatest >= std::numeric_limits<int32_t>::max() ? 0 : static_cast<int32_t>(greatest + 1);
}

// Works like LAYER_GetFreeLayerID but looks only at the rows of the given layer, so a layer
// without rows starts at 0.
int32_t TWClass_TableData::LAYER_GetFreeLayerCntr(int32_t layerID, qsizetype layerIDFld,
                                                  qsizetype layerCntFld) const
{
    int64_t greatest = -1;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->GetValueInt(layerIDFld) == layerID)
            greatest = std::max<int64_t>(greatest, record->GetValueInt(layerCntFld));
    }
    return greatest >= std::numeric_limits<int32_t>::max() ? 0 : static_cast<int32_t>(greatest + 1);
}

// --- Selection marks ----------------------------------------------------------------------------

void TWClass_TableData::SelectAll()
{
    WorkAllRecords([](TWClass_Record* record) { record->RecordSelected = true; });
}

void TWClass_TableData::UnSelectAll()
{
    WorkAllRecords([](TWClass_Record* record) { record->RecordSelected = false; });
}

qsizetype TWClass_TableData::SelectedCount() const
{
    qsizetype count = 0;
    WorkAllRecords([&count](TWClass_Record* record) {
        if (record->RecordSelected)
            ++count;
    });
    return count;
}

namespace TWTableDataDetail {

// Collected once, the values can be tested with one hash look-up per row instead of a walk over
// the other table for each.
QSet<QString> FieldValues(const TWClass_TableData& data, qsizetype fieldIndex)
{
    QSet<QString> values;
    data.WorkAllRecords([&](TWClass_Record* record) { values.insert(record->GetValue(fieldIndex)); });
    return values;
}

} // namespace TWTableDataDetail

// Only takes marks away: a row whose value does occur in the other table keeps the mark it had and
// is not selected by this. An index of -1 for either field leaves the marks alone.
void TWClass_TableData::UnselectRecordsByContent(const TWClass_TableData* selectionTableData,
                                                 qsizetype fieldIndex, qsizetype selectionFieldIndex)
{
    if (!selectionTableData || fieldIndex == -1 || selectionFieldIndex == -1)
        return;
    const QSet<QString> values = TWTableDataDetail::FieldValues(*selectionTableData, selectionFieldIndex);
    WorkAllRecords([&](TWClass_Record* record) {
        if (!values.contains(record->GetValue(fieldIndex)))
            record->RecordSelected = false;
    });
}

// Keeps the rows whose value occurs in the other table: values A and B reduce the rows A, C, B to
// A, B. If the other table has no rows, all records here are removed. The comparison is exact,
// with case.
void TWClass_TableData::RemoveRecordsByContent(const TWClass_TableData* selectionTableData,
                                               qsizetype fieldIndex, qsizetype selectionFieldIndex)
{
    if (!selectionTableData || fieldIndex == -1 || selectionFieldIndex == -1)
        return;
    const QSet<QString> values = TWTableDataDetail::FieldValues(*selectionTableData, selectionFieldIndex);
    // Items that are no records keep their initial true and so stay in the table.
    std::vector<bool> keep(static_cast<size_t>(Count()), true);
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && !values.contains(record->GetValue(fieldIndex)))
            keep[static_cast<size_t>(i)] = false;
    }
    KeepRecords(keep);
}

// Works the other way round from RemoveRecordsByContent: the matching rows go. They are matched
// through Ext_SameTextAZ, not by exact equality.
void TWClass_TableData::DeleteRecordsByFieldValue(qsizetype fieldIndex, const QString& value)
{
    std::vector<bool> keep(static_cast<size_t>(Count()), true);
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && Ext_SameTextAZ(record->GetValue(fieldIndex), value))
            keep[static_cast<size_t>(i)] = false;
    }
    KeepRecords(keep);
}

// --- Selection conditions -------------------------------------------------------------------------

qsizetype TWClass_TableData::CalculateFirstLastRecordIndex(const QString& selection) const
{
    // With 10 rows, "%FIRST" gives 0, "%FIRST+2" gives 2, "%LAST" gives 9 and "%LAST-2" gives 7;
    // other conditions give -1. The result can lie outside the table, as with "%FIRST+50", so the
    // caller has to check the range.
    if (TWTableDataDetail::StartsWithAZ(selection, u"%FIRST"_s)) {
        if (!selection.contains(u'+'))
            return 0;
        return TWTableDataDetail::NumberAfter(selection, u'+');
    }
    if (TWTableDataDetail::StartsWithAZ(selection, u"%LAST"_s)) {
        if (!selection.contains(u'-'))
            return Count() - 1;
        const qsizetype n = TWTableDataDetail::NumberAfter(selection, u'-');
        return Count() - (n + 1);
    }
    return -1;
}

// Carries the outcome from deciding to removing. AddressOrder and Fates are either both filled or
// both empty, and in the second case Matches alone tells what stays. The matches are in row order
// and are not owned.
struct TWClass_TableData::TSelection
{
    enum : uint8_t
    {
        Dropped,
        Kept,
        // Differs from Dropped so that an item of another class is put back into the table when
        // the rejected rows are removed.
        NoRecord,
    };
    std::vector<TWClass_Record*> Matches;
    // Where the rows were decided in the order they lie in memory: that order, and what became of
    // each item by its position.
    std::vector<TWTableDataDetail::TPlacedObject> AddressOrder;
    std::vector<uint8_t> Fates;
};

// Returns the matching records in row order without changing the table. The pointers stay owned by
// the table and are valid only as long as their rows are.
std::vector<TWClass_Record*> TWClass_TableData::SelectionRecords(const TWClass_FieldDefs* fieldDefs,
                                                                 const QString& selection, QChar singleJoker,
                                                                 QChar multiJoker,
                                                                 IRecordConditionEvaluator* evaluator) const
{
    TSelection decided;
    DecideSelection(fieldDefs, selection, singleJoker, multiJoker, evaluator, decided);
    // A member of a local object is not moved by itself on return; without std::move the vector
    // would be copied.
    return std::move(decided.Matches);
}

// Leaves the list of rows untouched, so raising an error or a cancel at any point loses nothing.
// An empty condition matches all rows, and a first or last condition picks at most one by
// position. Otherwise the evaluator is asked row by row, in one of three ways: in row order with
// progress shown, in memory order, or in row order with prefetching.
void TWClass_TableData::DecideSelection(const TWClass_FieldDefs* fieldDefs, const QString& selection,
                                        QChar singleJoker, QChar multiJoker,
                                        IRecordConditionEvaluator* evaluator, TSelection& decided) const
{
    const bool firstLast = TWTableDataDetail::IsFirstLastSelection(selection);
    // A progress window is told the number of rows and shows each step; without one the rows are
    // decided where they are met, in one walk over the table.
    const bool shown = ProgressAction_Shown();
    std::vector<TWClass_Record*> rows;
    if (selection.isEmpty() || firstLast || shown) {
        rows.reserve(static_cast<size_t>(Count()));
        WorkAllRecords([&rows](TWClass_Record* record) { rows.push_back(record); });
        if (selection.isEmpty() || rows.empty()) {
            decided.Matches = std::move(rows);
            return;
        }
    } else if (!HasRecords()) {
        // Without rows the method ends before an evaluator is created, so the condition is not
        // even prepared.
        return;
    }

    // This is 0 when no progress window is shown and the condition is a plain one, since the rows
    // were not gathered then; that path walks the items themselves.
    const auto count = static_cast<qsizetype>(rows.size());
    if (firstLast) {
        TProgressActionScope progress(TWTableDataDetail::MakeQueryText,
                                      TWTableDataDetail::ProgressSteps(count), true);
        const qsizetype index = CalculateFirstLastRecordIndex(selection);
        // A position outside the rows yields no match. MakeSelection then removes all records, as
        // with any condition that nothing satisfies.
        if (index >= 0 && index < count)
            decided.Matches = {rows[static_cast<size_t>(index)]};
        return;
    }

    // Declared at this level because an evaluator created here must live until the last row is
    // decided. One passed in by the caller stays the caller's.
    std::unique_ptr<IRecordConditionEvaluator> installed;
    if (!evaluator) {
        installed = CreateRecordConditionEvaluator();
        evaluator = installed.get();
    }
    TProgressActionScope progress(TWTableDataDetail::MakeQueryText, TWTableDataDetail::ProgressSteps(count),
                                  true);
    try {
        // The condition is prepared once, before the first row; an error at this stage is reported
        // together with the condition as resolved so far.
        evaluator->Prepare(fieldDefs, selection);
    } catch (const std::exception& e) {
        RaiseSelectionConditionError(selection, evaluator->ResolvedCondition(), &e);
    }
    std::vector<TWClass_Record*>& matches = decided.Matches;
    qsizetype step = 0;
    // Shared by the two walks in row order, which is why matches can simply be appended.
    const auto decide = [&](TWClass_Record* record) {
        if (shown)
            ProgressAction_SetActionTxtInc(LocalizedStringFmt(TWTableDataDetail::RecordOfCountText,
                                                              {TWVariant(++step), TWVariant(count)}));
        // The cancel check stands outside the try block, so a cancel is not turned into an error
        // about the condition.
        if (UserAbortRequested())
            RaiseUserCancelled();
        bool satisfied = false;
        try {
            satisfied = evaluator->Evaluate(record, singleJoker, multiJoker);
        } catch (const std::exception& e) {
            RaiseSelectionConditionError(selection, evaluator->ResolvedCondition(), &e);
        }
        if (satisfied)
            matches.push_back(record);
    };
    if (shown) {
        for (TWClass_Record* record : rows)
            decide(record);
        return;
    }
    // Rows in an order of their own (a sort) are decided in the order they lie in memory; the
    // matches keep the order of the rows. A row whose condition fails has every row decided again
    // in row order, so that the error is the one the first such row gives.
    const ItemList& items = Items();
    std::vector<TWTableDataDetail::TPlacedObject> order = TWTableDataDetail::AddressOrder(items);
    if (!order.empty()) {
        // Indexed by position in the list, not by the order of visiting. Items skipped as no
        // records keep the initial NoRecord.
        std::vector<uint8_t> fates(items.size(), TSelection::NoRecord);
        bool failed = false;
        for (size_t k = 0; k < order.size() && !failed; ++k) {
            TWClass_Record* record = TWTableDataDetail::AsRecord(order[k].Object);
            if (!record)
                continue;
            // Outside the try block here too: caught below, a cancel would count as a failed row
            // and start the deciding all over again.
            if (UserAbortRequested())
                RaiseUserCancelled();
            try {
                fates[order[k].Index] = evaluator->Evaluate(record, singleJoker, multiJoker)
                                            ? TSelection::Kept
                                            : TSelection::Dropped;
            } catch (const std::exception&) {
                // Nothing was added to the matches so far, so the walk in row order below starts
                // clean and no row can appear twice. The evaluator then sees some rows a second
                // time.
                failed = true;
            }
        }
        if (!failed) {
            // This second walk brings the matches back into row order. The cast needs no check,
            // because Kept is set only for items that AsRecord accepted.
            for (size_t i = 0; i < items.size(); ++i)
                if (fates[i] == TSelection::Kept)
                    matches.push_back(static_cast<TWClass_Record*>(items[i]->AsBorlex()));
            // Handing over both vectors is what makes KeepSelectionRecords go by the fates instead
            // of by the matches.
            decided.AddressOrder = std::move(order);
            decided.Fates = std::move(fates);
            return;
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // The rows lie apart in memory: the next ones are fetched while this one is decided.
        if (i + TWTableDataDetail::PrefetchDistance < items.size())
            __builtin_prefetch(items[i + TWTableDataDetail::PrefetchDistance].get());
        if (TWClass_Record* record = TWTableDataDetail::AsRecord(items[i].get()))
            decide(record);
    }
}

// Must be called on the very list that DecideSelection saw. Fates are looked up by position and
// matches paired in row order, so a row inserted, removed or moved in between would assign the
// outcome to the wrong item.
void TWClass_TableData::KeepSelectionRecords(const TSelection& decided)
{
    ItemList items = DeleteAll();
    if (!decided.AddressOrder.empty()) {
        // The rows were decided in the order they lie in memory: the items are kept by what the
        // decision made of them, without touching them, and the other records freed in that order,
        // which the allocator takes far faster than blocks from all over memory.
        for (size_t i = 0; i < items.size(); ++i) {
            // Gives up ownership without freeing. From here until the loop below, the address
            // order holds the pointer through which the record is deleted.
            if (decided.Fates[i] == TSelection::Dropped)
                items[i].release();
            else
                Insert(std::move(items[i]));
        }
        // Each position occurs once in the address order, so each released record is deleted
        // exactly once.
        for (const TWTableDataDetail::TPlacedObject& entry : decided.AddressOrder)
            if (decided.Fates[entry.Index] == TSelection::Dropped)
                delete entry.Object;
        return;
    }
    // The matches are records of this table in row order: one walk pairs them with the items, and
    // frees every other record while it is at hand.
    const std::vector<TWClass_Record*>& matches = decided.Matches;
    size_t next = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + TWTableDataDetail::PrefetchDistance < items.size())
            __builtin_prefetch(items[i + TWTableDataDetail::PrefetchDistance].get());
        std::unique_ptr<TW_Object>& item = items[i];
        // The cursor moves on only when a match is met: with items R1, R2, R3 and matches R1, R3,
        // the second item is compared with R3, differs and is freed. This works only because the
        // matches have the same order as the items.
        if (next < matches.size() && item.get() == static_cast<TW_Object*>(matches[next])) {
            ++next;
            Insert(std::move(item));
        } else if (TWTableDataDetail::AsRecord(item.get())) {
            // Freed at once, unlike in KeepRecords, where the rejected rows are held until the
            // end.
            item.reset();
        } else {
            Insert(std::move(item));
        }
    }
}

// The rows are removed only once every row was decided, so that a failure or a cancel leaves the
// table whole.
void TWClass_TableData::MakeSelection(const TWClass_FieldDefs* fieldDefs, const QString& selection,
                                      QChar singleJoker, QChar multiJoker)
{
    // An empty condition keeps all rows, so the list is not taken apart for it.
    if (selection.isEmpty() || Count() == 0)
        return;
    TSelection decided;
    DecideSelection(fieldDefs, selection, singleJoker, multiJoker, nullptr, decided);
    KeepSelectionRecords(decided);
}

// Uses the caller's evaluator, while the overload above passes null and so has one created for the
// call.
void TWClass_TableData::MakeSelection(const TWClass_FieldDefs* fieldDefs, const QString& selection,
                                      QChar singleJoker, QChar multiJoker,
                                      IRecordConditionEvaluator& evaluator)
{
    if (selection.isEmpty() || Count() == 0)
        return;
    TSelection decided;
    DecideSelection(fieldDefs, selection, singleJoker, multiJoker, &evaluator, decided);
    KeepSelectionRecords(decided);
}
