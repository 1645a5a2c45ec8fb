#pragma once

#include "logs/params/TW_SubLayersSymbolParams.h"

#include <QString>

#include <cstdint>

// The component symbols of the Z1 family, on the centre line.
class TWClass_SubLayersZ1Symbols : public TWClass_SubLayersSymbolParams
{
    BORLEX_CLASS(TWClass_SubLayersZ1Symbols)

    int16_t NewXOffset() const override { return 0; }
};
