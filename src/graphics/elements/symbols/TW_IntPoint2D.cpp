/*
 * Registers the two coordinates of a point as separate 32-bit integer properties, numbered PropX
 * and PropY.
 */
#include "graphics/elements/symbols/TW_IntPoint2D.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_IntPoint2D, TW_Borlex)

void TWClass_IntPoint2D::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropX);
    InitProperty<TW_PropertyInt32>(PropY);
}
