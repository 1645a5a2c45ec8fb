#pragma once

#include <cstdint>

// What a copy of objects takes along: documents, measurement values, and how the destination's
// measurement data types are brought up to the source's.
enum TCopyObjectOption : uint8_t
{
    cpop_Documents,
    cpop_Measurements,
    // Root data types the destination lacks are added.
    cpop_AddMissingDataTypes,
    // Parameters a root data type of the destination lacks are added.
    cpop_AddMissingMesParameters,
    // Missing data types are added only when an object brings values of them.
    cpop_SkipEmptyDataTypes,
};
// A set of options, bit = ordinal.
using TCopyObjectOptions = uint8_t;
constexpr TCopyObjectOptions CopyOptionBit(TCopyObjectOption option)
{
    return static_cast<TCopyObjectOptions>(1u << option);
}
// "Copy measurement values".
inline constexpr TCopyObjectOptions CopyMeasurementOptions = CopyOptionBit(cpop_Measurements) |
                                                             CopyOptionBit(cpop_AddMissingDataTypes) |
                                                             CopyOptionBit(cpop_AddMissingMesParameters);
