#include "automationserver/hooks/IBorlexServiceCore.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexServiceCoreDetail {
constinit TBorlexHook<IBorlexServiceCore> Hook(u"IBorlexServiceCore");
const TBorlexHookRegistration HookRegistered(Hook);
} // namespace IBorlexServiceCoreDetail

IBorlexServiceCore& IBorlexServiceCore::Current()
{
    return IBorlexServiceCoreDetail::Hook.Current();
}

IBorlexServiceCore* IBorlexServiceCore::Install(IBorlexServiceCore* hook)
{
    return IBorlexServiceCoreDetail::Hook.Install(hook);
}
