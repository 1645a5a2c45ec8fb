/*
 * Appends empty rows that the command's DataRecords owns.
 */
#include "sql/TWDO_DF_ExecuteCommand.h"

TWDO_DF_DataRecord* TWDO_DF_ExecuteCommand::AppendRecord()
{
    return DataRecords.Insert(std::make_unique<TWDO_DF_DataRecord>(0));
}
