#include "graphics/documents/hooks/IBorlexPortalLayoutData.h"

#include "foundation/hooks/TBorlexHook.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TGO_PortalData.h"

namespace IBorlexPortalLayoutDataDetail {

constinit TBorlexHook<const IBorlexPortalLayoutData> Hook(u"IBorlexPortalLayoutData");
// The default is the portal rendering of the document itself; tests connect their own data.
const TBorlexHookRegistration HookRegistered(Hook, bhd_Serves);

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
    return IBorlexPortalLayoutDataDetail::Hook.Current();
}

const IBorlexPortalLayoutData* IBorlexPortalLayoutData::Install(const IBorlexPortalLayoutData* hook)
{
    return IBorlexPortalLayoutDataDetail::Hook.Install(hook);
}
