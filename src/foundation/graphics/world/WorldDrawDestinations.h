#pragma once

#include "foundation/graphics/world/TWO_System.h"

#include <QRect>

#include <cstdint>

class QPainter;

// The paint devices a graphic page is drawn on.
enum TWorldDrawDestination : uint8_t
{
    // A window or an image: device pixels, the page fitted into a viewport.
    wdd_Screen,
    wdd_Raster,
    // Devices of a resolution of their own: page units under a painter scale of dpi / 254.
    wdd_Printer,
    wdd_PDF,
    wdd_SVG,
};

// Whether the destination is drawn in page units under a scaled painter.
bool WorldDrawScaled(TWorldDrawDestination destination);

// Prepares the painter for a page of pageFX x pageFY page units and returns the world system to
// draw it with. Screen and raster draw untransformed: the page is fitted, centred, into the
// viewport (device pixels, right and bottom edges included). Printer, PDF and SVG get the scale
// dpi / 254 on the painter (254 page units make an inch) and the page as identity system; the
// viewport is not used then.
TWO_System PrepareWorldDrawDestination(QPainter& painter, TWorldDrawDestination destination, double dpi,
                                       int32_t pageFX, int32_t pageFY, const QRect& viewport);
