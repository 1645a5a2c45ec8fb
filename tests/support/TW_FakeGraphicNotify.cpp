/*
 * Counts the recorded notifications that carry one code by scanning the whole call list.
 */
#include "TW_FakeGraphicNotify.h"

qsizetype TW_FakeGraphicNotify::Count(int32_t code) const
{
    qsizetype n = 0;
    for (const auto& call : Calls)
        n += call.first == code ? 1 : 0;
    return n;
}
