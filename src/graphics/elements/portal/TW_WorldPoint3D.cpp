/*
 * Registers the three coordinates of a point as real-valued properties.
 */
#include "graphics/elements/portal/TW_WorldPoint3D.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_WorldPoint3D, TW_Borlex)

void TWClass_WorldPoint3D::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropX);
    InitProperty<TW_PropertyReal>(PropY);
    InitProperty<TW_PropertyReal>(PropZ);
}
