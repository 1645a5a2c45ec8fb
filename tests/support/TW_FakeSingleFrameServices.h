#pragma once

#include "graphics/documents/hooks/IBorlexSingleFrameServices.h"

#include <QString>

#include <map>
#include <utility>

// Single-frame services for tests: the elevations and connections the test gives each frame.
class TW_FakeSingleFrameServices : public IBorlexSingleFrameServices
{
public:
    // The frames with elevation information.
    std::map<const TWClass_GraphicElementar*, TFrameElevationInfo> Elevations;
    // The frames connected to a location, by project id and location number.
    std::map<const TWClass_GraphicElementar*, std::pair<QString, int32_t>> Joined;

    bool IsJoinedTo(const TWClass_GraphicElementar& frame, const QString& projectID,
                    int32_t locationNumber) const override
    {
        const auto found = Joined.find(&frame);
        return found != Joined.end() && found->second == std::make_pair(projectID, locationNumber);
    }
    bool ElevationInfo(const TWClass_GraphicElementar& frame, TFrameElevationInfo& info) const override
    {
        const auto found = Elevations.find(&frame);
        if (found == Elevations.end())
            return false;
        info = found->second;
        return true;
    }
};

// Makes the services current for its lifetime.
class TSingleFrameServicesScope
{
public:
    explicit TSingleFrameServicesScope(const IBorlexSingleFrameServices& services)
        : FPrevious(IBorlexSingleFrameServices::Install(&services))
    {
    }
    ~TSingleFrameServicesScope() { IBorlexSingleFrameServices::Install(FPrevious); }
    TSingleFrameServicesScope(const TSingleFrameServicesScope&) = delete;
    TSingleFrameServicesScope& operator=(const TSingleFrameServicesScope&) = delete;

private:
    const IBorlexSingleFrameServices* FPrevious;
};
