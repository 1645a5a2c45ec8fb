#pragma once

#include "foundation/util/TW_Geometry.h"

#include <cstdint>

// Where a drawing goes.
enum TWL_DestType : uint8_t
{
    WLDT_Screen,
    WLDT_Printer,
    WLDT_DXF,
    WLDT_HTML,
};

// The options that travel down every drawing call.
struct TWL_DrawOptions
{
    TWL_DestType OutDest = WLDT_Screen;
    // An element that could not be calculated is drawn as its error outline: on the screen, and
    // on every other destination.
    bool NoDataScreen = true;
    bool NoDataOther = false;
    // Groups draw their own frame marks; groups draw their children even without data.
    bool DrawGroup = true;
    bool DrawEmptyFrames = true;
    // Group frames are drawn only on the active layer unless all layers are enabled.
    uint8_t ActLayer = 0;
    // -1: all layers; otherwise only elements of this layer.
    int32_t OnlyLayer = -1;
    // Only line and polyline elements.
    bool OnlyPolys = false;
    // Polyline export writes real-world (projection) coordinates, else page coordinates.
    bool UsePrj = true;
    // Polylines also draw their vertices.
    bool PolyKnoten = false;
    bool DrawOnlySelected = false;
    // The drawing is rubber-band feedback.
    bool DrawAsFaks = false;
    // The world area being drawn: an element whose refresh rectangle does not meet it is not
    // drawn, so an untouched (empty) one draws nothing.
    TWRect ClipRect;
};

// The defaults above with the caller's active layer.
void InitDrawOptions(uint8_t actLayer, TWL_DrawOptions& options);
// Whether an element without data shows its error outline on this destination.
bool DrawOptionsNoData(const TWL_DrawOptions& options);
// Whether the area being drawn meets an element's refresh rectangle (world units); an empty
// clip rectangle meets nothing.
bool DrawOptionsClipMeets(const TWL_DrawOptions& options, const TWRect& refreshRectangle);

// Draw options carried into generic drawing callbacks.
struct TWL_ExtendedDrawOptions
{
    TWL_DrawOptions DrawOptions;
    bool KeepAspect = false;
};
