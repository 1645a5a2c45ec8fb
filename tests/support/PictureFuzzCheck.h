#pragma once

#include <cstddef>
#include <cstdint>

// Loads arbitrary bytes as a picture of every picture type and as a picture file of any type:
// each loads, or raises 2816; a loaded picture has a size and gives its bitmap.
// Aborts on anything else, so that a fuzzer reports it. Needs a QGuiApplication.
void CheckPictureInput(const uint8_t* data, size_t size);
