/*
 * Sets up one data type's entry as three properties, a text, a child object with the groups and a
 * 32-bit option word, and gives typed access to that child.
 */
#include "measurements/model/TW_CompListDatTyp.h"

#include "foundation/model/TW_Property.h"
#include "measurements/model/TW_CompListGroups.h"

BORLEX_CLASS_IMPL(TWClass_CompListDatTyp, TW_Borlex)

void TWClass_CompListDatTyp::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDatTyp);
    InitBorlexClass<TWClass_CompListGroups>(PropGroups);
    InitProperty<TW_PropertyWord32>(PropOptions);
}

void TWClass_CompListDatTyp::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8081;
}

TWClass_CompListGroups* TWClass_CompListDatTyp::Groups() const
{
    return ChildAs<TWClass_CompListGroups>(PropGroups);
}
