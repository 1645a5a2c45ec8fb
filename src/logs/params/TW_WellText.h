#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_Line;
class TWClass_WellTableText;
class TWClass_WellTextOptions;
class TWellTextSettings;

// The texts of a well column: options, font, the texts of the five tables and the text ticks.
class TWClass_WellText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WellText)

    enum : uint8_t
    {
        PropWellTextOptions = 1,
        PropSchriftart = 2,
        PropTextBorehole = 3,
        PropTextBackfill = 4,
        PropTextWellDesign = 5,
        PropTextSpecial = 6,
        PropTextFilter = 7,
        PropTextTicks = 8,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_WellTextOptions* WellTextOptions() const;
    TWClass_Font* Schriftart() const;
    TWClass_WellTableText* TextBorehole() const;
    TWClass_WellTableText* TextBackfill() const;
    TWClass_WellTableText* TextWellDesign() const;
    TWClass_WellTableText* TextSpecial() const;
    TWClass_WellTableText* TextFilter() const;
    TWClass_Line* TextTicks() const;

    // Data texts are on and at least one table writes its texts.
    bool DataTextOn() const;
    // The five table texts as plain values for the well operations of the location object.
    TWellTextSettings TextSettings() const;
};
