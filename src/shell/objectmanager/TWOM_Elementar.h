#pragma once

#include "foundation/model/TW_Borlex.h"
#include "shell/commands/TW_MethodIdent.h"

// A node of the object-manager trees (databases and system side). Nodes are run-time objects:
// they declare no numbered properties and are never streamed; the parent node owns its children.
class TWOM_Elementar : public TW_Borlex
{
    BORLEX_CLASS(TWOM_Elementar)

    // The command a double click on the node starts; CWT_Unknown for none.
    TMethodIdent DefaultMethod = CWT_Unknown;
};
