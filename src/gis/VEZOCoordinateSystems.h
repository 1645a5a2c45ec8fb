#pragma once

// Installs the coordinate conversion of the coordinate-system services (PROJ) behind the macro
// parser's map token for the rest of the program's life.
void InstallGISCoordinateConversion();
