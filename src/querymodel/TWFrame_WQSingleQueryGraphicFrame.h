#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame of a single query in the frame queries of a graphic frame, which renames
// the query in the graphic too.
// It carries nothing itself: the frame registry maps it to its frame.
class TWFrame_WQSingleQueryGraphicFrame : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_WQSingleQueryGraphicFrame)
};
