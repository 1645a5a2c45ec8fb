#pragma once

#include <cstddef>
#include <cstdint>

// Runs arbitrary bytes through the ungenerate line reader and, as a dBase file, through the sign
// table reader beside it. The line reader never raises and keeps finite points, at most 8193 per
// polyline; the table reader reads or raises its 1044. Aborts on anything else, so that a fuzzer
// reports it.
void CheckUngenerateInput(const uint8_t* data, size_t size);
