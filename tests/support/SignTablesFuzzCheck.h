#pragma once

#include <cstddef>
#include <cstdint>

// Runs arbitrary bytes through the readers of signs and symbols; the first byte chooses which:
// 0 the text sign table compiler, 1 the symbol text compiler (the rest as UTF-8 lines), 2 the sign
// library loader, 3 the symbol library loader, 4 the palette loaders (the rest as an object
// stream). A compiler either builds a library whose numbers can all be found or raises one of its
// errors (1615, 1616, 1618-1621); a loader either loads or raises an EBorlexError. Aborts on
// anything else, so that a fuzzer reports it.
void CheckSignTablesInput(const uint8_t* data, size_t size);
