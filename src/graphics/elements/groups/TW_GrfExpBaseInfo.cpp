/*
 * Sets up the stored properties of an export item's base data and reads its flat coordinate list,
 * in which x and y alternate.
 */
#include "graphics/elements/groups/TW_GrfExpBaseInfo.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/groups/TW_GrfExpPoints.h"

BORLEX_CLASS_IMPL(TWClass_GrfExpBaseInfo, TW_Borlex)

void TWClass_GrfExpBaseInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GrfExpPoints>(PropPoints);
    InitProperty<TW_PropertyByte>(PropLayer);
    InitProperty<TW_PropertyString>(PropName);
}

TWClass_GrfExpPoints* TWClass_GrfExpBaseInfo::GetPoints() const
{
    return ChildAs<TWClass_GrfExpPoints>(PropPoints);
}

qsizetype TWClass_GrfExpBaseInfo::XYPointsCount() const
{
    const TWClass_GrfExpPoints* points = GetPoints();
    // Each pair takes two entries, so 8 entries give 4; an odd last entry, such as a circle's
    // radius, is not counted.
    return points ? points->Count() / 2 : 0;
}
