#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GraphicSymbol;

// The symbol of a data sequence in the log graphics and their legends: a graphic symbol with its
// own size (world units; -1 for the default size).
class TWClass_DataSeqSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqSymbol)

    enum : uint8_t
    {
        PropSymbol = 1,
        PropXWide = 2,
        PropYWide = 3,
    };

    void InitProperties() override;

    TWClass_GraphicSymbol* Symbol() const;
    int16_t XWide() const { return GetPVInt16(PropXWide); }
    void SetXWide(int16_t value) { SetPVInt16(PropXWide, value); }
    int16_t YWide() const { return GetPVInt16(PropYWide); }
    void SetYWide(int16_t value) { SetPVInt16(PropYWide, value); }
};
