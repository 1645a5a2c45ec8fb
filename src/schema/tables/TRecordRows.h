#pragma once

#include "sql/TWDO_RowSource.h"

#include <vector>

class TWClass_Record;

// Records as the rows of an execute command: each record's values as it holds them, read when the
// statement binds them, and field 1 (the column RECID of object tables) its record id unless that
// is turned off. The records are not owned and must not change while the command runs.
class TRecordRows final : public TWDO_RowSource
{
public:
    TRecordRows() = default;
    template <class Records>
    explicit TRecordRows(const Records& records) : FRecords(records.begin(), records.end())
    {
    }

    void Add(const TWClass_Record* record) { FRecords.push_back(record); }
    void Reserve(size_t count) { FRecords.reserve(count); }
    // Field 1 is the record's own value, as for tables without record ids.
    void SetFieldOneOwnValue() { FRecordIDInFieldOne = false; }

    qsizetype RowCount() const override { return qsizetype(FRecords.size()); }
    void RowValues(qsizetype row, const uint16_t* fields, qsizetype count,
                   TRecordValueView* views) const override;

private:
    std::vector<const TWClass_Record*> FRecords;
    bool FRecordIDInFieldOne = true;
};
