#pragma once

#include <cstddef>
#include <cstdint>

// Runs arbitrary bytes through the readers of 3D world points: as an ungenerate TIN file and as
// text lines. Either reader takes points whose coordinates are all finite, the file reader at
// most 8193 of them, and neither raises. Aborts on anything else, so that a fuzzer reports it.
void CheckWorldPointsInput(const uint8_t* data, size_t size);
