#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame of the destination fields of a frame query: only the project, location
// and measuring-point fields.
// It carries nothing itself: the frame registry maps it to its frame.
class TWFrame_GISQueryTemplateDestFields : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_GISQueryTemplateDestFields)
};
