#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as the kernel's output file and as its first result file beside it, into
// a copy of a stored run of a project in a registered SQLite file. The read either takes the
// result, with one to three new objects (the result, its ground model, its foundation) and the
// result file gone, or refuses it with EBorlexError, leaving no object of it behind; anything else
// aborts, so that a fuzzer reports it.
void CheckKernelResultInput(const uint8_t* data, size_t size);

