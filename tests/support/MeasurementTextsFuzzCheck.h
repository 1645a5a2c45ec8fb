#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes (taken as UTF-8) as the texts of the measurement model: as a macro of each
// type (split, every token given a value, the final text built), and as each exchange text: rule
// text, programme text, comparison list, method lines and record defaults. A reader either reads
// or refuses with EBorlexError, leaving what it reads into as it was; what a writer writes reads
// back the same. Anything else (another exception, a crash, a changed list after a refusal, a
// difference after writing and reading back) aborts, so that a fuzzer reports it.
void CheckMeasurementTextsInput(const uint8_t* data, size_t size);
