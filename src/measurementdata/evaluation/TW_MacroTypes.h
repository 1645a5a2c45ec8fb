#pragma once

#include <cstdint>

// How the final text of a macro is used.
enum TMacroType : uint8_t
{
    mpmact_Numeric,   // calculated as a number
    mpmact_Text,      // a text result
    mpmact_Condition, // a selection condition over a record of its own
};

// What the name of a parameter token refers to.
enum TMacroParameterType : uint8_t
{
    mpaty_undefined,
    mpaty_BorlexObject,
    mpaty_DesignProfile,
    mpaty_DataType,
    mpaty_RelatedDataType,
    mpaty_SubDataType,
    mpaty_System,
    mpaty_Constant,
    mpaty_Mean,
    mpaty_RecordStructure,
    mpaty_VEZOFunction,
};

// The outcome of binding and evaluating a parameter.
enum TMacroParameterState : uint8_t
{
    mpast_undefined,
    mpast_ParameterMissing,
    mpast_EmptyValue,
    mpast_RecordValue,
};

// From the format letter of a token: O, B, D, R, M.
enum TMacroParameterFormat : uint8_t
{
    mpfmt_without,
    mpfmt_OriginalValue,
    mpfmt_CalcDetectionLimit,
    mpfmt_UseDefaultValue,
    mpfmt_DictionaryRecode,
    mpfmt_CalcMean,
};

// The statistic operator in front of the first ">" of a name.
enum TMacroStatisticType : uint8_t
{
    mpstat_None,
    mpstat_Min,
    mpstat_Max,
    mpstat_Sum,
    mpstat_Count,
    mpstat_Mean,
    mpstat_StdDev,
    mpstat_Variance,
    mpstat_VarianceCoeff,
};
