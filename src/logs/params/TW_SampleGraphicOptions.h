/*
 * Declares a parameter object whose parts are reached by property id. The accessors return
 * pointers to classes that are only forward declared here, so code that uses the results must
 * include their headers.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;
class TWClass_SampleGraphic;

// The graphic presentation of samples: symbol settings and their lines.
class TWClass_SampleGraphicOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleGraphicOptions)

    enum : uint8_t
    {
        // Each id must stay unique in the class, because InitProperties and the accessors use it
        // as the key.
        PropSampleGraphic = 1,
        PropSymbolLine = 2,
        PropBottomTick = 3,
        PropDepthTick = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 76; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_SampleGraphic* SampleGraphic() const;
    TWClass_Line* SymbolLine() const;
    TWClass_Line* BottomTick() const;
    TWClass_Line* DepthTick() const;
};
