#include "sections/hooks/TSingleFrameServicesHook.h"

#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"
#include "querymodel/TW_WQResultObject.h"

#include <optional>

namespace TSingleFrameServicesHookDetail {

std::optional<const IBorlexSingleFrameServices*>& Replaced()
{
    static std::optional<const IBorlexSingleFrameServices*> replaced;
    return replaced;
}

} // namespace TSingleFrameServicesHookDetail

bool TSingleFrameServicesHook::LocationOfNode(const TW_Borlex& node, QString& projectID,
                                              int32_t& locationNumber) const
{
    const auto* object = dynamic_cast<const TWClass_WQResultObject*>(&node);
    if (!object)
        object = IBorlexGraphicWOMNodes::Current().QueryResultObject(node);
    if (!object || object->ObjectType() != tmofot_location)
        return false;
    projectID = object->PRJID();
    locationNumber = object->LocationID();
    return true;
}

bool TSingleFrameServicesHook::IsJoinedTo(const TWClass_GraphicElementar& frame, const QString& projectID,
                                          int32_t locationNumber) const
{
    const auto* single = dynamic_cast<const TWClass_SObjectFrame*>(&frame);
    return single && single->DATA_HasConnectedObject(projectID, locationNumber);
}

bool TSingleFrameServicesHook::ElevationInfo(const TWClass_GraphicElementar& frame,
                                             TFrameElevationInfo& info) const
{
    const auto* single = dynamic_cast<const TWClass_SObjectFrame*>(&frame);
    double elevation = 0;
    int32_t logStart = 0;
    if (!single || !single->DATA_GetElevationInfo(elevation, logStart))
        return false;
    info.Elevation = elevation;
    info.LogStart = logStart;
    return true;
}

void TSingleFrameServicesHook::Install()
{
    static const TSingleFrameServicesHook hook;
    const IBorlexSingleFrameServices* previous = IBorlexSingleFrameServices::Install(&hook);
    if (!TSingleFrameServicesHookDetail::Replaced())
        TSingleFrameServicesHookDetail::Replaced() = previous;
}

void TSingleFrameServicesHook::Remove()
{
    auto& replaced = TSingleFrameServicesHookDetail::Replaced();
    if (!replaced)
        return;
    IBorlexSingleFrameServices::Install(*replaced);
    replaced.reset();
}
