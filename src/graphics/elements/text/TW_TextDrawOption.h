#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;

// A text output of a chart template that can be switched off, with its own font: the axis labels
// (the option with ident 1) or the parameter labels.
class TWClass_TextDrawOption : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TextDrawOption)

    enum : uint8_t
    {
        PropDoDraw = 1,
        PropFont = 2,
    };

    void InitProperties() override;
    // "Axis labels" or "Parameter labels".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 26; }
    int32_t ClassChangeMsg() const override { return 202; }

    bool DoDraw() const { return GetPVBoolean(PropDoDraw); }
    void SetDoDraw(bool value) { SetPVBoolean(PropDoDraw, value); }
    TWClass_Font* Font() const;

    // The font editor shows its vertical alignment for the axis labels of x-y, time-line, grain
    // and Schoeller charts, its horizontal alignment and opacity for those of circle charts.
    bool ShowVertAlignFrame() const;
    bool ShowHorAlignOpaqueFrame() const;
};
