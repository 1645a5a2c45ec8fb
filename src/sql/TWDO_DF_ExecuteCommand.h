#pragma once

#include "sql/TWDO_DF_DataRecords.h"
#include "sql/TWDO_DF_SQLCmd.h"
#include "sql/TWDO_DF_TabDef.h"
#include "sql/TWDO_RowSource.h"

#include <QList>
#include <QString>

#include <utility>

// One insert, update or delete. The statement refers to the values of a row as ":P" followed by
// the field index in TabDef; each data record is one set of values. Values that are the same for
// every row (the project id, the object id) are bound by name from FixedParams, so that no value
// is ever written into the statement text. The caller creates, fills and frees the command.
class TWDO_DF_ExecuteCommand
{
public:
    TWDO_DF_ExecuteCommand() = default;
    TWDO_DF_ExecuteCommand(const TWDO_DF_ExecuteCommand&) = delete;
    TWDO_DF_ExecuteCommand& operator=(const TWDO_DF_ExecuteCommand&) = delete;

    // A new empty row with record id 0, appended to DataRecords.
    TWDO_DF_DataRecord* AppendRecord();

    TWDO_DF_SQLCmd SQLCmd;
    TWDO_DF_TabDef TabDef;
    TWDO_DF_DataRecords DataRecords;
    // Not owned, may be absent: the rows in place of DataRecords, read where they are held.
    const TWDO_RowSource* Rows = nullptr;
    // Placeholder (with its ":") and value, bound for every row besides the row's own values.
    QList<std::pair<QString, QString>> FixedParams;
    // An update or delete of rows that were read before: each run of the statement (once per data
    // record, or once without records) must meet a row. One that meets none raises text 10226:
    // another user deleted or changed the row since it was read.
    bool RowMustExist = false;
};
