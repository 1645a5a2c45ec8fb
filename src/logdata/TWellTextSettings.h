#pragma once

#include <QString>

#include <cstdint>

// The text settings of one construction table of the well column, as plain values for the well
// operations of the location object (the stored column parameters are TWClass_WellText).
class TWellTableTextSettings
{
public:
    bool DrawText = false;
    uint8_t TextType = 0;
    QString TextMacro;
    uint8_t TickAlign = 0;
    // The construction table the block belongs to (4 borehole ... 8 filters).
    uint16_t TabType = 0;

    bool UseText() const { return DrawText && !TextMacro.isEmpty(); }
};

// The construction texts of a well column, one block per construction table.
class TWellTextSettings
{
public:
    TWellTextSettings();

    TWellTableTextSettings TextBorehole;
    TWellTableTextSettings TextBackfill;
    TWellTableTextSettings TextWellDesign;
    TWellTableTextSettings TextSpecial;
    TWellTableTextSettings TextFilter;
};
