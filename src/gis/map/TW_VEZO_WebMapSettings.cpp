/*
 * Sets up the web settings with the street base map as the default, written only when InitProperty
 * returns true.
 */
#include "gis/map/TW_VEZO_WebMapSettings.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_WebMapSettings, TW_Borlex)

void TWClass_VEZO_WebMapSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropBaseMapType))
        SetBaseMapType(bmt_Street);
}

QString TWClass_VEZO_WebMapSettings::GetUserClassName() const
{
    return LocalizedString(5913);
}
