// Column-wide operations and the record-identifier bookkeeping of TWClass_TableData.
#include "schema/tables/TW_TableData.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_Math.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

// --- Column contents ------------------------------------------------------------------------------

qsizetype TWClass_TableData::GetFieldContentList(qsizetype fldNr, TBorlexStringList& list, qsizetype endRow,
                                                 qsizetype startRow,
                                                 TSVO_TableFieldContentListOptions listOptions) const
{
    qsizetype first = 0;
    qsizetype last = 0;
    RowRange(endRow, startRow, first, last);
    qsizetype added = 0;
    TBorlexStringListUpdate update(list);
    for (qsizetype i = first; i <= last; ++i) {
        const TWClass_Record* record = Record(i);
        // Record answers none for an index outside the list, so positions without a record are
        // passed over and not counted.
        if (!record)
            continue;
        // The options build on one another in this order: a value of blanks alone is trimmed
        // first, then counts as empty, and duplicates are compared in trimmed form. With all three
        // options the values "A", " A " and " " add the single entry "A" and return 1.
        QString value = record->GetValue(fldNr);
        if (listOptions.testFlag(tfclo_trim))
            value = Ext_TrimBlanks(value);
        if (listOptions.testFlag(tfclo_ignoreempty) && value.isEmpty())
            continue;
        // The comparison covers the whole list, including entries the caller had in it before the
        // call, while the result counts only what this call added.
        if (listOptions.testFlag(tfclo_distinct) && list.IndexOf(value) >= 0)
            continue;
        list.Add(value);
        ++added;
    }
    return added;
}

QString TWClass_TableData::GetFieldContentText(qsizetype fldNr, TSVO_TableFieldContentListOptions listOptions,
                                               qsizetype endRow, qsizetype startRow) const
{
    // The list starts out empty, so tfclo_distinct compares the values of this column range only
    // with each other.
    TBorlexStringList list;
    GetFieldContentList(fldNr, list, endRow, startRow, listOptions);
    return list.Text();
}

qsizetype TWClass_TableData::GetSelectedFieldContentList(qsizetype fldNr, TBorlexStringList& list,
                                                         bool distinct) const
{
    qsizetype selected = 0;
    TBorlexStringListUpdate update(list);
    WorkAllRecords([&](TWClass_Record* record) {
        if (!record->RecordSelected)
            return;
        // Counted before the duplicate check, so the result can exceed the number of entries
        // added: selected values A, A, B with distinct return 3 but add two entries to an empty
        // list.
        ++selected;
        const QString value = record->GetValue(fldNr);
        if (!distinct || list.IndexOf(value) < 0)
            list.Add(value);
    });
    return selected;
}

QString TWClass_TableData::GetRealContentList(qsizetype fieldIndex, int decimals) const
{
    QStringList values;
    WorkAllRecords([&](TWClass_Record* record) {
        const double value = record->GetValueReal(fieldIndex);
        // The rounding place is handed over as a power of ten, hence the sign change: 2 decimals
        // become -2. The numbers are written with a dot, which leaves the comma free as separator.
        values.append(Ext_FloatToStrGeneralDot(Ext_RoundHalfUpTo(value, -decimals)));
    });
    return values.join(u',');
}

void TWClass_TableData::SetFieldContent(qsizetype column, const QString& newContent)
{
    WorkAllRecords([&](TWClass_Record* record) { record->SetValue(column, newContent); });
}

void TWClass_TableData::CopyFieldValues(qsizetype sourceFieldIndex, qsizetype destinationFieldIndex)
{
    CopyFieldContent(sourceFieldIndex, destinationFieldIndex, {});
}

void TWClass_TableData::CopyFieldContent(qsizetype sourceIndex, qsizetype destinationIndex,
                                         TTableCopyContentOptions copyContentOptions)
{
    const bool emptyOnly = copyContentOptions.testFlag(tcopyco_EmptyValuesOnly);
    WorkAllRecords([&](TWClass_Record* record) {
        // Without tcopyco_EmptyValuesOnly an empty source also replaces the destination, so the
        // copy can remove values. With it, a row that already has a destination value is left
        // alone.
        if (!emptyOnly || record->GetValue(destinationIndex).isEmpty())
            record->SetValue(destinationIndex, record->GetValue(sourceIndex));
    });
}

