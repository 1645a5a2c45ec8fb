#pragma once

#include <cstdint>

// The type of a formula value: of the whole formula after it was built, of every node of its tree
// and of an operand a caller hands in.
enum class FormulaType : uint8_t
{
    NumType,
    StringType,
    BoolType,
};
