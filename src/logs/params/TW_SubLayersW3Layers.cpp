#include "logs/params/TW_SubLayersW3Layers.h"

#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_LayerBorders.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersW3Layers, TWClass_SubLayersAreaParams)

void TWClass_SubLayersW3Layers::PrepareNewBorders(TWClass_LayerBorders& borders) const
{
    if (TWClass_Line* line = borders.Boundaries())
        line->SetStyle(0);
    if (TWClass_Line* line = borders.Sides())
        line->SetStyle(0);
}
