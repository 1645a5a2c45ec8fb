/*
 * Declares the root node of a well column's settings, whose values all sit in child objects
 * reached through the accessors.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Forward declarations are enough because the accessors return pointers; the source file includes
// the full types.
class TWClass_Piezometers;
class TWClass_WellGraphicOptions;
class TWClass_WellHorScale;
class TWClass_WellSourceOptions;
class TWClass_WellText;

// The parameters of a well column: horizontal scale, data source, graphic options, texts and
// piezometers.
class TWClass_Well : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Well)

    enum : uint8_t
    {
        // Creation and lookup share these ids, which start at 2.
        PropWellHorScale = 2,
        PropWellSourceOptions = 3,
        PropWellGraphicOptions = 4,
        PropWellText = 5,
        PropPiezometers = 6,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_WellHorScale* WellHorScale() const;
    TWClass_WellSourceOptions* WellSourceOptions() const;
    TWClass_WellGraphicOptions* WellGraphicOptions() const;
    TWClass_WellText* WellText() const;
    TWClass_Piezometers* Piezometers() const;
};
