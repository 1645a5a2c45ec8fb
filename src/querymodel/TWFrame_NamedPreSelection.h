#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame of a pre-selection edited on its own (from its node below a query): its
// name only.
// It carries nothing itself: the frame registry maps it to its frame.
class TWFrame_NamedPreSelection : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_NamedPreSelection)
};
