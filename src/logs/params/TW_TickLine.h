#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// The ticks of a scale or an axis: their pen and length (tenths of a millimetre), or a length the
// element chooses.
class TWClass_TickLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TickLine)

    enum : uint8_t
    {
        PropLine = 1,
        PropTickLength = 2,
        PropAutoLength = 3,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 87; }
    int32_t ClassChangeMsg() const override { return 202; }
    void InitRuntimeFields() override;
    // "Main help tags" or "Minor help tags" in a depth scale, else "Tag line".
    QString GetUserClassName() const override;

    TWClass_Line* Line() const;
    uint8_t TickLength() const { return GetPVByte(PropTickLength); }
    void SetTickLength(uint8_t value) { SetPVByte(PropTickLength, value); }
    bool AutoLength() const { return GetPVBoolean(PropAutoLength); }
    void SetAutoLength(bool value) { SetPVBoolean(PropAutoLength, value); }

    // The length the element takes when it chooses.
    int32_t DefaultLength = 10;
};
