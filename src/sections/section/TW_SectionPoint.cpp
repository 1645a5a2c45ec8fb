/*
 * Sets up the stored coordinates and object reference of a section vertex, and resets its map
 * position and distance, which live in plain fields outside the property list.
 */
#include "sections/section/TW_SectionPoint.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SectionPoint, TW_Borlex)

void TWClass_SectionPoint::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropXCoord);
    InitProperty<TW_PropertyReal>(PropYCoord);
    InitProperty<TW_PropertyString>(PropProjectID);
    if (InitProperty<TW_PropertyInt16>(PropLocationID))
        SetLocationID(-1);
}

void TWClass_SectionPoint::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    PapX = 0;
    PapY = 0;
    StartDistance = 0;
}
