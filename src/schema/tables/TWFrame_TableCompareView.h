#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the compare frame of a table: a table that carries comparison information answers this
// class from GetFrameClass, and the frame registry maps it to that frame. It carries nothing itself.
class TWFrame_TableCompareView : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_TableCompareView)
};
