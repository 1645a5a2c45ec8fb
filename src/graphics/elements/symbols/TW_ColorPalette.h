#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <span>

class TWClass_NamedColor;

// A list of named colours: the program's 16 standard colours, the colour table of a sign
// library, the colours of a user palette or the ramp of coloured segments.
class TWClass_ColorPalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ColorPalette)

    void InitProperties() override;
    // A palette keeps at least one entry ("untitled", black); the entries are numbered in order.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Colors".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 68; }

    TWClass_NamedColor* AddColor(const QString& name, int32_t color);
    TWClass_NamedColor* ColorEntry(qsizetype index) const;
    // 0 / empty when the index is out of range.
    int32_t GetColor(qsizetype index) const;
    QString GetColorName(qsizetype index) const;
    // The first entry of that name without regard to case / of exactly that colour; -1 when none.
    qsizetype GetColorIndexByName(const QString& name) const;
    qsizetype GetColorIndexByColor(int32_t color) const;
    // Replaces the entries by a ramp of count colours through the given ones, named "0x" and
    // their six hexadecimal digits and "h". Raises 10262 (the palette unchanged) for fewer than
    // two colours; count <= 0 leaves the palette empty.
    void AddGradientColors(std::span<const uint32_t> colors, int32_t count);
};

// The global palette of the 16 standard colours, none before InitColorPalette.
TWClass_ColorPalette* ColorPalette();
// Creates the palette when needed and fills it again with the standard colours in the user's
// language.
void InitColorPalette();
void DoneColorPalette();
