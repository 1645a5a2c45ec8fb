/*
 * Gives each object one string property, created after the inherited ones.
 */
#include "foundation/model/TW_String.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_String, TW_Borlex)

void TWClass_String::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(StringValue);
}
