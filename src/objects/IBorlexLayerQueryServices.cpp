#include "objects/IBorlexLayerQueryServices.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexLayerQueryServicesDetail {

// "Layer queries are not available in this program version."
constexpr uint16_t TextNotAvailable = 10500;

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

QString IBorlexLayerQueryServices::LOCVAR_Macro(const QString& /*wlqName*/, int32_t /*wlqOp*/,
                                                int32_t /*operationID*/, TWClass_BorlexObject& /*object*/,
                                                const TWClass_Table& /*layerTable*/,
                                                const TWClass_Record& /*record*/)
{
    throw EBorlexError::CreateRes(IBorlexLayerQueryServicesDetail::TextNotAvailable);
}

IBorlexLayerQueryServices& IBorlexLayerQueryServices::Current()
{
    return IBorlexLayerQueryServicesDetail::Hook.Current();
}

IBorlexLayerQueryServices* IBorlexLayerQueryServices::Install(IBorlexLayerQueryServices* hook)
{
    return IBorlexLayerQueryServicesDetail::Hook.Install(hook);
}
