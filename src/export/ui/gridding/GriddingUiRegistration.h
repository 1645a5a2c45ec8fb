#pragma once

#include "export/ui/gridding/TMethSurferExport.h"
#include "export/ui/gridding/TSurferIso_Morlen.h"

// The gridding windows: the interpolation export of a measurement query and the groundwater
// isoline command of a database, with the way they read their tree nodes.
void GriddingUi_RegisterMethodForms(TSurferExportNodeReader exportReader, TSurferIsoNodeReader isoReader);
void GriddingUi_UnregisterMethodForms();
