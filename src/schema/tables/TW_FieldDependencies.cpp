/*
 * Holds the fields of one dependency chain as collection items and hands out their names. The
 * editing options are filled in by a static function that the list of dependency definitions calls
 * too, with its own item class, so both lists are edited alike.
 */
#include "schema/tables/TW_FieldDependencies.h"

#include "foundation/resources/LocalizedString.h"
#include "schema/tables/TW_FieldDependency.h"

#include <QStringList>

BORLEX_CLASS_IMPL(TWClass_FieldDependencies, TW_Borlex)

namespace TWFieldDependenciesDetail {

constexpr int16_t HintDoubleClickToEdit = 3256;

} // namespace TWFieldDependenciesDetail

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
    FillCollectionOptions(options, TWClass_FieldDependency::StaticClass());
}

// Shared by two collection classes: a change here alters the editing of the chains and of the
// fields within a chain.
void TWClass_FieldDependencies::FillCollectionOptions(TCollectionOptions& options,
                                                      const TW_MetaClass& itemClass)
{
    options.CollectionClass = &itemClass;
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.OrderImportant = false;
    options.PropsMsg = 0;
    options.HintRes = TWFieldDependenciesDetail::HintDoubleClickToEdit;
    options.MinItemCount = 0;
}

// Appends without clearing, so names already in the list stay in front. Items of another class are
// skipped, but an empty field name is added as an empty string.
void TWClass_FieldDependencies::GetFieldNames(QStringList& names) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TW_Borlex* item = CollectionItemClass(i);
            item && item->InheritsFrom(TWClass_FieldDependency::StaticClass()))
            names.append(static_cast<const TWClass_FieldDependency*>(item)->FieldName());
    }
}
