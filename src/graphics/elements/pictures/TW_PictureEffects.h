#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_PictureEffectColoring;
class TWClass_PictureEffectShadow;
class TWClass_PictureEffectTransparency;
class TWClass_PictureEffectVignette;

// The effect settings of a picture. Kept for stored layouts and their property pages; no picture
// owns one and drawing applies no effect.
class TWClass_PictureEffects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureEffects)

    enum : uint8_t
    {
        PropUseEffects = 1,
        PropEffectShadow = 2,
        PropEffectColoring = 3,
        PropEffectVignette = 4,
        PropEffectTransparency = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 85; }
    int32_t ClassChangeMsg() const override { return 216; }
    // The effects show only while they are used.
    void TreeViewUI_CreateChildNodes() override;

    bool UseEffects() const { return GetPVBoolean(PropUseEffects); }
    void SetUseEffects(bool value) { SetPVBoolean(PropUseEffects, value); }
    TWClass_PictureEffectShadow* EffectShadow() const;
    TWClass_PictureEffectColoring* EffectColoring() const;
    TWClass_PictureEffectVignette* EffectVignette() const;
    TWClass_PictureEffectTransparency* EffectTransparency() const;
};
