#include "automationserver/service/TW_BorlexConfigWebLayout.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_BorlexConfigWebLayout, TW_Borlex)

void TWClass_BorlexConfigWebLayout::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropURLName);
    InitProperty<TW_PropertyString>(PropFileName);
    InitProperty<TW_PropertyByte>(PropIsStartLayout);
    InitProperty<TW_PropertyString>(PropWrapperTemplate);
}

QString TWClass_BorlexConfigWebLayout::GetUserClassName() const
{
    const QString name = URLName();
    return name.isEmpty() ? LocalizedString(1042) : name;
}

void TWClass_BorlexConfigWebLayout::SetIsStartLayout(bool value)
{
    if (value && ParentBorlex()) {
        TW_Borlex* layouts = ParentBorlex();
        for (qsizetype i = 0; i < layouts->Count(); ++i) {
            TW_Borlex* other = layouts->CollectionItemClass(i);
            if (other && other != this && other->InheritsFrom(StaticClass()))
                static_cast<TWClass_BorlexConfigWebLayout*>(other)->SetPVBoolean(PropIsStartLayout, false);
        }
    }
    SetPVBoolean(PropIsStartLayout, value);
}
