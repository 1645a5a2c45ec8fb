/*
 * Sets up the name string and the id list child that layout groups and reports share as their
 * storage.
 */
#include "graphics/elements/layouts/TW_NamedIDList.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_NamedIDList, TW_Borlex)

void TWClass_NamedIDList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_IDList>(PropIDs);
}

TWClass_IDList* TWClass_NamedIDList::IDs() const
{
    return ChildAs<TWClass_IDList>(PropIDs);
}
