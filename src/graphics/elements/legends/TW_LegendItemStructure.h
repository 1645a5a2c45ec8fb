#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;
class TWClass_TextFrame;

// How one legend cell looks: the arrangement of symbol and text (0 text left of the symbol,
// 1 symbol left of the text, 2 text above the symbol, 3 symbol above the text), the symbol box
// and the font and frame of the texts.
class TWClass_LegendItemStructure : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LegendItemStructure)

    enum : uint8_t
    {
        PropTextAlign = 1,
        PropSymbolWidth = 2,
        PropSymbolHeight = 3,
        PropFont = 4,
        PropTextFrame = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 187; }
    int32_t ClassChangeMsg() const override { return 202; }

    uint8_t TextAlign() const { return GetPVByte(PropTextAlign); }
    void SetTextAlign(uint8_t value) { SetPVByte(PropTextAlign, value); }
    int32_t SymbolWidth() const { return GetPVInt32(PropSymbolWidth); }
    void SetSymbolWidth(int32_t value) { SetPVInt32(PropSymbolWidth, value); }
    int32_t SymbolHeight() const { return GetPVInt32(PropSymbolHeight); }
    void SetSymbolHeight(int32_t value) { SetPVInt32(PropSymbolHeight, value); }
    TWClass_Font* Font() const;
    TWClass_TextFrame* TextFrame() const;
};
