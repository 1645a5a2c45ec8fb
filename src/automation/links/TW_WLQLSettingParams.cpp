#include "automation/links/TW_WLQLSettingParams.h"

#include "automation/links/TW_WLQLSettingParam.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLQLSettingParams, TW_Borlex)

void TWClass_WLQLSettingParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WLQLSettingParam::StaticClass());
}

void TWClass_WLQLSettingParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WLQLSettingParam::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_WLQLSettingParams::GetUserClassName() const
{
    return LocalizedString(5924);
}

TWClass_WLQLSettingParam* TWClass_WLQLSettingParams::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WLQLSettingParam::StaticClass())
               ? static_cast<TWClass_WLQLSettingParam*>(item)
               : nullptr;
}

TWClass_WLQLSettingParam* TWClass_WLQLSettingParams::AddItem()
{
    return AddClassToCollection<TWClass_WLQLSettingParam>();
}
