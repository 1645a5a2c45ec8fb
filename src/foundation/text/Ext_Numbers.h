#pragma once

#include <QString>

// Number and date texts. File forms use "." whatever the user's settings; the *Local forms use
// the user's separators (TW_FormatSettings.h). Parsing accepts "," or "." as decimal separator.

// General format, at most 15 significant digits; exponent notation (1.5E-6, 1E20) only when the
// magnitude is below 0.00001 or needs more than 15 integer digits.
QString Ext_FloatToStrDot(double x);
QString Ext_FloatToStrLocal(double x);

// "," replaced by ".", trimmed, read with "." as separator (exponent allowed).
bool Ext_TryStrToFloat(const QString& text, double& value);
double Ext_StrToFloatOrZero(const QString& text);

// Decimal integer, or hexadecimal after "$" or "0x".
bool Ext_TryStrToInt64(const QString& text, qint64& value);

// Date-times are day counts since 30.12.1899 with the time as fraction.
// "dd.mm.yyyy", the time " hh:nn:ss" added unless it is midnight; the user's separators.
QString Ext_DateTimeToStrLocal(double dateTime);
// Reads "dd.mm.yyyy[ hh:nn[:ss]]" with the user's or the file separators.
bool Ext_TryStrToDateTime(const QString& text, double& dateTime);
