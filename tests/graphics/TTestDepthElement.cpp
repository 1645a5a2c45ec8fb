/*
 * Answers the questions a graphic element is asked about its depth pictures from a plain list that
 * the test fills. PlacedCount records how often a picture was placed, and a set TextHeight is
 * passed on to the inherited text alignment.
 */
#include "TTestDepthElement.h"

#include "graphics/elements/base/TW_GraphicBasic.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TTestDepthElement, TWClass_GraphicElementar)

void TTestDepthElement::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    Basic()->SetIdent(WLOT_DrawLog);
}

double TTestDepthElement::PictHG(int32_t nr) const
{
    // The sign is tested before the cast, because a negative number would turn into a huge size_t.
    // A number outside the list gives 0.
    return nr >= 0 && size_t(nr) < Pictures.size() ? Pictures[size_t(nr)].first : 0;
}

double TTestDepthElement::PictLG(int32_t nr) const
{
    return nr >= 0 && size_t(nr) < Pictures.size() ? Pictures[size_t(nr)].second : 0;
}

void TTestDepthElement::GetSumAndMae(double& sumM, double& maecht) const
{
    // The sum is the bottom of the last picture, so gaps count: pictures 0 to 2 and 5 to 6 give a
    // sum of 6 and a thickness of 2.
    sumM = GetMaxTiefe();
    maecht = 0;
    for (const auto& [top, bottom] : Pictures)
        maecht = std::max(maecht, bottom - top);
}

bool TTestDepthElement::CalculatePlace(TWO_DeviceContext&, const TWO_System&, int32_t, double, QString&)
{
    ++PlacedCount;
    if (TextHeight > 0) {
        int32_t top = 0;
        CheckTextAlign(1, false, TextHeight, TextHeight, top);
    }
    return true;
}
