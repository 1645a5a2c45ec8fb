#include "schema/tables/TRecordRows.h"

#include "schema/tables/TW_Record.h"

#include <cstdlib>
#include <limits>

void TRecordRows::RowValues(qsizetype row, const uint16_t* fields, qsizetype count,
                            TRecordValueView* views) const
{
    // A column beyond what a transfer row can hold has no value, as in a data record of the row.
    constexpr uint16_t HighestColumn = std::numeric_limits<int16_t>::max();
    const TWClass_Record& record = *FRecords[size_t(row)];
    record.GetValueViews(fields, count, views);
    for (qsizetype i = 0; i < count; ++i) {
        if (fields[i] > HighestColumn) {
            views[i] = TRecordValueView();
        } else if (fields[i] == 1 && FRecordIDInFieldOne) {
            const int64_t id = record.RecordID;
            views[i] = TRecordValueView();
            views[i].Kind = TRecordValueKind::Decimal;
            views[i].Negative = id < 0;
            views[i].Magnitude = uint64_t(std::llabs(id));
        }
    }
}
