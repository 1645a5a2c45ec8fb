// Reading and writing single values of a record.

#include "schema/tables/TW_Record.h"

#include "dictionaries/TW_DictionaryHooks.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_IDList.h"
#include "foundation/util/TW_Math.h"
#include "measurements/TMEMClass_MesValueExtension.h"
#include "measurements/TMEMClass_RecordValues.h"
#include "schema/fields/TW_FieldDef.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace TWRecordAccessDetail {

// Field indexes are stored in 16 bits; wider ones are never stored and read as empty.
bool IsStorableIndex(qsizetype index)
{
    return index >= 0 && index <= std::numeric_limits<uint16_t>::max();
}

// Hours, minutes and seconds are not all 0 (milliseconds alone are no time of day).
bool HasTimeOfDay(double dateTime)
{
    return !Ext_TimeToStrMs(dateTime).startsWith(u"00:00:00");
}

// The fixed-position readers raise on parts that form no date or time; a record reads them as 0.
template <class Reader> double ReadOrZero(Reader read)
{
    try {
        return read();
    } catch (const EBorlexError&) {
        return 0.0;
    }
}

} // namespace TWRecordAccessDetail

qsizetype TWClass_Record::ValueCount() const
{
    return FMEMValues->Count();
}

QString TWClass_Record::GetValue(qsizetype index) const
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return QString();
    const TMEMClass_RecordValue* value = FMEMValues->GetRecordValue(static_cast<int32_t>(index));
    return value ? value->Value : QString();
}

QString TWClass_Record::GetValue(qsizetype index, bool& belowDetectionLimit) const
{
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(index);
    belowDetectionLimit = extension && extension->HasBelowChar();
    return GetValue(index);
}

int32_t TWClass_Record::GetValueInt(qsizetype index) const
{
    bool ok = false;
    const int32_t value = GetValue(index).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

double TWClass_Record::GetValueReal(qsizetype index) const
{
    return Ext_StrToFloatOrZero(GetValue(index));
}

double TWClass_Record::GetValueReal(qsizetype index, bool& valueOK) const
{
    double value = 0.0;
    valueOK = Ext_TryStrToFloat(GetValue(index), value);
    return valueOK ? value : 0.0;
}

double TWClass_Record::GetValueReal(qsizetype index, int significant, bool& valueOK) const
{
    const double value = GetValueReal(index, valueOK);
    if (!valueOK)
        return 0.0;
    return Ext_StrToFloatOrZero(Ext_FloatToStrPrecisionDot(value, significant));
}

double TWClass_Record::GetValueReal(qsizetype index, int roundToDecimals) const
{
    return Ext_RoundHalfUpTo(GetValueReal(index), -roundToDecimals);
}

QString TWClass_Record::GetValueRealDisplay(qsizetype index) const
{
    QString text = GetValue(index);
    return text.replace(u'.', UserFormatSettings().DecimalSeparator);
}

QString TWClass_Record::GetValueRealDisplayFormat(qsizetype index) const
{
    const QString text = GetValue(index);
    const TWClass_FieldDef* fieldDef = HasFieldDef(index);
    if (!fieldDef)
        return text;
    int32_t length = 0;
    int32_t decimals = 0;
    TFormatNumberOptions options;
    fieldDef->GetDisplayUnits(length, decimals, options);
    if (fieldDef->EditExponent())
        options |= fnop_exponent;
    return Ext_FormatNumberTextDefault(text, decimals, options);
}

double TWClass_Record::GetValueDate(qsizetype index) const
{
    const QString text = GetValue(index);
    return text.isEmpty() ? 0.0 : Ext_StrToDateDMY(text);
}

QString TWClass_Record::GetValueDateDisplay(qsizetype index) const
{
    const QString text = GetValue(index);
    return text.isEmpty() ? QString() : Ext_DMYToLocalDateTextOrEmpty(text);
}

double TWClass_Record::GetValueTime(qsizetype index) const
{
    const QString text = GetValue(index);
    if (text.isEmpty())
        return 0.0;
    return TWRecordAccessDetail::ReadOrZero([&text] { return Ext_StrToTimeFixed(text); });
}

double TWClass_Record::GetValueTimeStamp(qsizetype index) const
{
    const QString text = GetValue(index);
    if (text.isEmpty())
        return 0.0;
    return TWRecordAccessDetail::ReadOrZero([&text] { return Ext_StrToDateTimeDMY(text); });
}

double TWClass_Record::GetValueTimeStamp(qsizetype dateIndex, qsizetype timeIndex) const
{
    const double value = GetValueTimeStamp(dateIndex);
    // A time without a date is no moment: it would land on the first day of the calendar.
    if (value == 0.0 || timeIndex == -1 || TWRecordAccessDetail::HasTimeOfDay(value))
        return value;
    return Ext_AddTimeText(value, GetValue(timeIndex));
}

QString TWClass_Record::GetValueJoinedByFieldNameToControl(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    if (!name.endsWith(u'1'))
        return GetValue(name);
    const QString series = name.chopped(1);
    QString joined;
    for (int i = 1; i <= 9; ++i) {
        const qsizetype index = FindFieldIndex(series + QString::number(i));
        if (index >= 0)
            joined += GetValue(index);
    }
    return joined;
}

bool TWClass_Record::SetValueJoinedByFieldNameFromControl(const QString& name, const QString& value,
                                                          TWClass_IDList* updateFields)
{
    auto write = [this, updateFields](qsizetype index, const QString& text) {
        if (GetValue(index) == text)
            return false;
        SetValue(index, text);
        SetRecordState(trst_update);
        if (updateFields)
            updateFields->AddNotExistingID(static_cast<uint32_t>(index));
        return true;
    };
    if (name.isEmpty())
        return false;
    if (!name.endsWith(u'1')) {
        const qsizetype index = FindFieldIndex(name);
        return index >= 0 && write(index, value);
    }
    const QString series = name.chopped(1);
    bool changed = false;
    qsizetype position = 0;
    for (int i = 1; i <= 9; ++i) {
        const qsizetype index = FindFieldIndex(series + QString::number(i));
        const TWClass_FieldDef* fieldDef = index >= 0 ? HasFieldDef(index) : nullptr;
        if (!fieldDef)
            continue;
        const qsizetype length = fieldDef->Field_Len();
        const QString piece = position < value.size() ? value.mid(position, length) : QString();
        position += length;
        changed = write(index, piece) || changed;
    }
    return changed;
}

bool TWClass_Record::GetValueHasCodeType(const QString& name, int32_t codeTypeNumber) const
{
    const TWClass_FieldDef* fieldDef = FindFieldDef(name);
    const IBorlexDictionary* dictionary = fieldDef ? fieldDef->DICT_GetDictionary() : nullptr;
    const QString value = GetValue(name);
    return dictionary && !value.isEmpty() && dictionary->TYPES_CodeHasType(value, codeTypeNumber);
}

// --- Writing -----------------------------------------------------------------------------------------

void TWClass_Record::SetValue(qsizetype index, const QString& value)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return;
    if (value.isEmpty())
        FMEMValues->RemoveRecordValue(static_cast<int32_t>(index));
    else
        FMEMValues->RecordValueNeeded(static_cast<int32_t>(index))->Value = value;
}

