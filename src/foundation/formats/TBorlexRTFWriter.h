#pragma once

#include <QString>

class QTextDocument;

// Writes a text document as RTF: a font table, a colour table of the text colours used, one
// paragraph per block with its alignment, and the font, size, bold, italic, underline and colour
// of every run. The result is plain ASCII: other characters (control characters too) are written
// as \uN followed by a fallback in the system's 8-bit code page (or "?"), so converting the text
// to that code page loses nothing, and every character reads back as it was; objects such as
// pictures are left out. Every paragraph, the last one included, ends with \par.
class TBorlexRTFWriter
{
public:
    static QString Write(const QTextDocument& document);
};
