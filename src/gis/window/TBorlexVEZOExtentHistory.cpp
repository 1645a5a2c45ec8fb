/*
 * Keeps a bounded list of extents with a 1-based cursor, so the shown view is at index FCursor - 1
 * and going back or forward moves the cursor without touching the list.
 */
#include "gis/window/TBorlexVEZOExtentHistory.h"

namespace {

bool SameExtent(const TGisExtent& a, const TGisExtent& b)
{
    return a.Empty == b.Empty && a.XMin == b.XMin && a.YMin == b.YMin && a.XMax == b.XMax && a.YMax == b.YMax;
}

} // namespace

void TBorlexVEZOExtentHistory::Clear()
{
    FExtents.clear();
    FCursor = 0;
}

void TBorlexVEZOExtentHistory::Record(const TGisExtent& extent)
{
    if (extent.Empty || (FCursor > 0 && SameExtent(Current(), extent)))
        return;
    // Views after the cursor go before the limit is tested: with ten views and the cursor on 4,
    // four remain and the oldest is kept.
    FExtents.resize(static_cast<size_t>(FCursor));
    if (Count() >= MaxCount)
        FExtents.erase(FExtents.begin());
    FExtents.push_back(extent);
    FCursor = Count();
}

void TBorlexVEZOExtentHistory::ReplaceCurrent(const TGisExtent& extent)
{
    // A cursor of 0 has no element to overwrite.
    if (FCursor == 0)
        Record(extent);
    else if (!extent.Empty)
        FExtents[static_cast<size_t>(FCursor - 1)] = extent;
}

bool TBorlexVEZOExtentHistory::GoBack()
{
    if (!CanGoBack())
        return false;
    --FCursor;
    return true;
}

bool TBorlexVEZOExtentHistory::GoForward()
{
    if (!CanGoForward())
        return false;
    ++FCursor;
    return true;
}

TGisExtent TBorlexVEZOExtentHistory::Current() const
{
    return FCursor > 0 ? FExtents[static_cast<size_t>(FCursor - 1)] : TGisExtent();
}
