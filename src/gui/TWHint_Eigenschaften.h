#pragma once

#include "foundation/model/TW_Borlex.h"

// The frame key of a node whose property panel shows the general hint: the node only
// holds its child nodes.
// Nodes answer this class from GetFrameClass; it carries nothing itself.
class TWHint_Eigenschaften : public TW_Borlex
{
    BORLEX_CLASS(TWHint_Eigenschaften)
};
