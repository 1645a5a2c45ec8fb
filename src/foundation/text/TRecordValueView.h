#pragma once

#include <QString>

#include <cstdint>

class TMEMClass_MesValueExtension;

// How one value of a record is held.
enum class TRecordValueKind : uint8_t
{
    None,    // no value
    Latin1,  // Bytes, Size: the characters, all below 256
    Utf16,   // Bytes, Size: Size UTF-16 code units (not aligned)
    Decimal, // "[-]digits[.digits]", no superfluous zero in front: Negative, Magnitude / 10^Scale
    Date,    // "dd.mm.yyyy" of an existing date: Day, days since 30.12.1899
    Text,    // an entry of the expanded list: Text (may be empty) and Extension
};

// One value as it is held, read without building its text. Valid until the values change.
struct TRecordValueView
{
    TRecordValueKind Kind = TRecordValueKind::None;
    const char* Bytes = nullptr;
    qsizetype Size = 0;
    bool Negative = false;
    int Scale = 0;
    uint64_t Magnitude = 0;
    int32_t Day = 0;
    const QString* Text = nullptr;
    const TMEMClass_MesValueExtension* Extension = nullptr;

    // No value, or an entry without text.
    bool IsEmpty() const;
    QString ToString() const;
    // The text of a Latin1, Decimal or Date value in buffer (at least 32 characters, or Size for
    // Latin1), its length returned; -1 for the other kinds.
    qsizetype Latin1Chars(char* buffer) const;
    // Ext_TryStrToFloat of the text.
    bool ToNumber(double& value) const;
    // A Decimal whose value a double holds as a correctly rounded reading of its text does (at
    // most 2^53 in its digits and 22 decimals); false for every other value.
    bool ExactNumber(double& value) const;
    // A Decimal without decimals that fits 64 bits; false for every other value.
    bool WholeNumber(int64_t& value) const;
};
