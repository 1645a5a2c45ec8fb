#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as the text of a user colour file ("ACAD_COLORS.TXT") in memory and from
// a file: both give the same table, which holds the built-in entries and at most one more per
// line, and every colour of the table maps to the index of the last entry of exactly that colour.
// Aborts on anything else, so that a fuzzer reports it.
void CheckDxfColorsInput(const uint8_t* data, size_t size);
