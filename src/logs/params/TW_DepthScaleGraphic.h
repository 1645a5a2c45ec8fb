#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;
class TWClass_TickLine;

// A depth scale drawn as an axis line with ticks, or as alternating rectangles.
enum class TDepthScaleDrawType : uint8_t
{
    dsdt_simple,
    dsdt_rectangles,
};

// The drawing of a depth scale: an axis line with ticks or alternating rectangles (width in tenths
// of a millimetre), the axis pen and the main and help ticks.
class TWClass_DepthScaleGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DepthScaleGraphic)

    enum : uint8_t
    {
        PropDrawType = 1,
        PropRectangleWidth = 2,
        PropAxisLine = 3,
        PropMainTick = 4,
        PropHelpTick = 5,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "View".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 27; }
    int32_t ClassChangeMsg() const override { return 202; }

    TDepthScaleDrawType DrawType() const;
    void SetDrawType(TDepthScaleDrawType value) { SetPVByte(PropDrawType, static_cast<uint8_t>(value)); }
    uint8_t RectangleWidth() const { return GetPVByte(PropRectangleWidth); }
    void SetRectangleWidth(uint8_t value) { SetPVByte(PropRectangleWidth, value); }
    TWClass_Line* AxisLine() const;
    TWClass_TickLine* MainTick() const;
    TWClass_TickLine* HelpTick() const;
};
