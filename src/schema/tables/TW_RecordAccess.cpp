// Reading and writing single values of a record.

#include "schema/tables/TW_Record.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_DateChars.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_NumberChars.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_Math.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "sql/TWDO_RowSource.h"

#include <charconv>
#include <limits>

using namespace Qt::StringLiterals;

namespace TWRecordAccessDetail {

// Field indexes are stored in 16 bits; wider ones are never stored and read as empty.
bool IsStorableIndex(qsizetype index)
{
    // Every cast to uint16_t in these methods relies on this range of 0 to 65535. Without it 65536
    // would wrap to field 0 and -1 to field 65535, and a value would land in a field nobody named.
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
        // Only EBorlexError is turned into 0; other exceptions pass through to the caller.
        return read();
    } catch (const EBorlexError&) {
        return 0.0;
    }
}

} // namespace TWRecordAccessDetail

// Counts the stored entries, not the fields of the table. It bounds the positions taken by
// GetRecordValueAt, not the indexes taken by GetValue.
qsizetype TWClass_Record::ValueCount() const
{
    return FValues.Count();
}

bool TWClass_Record::GetValueView(qsizetype index, TRecordValueView& view) const
{
    if (!TWRecordAccessDetail::IsStorableIndex(index)) {
        // The view is reset even on failure because GetValue, GetValueReal and GetValueExtRead
        // ignore the result and read the view as it stands. A view left over from an earlier call
        // would otherwise pass for the value of this field.
        view = TRecordValueView();
        return false;
    }
    return FValues.Find(static_cast<uint16_t>(index), view);
}

QString TWClass_Record::GetValue(qsizetype index) const
{
    TRecordValueView view;
    GetValueView(index, view);
    return view.ToString();
}

// The flag is written on every call: a value without an extension gives false, so the caller need
// not preset it.
QString TWClass_Record::GetValue(qsizetype index, bool& belowDetectionLimit) const
{
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(index);
    belowDetectionLimit = extension && extension->HasBelowChar();
    return GetValue(index);
}

