#pragma once

#include <cstddef>
#include <cstdint>

// Loads arbitrary bytes as the XML document of a name tree. Returns normally when it loaded (no
// deeper than the tree's limit) or was refused with 1631 "bad block", the tree then unchanged;
// aborts on anything else, so that a fuzzer reports it.
void CheckNameTreeInput(const uint8_t* data, size_t size);
