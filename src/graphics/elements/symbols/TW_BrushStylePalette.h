#pragma once

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_NamedBrushStyle;

// The plain fills: a brush fill of a graphic sign stores the index of its entry in the global
// palette. Index 0 is hollow, 1 solid; the others are 8 x 8 tiles in the sign colour over the
// background colour.
class TWClass_BrushStylePalette : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BrushStylePalette)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_NamedBrushStyle* AddBrushStyle(const QString& name, uint32_t winBrushStyle,
                                           uint32_t winBrushHatch, const QString& hatchResourceName);
    // None when the index is out of range.
    TWClass_NamedBrushStyle* BrushStyle(qsizetype index) const;
    QString GetBrushStyleName(qsizetype index) const;
    qsizetype GetBrushStyleIndexByName(const QString& name) const;

    // The brush of the entry at brushStyle in signColor (hollow for an index out of range), and
    // the device prepared for it: its text colour becomes signColor, its background colour
    // fullColor (for entries 0 and 1 it stays). The previous colours come back in oldBKC and
    // oldTextC for ReleaseStyleBrush.
    TWO_Brush CreateStyleBrush(TWO_DeviceContext& dc, int32_t brushStyle, uint32_t fullColor,
                               uint32_t signColor, uint32_t& oldBKC, uint32_t& oldTextC) const;
    static void ReleaseStyleBrush(TWO_DeviceContext& dc, uint32_t oldBKC, uint32_t oldTextC);
    static TWO_Brush CreateHollowBrush();
    static TWO_Brush CreateSolidBrush(uint32_t color);
    // Hollow for exactly white when whiteToHollow, else solid.
    static TWO_Brush CreateColorBrush(uint32_t color, bool whiteToHollow);
};

// The global palette of plain fills, none before InitBrushStylePalette.
TWClass_BrushStylePalette* BrushStylePalette();
void InitBrushStylePalette();
void DoneBrushStylePalette();
