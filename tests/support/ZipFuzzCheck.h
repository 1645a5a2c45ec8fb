#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a ZIP archive, unpacking it into a fresh folder and in place: either
// every file lands inside the folder, or the reader refuses with an EBorlexError and the folder
// stays empty. Aborts on anything else, so that a fuzzer reports it.
void CheckZipInput(const uint8_t* data, size_t size);
