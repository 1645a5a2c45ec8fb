#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as an INI text in memory and as an INI file: every section and its keys
// read without failing; the text written and read again gives the same sections and values; a
// value written reads back and leaves every other value as it was, and so does erasing a section.
// Aborts on anything else, so that a fuzzer reports it.
void CheckIniInput(const uint8_t* data, size_t size);
