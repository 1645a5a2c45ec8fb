/*
 * Sorts layer texts by bottom and supplies the ordering of sub-layer texts by SortTiefe.
 */
#include "logs/pictures/TSVO_LayerTexts.h"

#include <algorithm>
#include <vector>

void TSVO_LayerTexts::SortUp()
{
    std::vector<TSVO_LayerText*> texts(begin(), end());
    // The later of two texts with equal bottoms comes first after sorting, because the stable sort
    // keeps the reversed order.
    std::reverse(texts.begin(), texts.end());
    std::stable_sort(texts.begin(), texts.end(),
                     [](const TSVO_LayerText* a, const TSVO_LayerText* b) { return a->LG < b->LG; });
    // The same pointers are inserted again, so this must not destroy the texts.
    DeleteAll();
    for (TSVO_LayerText* text : texts)
        Insert(text);
}

TWVariant TSVO_SubLayerTexts::KeyOf(const TSVO_SubLayerText* item) const
{
    return TWVariant(item ? item->SortTiefe : 0.0);
}

int TSVO_SubLayerTexts::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const double a = key1.ToDouble();
    const double b = key2.ToDouble();
    return a < b ? -1 : (a > b ? 1 : 0);
}

int TSVO_SubLayerTexts::KeyFamily(const TWVariant& /*key*/) const
{
    return 0;
}
