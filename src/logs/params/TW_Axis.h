#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;
class TWClass_TickLine;

// One axis line of a measured-curve axis with its main and help ticks.
class TWClass_Axis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Axis)

    enum : uint8_t
    {
        PropAxisLine = 1,
        PropMainTick = 2,
        PropHelpTick = 3,
    };

    void InitProperties() override;
    // "Top axis" / "Bottom axis" in a value axis, "Left axis" / "Right axis" in a depth axis,
    // else "Axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 87; }
    int32_t ClassChangeMsg() const override { return 202; }

    TWClass_Line* AxisLine() const;
    TWClass_TickLine* MainTick() const;
    TWClass_TickLine* HelpTick() const;
};
