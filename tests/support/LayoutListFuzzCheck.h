#pragma once

#include <cstddef>
#include <cstdint>

// Loads arbitrary bytes as a layout list (".WLL") and as a layout collection (".WLC") into ones
// that already hold content. Returns normally when the bytes loaded (and what was loaded saves and
// reads back) or were refused with an EBorlexError of a text number that left the list or
// collection as it was; aborts on anything else, so that a fuzzer reports it.
void CheckLayoutListInput(const uint8_t* data, size_t size);
