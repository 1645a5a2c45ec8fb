#pragma once

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

// One stored per-user setting described as a row: where it lies (section and value below a key),
// its kind, its default and what counts as valid. Tables of such rows are read by one loop, so
// that every setting of a window takes the same corrections.
enum class TSettingKind : uint8_t
{
    Integer,
    // A stored 1 or 0; any other value, a missing one included, gives the default.
    Boolean,
    Text,
};

struct TSettingRow
{
    QString Section;
    QString Value;
    TSettingKind Kind = TSettingKind::Integer;
    // Integer and Boolean: the default (Boolean 1 or 0).
    int32_t Default = 0;
    // Integer: the valid range, both ends included.
    int32_t Lo = std::numeric_limits<int32_t>::min();
    int32_t Hi = std::numeric_limits<int32_t>::max();
    // Integer: what a stored value outside the range gives (the default unless set otherwise).
    bool HasOutOfRange = false;
    int32_t OutOfRange = 0;
    // Integer: stored codes that read as the default although they lie in the range.
    std::vector<int32_t> ReadAsDefault;
    // Text: the default.
    QString DefaultText;
};

// What a row holds: Integer for Integer and Boolean rows, Text for text rows.
struct TSettingValue
{
    int32_t Integer = 0;
    QString Text;
    bool operator==(const TSettingValue&) const = default;
};

// Rows of each kind; an integer row without a range takes any stored number.
TSettingRow SettingIntegerRow(const QString& section, const QString& value, int32_t defaultValue,
                              int32_t lo = std::numeric_limits<int32_t>::min(),
                              int32_t hi = std::numeric_limits<int32_t>::max());
TSettingRow SettingBooleanRow(const QString& section, const QString& value, bool defaultValue);
TSettingRow SettingTextRow(const QString& section, const QString& value, const QString& defaultText);

// The row's value as stored below the per-user root + sub, corrected: missing, unreadable (a
// text that is no number in an integer value) or out of range gives the default or the row's
// correction. Reading never writes.
TSettingValue ReadSettingRow(const QString& sub, const TSettingRow& row);
// The default value of the row.
TSettingValue DefaultSettingValue(const TSettingRow& row);
// Writes the value of the row's kind.
void WriteSettingRow(const QString& sub, const TSettingRow& row, const TSettingValue& value);
