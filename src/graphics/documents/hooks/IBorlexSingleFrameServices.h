#pragma once

#include <QString>

#include <cstdint>

class TW_Borlex;
class TWClass_Graphic;
class TWClass_GraphicElementar;
class TWClass_GraphicGroup;

// Where the ground level of a single-object frame's object lies on its page: the ground elevation
// (metres) and the page position where the log of the frame starts.
struct TFrameElevationInfo
{
    double Elevation = 0;
    int32_t LogStart = 0;
};

// What the graphic document asks about single-object frames and their location objects from the
// subsystems that connect those frames (cross sections, site plans and the agency evaluations).
// Until they are installed the quiet default knows no connection, no elevation and no evaluation:
// the operations that need one then do nothing.
class IBorlexSingleFrameServices
{
public:
    IBorlexSingleFrameServices() = default;
    virtual ~IBorlexSingleFrameServices() = default;
    IBorlexSingleFrameServices(const IBorlexSingleFrameServices&) = delete;
    IBorlexSingleFrameServices& operator=(const IBorlexSingleFrameServices&) = delete;

    // The project id and location number of an object-manager location node; false for any other
    // object.
    virtual bool LocationOfNode(const TW_Borlex& node, QString& projectID, int32_t& locationNumber) const;
    // The frame is connected to the location object.
    virtual bool IsJoinedTo(const TWClass_GraphicElementar& frame, const QString& projectID,
                            int32_t locationNumber) const;
    // The frame's ground elevation and log start; false when it has none.
    virtual bool ElevationInfo(const TWClass_GraphicElementar& frame, TFrameElevationInfo& info) const;
    // The geothermal evaluation is configured for the document.
    virtual bool GeothermalConfigured(const TWClass_Graphic& graphic) const;
    // Computes the evaluation into the frame's objects (and its site plan); raises on failure.
    virtual void RunGeothermalEvaluation(TWClass_Graphic& graphic, TWClass_GraphicGroup& frame) const;

    static const IBorlexSingleFrameServices& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexSingleFrameServices* Install(const IBorlexSingleFrameServices* hook);
};
