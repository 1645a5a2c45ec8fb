#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <cstdint>

// An integer rectangle: the drawing extent of a sign.
class TWClass_IntRectangle : public TW_Borlex
{
    BORLEX_CLASS(TWClass_IntRectangle)

    enum : uint8_t
    {
        PropLeft = 1,
        PropTop = 2,
        PropRight = 3,
        PropBottom = 4,
    };

    void InitProperties() override;

    void SetRect(const TWRect& rect);
    TWRect Rect() const;
};
