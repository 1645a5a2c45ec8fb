#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes (UTF-8) as the parameter text of a map layer. A text that does not parse
// must raise EBorlexError 10975 and keep the text before; one that parses must come back unchanged
// and answer its sections, values, scales and colours without raising. Anything else aborts, so
// that a fuzzer reports it.
void CheckGisParamsInput(const uint8_t* data, size_t size);
