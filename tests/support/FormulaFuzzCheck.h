#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a formula of the formula language (UTF-8; the first byte chooses the
// use: a value, a value with its error text, a condition, or a text with "%CALC" macros) with two
// operands, "$Depth$" a number and "$Name$" a text. A formula that does not build or calculate
// must say so (false, an error text, or EBorlexError for a condition); anything else aborts, so
// that a fuzzer reports it.
void CheckFormulaInput(const uint8_t* data, size_t size);
