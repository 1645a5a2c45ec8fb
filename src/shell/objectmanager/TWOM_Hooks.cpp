/*
 * Holds two replaceable hooks and forwards the free functions to them. The getters ask the hook on
 * each call, so a newly installed implementation takes effect with the next call.
 */
#include "shell/objectmanager/TWOM_Hooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWOMHooksDetail {

// constinit makes the hook ready before dynamic initialisation starts, so the registration object
// below can refer to it.
constinit TBorlexHook<IWOMOpenMethods> OpenMethodsHook(u"WOMOpenMethods");
const TBorlexHookRegistration OpenMethodsHookRegistered(OpenMethodsHook);

constinit TBorlexHook<IWOMObjectDialogs> ObjectDialogsHook(u"WOMObjectDialogs");
const TBorlexHookRegistration ObjectDialogsHookRegistered(ObjectDialogsHook);

} // namespace TWOMHooksDetail

IWOMObjectDialogs& WOMObjectDialogs()
{
    return TWOMHooksDetail::ObjectDialogsHook.Current();
}

IWOMObjectDialogs* SetWOMObjectDialogs(IWOMObjectDialogs* hook)
{
    return TWOMHooksDetail::ObjectDialogsHook.Install(hook);
}

IWOMOpenMethods& WOMOpenMethods()
{
    return TWOMHooksDetail::OpenMethodsHook.Current();
}

IWOMOpenMethods* SetWOMOpenMethods(IWOMOpenMethods* hook)
{
    return TWOMHooksDetail::OpenMethodsHook.Install(hook);
}
