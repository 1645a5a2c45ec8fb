#include "foundation/graphics/world/WorldDrawDestinations.h"

#include <QPainter>

bool WorldDrawScaled(TWorldDrawDestination destination)
{
    return destination == wdd_Printer || destination == wdd_PDF || destination == wdd_SVG;
}

TWO_System PrepareWorldDrawDestination(QPainter& painter, TWorldDrawDestination destination, double dpi,
                                       int32_t pageFX, int32_t pageFY, const QRect& viewport)
{
    if (WorldDrawScaled(destination)) {
        const double scale = dpi > 0 ? dpi / 254.0 : 1.0;
        painter.scale(scale, scale);
        return TWO_System::CreatePage(pageFX, pageFY);
    }
    // The viewport's bottom row is the last one drawn on; its left bottom is the page's.
    return TWO_System(0, pageFY, pageFX, 0, viewport.left(), viewport.bottom() + 1, viewport.right() + 1,
                      viewport.top(), true, Center);
}
