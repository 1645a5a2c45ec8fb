/*
 * Creates the three properties behind the accessors, two strings and one 32-bit word, after those
 * of the base class.
 */
#include "objects/TW_ObjectTypeDescription.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_ObjectTypeDescription, TW_Borlex)

void TWClass_ObjectTypeDescription::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitProperty<TW_PropertyWord32>(PropOptions);
}
