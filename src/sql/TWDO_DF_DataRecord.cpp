/*
 * Keeps a row as a sparse list of field number and text pairs and converts numbers, dates and
 * timestamps to and from those texts. The typed setters go through SetStringValue and the typed
 * getters through GetStringValue, so the range check, the removal of empty values and the one
 * entry per field are handled in one place.
 */
#include "sql/TWDO_DF_DataRecord.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

#include <limits>

namespace TWDODFDataRecordDetail {

// The upper limit is that of the 16-bit Idx. Without this check the cast in SetStringValue would
// turn field 40000 into -25536.
bool IsStorableFieldNr(int32_t fieldNr)
{
    return fieldNr >= 0 && fieldNr <= std::numeric_limits<int16_t>::max();
}

} // namespace TWDODFDataRecordDetail

void TWDO_DF_DataRecord::Assign(const TWDO_DF_DataRecord& source)
{
    // Without this test a self-assignment would free the very entries it is about to copy.
    if (&source == this)
        return;
    RecID = source.RecID;
    Data.FreeAll();
    for (const TWDO_DF_ColEntry* entry : source.Data)
        Data.Insert(new TWDO_DF_ColEntry(entry->Idx, entry->HDat));
}

qsizetype TWDO_DF_DataRecord::GetIdxOfIdx(int32_t fieldNr) const
{
    if (!TWDODFDataRecordDetail::IsStorableFieldNr(fieldNr))
        return -1;
    // Entries stand in the order they were added, not by field number: after setting field 7 and
    // then field 3, field 3 is at position 1.
    for (qsizetype i = 0; i < Data.Count(); ++i) {
        if (Data.At(i)->Idx == fieldNr)
            return i;
    }
    return -1;
}

void TWDO_DF_DataRecord::SetStringValue(int32_t fieldNr, const QString& text)
{
    if (!TWDODFDataRecordDetail::IsStorableFieldNr(fieldNr))
        return;
    const qsizetype position = GetIdxOfIdx(fieldNr);
    if (text.isEmpty()) {
        if (position >= 0)
            Data.AtFree(position);
        return;
    }
    if (position >= 0)
        Data.At(position)->HDat = text;
    else
        Data.Insert(new TWDO_DF_ColEntry(static_cast<int16_t>(fieldNr), text));
}

QString TWDO_DF_DataRecord::GetStringValue(int32_t fieldNr) const
{
    const qsizetype position = GetIdxOfIdx(fieldNr);
    return position < 0 ? QString() : Data.At(position)->HDat;
}

// Zero is stored as the text "0" and so remains a value, unlike an empty text.
void TWDO_DF_DataRecord::SetIntValue(int32_t fieldNr, int32_t value)
{
    SetStringValue(fieldNr, QString::number(value));
}

int32_t TWDO_DF_DataRecord::GetIntValue(int32_t fieldNr) const
{
    return Ext_StrToIntOrZero(GetStringValue(fieldNr));
}

double TWDO_DF_DataRecord::GetRealValue(int32_t fieldNr) const
{
    const QString text = Ext_TrimBlanks(GetStringValue(fieldNr));
    return text.isEmpty() ? 0.0 : Ext_StrToFloatStrict(text);
}

void TWDO_DF_DataRecord::SetDateValue(int32_t fieldNr, double date)
{
    SetStringValue(fieldNr, Ext_DateToStrDMY(date));
}

double TWDO_DF_DataRecord::GetDateValue(int32_t fieldNr) const
{
    return Ext_StrToDateDMY(GetStringValue(fieldNr));
}

void TWDO_DF_DataRecord::SetTimeStamp(int32_t fieldNr, double dateTime)
{
    SetStringValue(fieldNr, Ext_DateTimeToStrMs(dateTime));
}

double TWDO_DF_DataRecord::GetTimeStamp(int32_t fieldNr) const
{
    return Ext_StrToDateTimeDMY(GetStringValue(fieldNr));
}
