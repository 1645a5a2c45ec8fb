/*
 * Registers the segment count of a circle and its default.
 */
#include "logs/params/TW_SimpleSegmentDef.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SimpleSegmentDef, TW_Borlex)

void TWClass_SimpleSegmentDef::InitProperties()
{
    TW_Borlex::InitProperties();
    // Eight equal segments span 360 / 8 = 45 degrees each.
    if (InitProperty<TW_PropertyByte>(PropSegmentCount))
        SetSegmentCount(8);
}

QString TWClass_SimpleSegmentDef::GetUserClassName() const
{
    return LocalizedString(8206);
}
