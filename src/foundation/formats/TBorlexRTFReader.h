#pragma once

#include <QString>

class QTextDocument;

// Reads stored RTF into a text document: paragraphs with their alignment, line breaks and tabs,
// fonts (font table), sizes, bold, italic, underline and text colours (colour table), and the
// character escapes \uN (with their \ucN fallbacks) and \'hh (in the code page of the document or
// of the current font). Table cells read as tabs and rows as paragraphs. Unknown control words are
// ignored and unknown destinations ({\*...}, pictures, headers, style sheets) skipped.
//
// Damaged RTF never fails: unbalanced braces, truncated escapes and absurd nesting give what could
// be read, and nothing after the closing brace of the document is read. A text that does not start
// with "{\rtf" is taken as plain text, as the rich-edit controls of stored RTF texts did.
class TBorlexRTFReader
{
public:
    // Replaces the document's contents. A final paragraph mark ends the last paragraph; it opens no
    // empty paragraph after it.
    static void Read(const QString& rtf, QTextDocument& document);

    // Groups nested deeper than this share the state of the deepest group kept.
    static constexpr int MaxGroupDepth = 256;
};
