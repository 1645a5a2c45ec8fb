#pragma once

#include <cstddef>
#include <cstdint>

// The class-number table: the number every persistent class carries in the object stream.
struct TW_ClassTableEntry
{
    uint16_t Number;
    const char* Name;
};

extern const TW_ClassTableEntry BorlexClassTable[];
extern const std::size_t BorlexClassTableSize;

// Earlier names of two classes, still found in streams and texts.
extern const TW_ClassTableEntry BorlexClassAliases[];
extern const std::size_t BorlexClassAliasesSize;
