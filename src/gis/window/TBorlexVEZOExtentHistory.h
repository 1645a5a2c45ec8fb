#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <vector>

// The views the user saw in the map window, for going back and forward: at most ten extents and
// a cursor on the one shown (1-based; 0 while empty). A view recorded after going back drops the
// views after the cursor; the eleventh drops the oldest.
class TBorlexVEZOExtentHistory
{
public:
    static constexpr int MaxCount = 10;

    void Clear();
    // Appends the extent after the cursor and puts the cursor on it. An empty extent, or the
    // extent the cursor stands on, is not recorded.
    void Record(const TGisExtent& extent);
    // The view the cursor stands on becomes the extent (the same view, drawn in another size);
    // recorded as a new one while empty.
    void ReplaceCurrent(const TGisExtent& extent);
    bool CanGoBack() const { return FCursor > 1; }
    bool CanGoForward() const { return FCursor < Count(); }
    // Moves the cursor one back or forward; false where it cannot.
    bool GoBack();
    bool GoForward();
    // The extent the cursor stands on; empty without one.
    TGisExtent Current() const;
    int Count() const { return static_cast<int>(FExtents.size()); }
    int Cursor() const { return FCursor; }
    const TGisExtent& At(int index) const { return FExtents[static_cast<size_t>(index)]; }

private:
    std::vector<TGisExtent> FExtents;
    int FCursor = 0;
};
