#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the plain hint frame for the template definition of a frame query, whose DISTINCT
// and error options do not apply there.
// It carries nothing itself: the frame registry maps it to its frame.
class TWFrame_WQTemplateDefGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_WQTemplateDefGraphic)
};
