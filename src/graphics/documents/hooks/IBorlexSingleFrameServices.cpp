#include "graphics/documents/hooks/IBorlexSingleFrameServices.h"

#include <utility>

namespace IBorlexSingleFrameServicesDetail {

const IBorlexSingleFrameServices*& Installed()
{
    static const IBorlexSingleFrameServices* hook = nullptr;
    return hook;
}

} // namespace IBorlexSingleFrameServicesDetail

bool IBorlexSingleFrameServices::LocationOfNode(const TW_Borlex&, QString&, int32_t&) const
{
    return false;
}

bool IBorlexSingleFrameServices::IsJoinedTo(const TWClass_GraphicElementar&, const QString&, int32_t) const
{
    return false;
}

bool IBorlexSingleFrameServices::ElevationInfo(const TWClass_GraphicElementar&, TFrameElevationInfo&) const
{
    return false;
}

bool IBorlexSingleFrameServices::GeothermalConfigured(const TWClass_Graphic&) const
{
    return false;
}

void IBorlexSingleFrameServices::RunGeothermalEvaluation(TWClass_Graphic&, TWClass_GraphicGroup&) const {}

const IBorlexSingleFrameServices& IBorlexSingleFrameServices::Current()
{
    static const IBorlexSingleFrameServices quiet;
    const IBorlexSingleFrameServices* hook = IBorlexSingleFrameServicesDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexSingleFrameServices* IBorlexSingleFrameServices::Install(const IBorlexSingleFrameServices* hook)
{
    return std::exchange(IBorlexSingleFrameServicesDetail::Installed(), hook);
}
