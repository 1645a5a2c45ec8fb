#include "automationserver/service/TW_HTTP_UserSnippet.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_HTTP_UserSnippet, TW_Borlex)

void TWClass_HTTP_UserSnippet::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(Propid);
    InitProperty<TW_PropertyString>(PropContent);
    if (InitProperty<TW_PropertyByte>(PropEffectiveSection))
        SetEffectiveSection(TEffectiveSection::es_All);
}

QString TWClass_HTTP_UserSnippet::GetUserClassName() const
{
    const QString name = id();
    return name.isEmpty() ? LocalizedString(1042) : name;
}

TEffectiveSection TWClass_HTTP_UserSnippet::EffectiveSection() const
{
    return GetPVByte(PropEffectiveSection) == 1 ? TEffectiveSection::es_QuickSettings : TEffectiveSection::es_All;
}
