/*
 * Holds the hook through which the installed implementation is reached.
 */
#include "agency/ui/IAgencyProjectNodes.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IAgencyProjectNodesDetail {
// Constant initialisation makes the hook usable before dynamic initialisers run, including the
// registration below.
constinit TBorlexHook<IAgencyProjectNodes> Hook(u"IAgencyProjectNodes");
const TBorlexHookRegistration Registered(Hook);
} // namespace IAgencyProjectNodesDetail

IAgencyProjectNodes& IAgencyProjectNodes::Current()
{
    return IAgencyProjectNodesDetail::Hook.Current();
}

IAgencyProjectNodes* IAgencyProjectNodes::Install(IAgencyProjectNodes* nodes)
{
    return IAgencyProjectNodesDetail::Hook.Install(nodes);
}
