#pragma once

#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>

class TSVO_WellPic;
class TWClass_GrfExpGroup;
class TWClass_Line;
class TWO_DeviceContext;
class TWO_System;

// What the well column hands to the drawing of its parts.
struct TWellPartContext
{
    TWO_DeviceContext* DC = nullptr;
    // When exporting, the element's export group receives the drawing instead of the device.
    TWClass_GrfExpGroup* IO = nullptr;
    const TWO_System* World = nullptr;
    uint8_t Layer = 0;
    // Millimetres of diameter per page unit, and the borehole factor (at least 0.01).
    double S = 1.0;
    double F = 1.0;
    QString SignTable;
    uint8_t SignTRC = 1;
    // Bitmap fills only on the screen.
    bool BitmapFill = false;
    bool AutoScaleSign = false;
    // The casing pen: each part sets its line style into it, and the style stays for the next part.
    TWClass_Line* CasingPen = nullptr;
    bool DrawColors = true;
    bool DrawCasingWall = false;
    uint32_t WallColor = 0xC8C8C8;
    int32_t SignPenWidth = 0;
};

// Draws one pipe part or special installation of the well column into its page rectangle by its
// draw type (1 to 20; others draw nothing): casings, walls, screens, caps, tips, arrows, symbols,
// groundwater marks and the other shapes. Shapes that repeat marks along a step below one unit
// draw them not at all rather than endlessly.
void DrawWellPart(const TWellPartContext& context, const TSVO_WellPic& part, const TWRect& rect);
