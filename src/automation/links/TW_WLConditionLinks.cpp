#include "automation/links/TW_WLConditionLinks.h"

#include "automation/links/TW_WLConditionLink.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLConditionLinks, TW_Borlex)

void TWClass_WLConditionLinks::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WLConditionLink::StaticClass());
}

void TWClass_WLConditionLinks::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WLConditionLink::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_WLConditionLinks::GetUserClassName() const
{
    return LocalizedString(5818);
}

TWClass_WLConditionLink* TWClass_WLConditionLinks::ConditionLink(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WLConditionLink::StaticClass())
               ? static_cast<TWClass_WLConditionLink*>(item)
               : nullptr;
}

TWClass_WLConditionLink* TWClass_WLConditionLinks::AddConditionLink()
{
    return AddClassToCollection<TWClass_WLConditionLink>();
}
