#pragma once

#include <cstdint>

// Converts one coordinate pair from one coordinate system to another, both given by EPSG codes; x
// is the easting (or longitude) whatever the axis order the system declares. False when either
// code names no system PROJ knows or the point cannot be converted.
bool VEZOCoordConvert2D(int32_t sourceEPSG, int32_t destinationEPSG, double x, double y, double& convertedX,
                        double& convertedY);

// Installs the conversion behind the macro parser's map token for the rest of the program's life.
void InstallGISCoordinateConversion();
