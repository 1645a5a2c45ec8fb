/*
 * Registers the factor and name of a projection unit and sorts units by the factor, so their order
 * is numeric and not alphabetical.
 */
#include "graphics/elements/groups/TW_ProjectionUnit.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_ProjectionUnit, TW_Borlex)

void TWClass_ProjectionUnit::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropProjectionUnitFactor);
    InitProperty<TW_PropertyString>(PropProjectionUnitName);
}

TWVariant TWClass_ProjectionUnit::GetSortValue() const
{
    return TWVariant::FromDouble(ProjectionUnitFactor());
}
