#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a text macro of a location object: the first three bytes choose the
// translation options (17 bits), the rest is the macro in UTF-8. The macro is expanded against a
// layer record of a borehole (with a coded field, components, general data and object-type
// variables) and over all its layers, with and without sub-layer texts. It must never raise, its
// results must stay within a bound linear in the macro's length, and no record of the object may
// change; anything else aborts, so that a fuzzer reports it.
void CheckObjectMacroInput(const uint8_t* data, size_t size);
