#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SubLayersKWEPLayers;
class TWClass_SubLayersKWEPSymbols;

// The sub-layer parameters of the KWEP family.
class TWClass_SubLayersKWEP : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersKWEP)

    enum : uint8_t
    {
        PropSubLayersKWEPSymbols = 1,
        PropSubLayersKWEPLayers = 2,
    };

    void InitProperties() override;

    TWClass_SubLayersKWEPSymbols* SubLayersKWEPSymbols() const;
    TWClass_SubLayersKWEPLayers* SubLayersKWEPLayers() const;
};
