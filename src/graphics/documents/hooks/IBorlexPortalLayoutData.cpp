#include "graphics/documents/hooks/IBorlexPortalLayoutData.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TGO_PortalData.h"

#include <utility>

namespace IBorlexPortalLayoutDataDetail {

const IBorlexPortalLayoutData*& Installed()
{
    static const IBorlexPortalLayoutData* hook = nullptr;
    return hook;
}

} // namespace IBorlexPortalLayoutDataDetail

bool IBorlexPortalLayoutData::DataToLayout(TWClass_Graphic& layout, const TGO_PortalData& data) const
{
    // The rendering may note what it did in the request data; the report's data stays as it was
    // for the next layout.
    TGO_PortalData copy = data;
    return layout.PORTAL_DataToLayout(copy);
}

QStringList IBorlexPortalLayoutData::MFrameObjectIDs(const TWClass_Graphic& layout) const
{
    QStringList ids;
    layout.PORTAL_GetMFrameObjectIDs(ids);
    return ids;
}

const IBorlexPortalLayoutData& IBorlexPortalLayoutData::Current()
{
    static const IBorlexPortalLayoutData quiet;
    const IBorlexPortalLayoutData* hook = IBorlexPortalLayoutDataDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexPortalLayoutData* IBorlexPortalLayoutData::Install(const IBorlexPortalLayoutData* hook)
{
    return std::exchange(IBorlexPortalLayoutDataDetail::Installed(), hook);
}
