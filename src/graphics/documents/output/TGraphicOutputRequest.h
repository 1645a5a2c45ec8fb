#pragma once

#include <cstdint>

// What the automation interface learns from the last page image a layout produced for it: the
// size of the image (pixels, or metafile units) and the automation error code (0 after success,
// 8 when the copy into the requested file failed). Main thread only.
struct TGraphicOutputRequest
{
    int32_t LastImageWidth = 0;
    int32_t LastImageHeight = 0;
    int32_t ErrorCode = 0;
};

// The state of the running process.
TGraphicOutputRequest& GraphicOutputRequest();
