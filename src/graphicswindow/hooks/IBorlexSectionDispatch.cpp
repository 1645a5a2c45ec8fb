#include "graphicswindow/hooks/IBorlexSectionDispatch.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexSectionDispatchDetail {

constinit TBorlexHook<const IBorlexSectionDispatch> Hook(u"IBorlexSectionDispatch");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexSectionDispatchDetail

const IBorlexSectionDispatch& IBorlexSectionDispatch::Current()
{
    return IBorlexSectionDispatchDetail::Hook.Current();
}

const IBorlexSectionDispatch* IBorlexSectionDispatch::Install(const IBorlexSectionDispatch* hook)
{
    return IBorlexSectionDispatchDetail::Hook.Install(hook);
}
