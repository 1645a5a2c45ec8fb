/*
 * Orders layer texts, tests them for content and moves the depths of sub-layer texts by a factor
 * or an offset.
 */
#include "logdata/TSVO_LayerTexts.h"

void TSVO_LayerTexts::SortUp()
{
    SortPicsUpByBottom(*this);
}

bool TSVO_LayerTexts::IsEmptyText() const
{
    for (const TSVO_LayerText* text : *this) {
        // Null entries count as empty, so an empty collection gives true as well.
        if (text && !text->TheText.isEmpty())
            return false;
    }
    return true;
}

void TSVO_SubLayerText::RecalcBoreholeAngle(double angleFactor)
{
    HG *= angleFactor;
    LG *= angleFactor;
    BeiTiefe *= angleFactor;
}

void TSVO_SubLayerText::RecalcElevation(double offset)
{
    HG += offset;
    LG += offset;
    BeiTiefe += offset;
}
