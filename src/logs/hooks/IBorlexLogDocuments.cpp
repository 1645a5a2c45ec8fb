/*
 * Supplies the default for the archive pictures of an image log: it leaves the caller's
 * graphicADCs untouched and throws nothing, so a log can be drawn without an archive. Current()
 * and Install() work on the one hook defined here.
 */
#include "logs/hooks/IBorlexLogDocuments.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexLogDocumentsDetail {

constinit TBorlexHook<IBorlexLogDocuments> Hook(u"IBorlexLogDocuments");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexLogDocumentsDetail

void IBorlexLogDocuments::PrepareImageLogDocuments(const TWClass_GraphicElementar& /*element*/,
                                                   const QString& /*documentSource*/,
                                                   TADCGraphicADCs& /*graphicADCs*/)
{
}

IBorlexLogDocuments& IBorlexLogDocuments::Current()
{
    return IBorlexLogDocumentsDetail::Hook.Current();
}

IBorlexLogDocuments* IBorlexLogDocuments::Install(IBorlexLogDocuments* hook)
{
    return IBorlexLogDocumentsDetail::Hook.Install(hook);
}
