#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexPortalEnvironmentDetail {

constinit TBorlexHook<const IBorlexPortalEnvironment> Hook(u"IBorlexPortalEnvironment");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexPortalEnvironmentDetail

const IBorlexPortalEnvironment& IBorlexPortalEnvironment::Current()
{
    return IBorlexPortalEnvironmentDetail::Hook.Current();
}

const IBorlexPortalEnvironment* IBorlexPortalEnvironment::Install(const IBorlexPortalEnvironment* hook)
{
    return IBorlexPortalEnvironmentDetail::Hook.Install(hook);
}
