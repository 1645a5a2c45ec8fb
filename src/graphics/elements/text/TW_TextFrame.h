#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Line;

// The lines around a text: intermediate lines between the lines of a multi-line text, an outline
// and the outline's distances from the text in tenths of a millimetre. A line of style 0 draws
// nothing, which is how both start.
class TWClass_TextFrame : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TextFrame)

    enum : uint8_t
    {
        PropTextLine = 1,
        PropTextBorder = 2,
        PropTopMargin = 3,
        PropBottomMargin = 4,
        PropLeftMargin = 5,
        PropRightMargin = 6,
    };

    void InitProperties() override;
    // "Outline".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 31; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_Line* TextLine() const;
    TWClass_Line* TextBorder() const;
    uint16_t TopMargin() const { return GetPVWord16(PropTopMargin); }
    void SetTopMargin(uint16_t margin) { SetPVWord16(PropTopMargin, margin); }
    uint16_t BottomMargin() const { return GetPVWord16(PropBottomMargin); }
    void SetBottomMargin(uint16_t margin) { SetPVWord16(PropBottomMargin, margin); }
    uint16_t LeftMargin() const { return GetPVWord16(PropLeftMargin); }
    void SetLeftMargin(uint16_t margin) { SetPVWord16(PropLeftMargin, margin); }
    uint16_t RightMargin() const { return GetPVWord16(PropRightMargin); }
    void SetRightMargin(uint16_t margin) { SetPVWord16(PropRightMargin, margin); }
    void SetMargins(uint16_t top, uint16_t bottom, uint16_t left, uint16_t right);
};
