#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a message format with arguments: the first byte gives the number of
// arguments (0 to 7), each of the next takes an argument of the kind it names (integers of each
// width, numbers including infinite ones, dates, texts, an empty value), the rest is the format
// in UTF-8. Formatting never raises and its text stays within what the format can ask for;
// anything else aborts, so that a fuzzer reports it.
void CheckMessageFormatInput(const uint8_t* data, size_t size);
