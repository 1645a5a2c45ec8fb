#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One dash and the gap after it, in hundredths of a millimetre.
class TWClass_UserPenStyleItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserPenStyleItem)

    enum : uint8_t
    {
        PropDashLen = 1,
        PropSpaceLen = 2,
    };

    void InitProperties() override;

    uint32_t DashLen() const { return GetPVWord32(PropDashLen); }
    void SetDashLen(uint32_t value) { SetPVWord32(PropDashLen, value); }
    uint32_t SpaceLen() const { return GetPVWord32(PropSpaceLen); }
    void SetSpaceLen(uint32_t value) { SetPVWord32(PropSpaceLen, value); }
};
