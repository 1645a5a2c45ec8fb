#pragma once

#include "import/commands/TCheckImportValuesController.h"

class TWOM_Elementar;

// What the check of imported measurements needs of a node: only a location object or a measuring
// point gives its database, project, archive owner and the INVIDs of all its measuring points.
TCheckImportValuesNode ReadCheckImportValuesNode(TWOM_Elementar* node);
