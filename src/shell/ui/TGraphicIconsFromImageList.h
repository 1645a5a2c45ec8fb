#pragma once

#include "graphics/elements/base/IBorlexGraphicIcons.h"

// The frame icons of graphics from the program's class pictures.
class TGraphicIconsFromImageList final : public IBorlexGraphicIcons
{
public:
    QImage Icon(int32_t imageIndex) const override;

    static void Install();
    static void Remove();
};
