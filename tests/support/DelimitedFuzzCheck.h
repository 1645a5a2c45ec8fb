#pragma once

#include <cstddef>
#include <cstdint>

// Imports arbitrary bytes as a delimited text file with several delimiters, with and without a
// header line; each import is exported again (as a file) and imported once more, which must give
// the same records with the same values. Aborts on anything else, so that a fuzzer reports it.
void CheckDelimitedInput(const uint8_t* data, size_t size);
