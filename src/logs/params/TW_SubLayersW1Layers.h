#pragma once

#include "logs/params/TW_SubLayersAreaParams.h"

#include <QString>

#include <cstdint>

// The component areas of W1 logs: side lines, no boundaries.
class TWClass_SubLayersW1Layers : public TWClass_SubLayersAreaParams
{
    BORLEX_CLASS(TWClass_SubLayersW1Layers)

    void PrepareNewBorders(TWClass_LayerBorders& borders) const override;
};
