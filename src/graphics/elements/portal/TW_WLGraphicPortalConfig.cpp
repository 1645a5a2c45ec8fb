/*
 * Sets up the web settings as a child object of the portal settings and gives typed access to that
 * child.
 */
#include "graphics/elements/portal/TW_WLGraphicPortalConfig.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TW_WLGraphicWebConfig.h"

BORLEX_CLASS_IMPL(TWClass_WLGraphicPortalConfig, TW_Borlex)

void TWClass_WLGraphicPortalConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WLGraphicWebConfig>(PropWebConfig, 1);
}

QString TWClass_WLGraphicPortalConfig::GetUserClassName() const
{
    return LocalizedString(5913);
}

// Reads the child that InitProperties sets up under the same property id, so InitProperties has to
// run first.
TWClass_WLGraphicWebConfig* TWClass_WLGraphicPortalConfig::WebConfig() const
{
    return ChildAs<TWClass_WLGraphicWebConfig>(PropWebConfig);
}
