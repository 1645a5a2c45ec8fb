#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a time line's time-axis divisions: main divisions and help ticks.
class TWClass_QVC_TimeLineTimeAxisScale : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_TimeLineTimeAxisScale)

    static constexpr uint16_t ClassNumber = 1253;

    enum : uint8_t
    {
        PropMainTick = 1,
        PropHelpTick = 2,
    };

    void InitProperties() override;
    // "Axis scale time axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 55; }
    int32_t ClassChangeMsg() const override { return 203; }

    uint8_t MainTick() const { return GetPVByte(PropMainTick); }
    void SetMainTick(uint8_t value) { SetPVByte(PropMainTick, value); }
    uint8_t HelpTick() const { return GetPVByte(PropHelpTick); }
    void SetHelpTick(uint8_t value) { SetPVByte(PropHelpTick, value); }

protected:
    int32_t SelectorHelpID() const override { return 8992; }
};
