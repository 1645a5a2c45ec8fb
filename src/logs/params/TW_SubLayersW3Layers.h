#pragma once

#include "logs/params/TW_SubLayersAreaParams.h"

#include <QString>

#include <cstdint>

// The component areas of W3 and ME logs: neither sides nor boundaries.
class TWClass_SubLayersW3Layers : public TWClass_SubLayersAreaParams
{
    BORLEX_CLASS(TWClass_SubLayersW3Layers)

    void PrepareNewBorders(TWClass_LayerBorders& borders) const override;
};
