#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits the rules of a table report: such a rule answers this class from
// GetFrameClass, and the frame registry maps it to the report rules' frame. It carries nothing
// itself.
class TWFrame_PlausibilityReport : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_PlausibilityReport)
};
