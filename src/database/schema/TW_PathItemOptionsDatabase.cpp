/*
 * Registers the two text properties, 1 and 2, that the login accessors read and write by number.
 */
#include "database/schema/TW_PathItemOptionsDatabase.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_PathItemOptionsDatabase, TW_Borlex)

void TWClass_PathItemOptionsDatabase::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
}
