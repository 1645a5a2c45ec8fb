#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a field text of a SEP1 layer (UTF-8; the first byte chooses the field's
// code list) and runs it through the layer-description splitter (the text must come back
// unchanged), the whole-text rules of a fixed rule set (with an empty-matching and a backtracking
// regular expression; a rule that runs out of its limits must raise its error and change
// nothing) and the converter's passes over the code lists that are loaded. Anything else that
// goes wrong aborts, so that a fuzzer reports it.
void CheckSep1ConversionInput(const uint8_t* data, size_t size);
