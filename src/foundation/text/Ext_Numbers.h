#pragma once

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexFieldType.h"

#include <QFlags>
#include <QString>

// Number texts. File forms use "." whatever the user's settings; the display forms use the
// user's separators (TW_FormatSettings.h). Parsing accepts "," or "." as decimal separator.
// Rounding to a number of decimals rounds halves to the even neighbour, on the value's
// 15-significant-digit decimal form (so 0.15 is a half, as the user reads it).

// Options of a number format (see Ext_ParseNumberFormat).
enum TFormatNumberOption : uint32_t
{
    fnop_plus = 0x01,         // "+" in front of values >= 0
    fnop_elevation = 0x02,    // the value is a depth below the reference
    fnop_cutdecimals = 0x04,  // as many decimals as the value needs
    fnop_keepdecimals = 0x08, // as many decimals as the text had
    fnop_absolute = 0x10,
    fnop_grad = 0x20, // degrees, minutes and seconds
    fnop_exponent = 0x40,
};
Q_DECLARE_FLAGS(TFormatNumberOptions, TFormatNumberOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFormatNumberOptions)

// ---- Number to text

// General format, at most 15 significant digits; exponent notation (1.5E-6, 1E20) only when the
// magnitude is below 0.00001 or needs more than 15 integer digits.
QString Ext_FloatToStrDot(double x);
// The same general format with at most `precision` significant digits (1 to 15).
QString Ext_FloatToStrPrecisionDot(double x, int precision);
QString Ext_FloatToStrLocal(double x);
// Fixed notation with exactly `decimals` decimals (0 to 18), 15 significant digits at most.
QString Ext_FloatToStrFixedDot(double x, int decimals);
QString Ext_FloatToStrFixed(double x, int decimals);
// General format with 12 significant digits, never in exponent notation.
QString Ext_FloatToStrGeneralDot(double x);
QString Ext_FloatToStrGeneral(double x);
// "1.25E+3": 15 significant digits, trailing zeros of the mantissa removed.
QString Ext_FloatToExpStrDot(double x);
QString Ext_FloatToExpStr(double x);
// Thousands separators, `decimals` decimals, the user's separators, a leading "-".
QString Ext_FormatCurrencyPlain(double x, int decimals);
// A number text in exponent notation rewritten in fixed notation without trailing zeros; any
// other text, or one that does not parse, unchanged.
QString Ext_ExpandExponent(const QString& text);
QString Ext_TextToLocalFloatText(const QString& text);
QString Ext_DotToDecimalSeparator(const QString& text);
QString Ext_DecimalSeparatorToDot(const QString& text);
// Removes trailing zeros of the fraction (before an exponent). A blank separator means "." or
// ",", whichever the text holds exactly once; a text without exactly one separator is unchanged.
QString Ext_TrimFloatZeros(const QString& text, QChar separator);
QString Ext_BoolToDigit(bool flag);
// "1.5 KB" / "1.5 KiloByte": the largest binary unit below the size, 2 decimals at most.
QString Ext_FormatByteSize(bool shortUnits, qint64 bytes);

// ---- Text to number

// "," replaced by ".", trimmed, read with "." as separator (exponent allowed). Infinite and
// not-a-number results do not read.
bool Ext_TryStrToFloat(const QString& text, double& value);
double Ext_StrToFloatOrZero(const QString& text);
bool Ext_IsFloat(const QString& text);
// A number written with the user's decimal separator (no thousands separators).
bool Ext_IsFloatText(const QString& text);
// "." only; raises a conversion error for an empty or invalid text.
double Ext_StrToFloatStrict(const QString& text);
// Decimal integer, or hexadecimal after "$" or "0x".
bool Ext_TryStrToInt64(const QString& text, qint64& value);
// A 32-bit decimal integer, or hexadecimal up to 8 digits after "$" or "0x"; 0 when invalid.
int Ext_StrToIntOrZero(const QString& text);
bool Ext_IsInteger(const QString& text);
// The conversion error of a text that had to be an integer.
[[noreturn]] void Ext_RaiseNotAnInteger(const QString& text);
// Hexadecimal digits, optionally after "$"; 0 for an empty text, "$" alone, a character that
// is no hexadecimal digit or more than 8 significant digits.
int Ext_HexToInt(const QString& text);

// Number equality: a difference of at most 1e-12 times the smaller magnitude (at least 1e-12).
bool Ext_SameFloat(double a, double b);
bool Ext_SameFloatText(const QString& a, const QString& b);
// Both empty: equal; one empty: not equal; else both read by Ext_StrToFloatStrict.
bool Ext_SameNumberText(const QString& a, const QString& b);
bool Ext_FloatTextEquals(const QString& text, double x);
// -66, -77, -88 or -99.
bool Ext_IsNoDataValue(const QString& text);
// op is one of ">=", "<=", "<>", ">", "<", "="; false for an unknown op or a text that is no
// number.
bool Ext_CompareNumberTexts(const QString& a, const QString& b, const QString& op);
// Characters after the first "." without trailing zeros.
int Ext_DecimalCount(const QString& text);
// Lengths of the parts before and after the first "."; without "." the length and 0.
void Ext_DigitCounts(const QString& text, int& integerDigits, int& decimals);
// "2-5", "2-", "-5", "3": the bounds present; false when a bound is no number.
bool Ext_ParseFloatRange(const QString& text, double& from, double& to, bool& hasFrom, bool& hasTo);

// ---- Values by field type (texts of records and cells)

// 2 Double, 4 Date, 8 TimeStamp, anything else Text.
TBorlexFieldType Ext_CellTypeToFieldType(int cellType);
// A user's entry rewritten in the file form of the field type.
QString Ext_NormalizeValueText(const QString& text, TBorlexFieldType fieldType);
// The value as an SQL operand. A numeric value must read as a number in the file form (a
// leading ">" makes it a bound just above the number); anything else raises EBorlexError, so
// no text reaches a statement unquoted. Dates become 'yyyymmdd', time stamps 'yyyymmddhhnnss',
// other types a string literal with inner quotes doubled.
QString Ext_ValueToSQLLiteral(const QString& text, TBorlexFieldType fieldType, bool emptyAsEmpty);

// ---- Number formats of table fields and report cells

// Reads a number format such as "10.3", "0.2cutdec", "0.1grdDS," or "0.2*1000". The outputs keep the
// caller's values for what the format does not state; options are added.
void Ext_ParseNumberFormat(const QString& spec, int& integerDigits, int& decimals,
                           TFormatNumberOptions& options, QChar& decimalChar, double& factor);
// Formats a number text for display. A text that is no number comes back unchanged; a null
// decimalChar means the user's separator.
QString Ext_FormatNumber(const QString& text, int decimals, TFormatNumberOptions options, QChar decimalChar,
                         double factor, double reference);
QString Ext_FormatNumberTextDefault(const QString& text, int decimals, TFormatNumberOptions options);
QString Ext_FormatNumberText(const QString& text, int decimals);
// 2 decimals unless the format says otherwise.
QString Ext_FormatNumberBySpec(const QString& text, const QString& spec, double reference);
// The text unchanged for an empty spec.
QString Ext_FormatNumberTextOpt(const QString& text, const QString& spec, double reference);
