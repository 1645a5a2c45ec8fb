#pragma once

#include "foundation/util/TDrawSign.h"

#include <QString>

#include <array>
#include <cstdint>

// How a layer's consistency is drawn: a draw type with a symbol or a fill.
struct TConsistencyRef
{
    uint8_t DrType = 0;
    int32_t SymbolNr = 0;
    TDrawSign FillSign;
    QString LegendText;
};

using TConsistencyRefs = std::array<TConsistencyRef, 2>;

// Both entries have equal draw type, symbol and fill (legend texts are not compared).
bool ConsistencyRefsEqual(const TConsistencyRefs& a, const TConsistencyRefs& b);
// Both entries: draw type and symbol 0, fill reset, no legend text.
void InitConsistencyRefs(TConsistencyRefs& refs);
