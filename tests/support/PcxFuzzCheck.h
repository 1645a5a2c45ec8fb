#pragma once

#include <cstddef>
#include <cstdint>

// Decodes arbitrary bytes as a PCX picture, directly and as a picture of the PCX type: a null
// image, or one of the size the header gives; the picture type raises 2816 for data that does
// not decode. Aborts on anything else, so that a fuzzer reports it.
void CheckPcxInput(const uint8_t* data, size_t size);
