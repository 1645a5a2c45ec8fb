/*
 * Searches and resets the record that the sink's inline overrides build up.
 */
#include "TW_FakeSurfaceSink.h"

#include <algorithm>

bool TW_FakeSurfaceSink::Posted(int32_t code, int32_t detail) const
{
    // Code and detail must match in the same entry.
    return std::find(Codes.begin(), Codes.end(), std::make_pair(code, detail)) != Codes.end();
}

void TW_FakeSurfaceSink::Clear()
{
    Rects.clear();
    RepaintAllCount = 0;
    Codes.clear();
    PropertyChanges.clear();
    HighlightStarts = 0;
}
