#pragma once

#include <cstdint>
#include <span>

// A parameter whose value is calculated at run time by the report statistics or the grain-size
// analysis, offered in parameter lists like a field: its macro variable name (with the leading
// "%"), field type letter, length, decimals and the text number of its long name.
struct TLTO_RuntimeCalculatedParam
{
    const char16_t* MacroVarName;
    char16_t VarType;
    uint8_t VarUnit1;
    uint8_t VarUnit2;
    uint16_t LongnameRes;
};

// Statistics of measured parameters.
std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedMesParamStatistics();
// Grain-size analysis: the sieve masses (the second table repeats the first), the
// hydrometer, the results and the classification.
std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainSieveMasses();
std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainSieveMasses2();
std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainHydrometer();
std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainResults();
std::span<const TLTO_RuntimeCalculatedParam> RuntimeCalculatedGrainClassification();
