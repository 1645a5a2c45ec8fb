/*
 * Collects the dependency definitions of a table structure and flattens them into plain lists of
 * field names for callers that do not need the objects.
 */
#include "schema/tables/TW_FieldDependencyDefs.h"

#include "foundation/resources/LocalizedString.h"
#include "schema/tables/TW_FieldDependencies.h"
#include "schema/tables/TW_FieldDependencyDef.h"

BORLEX_CLASS_IMPL(TWClass_FieldDependencyDefs, TW_Borlex)

void TWClass_FieldDependencyDefs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_FieldDependencyDef::StaticClass());
}

QString TWClass_FieldDependencyDefs::GetUserClassName() const
{
    return LocalizedString(4129);
}

void TWClass_FieldDependencyDefs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TWClass_FieldDependencies::FillCollectionOptions(options, TWClass_FieldDependencyDef::StaticClass());
}

QList<QStringList> TWClass_FieldDependencyDefs::Chains() const
{
    QList<QStringList> chains;
    for (qsizetype d = 0; d < Count(); ++d) {
        const TW_Borlex* item = CollectionItemClass(d);
        // Items of another class are left out, so a position in the result matches the collection
        // index only while there are none.
        if (!item || !item->InheritsFrom(TWClass_FieldDependencyDef::StaticClass()))
            continue;
        // Must be a new list in each pass because GetFieldNames appends: chains A, B and C give
        // [[A, B], [C]], whereas a shared list would give [A, B, C] as the second entry. A chain
        // without fields is kept as an empty list.
        QStringList names;
        static_cast<const TWClass_FieldDependencyDef*>(item)->GetFieldNames(names);
        chains.append(names);
    }
    return chains;
}
