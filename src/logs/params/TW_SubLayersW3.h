#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SubLayersW3Layers;

// The sub-layer parameters of W3 and ME logs.
class TWClass_SubLayersW3 : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersW3)

    enum : uint8_t
    {
        PropSubLayersW3Layers = 1,
    };

    void InitProperties() override;

    TWClass_SubLayersW3Layers* SubLayersW3Layers() const;
};
