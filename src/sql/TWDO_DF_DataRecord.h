#pragma once

#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>

#include <cstdint>

// One value of a transfer row: a column's field index and its text.
class TWDO_DF_ColEntry
{
public:
    TWDO_DF_ColEntry(int16_t index, const QString& text) : Idx(index), HDat(text) {}

    int16_t Idx = 0;
    QString HDat;
};

// One row of the command-set transfer format of the database layer. Values are texts addressed by
// a field (column) number: numbers with "." as decimal separator, dates "dd.mm.yyyy", timestamps
// "dd.mm.yyyy hh:nn:ss:zzz". An empty text means no value (NULL), so a row keeps only non-empty
// values.
//
// Field numbers are column positions 0..32767; any other number (-1 is the usual "no such
// column") is never stored and reads as empty.
class TWDO_DF_DataRecord
{
public:
    explicit TWDO_DF_DataRecord(int32_t recId = 0) : RecID(recId) {}
    TWDO_DF_DataRecord(const TWDO_DF_DataRecord&) = delete;
    TWDO_DF_DataRecord& operator=(const TWDO_DF_DataRecord&) = delete;

    // Record id and all values.
    void Assign(const TWDO_DF_DataRecord& source);
    // Position of the field's entry in Data, -1 when the row holds no value for it.
    qsizetype GetIdxOfIdx(int32_t fieldNr) const;

    // An empty text removes the value; otherwise it replaces the stored one or is appended.
    void SetStringValue(int32_t fieldNr, const QString& text);
    QString GetStringValue(int32_t fieldNr) const;
    void SetIntValue(int32_t fieldNr, int32_t value);
    // 0 when the value is empty or no 32-bit integer.
    int32_t GetIntValue(int32_t fieldNr) const;
    // The trimmed text read with "." as separator, whatever the locale; 0 when empty. A text that
    // is no number raises a conversion error.
    double GetRealValue(int32_t fieldNr) const;
    // "dd.mm.yyyy"; the date 0 removes the value.
    void SetDateValue(int32_t fieldNr, double date);
    // 0 when the text forms no date.
    double GetDateValue(int32_t fieldNr) const;
    // "dd.mm.yyyy hh:nn:ss:zzz".
    void SetTimeStamp(int32_t fieldNr, double dateTime);
    // Read at fixed positions, the time parts optional; 0 for an empty text. A text whose parts
    // form no date-time raises a conversion error.
    double GetTimeStamp(int32_t fieldNr) const;

    int32_t RecID = 0;
    TBorlexObjectCollection<TWDO_DF_ColEntry> Data;
};