void TWClass_TableData::TransformFieldValues(qsizetype fieldIndex, TValueTransformType transformType)
{
    if (transformType != vtt_RealToDateTime)
        return;
    WorkAllRecords([&](TWClass_Record* record) {
        // Number and text share the field: after this pass the column holds texts, so the
        // transformation belongs on a column that still holds date-time numbers.
        const double value = record->GetValueReal(fieldIndex);
        record->SetValue(fieldIndex, Ext_DateTimeToDMYHM(value));
    });
}

void TWClass_TableData::CheckTransformMeasurementTimeStamp(bool sourceTimeStamp, bool destinationTimeStamp)
{
    // With the same layout on both sides there is nothing to move.
    if (sourceTimeStamp == destinationTimeStamp)
        return;
    WorkAllRecords([&](TWClass_Record* record) {
        // Date and time are combined before anything is written, because both branches below
        // overwrite the date field this value comes from.
        const double value = record->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME);
        // A row without a readable sample date keeps what it has rather than gaining a made-up
        // date from a time alone.
        if (record->GetValueTimeStamp(MesFld_SMPDATE) == 0.0)
            return;
        // For a single time stamp the time moves into the date field and the time field is
        // emptied, so the time is not held twice. The other direction spreads the same value over
        // both fields.
        if (destinationTimeStamp) {
            record->SetValueTimeStamp(MesFld_SMPDATE, value);
            record->SetValue(MesFld_SMPTIME, QString());
        } else {
            record->SetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME, value);
        }
    });
}

// --- Record identifiers ---------------------------------------------------------------------------

const TBorlexStringList& TWClass_TableData::RecordIDs() const
{
    // RecordIDs_Create only marks the texts as outdated. They are brought into line with
    // FLoadedIDs by a call here, so a reference obtained earlier shows the new identifiers only
    // after RecordIDs has been called again.
    if (!FRecordIDTexts) {
        // Appended and sorted once: put in place one by one, every text would move half the list.
        FRecordIDs->Clear();
        FRecordIDs->SetSorted(false);
        for (const int32_t id : FLoadedIDs)
            FRecordIDs->Add(QString::number(id));
        // The order is that of texts, not numbers: 2 and 10 stand as "10", "2". Searches by number
        // therefore use FLoadedIDs.
        FRecordIDs->SetSorted(true);
        FRecordIDTexts = true;
    }
    return *FRecordIDs;
}

bool TWClass_TableData::ListedIDsHold() const
{
    // The change count is shared by all tables, so an identifier change elsewhere also ends the
    // validity. That only costs a new listing; it cannot make an outdated list look current.
    return FListedIDs.Valid && FListedIDs.Rows == Count() && FListedIDs.Changes == TRecordIDField::ChangeCount();
}

void TWClass_TableData::RecordIDs_Create()
{
    // Dropped before the early return below, so the mark goes even when the identifiers need not
    // be listed again.
    AllRecordsNewInserted = false;
    if (ListedIDsHold())
        return;
    // Invalid while the list is rebuilt, and left so on the way out through the duplicate branch.
    FListedIDs = {};
    FLoadedIDs.clear();
    FLoadedIDs.reserve(static_cast<size_t>(Count()));
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Record* record = Record(i))
            FLoadedIDs.push_back(record->RecordID);
    }
    // Rows mostly stand in the order of their identifiers.
    if (!std::is_sorted(FLoadedIDs.begin(), FLoadedIDs.end()))
        std::sort(FLoadedIDs.begin(), FLoadedIDs.end());
    FRecordIDTexts = false;
    // Equal identifiers are neighbours after sorting. For 3, 5, 5, 7 the four rows are renumbered
    // 1 to 4 and nothing stays listed, so RecordIDs_RecordIdInList answers false for every
    // identifier until the next successful listing.
    if (std::adjacent_find(FLoadedIDs.begin(), FLoadedIDs.end()) != FLoadedIDs.end()) {
        DuplRecIDsLoaded = true;
        FLoadedIDs.clear();
        RecordIDs_RecountIDs();
        return;
    }
    FListedIDs = {true, Count(), TRecordIDField::ChangeCount()};
}

