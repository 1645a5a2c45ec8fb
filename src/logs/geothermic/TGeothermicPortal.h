#pragma once

#include <QString>

class TObjectDatabaseAccess;
class TWClass_BorlexObject;
class TWClass_PESKGeothermic;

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

    static constexpr char16_t SearchResultDescriptor[] = u"%SEARCHRESULT";
    static constexpr char16_t GeothermicLogDescriptor[] = u"%GEOTHERMICLOG";

private:
    TObjectDatabaseAccess& FAccess;
};
