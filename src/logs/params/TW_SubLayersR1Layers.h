#pragma once

#include "logs/params/TW_SubLayersAreaParams.h"

#include <QString>

#include <cstdint>

// The component areas of R1 logs: neither sides nor boundaries.
class TWClass_SubLayersR1Layers : public TWClass_SubLayersAreaParams
{
    BORLEX_CLASS(TWClass_SubLayersR1Layers)

    void PrepareNewBorders(TWClass_LayerBorders& borders) const override;
};