void TWClass_TableData::RecordIDs_Clear()
{
    // Must go together with the list: were it still valid, RecordIDs_Create would return early and
    // leave the emptied list in place.
    FListedIDs = {};
    FLoadedIDs.clear();
    FRecordIDs->Clear();
    FRecordIDTexts = true;
}

void TWClass_TableData::RecordIDs_RecountIDs()
{
    int32_t id = 0;
    WorkAllRecords([&id](TWClass_Record* record) { record->RecordID = ++id; });
}

int32_t TWClass_TableData::RecordIDs_GetFreeRecordID() const
{
    TFreeRecordID& kept = FFreeRecordID;
    if (kept.Valid && kept.Changes == TRecordIDField::ChangeCount() && kept.Rows == Count())
        return kept.Free;
    const uint64_t changes = TRecordIDField::ChangeCount();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(Count()));
    WorkAllRecords([&ids](TWClass_Record* record) {
        // Identifiers of 0 or less cannot fill a gap, as the search begins at 1.
        if (record->RecordID > 0)
            ids.push_back(record->RecordID);
    });
    std::sort(ids.begin(), ids.end());
    // The first gap (duplicates count once); past the largest int32_t it wraps as it always has.
    int64_t free = 1;
    // For 1, 2, 2, 5, 7 free moves from 1 to 3, the second 2 is passed without effect, and the
    // loop stops at 5. The answer is 3.
    size_t next = 0;
    while (next < ids.size() && ids[next] <= free) {
        if (ids[next] == free)
            ++free;
        ++next;
    }
    // What remains lies above the answer. RecordIDs_AssignFreeRecordID walks on through it, so
    // filling a table does not collect and sort the identifiers again for each row.
    ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(next));
    kept.Above = std::move(ids);
    kept.Next = 0;
    kept.Free = static_cast<int32_t>(free);
    kept.Rows = Count();
    kept.Changes = changes;
    kept.Valid = true;
    return kept.Free;
}

void TWClass_TableData::RecordIDs_AssignFreeRecordID(TWClass_Record* record, int32_t freeID)
{
    TFreeRecordID& kept = FFreeRecordID;
    // Still good when nothing but this row came along since the answer: one row more, and the
    // one change of its identifier from 0.
    const bool stillKept = kept.Valid && kept.Free == freeID && freeID > 0 && record &&
                           record->RecordID == 0 && kept.Rows + 1 == Count() &&
                           kept.Changes == TRecordIDField::ChangeCount();
    if (record)
        record->RecordID = freeID;
    // The assignment above must have raised the count by exactly one. Any other difference drops
    // the kept answer, and the next RecordIDs_GetFreeRecordID reads all rows again.
    if (!stillKept || kept.Changes + 1 != TRecordIDField::ChangeCount()) {
        kept.Valid = false;
        return;
    }
    // With 5 and 7 above, using 3 gives 4 as the next answer, and using 4 then steps over 5 and
    // gives 6. The sum is 64 bits wide because freeID may be the largest int32_t.
    int64_t free = int64_t(freeID) + 1;
    while (kept.Next < kept.Above.size() && kept.Above[kept.Next] <= free) {
        if (kept.Above[kept.Next] == free)
            ++free;
        ++kept.Next;
    }
    kept.Free = static_cast<int32_t>(free);
    kept.Rows = Count();
    kept.Changes = TRecordIDField::ChangeCount();
}

bool TWClass_TableData::RecordIDs_RecordExists(int32_t id) const
{
    // Looks at the rows as they are now, whereas RecordIDs_RecordIdInList looks at the identifiers
    // as loaded: a row deleted since then is found only there.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->RecordID == id)
            return true;
    }
    return false;
}

bool TWClass_TableData::RecordIDs_RecordIdInList(int32_t id) const
{
    // The binary search relies on the ascending order RecordIDs_Create leaves in FLoadedIDs.
    return std::binary_search(FLoadedIDs.begin(), FLoadedIDs.end(), id);
}

bool TWClass_TableData::RecordIDs_RecordWasInserted(const TWClass_Record* record) const
{
    return record && record->RecordState() == trst_update && !RecordIDs_RecordIdInList(record->RecordID);
}

