#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TW_MetaClass;

// The log parameter classes the check loads, in the order its first byte picks them.
const std::vector<const TW_MetaClass*>& LogParamsFuzzClasses();

// Loads arbitrary bytes as the stream of a log parameter class: the first byte picks the class
// (modulo the list), the second the string format (0 Unicode, else 8-bit), the rest is the
// object's record. Either the object loads and storing it again gives bytes that load to the
// same bytes, or the load raises an EBorlexError and the object stays as it was. Aborts on
// anything else, so that a fuzzer reports it.
void CheckLogParamsInput(const uint8_t* data, size_t size);
