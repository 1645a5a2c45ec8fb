#pragma once

#include <cstdint>

// The reserved fields at the front of every measurement record; the parameters of the data type
// follow from MesFld_FirstParameter on.
inline constexpr int32_t MesFld_INVID = 0;
inline constexpr int32_t MesFld_INVTYPE = 1;
inline constexpr int32_t MesFld_SMPID = 2;
inline constexpr int32_t MesFld_SMPNAME = 3;
inline constexpr int32_t MesFld_SMPDATE = 4;
inline constexpr int32_t MesFld_SMPTIME = 5;
inline constexpr int32_t MesFld_PARSMPID = 6;
inline constexpr int32_t MesFld_BORLEXGUID = 7;
inline constexpr int32_t MesFld_FirstParameter = 8;
// The database form of a measurement record has no PARSMPID and BORLEXGUID: only the first six
// reserved fields.
inline constexpr int32_t MesFld_DatabaseReservedCount = 6;
