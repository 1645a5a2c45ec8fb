#pragma once

#include <cstdint>

// What a click with Shift does to the layer range a cross-section item already holds (page y,
// top < bottom): a clicked layer at the range's top or bottom is cut off, a layer outside it
// extends the range, and a layer strictly inside it, or one that leaves nothing, removes the item.
class TLogSectionRange
{
public:
    enum TResult : uint8_t
    {
        logsr_cut,
        logsr_extended,
        logsr_removed,
    };

    static TResult ShiftClick(int32_t& top, int32_t& bottom, int32_t clickedTop, int32_t clickedBottom);
};
