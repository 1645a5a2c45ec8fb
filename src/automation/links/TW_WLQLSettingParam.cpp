#include "automation/links/TW_WLQLSettingParam.h"

#include "automation/links/TW_WLQLSetting.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLQLSettingParam, TW_Borlex)

void TWClass_WLQLSettingParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParam);
}

QString TWClass_WLQLSettingParam::GetUserClassName() const
{
    const auto* setting =
        static_cast<const TWClass_WLQLSetting*>(GetParentClass(TWClass_WLQLSetting::StaticClass()));
    return setting ? setting->QVParamDescription(CollectionIndex()) : LocalizedString(5942);
}
