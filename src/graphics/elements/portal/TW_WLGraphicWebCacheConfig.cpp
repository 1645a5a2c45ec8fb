/*
 * Registers the two cache properties and gives the expiration time its starting value.
 */
#include "graphics/elements/portal/TW_WLGraphicWebCacheConfig.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLGraphicWebCacheConfig, TW_Borlex)

void TWClass_WLGraphicWebCacheConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    // The 60 minutes are set only when InitProperty returns true, not on every call.
    if (InitProperty<TW_PropertyWord32>(PropExpirationTime))
        SetExpirationTime(60);
    InitProperty<TW_PropertyByte>(PropRenewExpirationTime);
}

QString TWClass_WLGraphicWebCacheConfig::GetUserClassName() const
{
    return LocalizedString(10180);
}
