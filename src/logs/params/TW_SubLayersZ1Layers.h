#pragma once

#include "logs/params/TW_SubLayersAreaParams.h"

#include <QString>

#include <cstdint>

// The component areas of the Z1 family: no side lines.
class TWClass_SubLayersZ1Layers : public TWClass_SubLayersAreaParams
{
    BORLEX_CLASS(TWClass_SubLayersZ1Layers)

    void PrepareNewBorders(TWClass_LayerBorders& borders) const override;
};
