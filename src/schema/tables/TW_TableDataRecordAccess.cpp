/*
 * Converts between the text values that a record stores and typed numbers, dates and time stamps,
 * and moves whole records to and from data records. Readers take the text from GetValue and parse
 * it, while the extension functions and HasValueEntry look up the stored entry through one
 * range-checked helper. Loading a data record clears the record first and then appends column by
 * column through AddValue, which drops empty texts and field numbers out of range.
 */
#include "schema/tables/TW_TableDataRecordAccess.h"

#include "database/TWDO_DF_DataRecord.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "measurements/TMEMClass_MesValueExtension.h"
#include "measurements/TMEMClass_RecordValues.h"
#include "schema/tables/TW_Record.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace TableDataRecordAccessDetail {

// An entry keeps its field number in a uint16_t, so 65535 is the highest field that can be stored.
constexpr qsizetype MaxFieldIndex = std::numeric_limits<uint16_t>::max();

bool IsFieldIndex(qsizetype index)
{
    return index >= 0 && index <= MaxFieldIndex;
}

// Null stands for an index out of range as well as for a field without an entry, so callers need
// only one test.
TMEMClass_RecordValue* Entry(const TWClass_Record& record, qsizetype index)
{
    return IsFieldIndex(index) ? record.MEMValues().GetRecordValue(static_cast<int32_t>(index)) : nullptr;
}

// Only hours, minutes and seconds count: half a second past midnight still begins with 00:00:00
// and is taken as a pure date.
bool HasTimeOfDay(double dateTime)
{
    return !Ext_TimeToStrMs(dateTime).startsWith(u"00:00:00"_s);
}

} // namespace TableDataRecordAccessDetail

namespace TableDataRecordAccess {

int32_t GetValueInt(const TWClass_Record& record, qsizetype index)
{
    bool ok = false;
    // A result of 0 does not tell a stored zero from a failed conversion: "12.5" and "3000000000"
    // both give 0.
    const int32_t value = Ext_TrimBlanks(record.GetValue(index)).toInt(&ok, 10);
    return ok ? value : 0;
}

double GetValueReal(const TWClass_Record& record, qsizetype index)
{
    return Ext_StrToFloatOrZero(record.GetValue(index));
}

double GetValueDate(const TWClass_Record& record, qsizetype index)
{
    const QString text = record.GetValue(index);
    return text.isEmpty() ? 0.0 : Ext_StrToDateDMY(text);
}

double GetValueTimeStamp(const TWClass_Record& record, qsizetype index)
{
    const QString text = record.GetValue(index);
    if (text.isEmpty())
        return 0.0;
    try {
        return Ext_StrToDateTimeDMY(text);
    } catch (const std::exception&) {
        // Unreadable text ends up as the same 0.0 as an empty field.
        return 0.0;
    }
}

double GetValueTimeStamp(const TWClass_Record& record, qsizetype dateIndex, qsizetype timeIndex)
{
    // An empty or unreadable date yields 0.0, which has no time of day, so the time field is then
    // still added, to a base of 0.0.
    const double value = GetValueTimeStamp(record, dateIndex);
    if (timeIndex == -1 || TableDataRecordAccessDetail::HasTimeOfDay(value))
        return value;
    return Ext_AddTimeText(value, record.GetValue(timeIndex));
}

void SetValueTimeStamp(TWClass_Record& record, qsizetype index, double value)
{
    record.SetValue(index, Ext_DateTimeToStrMs(value));
}

void SetValueTimeStamp(TWClass_Record& record, qsizetype dateIndex, qsizetype timeIndex, double value)
{
    record.SetValue(dateIndex, Ext_DateToStrDMY(value));
    // Clearing the time field keeps an earlier time from being read back with the new date.
    // Seconds are not kept in this form: 14:05:30 is stored as 14:05.
    record.SetValue(timeIndex,
                    TableDataRecordAccessDetail::HasTimeOfDay(value) ? Ext_TimeToStrHM(value) : QString());
}

bool HasValueEntry(const TWClass_Record& record, qsizetype index)
{
    return TableDataRecordAccessDetail::Entry(record, index) != nullptr;
}

void AddValue(TWClass_Record& record, qsizetype index, const QString& value)
{
    // The range test has to come before the narrowing cast below, which would turn 65536 into
    // field 0 and -1 into field 65535.
    if (value.isEmpty() || !TableDataRecordAccessDetail::IsFieldIndex(index))
        return;
    // No search for an existing entry is made, so adding the same field twice leaves two entries;
    // callers start from an empty list or make sure that the field is free.
    TMEMClass_RecordValue* entry = record.MEMValues().AppendRecordValue();
    entry->FieldIndex = static_cast<uint16_t>(index);
    entry->Value = value;
}

TMEMClass_MesValueExtension* GetValueExtWrite(TWClass_Record& record, qsizetype index)
{
    TMEMClass_RecordValue* entry = TableDataRecordAccessDetail::Entry(record, index);
    return entry ? entry->MesValueExtensionNeed() : nullptr;
}

TMEMClass_MesValueExtension* GetValueExtRead(const TWClass_Record& record, qsizetype index)
{
    TMEMClass_RecordValue* entry = TableDataRecordAccessDetail::Entry(record, index);
    return entry ? entry->MesValExt() : nullptr;
}

void ValueExtClear(TWClass_Record& record, qsizetype index)
{
    if (TMEMClass_RecordValue* entry = TableDataRecordAccessDetail::Entry(record, index))
        entry->MesValueExtensionClear();
}

void AssignToDFRecord(const TWClass_Record& record, TWDO_DF_DataRecord& destination)
{
    // Only the columns are replaced; the destination's RecID stays as it was.
    destination.Data.FreeAll();
    // A data record addresses columns 0 to 32767 and keeps no empty value.
    for (const TMEMClass_RecordValue* entry : record.MEMValues()) {
        // Fields 32768 to 65535 are valid in a record but do not fit the int16_t column number, so
        // they are left out.
        if (entry->FieldIndex <= std::numeric_limits<int16_t>::max() && !entry->Value.isEmpty())
            destination.Data.Insert(
                new TWDO_DF_ColEntry(static_cast<int16_t>(entry->FieldIndex), entry->Value));
    }
}

void AssignFromDFRecord(TWClass_Record& record, const TWDO_DF_DataRecord& source)
{
    AssignFromDFRecordOffset(record, source, 0, 0);
}

void AssignFromDFRecordOffset(TWClass_Record& record, const TWDO_DF_DataRecord& source, qsizetype sourceStart,
                              qsizetype destinationOffset)
{
    record.MEMValues().FreeAll();
    record.RecordID = source.RecID;
    for (const TWDO_DF_ColEntry* entry : source.Data) {
        // The start is compared with the source column, before the shift. With start 1 and offset
        // -2, column 0 is skipped, column 1 becomes -1 and is dropped by AddValue, and column 3
        // lands in field 1.
        if (entry->Idx >= sourceStart)
            AddValue(record, entry->Idx + destinationOffset, entry->HDat);
    }
}

void CopyRecord(TWClass_Record& destination, const TWClass_Record& source)
{
    if (&destination == &source)
        return;
    destination.RecordID = source.RecordID;
    destination.RecordSelected = source.RecordSelected;
    destination.SetRecordState(source.RecordState());
    destination.MEMValues().AssignClass(source.MEMValues());
}

} // namespace TableDataRecordAccess
