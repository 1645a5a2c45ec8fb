#include "objects/IBorlexLayerQueryServices.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexLayerQueryServicesDetail {

constinit TBorlexHook<IBorlexLayerQueryServices> Hook(u"IBorlexLayerQueryServices");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexLayerQueryServicesDetail

int32_t IBorlexLayerQueryServices::GetSyntaxOperationID(const QString& /*objectTypeDesc*/,
                                                        const QString& /*layerTabDesc*/)
{
    return -1;
}

QString IBorlexLayerQueryServices::CheckSchichtSyntaxWLS(const TWClass_BorlexObject& /*object*/,
                                                         const QString& /*layerTabDesc*/,
                                                         const TWClass_Table& /*table*/,
                                                         const TWClass_Record& /*record*/)
{
    return QString();
}

IBorlexLayerQueryServices& IBorlexLayerQueryServices::Current()
{
    return IBorlexLayerQueryServicesDetail::Hook.Current();
}

IBorlexLayerQueryServices* IBorlexLayerQueryServices::Install(IBorlexLayerQueryServices* hook)
{
    return IBorlexLayerQueryServicesDetail::Hook.Install(hook);
}
