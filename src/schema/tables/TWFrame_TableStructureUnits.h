#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits the units of the fields of one table structure shown on its own:
// such a structure answers this class from GetFrameClass, and the frame registry maps it to that
// frame. It carries nothing itself.
class TWFrame_TableStructureUnits : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_TableStructureUnits)
};
