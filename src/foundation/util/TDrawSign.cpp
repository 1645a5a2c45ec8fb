/*
 * Resets, bounds and compares fills; the counts decide which array entries matter.
 */
#include "foundation/util/TDrawSign.h"

#include <algorithm>

void TDrawSign::Reset()
{
    // Old array entries stay behind, out of use once the counts are 0.
    MainSignC = 0;
    SubSign = TSignQ{};
    BackColor = SignColorWhite;
    SignColor = SignColorBlack;
    Transparent = false;
    AddSignC = 0;
}

int TDrawSign::UsedMainSigns() const
{
    return std::min<int>(MainSignC, static_cast<int>(MainSign.size()));
}

int TDrawSign::UsedAddSigns() const
{
    return std::clamp<int32_t>(AddSignC, 0, static_cast<int32_t>(AddSign.size()));
}

bool TDrawSign::EqualWith(const TDrawSign& other) const
{
    // Raw counts are compared first, so this object's used length also fits the other; counts 5
    // and 6 differ although both use 4 entries.
    if (MainSignC != other.MainSignC || AddSignC != other.AddSignC)
        return false;
    if (!std::equal(MainSign.begin(), MainSign.begin() + UsedMainSigns(), other.MainSign.begin()))
        return false;
    if (!std::equal(AddSign.begin(), AddSign.begin() + UsedAddSigns(), other.AddSign.begin()))
        return false;
    return SubSign == other.SubSign && BackColor == other.BackColor && SignColor == other.SignColor;
}
