#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a selection condition (UTF-8 after the first byte, whose bits choose
// how it is decided: for a record of a small table, strictly, or for one single value). The
// table has a text "A", a number "DEPTH", a date "D" and a time stamp "T"; the record's values
// hold apostrophes, operators and brackets. The decisions that never raise must not raise; the
// one that may raise must raise EBorlexError only. Anything else aborts, so that a fuzzer reports
// it.
void CheckSelectionConditionInput(const uint8_t* data, size_t size);
