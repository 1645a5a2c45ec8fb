/*
 * Sets up the comparison options; each default (match, tolerance switched on, tolerance distance
 * 1) is applied only when its InitProperty call returns true.
 */
#include "gis/query/TW_VEZO_CompareOptions.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_CompareOptions, TW_Borlex)

void TWClass_VEZO_CompareOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropCompareType))
        SetCompareType(lct_Match);
    if (InitProperty<TW_PropertyByte>(PropUseToleranceDistance))
        SetUseToleranceDistance(true);
    if (InitProperty<TW_PropertyReal>(PropToleranceDistance))
        SetToleranceDistance(1);
}
