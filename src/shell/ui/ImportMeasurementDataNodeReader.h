#pragma once

#include "import/commands/TImportMeasurementDataController.h"

class TWOM_Elementar;

// What the measurement import needs of a node: a measuring point or a measurement query gives its
// database, its investigation types and the measuring points the import may write to.
TImportMeasurementDataNode ReadImportMeasurementDataNode(TWOM_Elementar* node);
