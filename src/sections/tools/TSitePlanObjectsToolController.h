#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TWClass_SitePlan;
class TWClass_SitePlanObject;
class TWClass_WQResult;

// The rules of the objects tool of a site plan, apart from its widgets: the objects are added
// from query results, listed, shown with their coordinates and removed; the meridian strip, the
// hemisphere, the coordinate factor and the map limits are edited.
class TSitePlanObjectsToolController
{
public:
    // The coordinates shown for the selected object; empty without one.
    struct TObjectInfo
    {
        QString X;
        QString Y;
    };
    // The number edits of the tool.
    enum class TFrameField : uint8_t
    {
        MinX,
        MinY,
        MaxX,
        MaxY,
        RoundStep,
        CoordFactor,
    };
    // Which controls the limits allow: the four limits and "Set to maximum" only with user-defined
    // limits, the rounding only where the plan allows rounded corners.
    struct TControlStates
    {
        bool LimitsEnabled = false;
        bool RoundingEnabled = false;
    };
    // Told each object's name before it is added; false cancels the rest.
    using TProgress = std::function<bool(const QString& visName)>;

    // The meridians of the strip choice, in the order of its items.
    static constexpr double Meridians[] = {0, 6, 9, 12, 15};

    void SetCurrentSitePlan(TWClass_SitePlan* plan) { FPlan = plan; }
    TWClass_SitePlan* CurrentSitePlan() const { return FPlan; }

    // Adds the result's objects with coordinates in query order (those in the plan already, or of
    // a project the result does not list, are left out); true when at least one was added. The
    // limits follow the objects when the plan had none before or its frame is automatic. A failure
    // ends the run: the objects added before stay, and the plan takes them as added.
    bool AddResult(const TWClass_WQResult& result, const TProgress& progress = {});
    // The plan's objects in list order (sorted by name).
    std::vector<TWClass_SitePlanObject*> ListedObjects() const;
    TObjectInfo ObjectInfo(const TWClass_SitePlanObject* object) const;
    // Removes the objects without a question; true when one went. Automatic limits shrink to the
    // remaining objects.
    bool RemoveObjects(const std::vector<TWClass_SitePlanObject*>& objects);

    // The item of the meridian choice (-1 for a meridian it does not offer).
    int MeridianIndex() const;
    // Another strip recomputes the objects and sets the limits to their extent; false when the
    // item is the meridian already set, or none.
    bool ChooseMeridian(int index);
    void SetSouthernHemisphere(bool southern);
    // A committed value of an edit. A minimum not below its maximum moves the maximum to the
    // minimum + 1; true when it did (the edits show the limits again).
    bool SetFrameValue(TFrameField field, double value);
    void SetRoundMapLimits(bool round);
    // The limits become the objects' extent.
    void SetToMaximum();
    void SetAutoFrame(bool automatic);
    TControlStates ControlStates() const;

private:
    TWClass_SitePlan* FPlan = nullptr;
};
