#pragma once

#include <QString>

// Picture formats of numbers (written in Ext_Numbers.cpp): "0.0000" (fixed decimals), "0.##" (up
// to two decimals), "0.000E-00" (one integer digit, the exponent with as many digits as the
// picture and a sign only when negative; "E+" always signs). Halves are rounded away from zero on
// the value's shortest decimal form; a rounded zero is written without its sign. The user's
// decimal separator, or "." for the Dot form. Not-a-number and infinite values give "".
QString Ext_FormatFloatPicture(double x, const QString& picture);
QString Ext_FormatFloatPictureDot(double x, const QString& picture);
