#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a time line's time range: its absolute start and end.
class TWClass_QVC_TimeLineAxisRange : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_TimeLineAxisRange)

    static constexpr uint16_t ClassNumber = 476;

    enum : uint8_t
    {
        PropStartAbsolute = 1,
        PropEndAbsolute = 2,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 203; }

    double StartAbsolute() const { return GetPVTDateTime(PropStartAbsolute); }
    void SetStartAbsolute(double value) { SetPVTDateTime(PropStartAbsolute, value); }
    double EndAbsolute() const { return GetPVTDateTime(PropEndAbsolute); }
    void SetEndAbsolute(double value) { SetPVTDateTime(PropEndAbsolute, value); }
};
