#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The drop-shadow setting of picture effects. Kept for stored layouts; drawing applies no effect.
class TWClass_PictureEffectShadow : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureEffectShadow)

    enum : uint8_t
    {
        PropDrawShadow = 1,
        PropXOffset = 2,
        PropYOffset = 3,
        PropAlpha = 4,
        PropColor = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 4; }
    int32_t ClassChangeMsg() const override { return 217; }

    bool DrawShadow() const { return GetPVBoolean(PropDrawShadow); }
    void SetDrawShadow(bool value) { SetPVBoolean(PropDrawShadow, value); }
    int16_t XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(int16_t value) { SetPVInt16(PropXOffset, value); }
    int16_t YOffset() const { return GetPVInt16(PropYOffset); }
    void SetYOffset(int16_t value) { SetPVInt16(PropYOffset, value); }
    uint8_t Alpha() const { return GetPVByte(PropAlpha); }
    void SetAlpha(uint8_t value) { SetPVByte(PropAlpha, value); }
    int32_t Color() const { return GetPVInt32(PropColor); }
    void SetColor(int32_t value) { SetPVInt32(PropColor, value); }
    // The opacity the user sets: 255 - Alpha.
    uint8_t GUIAlpha() const { return uint8_t(255 - Alpha()); }
    void SetGUIAlpha(uint8_t value) { SetAlpha(uint8_t(255 - value)); }
};
