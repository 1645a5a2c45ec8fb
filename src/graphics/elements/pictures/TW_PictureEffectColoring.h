#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The colouring setting of picture effects. Kept for stored layouts; drawing applies no effect.
class TWClass_PictureEffectColoring : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureEffectColoring)

    enum : uint8_t
    {
        PropColoring = 1,
        PropHue = 2,
        PropSaturation = 3,
        PropBrightness = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 68; }
    int32_t ClassChangeMsg() const override { return 218; }

    bool Coloring() const { return GetPVBoolean(PropColoring); }
    void SetColoring(bool value) { SetPVBoolean(PropColoring, value); }
    uint8_t Hue() const { return GetPVByte(PropHue); }
    void SetHue(uint8_t value) { SetPVByte(PropHue, value); }
    uint8_t Saturation() const { return GetPVByte(PropSaturation); }
    void SetSaturation(uint8_t value) { SetPVByte(PropSaturation, value); }
    int16_t Brightness() const { return GetPVInt16(PropBrightness); }
    void SetBrightness(int16_t value) { SetPVInt16(PropBrightness, value); }
};
