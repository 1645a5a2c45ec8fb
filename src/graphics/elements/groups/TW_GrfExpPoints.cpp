/*
 * Stores coordinates as a collection of one-number items, appended singly and read back by index.
 */
#include "graphics/elements/groups/TW_GrfExpPoints.h"

#include "graphics/elements/groups/TW_GrfExpPoint.h"

BORLEX_CLASS_IMPL(TWClass_GrfExpPoints, TW_Borlex)

void TWClass_GrfExpPoints::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GrfExpPoint::StaticClass());
}

void TWClass_GrfExpPoints::AddPoint(int32_t value)
{
    AddClassToCollection<TWClass_GrfExpPoint>()->SetValue(value);
}

int32_t TWClass_GrfExpPoints::GetPointValue(qsizetype idx) const
{
    const TW_Borlex* item = CollectionItemClass(idx);
    // The class check is what makes the static_cast valid; a missing item or one of another class
    // reads as 0.
    return item && item->InheritsFrom(TWClass_GrfExpPoint::StaticClass())
               ? static_cast<const TWClass_GrfExpPoint*>(item)->Value()
               : 0;
}
