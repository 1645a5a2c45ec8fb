#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the page of a conditional link with its name and a data-set condition only: a
// conditional link below a map layout answers this class from GetFrameClass, and the frame
// registry maps it to that page. It carries nothing itself.
class TWFrame_WLConditionLink_Simple : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_WLConditionLink_Simple)
};
