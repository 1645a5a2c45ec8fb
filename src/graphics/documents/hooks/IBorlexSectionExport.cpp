#include "graphics/documents/hooks/IBorlexSectionExport.h"

#include <utility>

namespace IBorlexSectionExportDetail {

const IBorlexSectionExport*& Installed()
{
    static const IBorlexSectionExport* hook = nullptr;
    return hook;
}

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
    static const IBorlexSectionExport quiet;
    const IBorlexSectionExport* hook = IBorlexSectionExportDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexSectionExport* IBorlexSectionExport::Install(const IBorlexSectionExport* hook)
{
    return std::exchange(IBorlexSectionExportDetail::Installed(), hook);
}
