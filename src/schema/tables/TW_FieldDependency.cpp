/*
 * Stores one string property, the field name, which also serves as the item's label, so renaming
 * the item changes the field it refers to.
 */
#include "schema/tables/TW_FieldDependency.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_FieldDependency, TW_Borlex)

void TWClass_FieldDependency::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFieldName);
}

QString TWClass_FieldDependency::GetUserClassName() const
{
    return TextOrLocalized(FieldName(), 5896);
}
