#pragma once

#include "foundation/text/TW_Variant.h"

#include <QString>

// Formats a message text. Placeholders: %s %d %u %x %e %f %g %n %m %p, each as
//   "%" [index ":"] ["-"] [width] ["." precision] type
// with "*" for width or precision taken from the arguments, and "%%" for a percent sign.
// %f, %n and %m use the user's decimal and thousands separators.
// A placeholder without an argument, or with an argument that does not convert, never raises:
// the former stays as it is written, the latter shows the argument's text.
QString Ext_Format(const QString& format, const TWVariants& args);
