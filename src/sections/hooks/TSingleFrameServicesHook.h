#pragma once

#include "graphics/documents/hooks/IBorlexSingleFrameServices.h"

// The single-object frames as the graphic document asks about their objects: which location an
// object-manager node stands for, whether a frame is linked to it, and where a frame's ground level
// lies. The geothermal evaluation stays quiet until the agency modules install theirs.
class TSingleFrameServicesHook : public IBorlexSingleFrameServices
{
public:
    bool LocationOfNode(const TW_Borlex& node, QString& projectID, int32_t& locationNumber) const override;
    bool IsJoinedTo(const TWClass_GraphicElementar& frame, const QString& projectID,
                    int32_t locationNumber) const override;
    bool ElevationInfo(const TWClass_GraphicElementar& frame, TFrameElevationInfo& info) const override;

    // Makes the hook current for the program's lifetime; Remove restores what it replaced.
    static void Install();
    static void Remove();
};
