#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as UTF-8 lines: a unit expression to convert from, one to convert to, then
// "symbol=rule" lines that add units to a small catalogue (the form of a unit file's rules).
// Parsing and converting must answer true or false or raise EBorlexError (rules that lead back to
// their own unit); anything else aborts, so that a fuzzer reports it.
void CheckUnitExpressionInput(const uint8_t* data, size_t size);
