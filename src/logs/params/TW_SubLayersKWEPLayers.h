#pragma once

#include "logs/params/TW_SubLayersAreaParams.h"

#include <QString>

#include <cstdint>

// The component areas of the KWEP family: no side lines.
class TWClass_SubLayersKWEPLayers : public TWClass_SubLayersAreaParams
{
    BORLEX_CLASS(TWClass_SubLayersKWEPLayers)

    void PrepareNewBorders(TWClass_LayerBorders& borders) const override;
};
