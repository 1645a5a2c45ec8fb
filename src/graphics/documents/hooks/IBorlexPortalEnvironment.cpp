#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"

#include <utility>

namespace IBorlexPortalEnvironmentDetail {

const IBorlexPortalEnvironment*& Installed()
{
    static const IBorlexPortalEnvironment* hook = nullptr;
    return hook;
}

} // namespace IBorlexPortalEnvironmentDetail

const IBorlexPortalEnvironment& IBorlexPortalEnvironment::Current()
{
    static const IBorlexPortalEnvironment quiet;
    const IBorlexPortalEnvironment* hook = IBorlexPortalEnvironmentDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexPortalEnvironment* IBorlexPortalEnvironment::Install(const IBorlexPortalEnvironment* hook)
{
    return std::exchange(IBorlexPortalEnvironmentDetail::Installed(), hook);
}
