#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as coded input (UTF-8 after the first byte, which chooses the use): a code
// string walked by the parser in a plain or a SEP layer field, a code string checked as a coded
// field of dictionaries with brackets, colons, depths, joined and unique codes, or a SEP3 or KA4
// layer text checked and translated on its code tree. The walk must move on with every piece and
// stay inside the text, a failed check must name its error and a place inside the text, and the
// tree must answer a faulty node exactly for a finding; anything else aborts, so that a fuzzer
// reports it.
void CheckCodeInput(const uint8_t* data, size_t size);
