#include "logs/elements/TLogSectionRange.h"

#include <algorithm>

TLogSectionRange::TResult TLogSectionRange::ShiftClick(int32_t& top, int32_t& bottom, int32_t clickedTop,
                                                       int32_t clickedBottom)
{
    const bool overlaps = clickedTop < bottom && clickedBottom > top;
    if (!overlaps) {
        top = std::min(top, clickedTop);
        bottom = std::max(bottom, clickedBottom);
        return logsr_extended;
    }
    if (clickedTop == top)
        top = clickedBottom;
    else if (clickedBottom == bottom)
        bottom = clickedTop;
    else
        return logsr_removed;
    return top < bottom ? logsr_cut : logsr_removed;
}
