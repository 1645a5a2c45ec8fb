#include "graphics/documents/hooks/IBorlexSections.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexSectionsDetail {

constinit TBorlexHook<const IBorlexSections> Hook(u"IBorlexSections");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexSectionsDetail

std::vector<uint8_t> IBorlexSections::LayerNumbers(const TW_Borlex&) const
{
    return {};
}

bool IBorlexSections::HasObjects(const TW_Borlex&) const
{
    return false;
}

bool IBorlexSections::StartWork(TW_Borlex&) const
{
    return false;
}


int32_t IBorlexSections::AddQueryObjects(TW_Borlex&, const TWClass_WQResult&) const
{
    return 0;
}

TW_Borlex* IBorlexSections::ObjectsNode(const TW_Borlex&) const
{
    return nullptr;
}

bool IBorlexSections::WorkStarted(const TW_Borlex&) const
{
    return false;
}

void IBorlexSections::BreakOff(TW_Borlex&, TWClass_Graphic&) const {}

bool IBorlexSections::MustShowFinishDialog(const TW_Borlex&) const
{
    return false;
}

bool IBorlexSections::Finish(TW_Borlex&, const TSectionFinishDialog&) const
{
    return true;
}

bool IBorlexSections::UsesLayer(const TW_Borlex&, uint8_t) const
{
    return false;
}

bool IBorlexSections::HasSectionPoints(const TW_Borlex&) const
{
    return false;
}

bool IBorlexSections::CalculatePaperX(const TW_Borlex&, double, double, int32_t&) const
{
    return false;
}

bool IBorlexSections::LoadTin(TW_Borlex&, const TWClass_WorldPoints3D&, const TWClass_ProjectionParams&,
                              TWClass_DrawPolyLine&) const
{
    return false;
}

bool IBorlexSections::PageRequest(const TW_Borlex&, TSectionPageRequest& request) const
{
    request = TSectionPageRequest();
    return false;
}

void IBorlexSections::PrepareProjection(const TW_Borlex&, TWClass_ProjectionParams&) const {}

uint8_t IBorlexSections::SectionProjectionOK(TW_Borlex&, TWClass_ProjectionParams&) const
{
    return 1;
}

bool IBorlexSections::SaveAsUngenerateLin(const TW_Borlex&, const QString&) const
{
    return false;
}

QString IBorlexSections::SitePlanName(const TW_Borlex&) const
{
    return QString();
}

bool IBorlexSections::SitePlanPageRequest(const TW_Borlex&, TSitePlanPageRequest& request) const
{
    request = TSitePlanPageRequest();
    return false;
}

bool IBorlexSections::AssignScaleSelector(TWClass_Graphic&, const TSitePlanPageRequest&) const
{
    return false;
}

bool IBorlexSections::QViewHandlesSelector(const TW_Borlex&, const TWClass_QVC_Elementar&) const
{
    return false;
}

bool IBorlexSections::QViewPrepareSelector(const TW_Borlex&, TWClass_QVC_Elementar&) const
{
    return false;
}

void IBorlexSections::QViewSelectorChanged(TW_Borlex&, TWClass_QVC_Elementar&, int32_t) const {}

const IBorlexSections& IBorlexSections::Current()
{
    return IBorlexSectionsDetail::Hook.Current();
}

const IBorlexSections* IBorlexSections::Install(const IBorlexSections* hook)
{
    return IBorlexSectionsDetail::Hook.Install(hook);
}
