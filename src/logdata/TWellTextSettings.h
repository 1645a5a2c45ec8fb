#pragma once

#include <QString>

#include <cstdint>

// The text settings of one construction table of the well column.
class TWClass_WellTableText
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
class TWClass_WellText
{
public:
    TWClass_WellText();

    TWClass_WellTableText TextBorehole;
    TWClass_WellTableText TextBackfill;
    TWClass_WellTableText TextWellDesign;
    TWClass_WellTableText TextSpecial;
    TWClass_WellTableText TextFilter;
};
