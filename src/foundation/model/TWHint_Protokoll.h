#pragma once

#include "foundation/model/TW_Borlex.h"

// The frame key of a node whose property panel shows the hint with the protocol of
// the element's last calculation.
// Nodes answer this class from GetFrameClass; it carries nothing itself.
class TWHint_Protokoll : public TW_Borlex
{
    BORLEX_CLASS(TWHint_Protokoll)
};
