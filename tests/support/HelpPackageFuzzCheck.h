#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a help language package: opened or refused quietly, its topic texts
// read as RTF with their jump marks turned into links, and searched. Aborts on a crash or an
// exception other than the program's, so that a fuzzer reports it.
void CheckHelpPackageInput(const uint8_t* data, size_t size);
