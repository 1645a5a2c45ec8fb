#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// The pens of the horizontal layer boundaries and of the vertical sides of the layer fills; a pen
// of style 0 is not drawn. Owners give new pens defaults of their own.
class TWClass_LayerBorders : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayerBorders)

    enum : uint8_t
    {
        PropBoundaries = 1,
        PropSides = 2,
    };

    void InitProperties() override;
    // "Outline".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 31; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_Line* Boundaries() const;
    TWClass_Line* Sides() const;
};
