#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a chart axis's divisions: a number of main divisions or a step between
// them, and the help ticks of each.
class TWClass_QVC_AxisScale : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_AxisScale)

    static constexpr uint16_t ClassNumber = 1058;

    enum : uint8_t
    {
        PropMainTick = 1,
        PropHelpTick = 2,
        PropUseMainTick = 3,
        PropStep = 4,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 203; }

    uint8_t MainTick() const { return GetPVByte(PropMainTick); }
    void SetMainTick(uint8_t value) { SetPVByte(PropMainTick, value); }
    uint8_t HelpTick() const { return GetPVByte(PropHelpTick); }
    void SetHelpTick(uint8_t value) { SetPVByte(PropHelpTick, value); }
    bool UseMainTick() const { return GetPVBoolean(PropUseMainTick); }
    void SetUseMainTick(bool value) { SetPVBoolean(PropUseMainTick, value); }
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
};
