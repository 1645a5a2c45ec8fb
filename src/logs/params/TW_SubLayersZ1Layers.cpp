#include "logs/params/TW_SubLayersZ1Layers.h"

#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_LayerBorders.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersZ1Layers, TWClass_SubLayersAreaParams)

void TWClass_SubLayersZ1Layers::PrepareNewBorders(TWClass_LayerBorders& borders) const
{
    if (TWClass_Line* line = borders.Sides())
        line->SetStyle(0);
}
