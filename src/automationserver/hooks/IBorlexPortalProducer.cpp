#include "automationserver/hooks/IBorlexPortalProducer.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexPortalProducerDetail {
constinit TBorlexHook<IBorlexPortalProducer> Hook(u"IBorlexPortalProducer");
// Null is what the program's producer step answers; only a portal host installs another.
const TBorlexHookRegistration HookRegistered(Hook, bhd_Serves);
} // namespace IBorlexPortalProducerDetail

IBorlexPortalProducer& IBorlexPortalProducer::Current()
{
    return IBorlexPortalProducerDetail::Hook.Current();
}

IBorlexPortalProducer* IBorlexPortalProducer::Install(IBorlexPortalProducer* hook)
{
    return IBorlexPortalProducerDetail::Hook.Install(hook);
}
