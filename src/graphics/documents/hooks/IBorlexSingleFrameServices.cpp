#include "graphics/documents/hooks/IBorlexSingleFrameServices.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexSingleFrameServicesDetail {

constinit TBorlexHook<const IBorlexSingleFrameServices> Hook(u"IBorlexSingleFrameServices");
const TBorlexHookRegistration HookRegistered(Hook);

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
    return IBorlexSingleFrameServicesDetail::Hook.Current();
}

const IBorlexSingleFrameServices* IBorlexSingleFrameServices::Install(const IBorlexSingleFrameServices* hook)
{
    return IBorlexSingleFrameServicesDetail::Hook.Install(hook);
}
