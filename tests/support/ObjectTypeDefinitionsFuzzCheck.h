#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as an "LTPDEF.SYS" and does what the program does with a loaded one: the
// structure check, the look-ups of the installation tree, a save. What was saved must load again
// and save to the same bytes. A file that is damaged, too new or too old must be refused with
// EBorlexError; anything else aborts, so that a fuzzer reports it.
void CheckObjectTypeDefinitionsInput(const uint8_t* data, size_t size);
