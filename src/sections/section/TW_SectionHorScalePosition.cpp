/*
 * Registers the scale bar's placement properties and gives all but the scale itself a starting
 * value.
 */
#include "sections/section/TW_SectionHorScalePosition.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SectionHorScalePosition, TW_Borlex)

void TWClass_SectionHorScalePosition::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropSectionHorScale);
    if (InitProperty<TW_PropertyInt16>(PropStartOffsetX))
        SetStartOffsetX(-200);
    if (InitProperty<TW_PropertyInt16>(PropEndOffsetX))
        SetEndOffsetX(200);
    if (InitProperty<TW_PropertyInt16>(PropMinWidth))
        SetMinWidth(500);
    // At 100 percent all the free width lies left of the bar, which puts it at the right end; 0
    // would put it at the left.
    if (InitProperty<TW_PropertyInt16>(PropRelativeHorPosition))
        SetRelativeHorPosition(100);
}
