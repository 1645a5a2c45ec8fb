#pragma once

#include <cstdint>

// What the automation interface learns from the last page image a layout produced for it: the
// size of the image (pixels, or metafile units), the page count of the layout and the automation
// error code (0 after success; 4 layout or report not loaded or not found, 5 no data collected,
// 6 database not opened, 8 result file not written). Main thread only.
struct TGraphicOutputRequest
{
    int32_t LastImageWidth = 0;
    int32_t LastImageHeight = 0;
    int32_t ErrorCode = 0;
    int32_t PageCount = 0;
};

// The state of the running process.
TGraphicOutputRequest& GraphicOutputRequest();
