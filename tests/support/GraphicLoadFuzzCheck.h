#pragma once

#include <cstddef>
#include <cstdint>

// Loads arbitrary bytes as a graphic document into a document that already holds a layout, then
// saves what was loaded and loads that again, then calculates and draws it into small pictures.
// Returns normally when the bytes loaded (the saved form reads back to a stream of the same size,
// and the drawing succeeds or is refused with a numbered EBorlexError) or were refused with an
// EBorlexError that left the document as it was; aborts on anything else, so that a fuzzer reports
// it.
void CheckGraphicLoadInput(const uint8_t* data, size_t size);
