#pragma once

#include <cstddef>
#include <cstdint>

// Runs a fuzz check over every file of a corpus folder below the test fixtures, as the fuzzer
// does over its inputs; the check aborts on a finding. Fails the test for an empty or missing
// folder, so that a corpus cannot silently stop running.
using TFuzzCheck = void (*)(const uint8_t* data, size_t size);
void RunFuzzCorpus(const char* corpusFolder, TFuzzCheck check);
