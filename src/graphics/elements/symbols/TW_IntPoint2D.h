#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One integer point of a draw command of a sign or symbol.
class TWClass_IntPoint2D : public TW_Borlex
{
    BORLEX_CLASS(TWClass_IntPoint2D)

    enum : uint8_t
    {
        PropX = 1,
        PropY = 2,
    };

    void InitProperties() override;

    int32_t X() const { return GetPVInt32(PropX); }
    void SetX(int32_t x) { SetPVInt32(PropX, x); }
    int32_t Y() const { return GetPVInt32(PropY); }
    void SetY(int32_t y) { SetPVInt32(PropY, y); }
};
