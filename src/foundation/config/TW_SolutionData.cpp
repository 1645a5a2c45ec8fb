/*
 * Gives the class its one stream property, added after the base class's properties.
 */
#include "foundation/config/TW_SolutionData.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SolutionData, TW_Borlex)

void TWClass_SolutionData::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyStream>(DataIdent);
}
