/*
 * Keeps one shared slot for the services that look up GIS attributes and defines what the base
 * class answers by default. Install swaps the object in the slot and Current reads it, so callers
 * reach the virtual look-up through Current.
 */
#include "objects/TObjectEditServices.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TObjectEditServicesDetail {

constinit TBorlexHook<const IObjectEditServices> Hook(u"IObjectEditServices");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TObjectEditServicesDetail

bool IObjectEditServices::GetFieldValueFromGISFile(const QString& /*fileName*/, const QString& /*fieldName*/,
                                                   double /*x*/, double /*y*/, int32_t /*epsg*/,
                                                   QString& value) const
{
    // Emptied even though false is returned, so text from an earlier look-up cannot pass for a
    // result.
    value.clear();
    return false;
}

const IObjectEditServices& IObjectEditServices::Current()
{
    return TObjectEditServicesDetail::Hook.Current();
}

const IObjectEditServices* IObjectEditServices::Install(const IObjectEditServices* services)
{
    return TObjectEditServicesDetail::Hook.Install(services);
}
