#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits the unit and display format of one field definition: a field
// definition answers this class from GetFrameClass, and the frame registry maps it to that frame.
// It carries nothing itself.
class TWFrame_FieldDefUnits : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_FieldDefUnits)
};
