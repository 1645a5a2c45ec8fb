/*
 * Registers the single integer that a coordinate item stores.
 */
#include "graphics/elements/groups/TW_GrfExpPoint.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_GrfExpPoint, TW_Borlex)

void TWClass_GrfExpPoint::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropValue);
}
