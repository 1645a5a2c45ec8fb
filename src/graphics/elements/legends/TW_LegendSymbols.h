#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_SingleSymbol;

// The symbols drawn for a legend item: copies of lines, sign outlines, data-sequence symbols and
// symbol texts (any registered class).
class TWClass_LegendSymbols : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LegendSymbols)

    void InitProperties() override;

    // A data-sequence symbol of the list names the same library (ignoring case) and number.
    bool HasSymbol(const TWClass_SingleSymbol& searchSymbol) const;
};
