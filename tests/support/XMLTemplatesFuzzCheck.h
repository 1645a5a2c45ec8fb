#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as an XML template configuration and as a single template file: each load
// either succeeds or raises the system's error; a configuration that loads saves, loads and saves
// again to the same bytes; texts are read as Unicode afterwards. Aborts on anything else, so that a
// fuzzer reports it.
void CheckXMLTemplatesInput(const uint8_t* data, size_t size);
