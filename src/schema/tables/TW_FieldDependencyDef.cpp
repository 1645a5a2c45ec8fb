/*
 * Joins a name, used as the label, with a child list that holds the fields of the chain; requests
 * for the field names are passed on to that list.
 */
#include "schema/tables/TW_FieldDependencyDef.h"

#include "foundation/model/TW_Property.h"
#include "schema/tables/TW_FieldDependencies.h"

#include <QStringList>

BORLEX_CLASS_IMPL(TWClass_FieldDependencyDef, TW_Borlex)

void TWClass_FieldDependencyDef::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_FieldDependencies>(PropFieldDependencies, 1);
}

QString TWClass_FieldDependencyDef::GetUserClassName() const
{
    return TextOrLocalized(Name(), 4639);
}

TWClass_FieldDependencies* TWClass_FieldDependencyDef::FieldDependencies() const
{
    return ChildAs<TWClass_FieldDependencies>(PropFieldDependencies);
}

void TWClass_FieldDependencyDef::GetFieldNames(QStringList& names) const
{
    // Without a child list, names is left as the caller passed it.
    if (const TWClass_FieldDependencies* fields = FieldDependencies())
        fields->GetFieldNames(names);
}
