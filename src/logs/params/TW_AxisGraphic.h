#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Axis;

// The two axis lines of a measured-curve axis: top and bottom of a value axis, left and right of a
// depth axis.
class TWClass_AxisGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_AxisGraphic)

    enum : uint8_t
    {
        PropTopLeft = 1,
        PropBottomRight = 2,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 202; }

    TWClass_Axis* TopLeft() const;
    TWClass_Axis* BottomRight() const;
    // The lengths the ticks take when they choose: main ticks of the first line 10, all others 0.
    void SetDefaultTickLengths() const;
    // The ticks of the second line are not drawn (a new axis).
    void ClearBottomRightTicks() const;
    // Both lines as nodes under the owning axis's node.
    void AddLineNodes(TW_Borlex& owner) const;
};
