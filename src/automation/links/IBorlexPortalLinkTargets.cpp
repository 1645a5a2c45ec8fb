/*
 * Forwards Current and Install to a single hook shared by all callers.
 */
#include "automation/links/IBorlexPortalLinkTargets.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWPortalLinkTargetsDetail {
// constinit sets the hook up before dynamic initialisation, so the registration below finds it
// ready.
constinit TBorlexHook<IBorlexPortalLinkTargets> Hook(u"IBorlexPortalLinkTargets");
const TBorlexHookRegistration Registered(Hook);
} // namespace TWPortalLinkTargetsDetail

IBorlexPortalLinkTargets& IBorlexPortalLinkTargets::Current()
{
    return TWPortalLinkTargetsDetail::Hook.Current();
}

IBorlexPortalLinkTargets* IBorlexPortalLinkTargets::Install(IBorlexPortalLinkTargets* hook)
{
    return TWPortalLinkTargetsDetail::Hook.Install(hook);
}
