/*
 * Sets up a collection whose item class is TWClass_HTTPServerError and gives typed access to its
 * entries. Item checks the class before it casts, and AddItem hands back the new entry for the
 * caller to fill.
 */
#include "automationserver/service/TW_HTTPServerErrors.h"

#include "automationserver/service/TW_HTTPServerError.h"
#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_HTTPServerErrors, TW_Borlex)

void TWClass_HTTPServerErrors::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_HTTPServerError::StaticClass());
}

void TWClass_HTTPServerErrors::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_HTTPServerError::StaticClass();
    options.MinItemCount = 0;
}

TWClass_HTTPServerError* TWClass_HTTPServerErrors::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // An entry of another class gives null just as a missing one does, so callers have to test the
    // result.
    return item && item->InheritsFrom(TWClass_HTTPServerError::StaticClass())
               ? static_cast<TWClass_HTTPServerError*>(item)
               : nullptr;
}

TWClass_HTTPServerError* TWClass_HTTPServerErrors::AddItem()
{
    return AddClassToCollection<TWClass_HTTPServerError>();
}
