#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as the registry file: every key below the root, its values and their
// kinds read without failing and without writing the file; a string, an integer and binary data
// written read back as they were and leave every other key as it was, and so does erasing the
// key again. The registry file in use is restored afterwards. Aborts on anything else, so that a
// fuzzer reports it.
void CheckRegistryInput(const uint8_t* data, size_t size);
