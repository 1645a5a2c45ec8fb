#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a query file. A file that reads must save to bytes that read again to
// the same bytes; one that does not must be refused with 1627, 1631 or 1633, leave the query not
// loaded with the bytes it was given, refuse to be written, and leave the string format UTF-16.
// The same bytes are read as a layer query too, with the same rules for its own stream errors.
// Aborts on anything else, so that a fuzzer reports it.
void CheckQueryFileInput(const uint8_t* data, size_t size);
