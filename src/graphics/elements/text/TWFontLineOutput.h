#pragma once

#include "foundation/graphics/TW_Font.h"

#include <cstdint>

class TWClass_GrfExpGroup;
class TWClass_Line;

// The separator lines and the export of a multi-line text: separator lines drawn with a line
// style (none when it is missing or of Style 0), and the lines added to an export group as texts
// on a layer, with the separators as lines of that style, when a group is given.
class TWFontLineOutput : public IBorlexMultiLineOutput
{
public:
    TWFontLineOutput(const TWClass_Line* zLine, TWClass_GrfExpGroup* parentClass, uint8_t layer)
        : FZLine(zLine), FParentClass(parentClass), FLayer(layer)
    {
    }

    bool HasSeparatorLine() const override;
    void SeparatorLine(TWO_DeviceContext& dc, const TWO_System& world, int32_t x1, int32_t x2,
                       int32_t y) override;
    bool ExportsText() const override { return FParentClass != nullptr; }
    void ExportText(const TWClass_Font& font, const QString& text, int32_t x, int32_t y) override;

private:
    const TWClass_Line* FZLine;
    TWClass_GrfExpGroup* FParentClass;
    uint8_t FLayer;
};

// The whole form of the multi-line text: separator lines of zLine, the lines into parentClass
// on aLayer when given (see TWClass_Font::DrawMultiLineText).
int32_t DrawMultiLineText(const TWClass_Font& font, TWO_DeviceContext& dc, const TWO_System& world,
                          int32_t& diffToStart, const TWClass_Line* zLine, int32_t cyw, int32_t cxw,
                          int32_t drehCY, int32_t drehCX, int32_t maxLines, bool calcOnly, TWRect& aRect,
                          const TWRect& extRect, const QString& dText, uint8_t aLayer,
                          TWClass_GrfExpGroup* parentClass);