int32_t TWClass_Record::GetValueInt(qsizetype index) const
{
    TRecordValueView view;
    // A Decimal view holds sign, magnitude and scale apart, so the common case needs no string. It
    // has to give what the text path below gives: a scale above 0 means decimals, which toInt
    // would refuse, hence 0.
    if (GetValueView(index, view) && view.Kind == TRecordValueKind::Decimal) {
        // The text of an integer, read without building it.
        if (view.Scale > 0)
            return 0;
        // The negative range reaches one further than the positive: magnitude 2147483648 gives the
        // lowest int32_t when negative and 0 when positive. The sign is changed in 64 bits because
        // 2147483648 does not fit into a positive int32_t.
        if (view.Negative)
            return view.Magnitude <= uint64_t(1) << 31
                       ? static_cast<int32_t>(-static_cast<int64_t>(view.Magnitude))
                       : 0;
        return view.Magnitude <= uint64_t(std::numeric_limits<int32_t>::max())
                   ? static_cast<int32_t>(view.Magnitude)
                   : 0;
    }
    bool ok = false;
    // Views of another kind are read through their text. Blanks around the number are accepted;
    // text that is no whole number, is empty or exceeds 32 bits gives 0.
    const int32_t value = GetValue(index).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Drops the validity flag, so a result of 0.0 can be a stored zero, an empty field or a text that
// is no number. Callers that must tell these apart use the overload with valueOK.
double TWClass_Record::GetValueReal(qsizetype index) const
{
    bool valueOK = false;
    return GetValueReal(index, valueOK);
}

double TWClass_Record::GetValueReal(qsizetype index, bool& valueOK) const
{
    TRecordValueView view;
    GetValueView(index, view);
    double value = 0.0;
    // ToNumber decides alone whether the value counts as a number. An empty view, as left by an
    // unknown index, goes the same way, so no separate check for a missing value is needed.
    valueOK = view.ToNumber(value);
    return valueOK ? value : 0.0;
}

double TWClass_Record::GetValueReal(qsizetype index, int significant, bool& valueOK) const
{
    const double value = GetValueReal(index, valueOK);
    if (!valueOK)
        return 0.0;
    // Rounds by way of text: the number is written with the wanted precision and read back, so the
    // result is the double nearest to the printed digits.
    return Ext_StrToFloatOrZero(Ext_FloatToStrPrecisionDot(value, significant));
}

// An int as second argument means decimals, while the overload with three arguments takes
// significant digits and reports validity.
double TWClass_Record::GetValueReal(qsizetype index, int roundToDecimals) const
{
    // The helper counts its positions the other way round, so 2 decimals are passed as -2.
    return Ext_RoundHalfUpTo(GetValueReal(index), -roundToDecimals);
}

// Works on a copy of the text; the stored value keeps its ".". Every "." is replaced, also in a
// text that is no number.
QString TWClass_Record::GetValueRealDisplay(qsizetype index) const
{
    QString text = GetValue(index);
    return text.replace(u'.', UserFormatSettings().DecimalSeparator);
}

QString TWClass_Record::GetValueRealDisplayFormat(qsizetype index) const
{
    const QString text = GetValue(index);
    const TWClass_FieldDef* fieldDef = HasFieldDef(index);
    // Without a field definition there are no decimals or options to apply, so the stored text is
    // returned unformatted.
    if (!fieldDef)
        return text;
    int32_t length = 0;
    int32_t decimals = 0;
    TFormatNumberOptions options;
    fieldDef->GetDisplayUnits(length, decimals, options);
    // The exponent setting is kept apart from the display units, so it is added to the options
    // GetDisplayUnits has filled in and must come after that call.
    if (fieldDef->EditExponent())
        options |= fnop_exponent;
    return Ext_FormatNumberTextDefault(text, decimals, options);
}

double TWClass_Record::GetValueDate(qsizetype index) const
{
    TRecordValueView view;
    // A value stored as a date already carries its day number and needs no parsing. Others are
    // read from their text, with 0.0 for an empty one.
    if (GetValueView(index, view) && view.Kind == TRecordValueKind::Date)
        return view.Day;
    const QString text = view.ToString();
    return text.isEmpty() ? 0.0 : Ext_StrToDateDMY(text);
}

QString TWClass_Record::GetValueDateDisplay(qsizetype index) const
{
    const QString text = GetValue(index);
    return text.isEmpty() ? QString() : Ext_DMYToLocalDateTextOrEmpty(text);
}

// A text that forms no time gives 0.0, the same as an empty field and as midnight, so the result
// alone does not show whether a time was entered.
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
    // The date field may hold a full time stamp. If it carries a time of its own, that time wins
    // and the time field is not read; only a bare date is completed from timeIndex, where -1 means
    // that there is no time field.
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
    // Only a name ending in 1 opens a series; any other name is read as a single field. TEXT1
    // joins TEXT1 to TEXT9, and TEXT11 joins TEXT11 to TEXT19, because just the last character is
    // cut off.
    if (!name.endsWith(u'1'))
        return GetValue(name);
    const QString series = name.chopped(1);
    QString joined;
    for (int i = 1; i <= 9; ++i) {
        // A missing number does not end the series: with fields 1, 2 and 4 the text of field 4
        // follows that of field 2 directly.
        const qsizetype index = FindFieldIndex(series + QString::number(i));
        if (index >= 0)
            joined += GetValue(index);
    }
    return joined;
}

// Counterpart of GetValueJoinedByFieldNameToControl: spreads one text over the fields of a series.
// The result tells whether a stored value changed.
bool TWClass_Record::SetValueJoinedByFieldNameFromControl(const QString& name, const QString& value,
                                                          TWClass_IDList* updateFields)
{
    auto write = [this, updateFields](qsizetype index, const QString& text) {
        // Comparing first keeps an untouched control from marking the record as updated or listing
        // the field in updateFields, which may be null.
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
        // A number without a field or definition takes no share of the text: position stays, and
        // the next field continues where the last one ended.
        if (!fieldDef)
            continue;
        const qsizetype length = fieldDef->Field_Len();
        // Each field takes as many characters as its length. With lengths of 10 and a text of 14,
        // field 1 gets 10 characters, field 2 gets 4, and the later ones are emptied so that no
        // old remainder is joined again. Text beyond the last field is not stored.
        const QString piece = position < value.size() ? value.mid(position, length) : QString();
        position += length;
        // write stands before the || on purpose: the other way round, the first change would keep
        // the remaining fields from being written.
        changed = write(index, piece) || changed;
    }
    return changed;
}

bool TWClass_Record::GetValueHasCodeType(const QString& name, int32_t codeTypeNumber) const
{
    const TWClass_FieldDef* fieldDef = FindFieldDef(name);
    const IBorlexDictionary* dictionary = fieldDef ? fieldDef->DICT_GetDictionary() : nullptr;
    const QString value = GetValue(name);
    // Each missing part (field, dictionary or value) gives false, and the dictionary is asked only
    // when all three exist.
    return dictionary && !value.isEmpty() && dictionary->TYPES_CodeHasType(value, codeTypeNumber);
}

