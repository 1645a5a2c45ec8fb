#pragma once

#include "sql/TWDO_DF_DataRecords.h"
#include "sql/TWDO_DF_SQLCmd.h"
#include "sql/TWDO_DF_TabDef.h"
#include "sql/TWDO_RowSource.h"
#include "sql/TWDO_SQLStatement.h"

#include <QFlags>

#include <cstdint>
#include <functional>

class TW_Borlex;

// Set bit = ordinal.
enum class TReadTableContentOption : uint32_t
{
    rtcoo_ExpandStructure = 1u << 0,
    rtcoo_AllowAlternateOrder = 1u << 1,
    rtcoo_CountRecordsOnly = 1u << 2,
    rtcoo_AppendData = 1u << 3,
    rtcoo_DetectDateTimeFields = 1u << 4,
};
Q_DECLARE_FLAGS(TReadTableContentOptions, TReadTableContentOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TReadTableContentOptions)

// One select of a read command set: the statement and the column definition go in, one data
// record per row comes out. The caller creates, fills and frees it.
class TWDO_DF_ReadCommand
{
public:
    TWDO_DF_ReadCommand() = default;
    TWDO_DF_ReadCommand(const TWDO_DF_ReadCommand&) = delete;
    TWDO_DF_ReadCommand& operator=(const TWDO_DF_ReadCommand&) = delete;

    TWDO_DF_SQLCmd SQLCmd;
    TWDO_DF_TabDef TabDef;
    // Column that holds the record id; -1 numbers the rows instead.
    int32_t RecIDField = 0;
    // Columns to read; -1 reads as many as the definition has after expansion.
    int32_t ReadColumns = 0;
    // Not owned, may be absent: the collection that takes one object per row from the serialised
    // object in the column "EGISCLSDAT" (rows without one are dropped; a statement without the column reads every row).
    TW_Borlex* FBlobObjectColl = nullptr;
    TWDO_DF_DataRecords DataRecords;
    TReadTableContentOptions CommandOptions;
    // The values of the statement's placeholders ":P1" ... ":Pn"; when there are any, the statement
    // runs once with them bound and the data records are no parameter sets.
    QList<TWDO_SQLValue> BoundValues;
    // May be absent: takes each row as it is read, in place of a data record (and of the object of
    // FBlobObjectColl): the text of every read column as a data record would give it, empty for
    // none. For reads of many rows that are used once.
    std::function<void(const QList<QString>& values)> RowReader;
    // May be absent: as RowReader, with the record id the row's data record would carry.
    std::function<void(int32_t recID, const QList<QString>& values)> RecordReader;
    // May be absent: as RecordReader, the values of the read columns without texts of their own
    // (count values, in the order of the definition).
    std::function<void(int32_t recID, const TWDO_ReadValue* values, int32_t count)> ValueReader;
};
