#include "automation/links/TW_WLQueryParams.h"

#include "automation/links/TW_WLQueryParam.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLQueryParams, TW_Borlex)

void TWClass_WLQueryParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WLQueryParam::StaticClass());
}

void TWClass_WLQueryParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WLQueryParam::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_WLQueryParams::GetUserClassName() const
{
    return LocalizedString(5911);
}

TWClass_WLQueryParam* TWClass_WLQueryParams::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WLQueryParam::StaticClass())
               ? static_cast<TWClass_WLQueryParam*>(item)
               : nullptr;
}

TWClass_WLQueryParam* TWClass_WLQueryParams::AddItem()
{
    return AddClassToCollection<TWClass_WLQueryParam>();
}