// --- Writing -----------------------------------------------------------------------------------------

void TWClass_Record::SetValue(qsizetype index, const QString& value)
{
    // An index that cannot be stored is ignored without an error. Callers rely on this when they
    // pass on a lookup result or a time field of -1.
    if (TWRecordAccessDetail::IsStorableIndex(index))
        FValues.Set(static_cast<uint16_t>(index), value);
}

// Despite its name, count is the end of the range, not its length: first 2, count 5 and offset 10
// copy values 2, 3 and 4 to fields 12, 13 and 14. Empty texts are skipped, so they do not clear a
// value the record already has.
void TWClass_Record::SetValues(const QList<QString>& values, qsizetype first, qsizetype count,
                               qsizetype offset)
{
    // Appending is allowed only on an empty record that is not expanded. Otherwise a field might
    // already have an entry, and each value has to go through SetValue, which finds it.
    if (FValues.IsExpanded() || FValues.Count() != 0) {
        for (qsizetype i = first; i < count; ++i) {
            const QString& text = values.at(i);
            if (!text.isEmpty())
                SetValue(i + offset, text);
        }
        return;
    }
    // The fields rise, so that each value is new to the record and goes behind the others.
    TRecordValueStore::TAppender appender(FValues);
    for (qsizetype i = first; i < count; ++i) {
        const QString& text = values.at(i);
        if (!text.isEmpty() && TWRecordAccessDetail::IsStorableIndex(i + offset))
            appender.Append(static_cast<uint16_t>(i + offset), text);
    }
    appender.Commit();
}

// Same range rule and same two ways as SetValues, but from raw database values, whose characters
// go to the store without a QString in between when the record is empty.
void TWClass_Record::SetReadValues(const TWDO_ReadValue* values, qsizetype first, qsizetype count,
                                   qsizetype offset)
{
    if (FValues.IsExpanded() || FValues.Count() != 0) {
        for (qsizetype i = first; i < count; ++i) {
            if (!values[i].IsEmpty())
                SetValue(i + offset, values[i].ToString());
        }
        return;
    }
    // The fields rise, so that each value is new to the record and goes behind the others.
    TRecordValueStore::TAppender appender(FValues);
    for (qsizetype i = first; i < count; ++i) {
        const TWDO_ReadValue& value = values[i];
        if (value.IsEmpty() || !TWRecordAccessDetail::IsStorableIndex(i + offset))
            continue;
        const auto field = static_cast<uint16_t>(i + offset);
        // A set Latin1 pointer decides the encoding; otherwise the characters are taken from
        // Utf16. Size belongs to whichever of the two is used.
        if (value.Latin1)
            appender.AppendLatin1(field, value.Latin1, value.Size);
        else
            appender.AppendUtf16(field, value.Utf16, value.Size);
    }
    appender.Commit();
}

void TWClass_Record::SetValueCheckUpdate(qsizetype index, const QString& value)
{
    // A missing value reads as empty, so writing an empty text to an unset field leaves the record
    // state alone.
    if (GetValue(index) == value)
        return;
    SetValue(index, value);
    SetRecordState(trst_update);
}

// The result says that the value was written, not that it differs from the old one. The record
// state is not touched, unlike in SetValueCheckUpdate.
bool TWClass_Record::ChangeValue(qsizetype index, const QString& newValue, bool overwrite)
{
    if (!overwrite && !GetValueEmpty(index))
        return false;
    SetValue(index, newValue);
    return true;
}

void TWClass_Record::SetValueInt(qsizetype index, int32_t value)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return;
    // The longest int32_t text, -2147483648, has 11 characters, so to_chars cannot run out of
    // room. It writes no closing zero, which is why the length is taken from end.
    char text[16];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    FValues.SetLatin1(static_cast<uint16_t>(index), text, end - text);
}

void TWClass_Record::SetValueReal(qsizetype index, double value)
{
    SetValue(index, Ext_FloatToStrGeneralDot(value));
}

void TWClass_Record::SetValueReal(qsizetype index, int decimals, double value)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return;
    char text[Ext_NumberCharsCapacity];
    // The last argument fills text and returns its length. Arguments are evaluated before the
    // call, so SetLatin1 sees the finished characters.
    FValues.SetLatin1(static_cast<uint16_t>(index), text, Ext_FloatToFixedChars(value, decimals, text));
}

