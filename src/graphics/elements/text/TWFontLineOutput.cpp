/*
 * Routes what a multi-line text puts out beside its drawn lines. With an export group, texts and
 * separators are added to it on the layer; without one, separators are drawn on the device and
 * ExportText does nothing. The free DrawMultiLineText builds such an output for one call and
 * passes it to the font's method of the same name.
 */
#include "graphics/elements/text/TWFontLineOutput.h"

#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"

bool TWFontLineOutput::HasSeparatorLine() const
{
    return FZLine && FZLine->Style() != 0;
}

void TWFontLineOutput::SeparatorLine(TWO_DeviceContext& dc, const TWO_System& world, int32_t x1, int32_t x2,
                                     int32_t y)
{
    if (!HasSeparatorLine())
        return;
    // The group takes the separator instead of the device, not in addition to it.
    if (FParentClass)
        FParentClass->AddLine(FZLine, FLayer, x1, y, x2, y);
    else
        FZLine->DrawDCDevice(dc, world, x1, y, x2, y);
}

void TWFontLineOutput::ExportText(const TWClass_Font& font, const QString& text, int32_t x, int32_t y)
{
    if (FParentClass)
        FParentClass->AddText(&font, FLayer, x, y, text);
}

int32_t DrawMultiLineText(const TWClass_Font& font, TWO_DeviceContext& dc, const TWO_System& world,
                          int32_t& diffToStart, const TWClass_Line* zLine, int32_t cyw, int32_t cxw,
                          int32_t drehCY, int32_t drehCX, int32_t maxLines, bool calcOnly, TWRect& aRect,
                          const TWRect& extRect, const QString& dText, uint8_t aLayer,
                          TWClass_GrfExpGroup* parentClass)
{
    TWFontLineOutput output(zLine, parentClass, aLayer);
    return font.DrawMultiLineText(dc, world, diffToStart, &output, cyw, cxw, drehCY, drehCX, maxLines,
                                  calcOnly, aRect, extRect, dText);
}
