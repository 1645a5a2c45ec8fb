#pragma once

#include <cstdint>

// Place and size of a mask item in mask units (pixels at 96 dots per inch): position, width and
// height, not right and bottom.
struct TMaskBounds
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const TMaskBounds&) const = default;
};

// Enlarged masks are drawn 1.25 times their stored size.
inline constexpr double MaskScaleFactor = 1.25;
