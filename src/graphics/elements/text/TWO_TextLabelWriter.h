#pragma once

#include "graphics/elements/shapes/TWO_LabelWriter.h"

// The label writer of the program: every label goes out through a temporary text element,
// top-left aligned at its point, transparent, in the size and colour asked for.
class TWO_TextLabelWriter : public TWO_LabelWriter
{
public:
    void WriteLabel(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    uint8_t layer, const TW_Borlex* owner, int32_t fontSize, uint32_t fontColor,
                    const QString& text, int32_t x, int32_t y) override;

    // Makes the one writer of the program current (at start-up).
    static void InstallProgramWriter();
};
