#include "automation/links/TW_WLQueryParam.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLQueryParam, TW_Borlex)

void TWClass_WLQueryParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParam);
}

QString TWClass_WLQueryParam::GetUserClassName() const
{
    return IsDefined() ? Param() : LocalizedString(3469);
}
