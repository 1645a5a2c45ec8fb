#include "objects/IBorlexObjectGroundDescriptions.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexObjectGroundDescriptionsDetail {
constinit TBorlexHook<const IBorlexObjectGroundDescriptions> Hook(u"IBorlexObjectGroundDescriptions");
const TBorlexHookRegistration HookRegistered(Hook);
} // namespace IBorlexObjectGroundDescriptionsDetail

const IBorlexObjectGroundDescriptions& IBorlexObjectGroundDescriptions::Current()
{
    return IBorlexObjectGroundDescriptionsDetail::Hook.Current();
}

const IBorlexObjectGroundDescriptions*
IBorlexObjectGroundDescriptions::Install(const IBorlexObjectGroundDescriptions* hook)
{
    return IBorlexObjectGroundDescriptionsDetail::Hook.Install(hook);
}
