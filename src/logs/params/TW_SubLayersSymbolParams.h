#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SignOutLine;

// The components of a layer drawn as symbols: fill and outline, size and position relative to the
// centre line of the column (tenths of a millimetre).
class TWClass_SubLayersSymbolParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersSymbolParams)

    enum : uint8_t
    {
        PropDrawSymbols = 1,
        PropSymbolSignOutLine = 2,
        PropXWide = 3,
        PropYWide = 4,
        PropXOffset = 5,
    };

    void InitProperties() override;
    // "Show symbols".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 19; }
    int32_t ClassChangeMsg() const override { return 201; }
    // Only the fill of the symbols.
    void TreeViewUI_CreateChildNodes() override;

    bool DrawSymbols() const { return GetPVBoolean(PropDrawSymbols); }
    void SetDrawSymbols(bool value) { SetPVBoolean(PropDrawSymbols, value); }
    TWClass_SignOutLine* SymbolSignOutLine() const;
    int16_t XWide() const { return GetPVInt16(PropXWide); }
    void SetXWide(int16_t value) { SetPVInt16(PropXWide, value); }
    int16_t YWide() const { return GetPVInt16(PropYWide); }
    void SetYWide(int16_t value) { SetPVInt16(PropYWide, value); }
    int16_t XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(int16_t value) { SetPVInt16(PropXOffset, value); }

    // Where the symbols of a new set sit.
    virtual int16_t NewXOffset() const = 0;
};
