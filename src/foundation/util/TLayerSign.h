#pragma once

#include "foundation/util/TDrawSign.h"
#include "foundation/util/TSubSignsRefs.h"
#include "foundation/util/W3_TC.h"

#include <array>
#include <cstdint>

// All signs of one layer: main signs with their shares, sub-signs, additional signs and legends.
// Counts beyond what an array holds are read as full arrays; negative counts as none.
struct TLayerSign
{
    std::array<TCodeSignRef, 4> MainSigns{};
    int32_t MainSignsC = 0;
    std::array<TCodeSignRef, 6> SubSigns{};
    int32_t SubSignsC = 0;
    std::array<int32_t, 4> AddSigns{};
    int32_t AddSignsC = 0;
    std::array<TLegendSign, 4> MainLegendSigns{};
    int32_t MainLegendSignsC = 0;
    std::array<TLegendSign, 6> SubLegendSigns{};
    int32_t SubLegendSignsC = 0;

    // Sets the five counts to 0; the entries stay.
    void Reset();
    // The draw sign of the main signs from position offset on, with the additional signs.
    void CreateMainSign(int32_t offset, TDrawSign& drawSign) const;
    // Puts a dense first sub-sign (quantity 10 or more) over the draw sign.
    void AddSubSign(TDrawSign& drawSign) const;
    // Selects the sub-signs, in order, whose quantities fit together within breakPercent;
    // returns their summed quantity.
    int32_t CalcSubSignsRefs(int32_t breakPercent, TSubSignsRefs& theS) const;
    // Main signs and sub-sign of a draw sign, in its colours; additional signs are not taken.
    void CreateFromDrawSign(const TDrawSign& inpSgn);
    // Background of the first main sign when it has a quantity, else white.
    uint32_t GetMainBackColor() const;
    // Gives every visible main sign the background colour, or creates a plain one of it.
    void MergeSignAndBackColor(uint32_t colour);
    // Whether the two layers draw the same and may be merged, by the comparison type.
    bool EqualWith(const TLayerSign& other, int32_t breakPercent, TLayerSignType layerSignType) const;

    int UsedMainSigns() const;
    int UsedSubSigns() const;
};
