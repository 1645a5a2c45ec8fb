#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SubLayersR1Layers;

// The sub-layer parameters of R1 logs.
class TWClass_SubLayersR1 : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersR1)

    enum : uint8_t
    {
        PropSubLayersR1Layers = 1,
    };

    void InitProperties() override;

    TWClass_SubLayersR1Layers* SubLayersR1Layers() const;
};
