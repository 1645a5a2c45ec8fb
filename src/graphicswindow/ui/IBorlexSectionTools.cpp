/*
 * Holds the one process-wide hook through which the section tool windows are reached and replaced.
 */
#include "graphicswindow/ui/IBorlexSectionTools.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexSectionToolsDetail {

// Constant initialisation makes the hook usable even from other static initialisers.
constinit TBorlexHook<const IBorlexSectionTools> Hook(u"IBorlexSectionTools");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexSectionToolsDetail

const IBorlexSectionTools& IBorlexSectionTools::Current()
{
    return IBorlexSectionToolsDetail::Hook.Current();
}

const IBorlexSectionTools* IBorlexSectionTools::Install(const IBorlexSectionTools* hook)
{
    return IBorlexSectionToolsDetail::Hook.Install(hook);
}
