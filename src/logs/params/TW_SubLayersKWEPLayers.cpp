#include "logs/params/TW_SubLayersKWEPLayers.h"

#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_LayerBorders.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersKWEPLayers, TWClass_SubLayersAreaParams)

void TWClass_SubLayersKWEPLayers::PrepareNewBorders(TWClass_LayerBorders& borders) const
{
    if (TWClass_Line* line = borders.Sides())
        line->SetStyle(0);
}
