#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <cstdint>

// Number texts written into and read from character buffers, for code that converts many values
// (table rows, selections, sorting): the forms of Ext_Numbers.h without intermediate texts. Each
// routine gives exactly what its Ext_Numbers.h counterpart gives.

// Room for any text the writers below produce (fixed notation of the largest numbers).
constexpr int Ext_NumberCharsCapacity = 352;

// |x| rounded to a number of significant digits, a half rounded away from zero:
// |x| = D[0].D[1]D[2]... x 10^Exponent. No trailing zeros; no digits for zero.
struct TExtDecimalDigits
{
    bool Negative = false;
    int Count = 0;
    int Exponent = 0;
    char Digits[20] = {};
};

// precision 1 to 17.
void Ext_DecimalDigitsOf(double x, int precision, TExtDecimalDigits& digits);

// Ext_FloatToStrFixedDot: fixed notation with exactly `decimals` decimals (0 to 18, clamped), 15
// significant digits at most. Returns the number of characters written.
int Ext_FloatToFixedChars(double x, int decimals, char* out);
// Ext_FloatToStrPrecisionDot: the general format with at most `precision` significant digits
// (clamped to 1 to 15).
int Ext_FloatToGeneralChars(double x, int precision, char* out);

// Ext_TryStrToFloat of the text: trimmed, "," read as ".", exponent allowed; false, and 0, for a
// text that is no finite number.
bool Ext_TryCharsToFloat(QStringView text, double& value);
bool Ext_TryCharsToFloat(QLatin1StringView text, double& value);

// A plain decimal "[+-]digits[.digits]" of at most 15 significant digits: its value reads back
// unchanged from its 15-digit form (Ext_FloatToStrDot).
bool Ext_IsShortDecimal(QLatin1StringView text);
