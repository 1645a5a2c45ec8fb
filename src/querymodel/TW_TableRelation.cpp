/*
 * Registers the stored properties of one table relation; their numbers and types must agree with
 * the accessors in the class, which address them by number.
 */
#include "querymodel/TW_TableRelation.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_TableRelation, TW_Borlex)

void TWClass_TableRelation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyByte>(2);
    InitProperty<TW_PropertyString>(3);
    InitProperty<TW_PropertyString>(4);
    InitProperty<TW_PropertyString>(5);
    InitProperty<TW_PropertyString>(6);
}
