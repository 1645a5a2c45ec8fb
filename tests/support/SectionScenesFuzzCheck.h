#pragma once

#include <cstddef>
#include <cstdint>

// Runs arbitrary bytes through the loader of section scene lists (".WSZ") and, as a line file,
// through the section's line reader. A scene list reads or is refused with an error of its text
// number, leaving the list as it was; what it read saves and reads back alike. A line file gives
// finite vertices or the reader's error. Aborts on anything else, so that a fuzzer reports it.
void CheckSectionScenesInput(const uint8_t* data, size_t size);
