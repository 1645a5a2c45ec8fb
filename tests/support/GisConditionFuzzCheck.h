#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes (UTF-8) as an attribute condition of the map kernel and decides it for the
// shapes of a small layer (texts with quotes, numbers, an empty value, a qualified field, one
// selected shape). A condition that does not parse must raise EBorlexError 10974, one that parses
// must decide every shape without raising; anything else aborts, so that a fuzzer reports it.
void CheckGisConditionInput(const uint8_t* data, size_t size);
