#pragma once

#include <cstdint>

// Where in a field's code tree a searched code may stand.
enum class TSVQ_CodePosTree : uint8_t
{
    qcpt_egal = 0,
    // Only in the main level: no attribute node above it.
    qcpt_main = 1,
    // Only in the attributes of the main level: exactly one attribute node above it.
    qcpt_attr = 2,
};

// Whether a searched code may or must stand in a transition or an enumeration.
enum class TSVQ_CodePosMain : uint8_t
{
    qcpm_egal = 0,
    qcpm_allein = 1,
    qcpm_can = 2,
    qcpm_must = 3,
};

// Whether a searched code may or must carry attributes.
enum class TSVQ_CodePosAttr : uint8_t
{
    qcpa_egal = 0,
    qcpa_ohne = 1,
    qcpa_can = 2,
    qcpa_must = 3,
};

// The meaning of a list of partner or attribute codes: the only ones allowed, or the excluded ones.
enum class TSVQ_CodePosOnlyExcl : uint8_t
{
    qcp_only = 0,
    qcp_excl = 1,
};
