#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a grain-size catalogue, once as its file and once as class XML: each
// load either succeeds or raises the system's error; a catalogue that loads saves, loads and saves
// again to the same bytes; texts are read as Unicode afterwards. Aborts on anything else, so that a
// fuzzer reports it.
void CheckGrainConfigInput(const uint8_t* data, size_t size);
