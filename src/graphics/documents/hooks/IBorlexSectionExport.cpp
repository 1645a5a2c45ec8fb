#include "graphics/documents/hooks/IBorlexSectionExport.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexSectionExportDetail {

constinit TBorlexHook<const IBorlexSectionExport> Hook(u"IBorlexSectionExport");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexSectionExportDetail

void IBorlexSectionExport::Make3DObjects(const TWClass_Graphic&,
                                         const std::vector<TWClass_GraphicElementar*>&,
                                         TSection3DObjects& objects) const
{
    objects = TSection3DObjects();
}

bool IBorlexSectionExport::WriteSectionLine(const TWClass_Graphic&, const QString&) const
{
    return false;
}

const IBorlexSectionExport& IBorlexSectionExport::Current()
{
    return IBorlexSectionExportDetail::Hook.Current();
}

const IBorlexSectionExport* IBorlexSectionExport::Install(const IBorlexSectionExport* hook)
{
    return IBorlexSectionExportDetail::Hook.Install(hook);
}
