/*
 * Adds one 16-bit angle property to the elementary quick-view selector, once the base class has
 * set up its own properties.
 */
#include "gis/layout/TW_QVC_MapRotation.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_MapRotation, TWClass_QVC_Elementar)

void TWClass_QVC_MapRotation::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyWord16>(PropAngle);
}

QString TWClass_QVC_MapRotation::GetUserClassName() const
{
    return LocalizedString(10215);
}
