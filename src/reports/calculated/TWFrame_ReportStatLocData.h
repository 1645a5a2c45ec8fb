#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the frame that edits a statistic over a query: such a statistic answers this class from
// GetFrameClass, and the frame registry maps it to that frame. It carries nothing itself.
class TWFrame_ReportStatLocData : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_ReportStatLocData)
};
