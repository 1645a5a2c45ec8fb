#pragma once

#include "foundation/util/TW_TimeRange.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick setting of a time line's start counted back from today: so many periods of a kind.
class TWClass_QVC_TimeLineStartRelative : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_TimeLineStartRelative)

    static constexpr uint16_t ClassNumber = 448;

    enum : uint8_t
    {
        PropStartRelativeType = 1,
        PropStartRelative = 2,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 203; }

    TTimeRange StartRelativeType() const { return TTimeRange(GetPVByte(PropStartRelativeType)); }
    void SetStartRelativeType(TTimeRange value) { SetPVByte(PropStartRelativeType, uint8_t(value)); }
    uint32_t StartRelative() const { return GetPVWord32(PropStartRelative); }
    void SetStartRelative(uint32_t value) { SetPVWord32(PropStartRelative, value); }
};
