#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_GraphicSymbol;

// The symbol of a data-sequence serie and of legend entries: a graphic symbol with its own size in
// tenths of a millimetre (-1 in a legend: the size of the legend's symbol box).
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
    void AfterComplete() override;
    // "Symbol" below a curve visual result, else "Symbols".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 201; }
    // The symbol's definition and outline.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_GraphicSymbol* Symbol() const;
    int16_t XWide() const { return GetPVInt16(PropXWide); }
    void SetXWide(int16_t value) { SetPVInt16(PropXWide, value); }
    int16_t YWide() const { return GetPVInt16(PropYWide); }
    void SetYWide(int16_t value) { SetPVInt16(PropYWide, value); }

private:
    bool BelowCurveVisualResult() const;
};
