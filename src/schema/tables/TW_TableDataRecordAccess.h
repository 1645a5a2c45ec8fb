#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

class TMEMClass_MesValueExtension;
class TWClass_Record;
class TWDO_DF_DataRecord;

// Typed value access and data-record exchange of records, as the table data needs them, written
// over the record's text values and value list. Index -1 reads as the empty value and is
// ignored on writes; no reading conversion raises.
namespace TableDataRecordAccess {

// The trimmed text as a decimal integer; 0 when empty or no 32-bit integer.
int32_t GetValueInt(const TWClass_Record& record, qsizetype index);
// "," or "." as decimal separator; 0 when empty or no number.
double GetValueReal(const TWClass_Record& record, qsizetype index);
// "dd.mm.yyyy"; 0 when empty or no date.
double GetValueDate(const TWClass_Record& record, qsizetype index);
// "dd.mm.yyyy[ hh:nn:ss:zzz]"; 0 when empty or no date-time.
double GetValueTimeStamp(const TWClass_Record& record, qsizetype index);
// The date field's time stamp; when that has no time of day, the "hh:nn" of the time field is
// added (timeIndex -1: none).
double GetValueTimeStamp(const TWClass_Record& record, qsizetype dateIndex, qsizetype timeIndex);
// "dd.mm.yyyy hh:nn:ss:zzz".
void SetValueTimeStamp(TWClass_Record& record, qsizetype index, double value);
// The date into the date field; "hh:nn" into the time field when the value has a time of day,
// else the time field is cleared.
void SetValueTimeStamp(TWClass_Record& record, qsizetype dateIndex, qsizetype timeIndex, double value);
// True when the record stores an entry for the field.
bool HasValueEntry(const TWClass_Record& record, qsizetype index);
// Appends an entry without looking for an existing one; an empty text is ignored.
void AddValue(TWClass_Record& record, qsizetype index, const QString& value);
// The extension of the field's value, created when missing; none when no value is stored.
TMEMClass_MesValueExtension* GetValueExtWrite(TWClass_Record& record, qsizetype index);
TMEMClass_MesValueExtension* GetValueExtRead(const TWClass_Record& record, qsizetype index);
void ValueExtClear(TWClass_Record& record, qsizetype index);

// The destination's columns become the record's stored values, in value-list order.
void AssignToDFRecord(const TWClass_Record& record, TWDO_DF_DataRecord& destination);
// The record is cleared and takes the data record's id and columns (empty ones skipped).
void AssignFromDFRecord(TWClass_Record& record, const TWDO_DF_DataRecord& source);
// Only columns from sourceStart on, each stored at its index + destinationOffset.
void AssignFromDFRecordOffset(TWClass_Record& record, const TWDO_DF_DataRecord& source, qsizetype sourceStart,
                              qsizetype destinationOffset);

// The source's identifier, selection mark, state and values (texts and extensions); the tag is
// not copied.
void CopyRecord(TWClass_Record& destination, const TWClass_Record& source);

} // namespace TableDataRecordAccess
