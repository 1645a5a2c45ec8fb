#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One sign of a fill: its number in the sign library (0: none; for a brush fill, main sign 1
// holds the index of the plain fill) and its share in the mix, 1 .. 5.
class TWClass_SingleSign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SingleSign)

    enum : uint8_t
    {
        PropIndex = 1,
        PropIntensity = 2,
    };

    void InitProperties() override;
    // An intensity of 0 or above 5 becomes 1.
    void CheckPropertyValues() override;

    uint16_t Index() const { return GetPVWord16(PropIndex); }
    void SetIndex(uint16_t index) { SetPVWord16(PropIndex, index); }
    uint8_t Intensity() const { return GetPVByte(PropIntensity); }
    void SetIntensity(uint8_t intensity) { SetPVByte(PropIntensity, intensity); }
};
