#pragma once

#include "foundation/model/TW_Borlex.h"

// The frame key under which the frame registry finds the frame of the fills and outlines of
// symbols, chart grain areas, log tables, chart parameters and sub-layer symbols.
class TWFrame_SymbolSignOutLine : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_SymbolSignOutLine)
};
