/*
 * Appends rows to the owning list, either taken over from a unique_ptr or copied from another
 * list.
 */
#include "sql/TWDO_DF_DataRecords.h"

TWDO_DF_DataRecord* TWDO_DF_DataRecords::Insert(std::unique_ptr<TWDO_DF_DataRecord> record)
{
    TWDO_DF_DataRecord* placed = record.release();
    Insert(placed);
    return placed;
}

void TWDO_DF_DataRecords::Assign(const TWDO_DF_DataRecords& source)
{
    // FreeAll on the source itself would leave nothing to copy.
    if (&source == this)
        return;
    FreeAll();
    for (const TWDO_DF_DataRecord* record : source) {
        auto copy = std::make_unique<TWDO_DF_DataRecord>();
        copy->Assign(*record);
        Insert(std::move(copy));
    }
}
