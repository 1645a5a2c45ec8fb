#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that lists the fields and values of one compared record: a record answers
// this class from GetFrameClass, and the frame registry maps it to that frame. It carries
// nothing itself.
class TWFrame_SingleRecordView : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_SingleRecordView)
};
