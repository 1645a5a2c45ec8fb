#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes with the four data-sequence import readers: as a column file (with and
// without reduction), as a CSV file, as a UNIPLOT file and, cut at lines "#" into the main file and
// its three companions, as a ROST file set. Each reader either gives records whose depths are
// numbers or refuses the input with EBorlexError; anything else aborts, so that a fuzzer reports it.
void CheckDataSeqImportInput(const uint8_t* data, size_t size);
