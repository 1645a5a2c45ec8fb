#pragma once

#include "foundation/model/TW_Borlex.h"

// The frame key of an object that is edited elsewhere: its property panel shows the hint to
// double-click it. Objects answer this class from GetFrameClass; it carries nothing itself.
class TWHint_DblClickSelect : public TW_Borlex
{
    BORLEX_CLASS(TWHint_DblClickSelect)
};
