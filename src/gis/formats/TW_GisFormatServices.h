#pragma once

// Installs the format converter behind the lower layers' GIS hooks for the rest of the program's
// life: the attribute of a GIS file at a point (location objects) and GIS files read into tables.
void InstallGISFormatServices();