bool TWClass_TableData::RecordIDs_RecordWasUpdated(const TWClass_Record* record) const
{
    return record && record->RecordState() == trst_update && RecordIDs_RecordIdInList(record->RecordID);
}

bool TWClass_TableData::RecordIDs_HasDeletedRecords() const
{
    // With no loaded identifiers nothing can be missing, and while the listing holds the rows
    // carry exactly the listed ones.
    if (FLoadedIDs.empty() || ListedIDsHold())
        return false;
    std::vector<int32_t> present;
    present.reserve(static_cast<size_t>(Count()));
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Record* record = Record(i))
            present.push_back(record->RecordID);
    }
    if (!std::is_sorted(present.begin(), present.end()))
        std::sort(present.begin(), present.end());
    // Both ranges must be ascending here. Loaded 1, 2, 3 against rows 1, 3, 4 lacks 2 and answers
    // true; rows 1, 2, 3, 4 answer false, as additional rows do not matter.
    return !std::includes(present.begin(), present.end(), FLoadedIDs.begin(), FLoadedIDs.end());
}

bool TWClass_TableData::RecordIDs_HasUpdatedRecords() const
{
    const std::vector<TWClass_Record*> updated = UpdatedRecords();
    return std::any_of(updated.begin(), updated.end(),
                       [this](const TWClass_Record* record) { return RecordIDs_RecordWasUpdated(record); });
}

bool TWClass_TableData::RecordIDs_HasInsertedRecords() const
{
    const std::vector<TWClass_Record*> updated = UpdatedRecords();
    return std::any_of(updated.begin(), updated.end(),
                       [this](const TWClass_Record* record) { return RecordIDs_RecordWasInserted(record); });
}

bool TWClass_TableData::RecordIDs_HasDelUpdIns() const
{
    // A row in state trst_update is either changed or new: one look at the states answers for
    // both before the identifiers are compared.
    return HasUpdatedRecordStates() || RecordIDs_HasDeletedRecords();
}

void TWClass_TableData::RecordIDs_SetAllRecordsAsNewInserted()
{
    // The state alone would let rows with a listed identifier count as changed. Only together with
    // the emptied list below do they count as new, and RecordIDs_HasDeletedRecords then answers
    // false.
    WorkAllRecords([](TWClass_Record* record) { record->SetRecordState(trst_update); });
    WasUpdateC = true;
    RecordIDs_Clear();
    AllRecordsNewInserted = true;
}

void TWClass_TableData::RecordIDs_ToValues(qsizetype fieldIndex)
{
    WorkAllRecords([fieldIndex](TWClass_Record* record) {
        record->SetValue(fieldIndex, QString::number(record->RecordID));
    });
}

void TWClass_TableData::ResetUpdateFlags()
{
    AllRecordsNewInserted = false;
    // While the marks hold, a row without a mark is already in trst_read, so the marked rows
    // suffice.
    if (FStateMarksHold) {
        for (TWClass_Record* record : MarkedRecords())
            record->SetRecordState(trst_read);
    } else {
        for (qsizetype i = 0; i < Count(); ++i) {
            TWClass_Record* record = Record(i);
            if (!record)
                continue;
            // A row moved in from another table may still name that one: from now on it tells
            // this table data of its state.
            if (record->ParentBorlex() != this)
                record->SetParentBorlex(this);
            record->SetRecordState(trst_read);
        }
    }
    // Switched on only after every row is in trst_read; a row already in another state would
    // otherwise have no mark and be overlooked by UpdatedRecords.
    FStateMarks.clear();
    FStateMarksHold = true;
}

// --- Changed rows -----------------------------------------------------------------------------------

