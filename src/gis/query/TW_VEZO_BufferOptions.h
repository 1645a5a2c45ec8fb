#pragma once

#include "foundation/model/TW_Borlex.h"

// The distance of a buffer operation, in map units.
class TWClass_VEZO_BufferOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_BufferOptions)

    enum : uint8_t
    {
        PropDistance = 1,
    };

    void InitProperties() override;

    double Distance() const { return GetPVReal(PropDistance); }
    void SetDistance(double distance) { SetPVReal(PropDistance, distance); }
};
