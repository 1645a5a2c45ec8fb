#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes (one character per byte) as an RTF text into a text document, writes the
// document as RTF and reads that again: the RTF written is plain ASCII, and the second document
// has the same paragraphs, alignments and characters with the same fonts, sizes, weights, slants,
// underlines and colours. Aborts on anything else, so that a fuzzer reports it. Needs a
// QGuiApplication.
void CheckRTFInput(const uint8_t* data, size_t size);