std::vector<TWClass_Record*> TWClass_TableData::MarkedRecords() const
{
    std::vector<TWClass_Record*> found;
    if (FStateMarks.empty())
        return found;
    const ItemList& items = Items();
    // A marked record may have been freed, so its address is compared but not followed. The index
    // is checked against the list before it is used.
    const auto atItsPlace = [&items](const TStateMark& mark) {
        return mark.Index >= 0 && static_cast<size_t>(mark.Index) < items.size() &&
               items[static_cast<size_t>(mark.Index)].get() == mark.Item;
    };
    std::vector<qsizetype> indexes;
    indexes.reserve(FStateMarks.size());
    if (std::all_of(FStateMarks.begin(), FStateMarks.end(), atItsPlace)) {
        for (const TStateMark& mark : FStateMarks)
            indexes.push_back(mark.Index);
        // A row can be marked several times, in any order; sorting and removing repeats gives each
        // row once, in row order.
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    } else {
        // Only the addresses of the rows are read: one pass over the list, no row visited that is
        // not marked, and it ends once every mark is found.
        const std::less<const TW_Object*> before;
        std::vector<const TW_Object*> marked;
        marked.reserve(FStateMarks.size());
        for (const TStateMark& mark : FStateMarks)
            marked.push_back(mark.Item);
        // std::less orders pointers to unrelated objects, which the plain < operator does not
        // guarantee.
        std::sort(marked.begin(), marked.end(), before);
        marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
        const TW_Object* lowest = marked.front();
        const TW_Object* highest = marked.back();
        for (size_t i = 0; i < items.size(); ++i) {
            const TW_Object* item = items[i].get();
            // The comparison with the lowest and highest address spares most searches when the
            // marked records lie close together.
            if (before(item, lowest) || before(highest, item) ||
                !std::binary_search(marked.begin(), marked.end(), item, before))
                continue;
            indexes.push_back(static_cast<qsizetype>(i));
            if (indexes.size() == marked.size())
                break;
        }
    }
    // The marks are rebuilt from the rows found: records no longer in the list and rows back in
    // trst_read drop out, and the rest get their current index. The result still contains the rows
    // in trst_read.
    FStateMarks.clear();
    for (const qsizetype index : indexes) {
        TWClass_Record* record = Record(index);
        if (!record)
            continue;
        found.push_back(record);
        if (record->RecordState() != trst_read)
            FStateMarks.push_back({record, index});
    }
    return found;
}

std::vector<TWClass_Record*> TWClass_TableData::UpdatedRecords() const
{
    std::vector<TWClass_Record*> updated;
    if (!FStateMarksHold) {
        for (qsizetype i = 0; i < Count(); ++i) {
            TWClass_Record* record = Record(i);
            if (record && record->RecordState() == trst_update)
                updated.push_back(record);
        }
        return updated;
    }
    for (TWClass_Record* record : MarkedRecords()) {
        // A mark only says that the state left trst_read at some time, so the present state
        // decides.
        if (record->RecordState() == trst_update)
            updated.push_back(record);
    }
    return updated;
}

bool TWClass_TableData::HasUpdatedRecordStates() const
{
    if (FStateMarksHold)
        return !UpdatedRecords().empty();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->RecordState() == trst_update)
            return true;
    }
    return false;
}

void TWClass_TableData::NoteRecordStateLeftRead(const TWClass_Record* record)
{
    // Without valid marks the questions look at every row anyway, so nothing needs noting.
    if (!FStateMarksHold || !record)
        return;
    // Rows mostly stand in the order of their ids: a search by id finds the row's place in most
    // tables, and a row found elsewhere is looked for once the marks are next read.
    qsizetype first = 0;
    qsizetype count = Count();
    const int32_t id = record->RecordID;
    // Finds the first row whose identifier is not below id. Among 1, 3, 5, 8 a search for 5 tries
    // index 2, then index 1, and ends with first at 2. In an unordered table the result is only a
    // guess.
    while (count > 0) {
        const qsizetype step = count / 2;
        const TWClass_Record* row = Record(first + step);
        if (row && row->RecordID < id) {
            first += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    // The address confirms the guess. An identifier above all others leaves first at Count(),
    // which the first test catches before the list is read.
    const bool found = first < Count() && Items()[static_cast<size_t>(first)].get() == record;
    // Added without looking for an earlier mark of the same row, so repeats pile up until the
    // limit below: with 10 rows, the 85th mark triggers the narrowing, which leaves at most one
    // mark per row.
    FStateMarks.push_back({record, found ? first : -1});
    // Rows that leave trst_read again and again between two saves: now and then the marks are
    // narrowed to the rows not in trst_read.
    if (FStateMarks.size() > 2 * static_cast<size_t>(Count()) + 64)
        MarkedRecords();
}
