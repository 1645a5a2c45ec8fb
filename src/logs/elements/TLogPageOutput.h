#pragma once

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_GrfExpGroup;
class TWClass_Line;
class TWO_DeviceContext;
class TWO_System;

// What the log columns draw directly rather than through a drawing element: onto the device, or,
// exported (io given), into the export group, so that a DXF keeps what the page shows.
class TLogPageOutput
{
public:
    // One line of text at a page point with its device alignment (the TWO_TextAlign flags); the
    // exported text carries the alignment as its attachment point. The font is selected and
    // released around it.
    static void WriteLine(TWClass_Font& font, TWO_DeviceContext* dc, TWClass_GrfExpGroup* io,
                          const TWO_System& world, uint8_t layer, uint32_t align, int32_t x, int32_t y,
                          const QString& text);
    // A rectangle filled solid in the colour, outlined with the pen given (exported: the colour's
    // outline) or without one.
    static void SolidRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                               uint8_t layer, uint32_t color, const TWClass_Line* outline, int32_t x1,
                               int32_t y1, int32_t x2, int32_t y2);
};