void TWClass_Record::SetValueCheckUpdate(qsizetype index, const QString& value)
{
    if (GetValue(index) == value)
        return;
    SetValue(index, value);
    SetRecordState(trst_update);
}

bool TWClass_Record::ChangeValue(qsizetype index, const QString& newValue, bool overwrite)
{
    if (!overwrite && !GetValueEmpty(index))
        return false;
    SetValue(index, newValue);
    return true;
}

void TWClass_Record::SetValueInt(qsizetype index, int32_t value)
{
    SetValue(index, QString::number(value));
}

void TWClass_Record::SetValueReal(qsizetype index, double value)
{
    SetValue(index, Ext_FloatToStrGeneralDot(value));
}

void TWClass_Record::SetValueReal(qsizetype index, int decimals, double value)
{
    SetValue(index, Ext_FloatToStrFixedDot(value, decimals));
}

void TWClass_Record::SetValueReal(const QString& name, int decimals, double value)
{
    SetValueReal(FindFieldIndex(name), decimals, value);
}

void TWClass_Record::SetValueReal(qsizetype index, int decimals, QChar decSeparator, double value)
{
    SetValue(index, Ext_FloatToStrFixedDot(value, decimals).replace(u'.', decSeparator));
}

void TWClass_Record::SetValueDate(qsizetype index, double value)
{
    SetValue(index, value == 0.0 ? QString() : Ext_DateToStrDMY(value));
}

void TWClass_Record::SetValueTime(qsizetype index, double value)
{
    SetValue(index, Ext_TimeToStrHM(value));
}

void TWClass_Record::SetValueTimeStamp(qsizetype index, double value)
{
    SetValue(index, Ext_DateTimeToStrMs(value));
}

void TWClass_Record::SetValueTimeStamp(qsizetype dateIndex, qsizetype timeIndex, double value)
{
    SetValueDate(dateIndex, value);
    SetValue(timeIndex, TWRecordAccessDetail::HasTimeOfDay(value) ? Ext_TimeToStrHM(value) : QString());
}

void TWClass_Record::AddValue(qsizetype index, const QString& value,
                              const TMEMClass_MesValueExtension* valueExt)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index) || value.isEmpty())
        return;
    TMEMClass_RecordValue* entry = FMEMValues->AppendRecordValue();
    entry->FieldIndex = static_cast<uint16_t>(index);
    entry->Value = value;
    if (valueExt)
        entry->MesValueExtensionNeed()->Assign(*valueExt);
}

TMEMClass_RecordValue* TWClass_Record::ValueNeeded(qsizetype index)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return nullptr;
    return FMEMValues->RecordValueNeeded(static_cast<int32_t>(index));
}

TMEMClass_RecordValue* TWClass_Record::GetRecordValueAt(qsizetype i) const
{
    return i >= 0 && i < FMEMValues->Count() ? FMEMValues->At(i) : nullptr;
}

TMEMClass_MesValueExtension* TWClass_Record::GetValueExtRead(qsizetype index) const
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return nullptr;
    const TMEMClass_RecordValue* entry = FMEMValues->GetRecordValue(static_cast<int32_t>(index));
    return entry ? entry->MesValExt() : nullptr;
}

TMEMClass_MesValueExtension* TWClass_Record::GetValueExtWrite(qsizetype index)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return nullptr;
    TMEMClass_RecordValue* entry = FMEMValues->GetRecordValue(static_cast<int32_t>(index));
    return entry ? entry->MesValueExtensionNeed() : nullptr;
}

void TWClass_Record::ValueExtClear(qsizetype index)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return;
    if (TMEMClass_RecordValue* entry = FMEMValues->GetRecordValue(static_cast<int32_t>(index)))
        entry->MesValueExtensionClear();
}
