#include "graphics/elements/base/IBorlexGraphicDataServices.h"

#include "foundation/errors/EBorlexError.h"

#include <utility>

namespace IBorlexGraphicDataServicesDetail {

constexpr uint16_t TextNotAvailable = 10540;

IBorlexGraphicDataServices*& Installed()
{
    static IBorlexGraphicDataServices* hook = nullptr;
    return hook;
}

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
    static IBorlexGraphicDataServices quiet;
    IBorlexGraphicDataServices* hook = IBorlexGraphicDataServicesDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexGraphicDataServices* IBorlexGraphicDataServices::Install(IBorlexGraphicDataServices* hook)
{
    return std::exchange(IBorlexGraphicDataServicesDetail::Installed(), hook);
}
