#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "sql/TWDO_DF_DataRecord.h"

#include <memory>

// The rows of a command, in order; the list owns them.
class TWDO_DF_DataRecords : public TBorlexObjectCollection<TWDO_DF_DataRecord>
{
public:
    TWDO_DF_DataRecords() = default;

    using TBorlexObjectCollection<TWDO_DF_DataRecord>::Insert;
    // Appends and returns the row.
    TWDO_DF_DataRecord* Insert(std::unique_ptr<TWDO_DF_DataRecord> record);
    // Frees its rows and appends copies of the source's.
    void Assign(const TWDO_DF_DataRecords& source);
};
