#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SubLayersW1Interbedding;
class TWClass_SubLayersW1Layers;

// The sub-layer parameters of W1 logs.
class TWClass_SubLayersW1 : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersW1)

    enum : uint8_t
    {
        PropSubLayersW1Layers = 1,
        PropSubLayersW1Interbedding = 2,
    };

    void InitProperties() override;

    TWClass_SubLayersW1Layers* SubLayersW1Layers() const;
    TWClass_SubLayersW1Interbedding* SubLayersW1Interbedding() const;
};
