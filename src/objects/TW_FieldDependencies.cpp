/*
 * Builds a typed list of field dependencies on top of the generic collection of the base class.
 * The item class is named in three places, on loading, in the collection options and in the typed
 * accessor, and these must agree. Name collection goes through that accessor, so it inherits its
 * null handling.
 */
#include "objects/TW_FieldDependencies.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/LocalizedString.h"
#include "objects/TW_FieldDependency.h"

BORLEX_CLASS_IMPL(TWClass_FieldDependencies, TW_Borlex)

void TWClass_FieldDependencies::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_FieldDependency::StaticClass());
}

QString TWClass_FieldDependencies::GetUserClassName() const
{
    return LocalizedString(1119);
}

void TWClass_FieldDependencies::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_FieldDependency::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.OrderImportant = false;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_FieldDependency* TWClass_FieldDependencies::FieldDependency(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class test comes before the static cast, so an item of another class yields null like a
    // missing one.
    return item && item->InheritsFrom(TWClass_FieldDependency::StaticClass())
               ? static_cast<TWClass_FieldDependency*>(item)
               : nullptr;
}

void TWClass_FieldDependencies::GetFieldNames(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Null items are skipped, so the list can grow by fewer than Count() names; earlier
        // entries of the list stay.
        if (const TWClass_FieldDependency* field = FieldDependency(i))
            list.append(field->FieldName());
    }
}
