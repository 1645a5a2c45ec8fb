#include "automation/links/TW_WLObjectID.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLObjectID, TW_Borlex)

void TWClass_WLObjectID::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropObjectID);
}

QString TWClass_WLObjectID::GetUserClassName() const
{
    return LocalizedString(5899);
}
