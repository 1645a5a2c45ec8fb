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
        if (!record)
            continue;
        QString value = record->GetValue(fldNr);
        if (listOptions.testFlag(tfclo_trim))
            value = Ext_TrimBlanks(value);
        if (listOptions.testFlag(tfclo_ignoreempty) && value.isEmpty())
            continue;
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
        if (!emptyOnly || record->GetValue(destinationIndex).isEmpty())
            record->SetValue(destinationIndex, record->GetValue(sourceIndex));
    });
}

void TWClass_TableData::TransformFieldValues(qsizetype fieldIndex, TValueTransformType transformType)
{
    if (transformType != vtt_RealToDateTime)
        return;
    WorkAllRecords([&](TWClass_Record* record) {
        const double value = record->GetValueReal(fieldIndex);
        record->SetValue(fieldIndex, Ext_DateTimeToDMYHM(value));
    });
}

void TWClass_TableData::CheckTransformMeasurementTimeStamp(bool sourceTimeStamp, bool destinationTimeStamp)
{
    if (sourceTimeStamp == destinationTimeStamp)
        return;
    WorkAllRecords([&](TWClass_Record* record) {
        const double value = record->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME);
        // A row without a readable sample date keeps what it has rather than gaining a made-up
        // date from a time alone.
        if (record->GetValueTimeStamp(MesFld_SMPDATE) == 0.0)
            return;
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
    if (!FRecordIDTexts) {
        // Appended and sorted once: put in place one by one, every text would move half the list.
        FRecordIDs->Clear();
        FRecordIDs->SetSorted(false);
        for (const int32_t id : FLoadedIDs)
            FRecordIDs->Add(QString::number(id));
        FRecordIDs->SetSorted(true);
        FRecordIDTexts = true;
    }
    return *FRecordIDs;
}

bool TWClass_TableData::ListedIDsHold() const
{
    return FListedIDs.Valid && FListedIDs.Rows == Count() && FListedIDs.Changes == TRecordIDField::ChangeCount();
}

void TWClass_TableData::RecordIDs_Create()
{
    if (ListedIDsHold())
        return;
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
        if (record->RecordID > 0)
            ids.push_back(record->RecordID);
    });
    std::sort(ids.begin(), ids.end());
    // The first gap (duplicates count once); past the largest int32_t it wraps as it always has.
    int64_t free = 1;
    size_t next = 0;
    while (next < ids.size() && ids[next] <= free) {
        if (ids[next] == free)
            ++free;
        ++next;
    }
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
    if (!stillKept || kept.Changes + 1 != TRecordIDField::ChangeCount()) {
        kept.Valid = false;
        return;
    }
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
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->RecordID == id)
            return true;
    }
    return false;
}

bool TWClass_TableData::RecordIDs_RecordIdInList(int32_t id) const
{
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
    return !std::includes(present.begin(), present.end(), FLoadedIDs.begin(), FLoadedIDs.end());
}

bool TWClass_TableData::RecordIDs_HasUpdatedRecords() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (RecordIDs_RecordWasUpdated(Record(i)))
            return true;
    }
    return false;
}

bool TWClass_TableData::RecordIDs_HasInsertedRecords() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (RecordIDs_RecordWasInserted(Record(i)))
            return true;
    }
    return false;
}

bool TWClass_TableData::RecordIDs_HasDelUpdIns() const
{
    // A row in state trst_update is either changed or new: one look at the states answers for
    // both before the identifiers are compared.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Record* record = Record(i);
        if (record && record->RecordState() == trst_update)
            return true;
    }
    return RecordIDs_HasDeletedRecords();
}

void TWClass_TableData::RecordIDs_SetAllRecordsAsNewInserted()
{
    WorkAllRecords([](TWClass_Record* record) { record->SetRecordState(trst_update); });
    WasUpdateC = true;
    RecordIDs_Clear();
}

void TWClass_TableData::RecordIDs_ToValues(qsizetype fieldIndex)
{
    WorkAllRecords([fieldIndex](TWClass_Record* record) {
        record->SetValue(fieldIndex, QString::number(record->RecordID));
    });
}

void TWClass_TableData::ResetUpdateFlags()
{
    WorkAllRecords([](TWClass_Record* record) { record->SetRecordState(trst_read); });
}
