#include "foundation/util/TSubSignsRefs.h"

#include <algorithm>

int TSubSignsRefs::UsedSubSigns() const
{
    return std::clamp<int32_t>(SubSignsC, 0, static_cast<int32_t>(SubSigns.size()));
}

bool TSubSignsRefs::EqualWith(const TSubSignsRefs& other) const
{
    if (SubSignsC != other.SubSignsC)
        return false;
    for (int i = 0; i < UsedSubSigns(); ++i) {
        const TCodeSignRef& a = SubSigns[static_cast<size_t>(i)];
        const TCodeSignRef& b = other.SubSigns[static_cast<size_t>(i)];
        if (a.Index != b.Index || a.Quantity != b.Quantity || a.BackColor != b.BackColor ||
            a.SignColor != b.SignColor)
            return false;
    }
    return true;
}
