#pragma once

#include "import/ui/TMeth_ImportObjectGroup.h"

class TWOM_Elementar;

// What the group import needs of a node: only an objects node of a database gives it its
// database, the project id (empty without a project) and the way to store the new group.
TImportObjectGroupNode ReadImportObjectGroupNode(TWOM_Elementar* node);
