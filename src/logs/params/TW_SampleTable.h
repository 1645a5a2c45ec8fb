/*
 * Declares the parameter object for a sample table's three lines, each with its own id and
 * accessor.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// The table presentation of samples: its lines.
class TWClass_SampleTable : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleTable)

    enum : uint8_t
    {
        PropBoundaries = 1,
        PropSides = 2,
        PropTicks = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }
    // Differs from the 203 that the graphic, source and text parameter classes return, so don't
    // unify them.
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_Line* Boundaries() const;
    TWClass_Line* Sides() const;
    TWClass_Line* Ticks() const;
};
