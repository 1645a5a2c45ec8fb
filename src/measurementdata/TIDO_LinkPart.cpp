/*
 * Hands out the records of one table for joining, in record order or by the text of the link
 * field, and looks up state records by text or by date. Setting or clearing the table runs
 * PrepareRecords, which gathers the record pointers and resets marks and lookups. The two Take
 * methods share the placed marks, so a record taken by one is passed over by the other; the Find
 * methods leave the marks alone. Up to 200 records are scanned; above that a lookup is built on
 * first use and kept until the table is set again.
 */
#include "measurementdata/TIDO_LinkPart.h"

#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <algorithm>

TIDO_LinkPart::TIDO_LinkPart() = default;
TIDO_LinkPart::~TIDO_LinkPart() = default;

void TIDO_LinkPart::SetPartData(TWClass_Table* table)
{
    // A table owned from an earlier call is freed here, so that same table must not be passed in.
    FOwnedPartData.reset();
    FPartData = table;
    PrepareRecords();
}

void TIDO_LinkPart::SetOwnedPartData(std::unique_ptr<TWClass_Table> table)
{
    FOwnedPartData = std::move(table);
    FPartData = FOwnedPartData.get();
    PrepareRecords();
}

void TIDO_LinkPart::ClearPartData()
{
    FOwnedPartData.reset();
    FPartData = nullptr;
    PrepareRecords();
}

void TIDO_LinkPart::PrepareRecords()
{
    // The record pointers are a snapshot: after rows are added to or removed from the table it has
    // to be set again. Without a table the part is simply empty.
    FRecords.clear();
    FIndex.clear();
    FIndexBuilt = false;
    FDays.clear();
    FDaysBuilt = false;
    FFirstOpen = 0;
    const TWClass_TableData* data = FPartData ? FPartData->TableData() : nullptr;
    const qsizetype count = data ? data->RecordCount() : 0;
    FRecords.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        FRecords.push_back(data->Record(i));
    FPlaced.assign(FRecords.size(), false);
    FRemaining = count;
}

TWClass_Record* TIDO_LinkPart::TakeFirstRecord()
{
    // Until the next PrepareRecords this position just moves forward, past records placed by
    // either Take method, so draining the table costs one pass in total.
    while (FFirstOpen < qsizetype(FRecords.size()) && FPlaced[size_t(FFirstOpen)])
        ++FFirstOpen;
    if (FFirstOpen >= qsizetype(FRecords.size()))
        return nullptr;
    FPlaced[size_t(FFirstOpen)] = true;
    --FRemaining;
    return FRecords[size_t(FFirstOpen)];
}

void TIDO_LinkPart::BuildIndex() const
{
    FIndex.clear();
    for (qsizetype i = 0; i < qsizetype(FRecords.size()); ++i)
        FIndex[FRecords[size_t(i)]->GetValue(LinkField)].Positions.push_back(i);
    FIndexBuilt = true;
}

TWClass_Record* TIDO_LinkPart::TakeRecordByLinkValue(const QString& linkValue)
{
    if (FRemaining == 0)
        return nullptr;
    if (qsizetype(FRecords.size()) <= IndexThreshold) {
        for (qsizetype i = FFirstOpen; i < qsizetype(FRecords.size()); ++i) {
            if (!FPlaced[size_t(i)] && FRecords[size_t(i)]->GetValue(LinkField) == linkValue) {
                FPlaced[size_t(i)] = true;
                --FRemaining;
                return FRecords[size_t(i)];
            }
        }
        return nullptr;
    }
    if (!FIndexBuilt)
        BuildIndex();
    const auto found = FIndex.find(linkValue);
    if (found == FIndex.end())
        return nullptr;
    TLinkRun& run = found.value();
    while (run.Next < run.Positions.size()) {
        // Next moves on before the test, since a record placed by TakeFirstRecord can still stand
        // in the run; each position is tried once.
        const qsizetype i = run.Positions[run.Next++];
        if (!FPlaced[size_t(i)]) {
            FPlaced[size_t(i)] = true;
            --FRemaining;
            return FRecords[size_t(i)];
        }
    }
    return nullptr;
}

TWClass_Record* TIDO_LinkPart::FindRecordByLinkValue(const QString& linkValue) const
{
    if (qsizetype(FRecords.size()) <= IndexThreshold) {
        for (TWClass_Record* record : FRecords) {
            if (record->GetValue(LinkField) == linkValue)
                return record;
        }
        return nullptr;
    }
    if (!FIndexBuilt)
        BuildIndex();
    const auto found = FIndex.constFind(linkValue);
    return found == FIndex.cend() || found->Positions.empty() ? nullptr
                                                              : FRecords[size_t(found->Positions.front())];
}

TWClass_Record* TIDO_LinkPart::FindRecordByOrBeforeDate(double day) const
{
    if (qsizetype(FRecords.size()) <= IndexThreshold) {
        for (qsizetype i = qsizetype(FRecords.size()) - 1; i >= 0; --i) {
            if (FRecords[size_t(i)]->GetValueDate(LinkField) <= day)
                return FRecords[size_t(i)];
        }
        return nullptr;
    }
    if (!FDaysBuilt) {
        FDays.clear();
        for (qsizetype i = 0; i < qsizetype(FRecords.size()); ++i)
            FDays.emplace_back(FRecords[size_t(i)]->GetValueDate(LinkField), i);
        std::stable_sort(FDays.begin(), FDays.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Each position is replaced by the highest so far: days 1, 2, 3 at positions 4, 0, 2
        // become 4, 4, 4, so a search for day 2 gives the record at 4, as the scan from the end
        // does.
        qsizetype highest = -1;
        for (auto& entry : FDays) {
            highest = std::max(highest, entry.second);
            entry.second = highest;
        }
        FDaysBuilt = true;
    }
    // The last record in record order among those up to the day is the one a scan from the end
    // finds first.
    const auto after = std::upper_bound(FDays.begin(), FDays.end(), day,
                                        [](double value, const auto& entry) { return value < entry.first; });
    if (after == FDays.begin())
        return nullptr;
    return FRecords[size_t(std::prev(after)->second)];
}
