/*
 * Creates the string list that holds the offered values and gives callers access to it.
 */
#include "editor/masks/TW_MaskItem_EditValidLookup.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_EditValidLookup, TW_Borlex)

void TWClass_MaskItem_EditValidLookup::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_StringList>(PropStrings);
}

QString TWClass_MaskItem_EditValidLookup::GetUserClassName() const
{
    return LocalizedString(4216);
}

TWClass_StringList* TWClass_MaskItem_EditValidLookup::Strings() const
{
    // Returns the child itself, not a copy, so changes made through the pointer change this item.
    return ChildAs<TWClass_StringList>(PropStrings);
}
