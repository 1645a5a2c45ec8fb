#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// The line types of a well column: the borehole wall and the casing.
class TWClass_WellGraphicLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WellGraphicLines)

    enum : uint8_t
    {
        PropBoreholeLineOptions = 1,
        PropCasingLineOptions = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 31; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_Line* BoreholeLineOptions() const;
    TWClass_Line* CasingLineOptions() const;
};
