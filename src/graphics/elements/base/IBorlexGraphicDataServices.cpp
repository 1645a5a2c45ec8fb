#include "graphics/elements/base/IBorlexGraphicDataServices.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexGraphicDataServicesDetail {

constexpr uint16_t TextNotAvailable = 10540;

constinit TBorlexHook<IBorlexGraphicDataServices> Hook(u"IBorlexGraphicDataServices");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexGraphicDataServicesDetail

TWClass_LoadedBorlexObject* IBorlexGraphicDataServices::LoadLocation(TWClass_LoadedBorlexObjects&,
                                                                     TWClass_Database&,
                                                                     const TWClass_ProjectParams&, int32_t,
                                                                     const QString&)
{
    throw EBorlexError::CreateRes(IBorlexGraphicDataServicesDetail::TextNotAvailable);
}

void IBorlexGraphicDataServices::LoadMeasurementData(TWClass_MesdataInvidList&, const QString&,
                                                     const QStringList&, const QStringList&, const QString&)
{
    throw EBorlexError::CreateRes(IBorlexGraphicDataServicesDetail::TextNotAvailable);
}

IBorlexGraphicDataServices& IBorlexGraphicDataServices::Current()
{
    return IBorlexGraphicDataServicesDetail::Hook.Current();
}

IBorlexGraphicDataServices* IBorlexGraphicDataServices::Install(IBorlexGraphicDataServices* hook)
{
    return IBorlexGraphicDataServicesDetail::Hook.Install(hook);
}
