#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SubLayersZ1Layers;
class TWClass_SubLayersZ1Symbols;

// The sub-layer parameters of the Z1 family (Z1, Yemen, EN ISO, SEP 3, OENORM B 4400).
class TWClass_SubLayersZ1 : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersZ1)

    enum : uint8_t
    {
        PropSubLayersZ1Symbols = 1,
        PropSubLayersZ1Layers = 2,
    };

    void InitProperties() override;

    TWClass_SubLayersZ1Symbols* SubLayersZ1Symbols() const;
    TWClass_SubLayersZ1Layers* SubLayersZ1Layers() const;
};
