#pragma once

#include <cstddef>
#include <cstdint>

// Reads the bytes as a tree of the older generation's stream format (any registered root), converts
// a dictionary, registration, object query, document folder tree, user palette or sign or symbol
// library root into the current class, reads a scene list also as a scene file of its own, and reads
// the bytes as each of the three files the loader opens by name. Each must either succeed or fail
// with the loader's errors, leave the string format Unicode and the family versions where a root put
// them.
void CheckLegacyStreamInput(const uint8_t* data, size_t size);
