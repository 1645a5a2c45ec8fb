#include "automation/links/TW_WLQueries.h"

#include "automation/links/TW_WLQuery.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLQueries, TW_Borlex)

void TWClass_WLQueries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WLQuery::StaticClass());
}

void TWClass_WLQueries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WLQuery::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_WLQueries::GetUserClassName() const
{
    return LocalizedString(2991);
}

TWClass_WLQuery* TWClass_WLQueries::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WLQuery::StaticClass()) ? static_cast<TWClass_WLQuery*>(item)
                                                                      : nullptr;
}

TWClass_WLQuery* TWClass_WLQueries::AddItem()
{
    return AddClassToCollection<TWClass_WLQuery>();
}
