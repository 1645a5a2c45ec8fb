#include "automation/links/TW_WLQLSettings.h"

#include "automation/links/TW_WLQLSetting.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLQLSettings, TW_Borlex)

void TWClass_WLQLSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WLQLSetting::StaticClass());
}

void TWClass_WLQLSettings::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_WLQLSetting::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_WLQLSettings::GetUserClassName() const
{
    return LocalizedString(3512);
}

TWClass_WLQLSetting* TWClass_WLQLSettings::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_WLQLSetting::StaticClass())
               ? static_cast<TWClass_WLQLSetting*>(item)
               : nullptr;
}

TWClass_WLQLSetting* TWClass_WLQLSettings::AddItem()
{
    return AddClassToCollection<TWClass_WLQLSetting>();
}
