#include "gis/map/TW_VEZO_TMSConfig.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_TMSConfig, TW_Borlex)

void TWClass_VEZO_TMSConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropServiceName);
    InitProperty<TW_PropertyString>(PropServiceDescription);
    InitProperty<TW_PropertyString>(PropServiceConfigString);
}
