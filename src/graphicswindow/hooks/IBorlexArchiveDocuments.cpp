#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexArchiveDocumentsDetail {

constinit TBorlexHook<IBorlexArchiveDocuments> Hook(u"IBorlexArchiveDocuments");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexArchiveDocumentsDetail

IBorlexArchiveDocuments& IBorlexArchiveDocuments::Current()
{
    return IBorlexArchiveDocumentsDetail::Hook.Current();
}

IBorlexArchiveDocuments* IBorlexArchiveDocuments::Install(IBorlexArchiveDocuments* service)
{
    return IBorlexArchiveDocumentsDetail::Hook.Install(service);
}
