#pragma once

#include "logs/params/TW_SubLayersSymbolParams.h"

#include <QString>

#include <cstdint>

// The component symbols of the KWEP family, 8 mm right of the centre line.
class TWClass_SubLayersKWEPSymbols : public TWClass_SubLayersSymbolParams
{
    BORLEX_CLASS(TWClass_SubLayersKWEPSymbols)

    int16_t NewXOffset() const override { return 80; }
};
