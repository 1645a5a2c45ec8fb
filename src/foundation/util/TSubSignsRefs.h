#pragma once

#include "foundation/util/W3_TC.h"

#include <array>
#include <cstdint>

// The sub-signs of a layer chosen to be drawn.
struct TSubSignsRefs
{
    std::array<TCodeSignRef, 6> SubSigns{};
    int32_t SubSignsC = 0;

    // Equal counts and, for every used entry, equal index, quantity and colours (shares are not
    // compared).
    bool EqualWith(const TSubSignsRefs& other) const;
    // The count limited to what the array holds.
    int UsedSubSigns() const;
};
