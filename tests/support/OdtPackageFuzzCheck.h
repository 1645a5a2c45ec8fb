#pragma once

#include <cstddef>
#include <cstdint>

// Opens arbitrary bytes as a report template. A package that is refused must raise EBorlexError
// 1044 and leave its extraction folder empty; one that opens must find its commands, reset to
// its texts and, written again, open once more with the same texts. Anything else aborts, so
// that a fuzzer reports it.
void CheckOdtPackageInput(const uint8_t* data, size_t size);
