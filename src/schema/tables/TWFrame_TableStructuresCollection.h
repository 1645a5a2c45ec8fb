#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits a table-structure list inside a larger tree: such a list answers
// this class from GetFrameClass, and the frame registry maps it to that frame. It carries nothing
// itself.
class TWFrame_TableStructuresCollection : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_TableStructuresCollection)
};
