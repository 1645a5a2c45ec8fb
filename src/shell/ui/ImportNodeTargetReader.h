#pragma once

#include "import/ui/TImportNodeTarget.h"

// What the general-data, data-sequence and SEP imports need of a node: an objects node, a
// database node, or an object query or group node.
TImportNodeTarget ReadImportNodeTargetOfShell(TWOM_Elementar* node);