void TWClass_Record::SetValueReal(const QString& name, int decimals, double value)
{
    SetValueReal(FindFieldIndex(name), decimals, value);
}

void TWClass_Record::SetValueReal(qsizetype index, int decimals, QChar decSeparator, double value)
{
    // The separator becomes part of the stored text here, while GetValueRealDisplay exchanges it
    // only in the copy it returns.
    SetValue(index, Ext_FloatToStrFixedDot(value, decimals).replace(u'.', decSeparator));
}

void TWClass_Record::SetValueDate(qsizetype index, double value)
{
    int32_t day = 0;
    // 0.0 stands for no date and empties the field. Other values are stored as a day number if one
    // can be derived, and as text if not; an index out of range ends in SetValue, which ignores
    // it.
    if (value != 0.0 && TWRecordAccessDetail::IsStorableIndex(index) && Ext_DayOfDateTime(value, day))
        FValues.SetDate(static_cast<uint16_t>(index), day);
    else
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
    // The time field is emptied when the value has no time of day, so that an earlier time does
    // not stay beside the new date.
    SetValue(timeIndex, TWRecordAccessDetail::HasTimeOfDay(value) ? Ext_TimeToStrHM(value) : QString());
}

void TWClass_Record::AddValue(qsizetype index, const QString& value,
                              const TMEMClass_MesValueExtension* valueExt)
{
    // An empty value is not added even if it has an extension, since an extension exists only
    // together with an entry.
    if (!TWRecordAccessDetail::IsStorableIndex(index) || value.isEmpty())
        return;
    if (!valueExt) {
        FValues.Append(static_cast<uint16_t>(index), value);
        return;
    }
    // Extensions need the expanded form of the store. The entry is appended before its field index
    // is set, so no search for a duplicate can happen here: the caller must pass a field that the
    // record does not hold yet.
    TMEMClass_RecordValue* entry = FValues.Expanded().AppendRecordValue();
    entry->FieldIndex = static_cast<uint16_t>(index);
    entry->Value = value;
    entry->MesValueExtensionNeed()->Assign(*valueExt);
}

TMEMClass_RecordValue* TWClass_Record::ValueNeeded(qsizetype index)
{
    if (!TWRecordAccessDetail::IsStorableIndex(index))
        return nullptr;
    // Switches the store to its expanded form, because a single entry is handed out for direct
    // change.
    return FValues.Expanded().RecordValueNeeded(static_cast<int32_t>(index));
}

// Takes a position among the stored entries, not a field index. The entry's FieldIndex tells which
// field it belongs to.
TMEMClass_RecordValue* TWClass_Record::GetRecordValueAt(qsizetype i) const
{
    if (i < 0 || i >= FValues.Count())
        return nullptr;
    return FValues.Expanded().At(i);
}

// Null if the field has no entry or its entry no extension; nothing is created. Code that wants to
// change an extension goes through GetValueExtWrite.
TMEMClass_MesValueExtension* TWClass_Record::GetValueExtRead(qsizetype index) const
{
    TRecordValueView view;
    GetValueView(index, view);
    return const_cast<TMEMClass_MesValueExtension*>(view.Extension);
}

QString TWClass_Record::GetValueExtComment(qsizetype index) const
{
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(index);
    return extension ? extension->MesComment() : QString();
}

QString TWClass_Record::GetValueExtText(qsizetype index) const
{
    const TMEMClass_MesValueExtension* extension = GetValueExtRead(index);
    return extension ? extension->GetExtMesValText() : QString();
}

TMEMClass_MesValueExtension* TWClass_Record::GetValueExtWrite(qsizetype index)
{
    TRecordValueView view;
    // An extension is never made for a field without an entry, so the value has to be set before
    // its extension. The check also ensures that GetRecordValue below finds the entry.
    if (!GetValueView(index, view))
        return nullptr;
    return FValues.Expanded().GetRecordValue(static_cast<int32_t>(index))->MesValueExtensionNeed();
}

void TWClass_Record::ValueExtClear(qsizetype index)
{
    // A store that is not expanded holds no extensions, so there is nothing to clear and no reason
    // to expand it.
    if (!TWRecordAccessDetail::IsStorableIndex(index) || !FValues.IsExpanded())
        return;
    if (TMEMClass_RecordValue* entry = FValues.Expanded().GetRecordValue(static_cast<int32_t>(index)))
        entry->MesValueExtensionClear();
}
