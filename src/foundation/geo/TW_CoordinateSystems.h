#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A coordinate reference system by its EPSG code, as the coordinate services know it.
struct TVEZOCoordinateSystem
{
    int32_t EPSG = 0;
    // False for a code the coordinate-system library does not know (the system of unknown kind).
    bool Known = false;
    QString FriendlyName;
    // The area of use, in the system's own coordinates (easting and northing, or longitude and
    // latitude); HasExtent false when the library gives none.
    bool HasExtent = false;
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
    double YMax = 0;
    // The area of use in degrees of longitude and latitude, as PROJ gives it.
    bool HasAreaOfUse = false;
    double AreaWest = 0;
    double AreaSouth = 0;
    double AreaEast = 0;
    double AreaNorth = 0;
    // Longitude and latitude in degrees rather than projected coordinates.
    bool Geographic = false;
    // The code of the geographic system the system is based on; 0 when PROJ names none.
    int32_t GeographicEPSG = 0;
    // The WKT of a system that came from a ".PRJ" file of the configuration folder; empty for the
    // systems of PROJ's own database.
    QString WKT;
    QString PRJFileName;
};

// The system of the EPSG code: PROJ's; for a code PROJ does not know, the first ".PRJ" file of the
// configuration folder (by name) whose WKT declares that EPSG code; else a system with Known false.
TVEZOCoordinateSystem VEZOCoordinateSystemByEPSG(int32_t epsg);

// Every ".PRJ" file (any case, at most 1 MiB) directly in the configuration folder that parses to a
// coordinate system declaring an EPSG code, by file name. Files that do not parse are skipped.
void AddPRJCoordinateSystems(std::vector<TVEZOCoordinateSystem>& list);

// Every geographic and projected system of PROJ's database with an EPSG code, deprecated ones left
// out, in code order: code, name, kind and area of use (no extent, no WKT). Read once per program.
const std::vector<TVEZOCoordinateSystem>& VEZOCoordinateSystemCatalogue();

// The unit symbol of the system's axes: "m", "°", "ft", "ftUS", "km"; empty for an unknown code or
// another unit.
QString EPSGUnitSymbol(int32_t epsg);

// Converts one position from the source to the destination system, x being the easting (or
// longitude) whatever the axis order of the EPSG definitions. Equal codes give the input unchanged.
// An unknown code or a position the conversion cannot take raises 10291 respectively 10292. The
// conversions of a thread are kept once built.
void VEZOCoordConvert2D(int32_t sourceEPSG, int32_t destEPSG, double x, double y, double& destX, double& destY);
// The same with the height: a conversion without a vertical part keeps z.
void VEZOCoordConvert3D(int32_t sourceEPSG, int32_t destEPSG, double x, double y, double z, double& destX,
                        double& destY, double& destZ);
// Converts count positions in place (x easting, y northing; z may be none); as VEZOCoordConvert2D,
// an unknown code raises 10291. A position the conversion cannot take becomes infinite; the
// number of such positions is returned.
qsizetype VEZOCoordConvertArray(int32_t sourceEPSG, int32_t destEPSG, double* x, double* y, double* z,
                                qsizetype count);
