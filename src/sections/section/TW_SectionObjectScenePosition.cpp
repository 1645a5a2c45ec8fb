/*
 * Creates the scene id and the two offsets as properties of one stored position, with no explicit
 * defaults here.
 */
#include "sections/section/TW_SectionObjectScenePosition.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SectionObjectScenePosition, TW_Borlex)

void TWClass_SectionObjectScenePosition::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord32>(PropSceneID);
    InitProperty<TW_PropertyInt32>(PropX);
    InitProperty<TW_PropertyInt32>(PropY);
}
