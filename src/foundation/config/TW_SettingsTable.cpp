/*
 * Builds rows that describe stored settings and moves values between such rows and the registry.
 * The row's kind decides which registry call is used and which half of TSettingValue is filled.
 * Reading starts from the row's default and applies the corrections; writing stores what it is
 * given, so a bad number is corrected on the next read, not when saved.
 */
#include "foundation/config/TW_SettingsTable.h"

#include "foundation/config/TW_Registry.h"

#include <algorithm>

TSettingRow SettingIntegerRow(const QString& section, const QString& value, int32_t defaultValue, int32_t lo,
                              int32_t hi)
{
    // HasOutOfRange and ReadAsDefault keep their initial state here; a caller that needs either
    // sets it on the returned row.
    TSettingRow row;
    row.Section = section;
    row.Value = value;
    row.Kind = TSettingKind::Integer;
    row.Default = defaultValue;
    row.Lo = lo;
    row.Hi = hi;
    return row;
}

TSettingRow SettingBooleanRow(const QString& section, const QString& value, bool defaultValue)
{
    TSettingRow row;
    row.Section = section;
    row.Value = value;
    row.Kind = TSettingKind::Boolean;
    row.Default = defaultValue ? 1 : 0;
    return row;
}

TSettingRow SettingTextRow(const QString& section, const QString& value, const QString& defaultText)
{
    TSettingRow row;
    row.Section = section;
    row.Value = value;
    row.Kind = TSettingKind::Text;
    row.DefaultText = defaultText;
    return row;
}

TSettingValue DefaultSettingValue(const TSettingRow& row)
{
    TSettingValue value;
    if (row.Kind == TSettingKind::Text)
        value.Text = row.DefaultText;
    else
        value.Integer = row.Default;
    return value;
}

TSettingValue ReadSettingRow(const QString& sub, const TSettingRow& row)
{
    TSettingValue value = DefaultSettingValue(row);
    switch (row.Kind) {
    case TSettingKind::Text:
        value.Text = ExtReg_ReadString(sub, row.Section, row.Value, row.DefaultText);
        break;
    case TSettingKind::Boolean:
        // The registry call already turns a stored 2 or a missing value into the default, so no
        // further correction is needed.
        value.Integer = ExtReg_ReadBool(sub, row.Section, row.Value, row.Default != 0) ? 1 : 0;
        break;
    case TSettingKind::Integer: {
        // A missing value arrives here as row.Default and passes through the same checks, so
        // Default should lie within Lo..Hi; otherwise a row with HasOutOfRange would give
        // OutOfRange for a setting that was never stored. With range 6..8 and default 8, a stored
        // 12 gives 8, or OutOfRange when that is set, and a stored 7 stays 7 unless ReadAsDefault
        // lists it.
        const int32_t stored = ExtReg_ReadInteger(sub, row.Section, row.Value, row.Default);
        if (stored < row.Lo || stored > row.Hi)
            value.Integer = row.HasOutOfRange ? row.OutOfRange : row.Default;
        else if (std::find(row.ReadAsDefault.begin(), row.ReadAsDefault.end(), stored) !=
                 row.ReadAsDefault.end())
            value.Integer = row.Default;
        else
            value.Integer = stored;
        break;
    }
    }
    return value;
}

void WriteSettingRow(const QString& sub, const TSettingRow& row, const TSettingValue& value)
{
    switch (row.Kind) {
    case TSettingKind::Text:
        ExtReg_WriteString(sub, row.Section, row.Value, value.Text);
        break;
    case TSettingKind::Boolean:
        ExtReg_WriteBool(sub, row.Section, row.Value, value.Integer != 0);
        break;
    case TSettingKind::Integer:
        ExtReg_WriteInteger(sub, row.Section, row.Value, value.Integer);
        break;
    }
}
