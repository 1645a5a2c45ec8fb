#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TObjectDatabaseAccess;
class TWClass_BorlexObject;
class TWClass_LogLayerQueryGeothermic;
class TWClass_PESKGeothermic;

// One layer of a borehole: its bottom below the borehole's top and its thermal conductivity.
struct TGeothermicLayer
{
    double Depth = 0.0;
    double WLQWLF = 0.0;
};

// The geothermal log of a point for the web portal: the boreholes of a database around the point,
// the thermal conductivity of their layers weighted into the depth intervals below the point, and
// the run-time tables of the destination object from which a layout draws the log.
class TGeothermicPortal
{
public:
    explicit TGeothermicPortal(TObjectDatabaseAccess& access);

    // Fills the destination: its master data (name, point, elevation, "GEOTHCALC"), the boreholes
    // found and used ("%SEARCHRESULT", nearest first) and one log record per interval that any
    // borehole reached ("%GEOTHERMICLOG"). Errors other than a borehole without its layer table
    // pass on and leave the destination partly filled.
    void SPECIAL_PESK_CalculateGeothermic(const TWClass_PESKGeothermic& parameters,
                                          TWClass_BorlexObject& destination);

    // Adds the layers (offset: the point's elevation minus the borehole's) to every interval of the
    // query that is not complete; true when an interval used the borehole, whose distance class it
    // then counts.
    static bool AddObjectLayers(TWClass_LogLayerQueryGeothermic& query, const std::vector<TGeothermicLayer>& layers,
                                double offset, int32_t distanceClass);
    // 1 + the number of leading search distances the distance exceeds.
    static int32_t DistanceClass(const TWClass_PESKGeothermic& parameters, double distance);

    static constexpr char16_t SearchResultDescriptor[] = u"%SEARCHRESULT";
    static constexpr char16_t GeothermicLogDescriptor[] = u"%GEOTHERMICLOG";

private:
    TObjectDatabaseAccess& FAccess;
};
