#pragma once

#include "foundation/model/TW_Borlex.h"

// The frame key of a node whose property panel shows the hint with the element's
// diagnosis of how it is drawn.
// Nodes answer this class from GetFrameClass; it carries nothing itself.
class TWHint_ElementInfo : public TW_Borlex
{
    BORLEX_CLASS(TWHint_ElementInfo)
};
