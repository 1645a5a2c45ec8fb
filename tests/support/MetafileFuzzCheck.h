#pragma once

#include <cstddef>
#include <cstdint>

// Loads arbitrary bytes as a metafile (enhanced or placeable Windows metafile) and draws it: the
// load and the picture raise "Invalid Metafile" or succeed, drawing reports failure or success.
// Aborts on anything else, so that a fuzzer reports it. Needs a QGuiApplication.
void CheckMetafileInput(const uint8_t* data, size_t size);
