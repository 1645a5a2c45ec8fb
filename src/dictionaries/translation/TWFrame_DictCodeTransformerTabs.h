#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the tabbed frame of a transformer inside a list of table conversions: such a
// transformer answers this class from GetFrameClass. It carries nothing itself.
class TWFrame_DictCodeTransformerTabs : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_DictCodeTransformerTabs)
};
