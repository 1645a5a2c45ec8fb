/*
 * Keeps the dependency chains as a collection whose items are all expected to be of one class.
 * Loading, the collection options and the typed accessor each name that class, so a change of item
 * class has to reach all three.
 */
#include "objects/TW_FieldDependencyDefs.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/LocalizedString.h"
#include "objects/TW_FieldDependencyDef.h"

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
    // Set after the base call, so these values win over the ones the base class fills in.
    options.CollectionClass = &TWClass_FieldDependencyDef::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.OrderImportant = false;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_FieldDependencyDef* TWClass_FieldDependencyDefs::FieldDependencyDef(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // Callers must test for null: it stands for a missing item and for one of a foreign class.
    return item && item->InheritsFrom(TWClass_FieldDependencyDef::StaticClass())
               ? static_cast<TWClass_FieldDependencyDef*>(item)
               : nullptr;
}
