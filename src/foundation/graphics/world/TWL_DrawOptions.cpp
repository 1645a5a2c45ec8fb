/*
 * Answers questions about the options of a drawing: their defaults, error outlines and clipping.
 */
#include "foundation/graphics/world/TWL_DrawOptions.h"

void InitDrawOptions(uint8_t actLayer, TWL_DrawOptions& options)
{
    options = TWL_DrawOptions();
    options.ActLayer = actLayer;
}

bool DrawOptionsNoData(const TWL_DrawOptions& options)
{
    return options.OutDest == WLDT_Screen ? options.NoDataScreen : options.NoDataOther;
}

// Rectangles sharing just an edge do not meet: clip 0..10 misses an element starting at 10.
bool DrawOptionsClipMeets(const TWL_DrawOptions& options, const TWRect& refreshRectangle)
{
    const TWRect& clip = options.ClipRect;
    return clip.Left < clip.Right && clip.Top < clip.Bottom && refreshRectangle.Left < clip.Right &&
           clip.Left < refreshRectangle.Right && refreshRectangle.Top < clip.Bottom &&
           clip.Top < refreshRectangle.Bottom;
}
