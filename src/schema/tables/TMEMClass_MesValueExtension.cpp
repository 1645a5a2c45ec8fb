/*
 * Stores typed values as key=value text lines and reads them back. Every typed setter turns its
 * value into text and goes through SetExtensionValue, which alone decides whether a line is added,
 * replaced or removed; the typed getters parse what GetExtensionValue returns. The summary methods
 * walk the key table instead of the lines, so lines with keys outside that table count neither as
 * data nor in the hash.
 */
#include "schema/tables/TMEMClass_MesValueExtension.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

void TMEMClass_MesValueExtension::SetExtensionValue(int32_t index, const QString& value)
{
    const QString name = QString::number(index);
    const int line = IndexOfName(name);
    // Setting an empty text for key 7 without a line leaves "7=", and setting it again removes
    // that line; HasData and the text output treat both states alike.
    if (line < 0)
        Add(name + u'=' + value);
    else if (value.isEmpty())
        Delete(line);
    else
        SetString(line, name + u'=' + value);
}

void TMEMClass_MesValueExtension::SetExtensionValueInt(int32_t index, int32_t value)
{
    // Zero is written as "0", not as an empty text, so this never removes a line.
    SetExtensionValue(index, QString::number(value));
}

void TMEMClass_MesValueExtension::SetExtensionValueDate(int32_t index, double value)
{
    // The date 0 becomes an empty text here, which removes an existing line.
    SetExtensionValue(index, Ext_DateToStrDMY(value));
}

void TMEMClass_MesValueExtension::SetExtensionValueDateTime(int32_t index, double value)
{
    // The zero date-time is "no date", as for dates, not the text of 30.12.1899.
    SetExtensionValue(index, value == 0.0 ? QString() : Ext_DateTimeToStrMs(value));
}

QString TMEMClass_MesValueExtension::GetExtensionValue(int32_t index) const
{
    return Values(QString::number(index));
}

int32_t TMEMClass_MesValueExtension::GetExtensionValueInt(int32_t index) const
{
    return Ext_StrToIntOrZero(GetExtensionValue(index).trimmed());
}

double TMEMClass_MesValueExtension::GetExtensionValueDate(int32_t index) const
{
    const QString text = GetExtensionValue(index);
    return text.isEmpty() ? 0.0 : Ext_StrToDateDMY(text);
}

double TMEMClass_MesValueExtension::GetExtensionValueDateTime(int32_t index) const
{
    const QString text = GetExtensionValue(index);
    if (text.isEmpty())
        return 0.0;
    // Extensions come from imports and old data; a broken date-time reads as none, like a date.
    try {
        return Ext_StrToDateTimeDMY(text);
    } catch (const EBorlexError&) {
        return 0.0;
    }
}

void TMEMClass_MesValueExtension::Assign(const TMEMClass_MesValueExtension& source)
{
    // Without this check Clear would empty the source before its lines are copied.
    if (&source == this)
        return;
    Clear();
    AddStrings(source);
}

bool TMEMClass_MesValueExtension::HasData() const
{
    for (const TMesValueExtensionType& entry : MesValueExtensionTypes) {
        switch (entry.MVExt_Read) {
        case mvert_integer:
            // A method number of 0 or below names no method; any quality flag but 0 is one.
            if (entry.MVExt_Value == mvext_MesMethod ? GetExtensionValueInt(entry.MVExt_Value) > 0
                                                     : GetExtensionValueInt(entry.MVExt_Value) != 0)
                return true;
            break;
        case mvert_date:
            if (GetExtensionValueDate(entry.MVExt_Value) != 0.0)
                return true;
            break;
        case mvert_datetime:
            if (GetExtensionValueDateTime(entry.MVExt_Value) != 0.0)
                return true;
            break;
        // Floats are tested as text, so a stored "0" counts as data, unlike an integer 0.
        case mvert_float:
        case mvert_string:
            if (!GetExtensionValue(entry.MVExt_Value).isEmpty())
                return true;
            break;
        }
    }
    return false;
}

QString TMEMClass_MesValueExtension::MesCondText() const
{
    static const uint16_t CondTexts[] = {6041, 6068, 6071, 6069, 6070};
    const int32_t cond = GetExtensionValueInt(mvext_MesCond);
    // The state is 1-based: 3 takes index 2, text 6071. The upper bound must match the length of
    // the table.
    return cond >= 1 && cond <= 5 ? LocalizedString(CondTexts[cond - 1]) : QString();
}

QString TMEMClass_MesValueExtension::GetExtMesValText() const
{
    QStringList lines;
    for (const TMesValueExtensionType& entry : MesValueExtensionTypes) {
        const QString value = GetExtensionValue(entry.MVExt_Value);
        if (!value.isEmpty())
            lines.append(QString::fromUtf16(entry.MVExt_Type) + u": "_s + value);
    }
    return lines.join(u"\r\n"_s);
}

int32_t TMEMClass_MesValueExtension::HashCode() const
{
    // Hashing the key-table text rather than the raw lines keeps line order and empty entries out
    // of the code.
    return static_cast<int32_t>(Ext_StringHash(GetExtMesValText()));
}
