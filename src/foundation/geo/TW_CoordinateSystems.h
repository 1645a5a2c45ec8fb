#pragma once

#include <QString>

#include <cstdint>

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
};

// The system of the EPSG code; a code PROJ does not know gives a system with Known false.
TVEZOCoordinateSystem VEZOCoordinateSystemByEPSG(int32_t epsg);

// Converts one position from the source to the destination system, x being the easting (or
// longitude) whatever the axis order of the EPSG definitions. Equal codes give the input unchanged.
// An unknown code or a position the conversion cannot take raises 10291 respectively 10292. The
// conversions of a thread are kept once built.
void VEZOCoordConvert2D(int32_t sourceEPSG, int32_t destEPSG, double x, double y, double& destX, double& destY);
