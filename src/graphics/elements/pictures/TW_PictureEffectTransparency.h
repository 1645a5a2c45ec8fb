#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The transparency setting of picture effects. Kept for stored layouts; drawing applies no effect.
class TWClass_PictureEffectTransparency : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureEffectTransparency)

    enum : uint8_t
    {
        PropUseTransparency = 1,
        PropTransparency = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 450; }
    int32_t ClassChangeMsg() const override { return 220; }

    bool UseTransparency() const { return GetPVBoolean(PropUseTransparency); }
    void SetUseTransparency(bool value) { SetPVBoolean(PropUseTransparency, value); }
    uint8_t Transparency() const { return GetPVByte(PropTransparency); }
    void SetTransparency(uint8_t value) { SetPVByte(PropTransparency, value); }
    // The transparency the user sets: 255 - Transparency.
    uint8_t GUITransparency() const { return uint8_t(255 - Transparency()); }
    void SetGUITransparency(uint8_t value) { SetTransparency(uint8_t(255 - value)); }
};
