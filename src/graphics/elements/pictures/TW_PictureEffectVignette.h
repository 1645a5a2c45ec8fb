#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The vignette setting of picture effects. Kept for stored layouts; drawing applies no effect.
class TWClass_PictureEffectVignette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureEffectVignette)

    enum : uint8_t
    {
        PropDrawVignette = 1,
        PropDimension = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 69; }
    int32_t ClassChangeMsg() const override { return 219; }

    bool DrawVignette() const { return GetPVBoolean(PropDrawVignette); }
    void SetDrawVignette(bool value) { SetPVBoolean(PropDrawVignette, value); }
    int16_t Dimension() const { return GetPVInt16(PropDimension); }
    void SetDimension(int16_t value) { SetPVInt16(PropDimension, value); }
};
