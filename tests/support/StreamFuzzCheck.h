#pragma once

#include <cstddef>
#include <cstdint>

// Loads arbitrary bytes as an object stream and saves what was loaded. The first byte chooses
// the string format of the load. Returns normally when the bytes loaded or were refused with
// 1631 "bad block"; aborts on anything else, so that a fuzzer reports it.
void CheckObjectStreamInput(const uint8_t* data, size_t size);
