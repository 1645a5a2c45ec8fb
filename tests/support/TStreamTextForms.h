#pragma once

#include <QByteArray>
#include <QString>

// A text of an object stream as the current format writes it (a 32-bit byte count, then UTF-16)
// turned into the form of the older 8-bit formats (a 16-bit length, then one byte per character),
// for files as an older version wrote them. False, with the stream unchanged, when the text is not
// in the stream in its current form.
bool NarrowStreamText(QByteArray& stream, const QString& text);
