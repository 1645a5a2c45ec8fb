#pragma once

#include "foundation/util/W3_TC.h"

#include <array>
#include <cstdint>

// One drawable fill made of up to four signs, a sub-sign drawn over them and additional signs.
struct TDrawSign
{
    std::array<TSignQ, 4> MainSign{};
    uint8_t MainSignC = 0;
    // Index 0: no sub-sign.
    TSignQ SubSign;
    uint32_t BackColor = SignColorWhite;
    uint32_t SignColor = SignColorBlack;
    bool Transparent = false;
    std::array<int32_t, 4> AddSign{};
    int32_t AddSignC = 0;

    // No signs, white background, black signs, opaque.
    void Reset();
    // Same signs and colours (only the used entries count); transparency is not compared.
    bool EqualWith(const TDrawSign& other) const;
    // The used entries: the counts limited to what the arrays hold.
    int UsedMainSigns() const;
    int UsedAddSigns() const;
};
