#pragma once

#include <QStringList>

#include <cstddef>
#include <cstdint>

class QTextDocument;

// Reads arbitrary bytes (one character per byte) as an RTF text into a text document, writes the
// document as RTF and reads that again: the RTF written is plain ASCII, and the second document
// has the same paragraphs, alignments and characters with the same fonts, sizes, weights, slants,
// underlines and colours. Aborts on anything else, so that a fuzzer reports it. Needs a
// QGuiApplication.
void CheckRTFInput(const uint8_t* data, size_t size);

// One line per paragraph with its alignment and one per character with its effective font, size,
// weight, slant, underline and colour, so that two documents compare character by character.
QStringList RTFDocumentDump(const QTextDocument& document);
