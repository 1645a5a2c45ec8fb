/*
 * Looks up the pictures or depths shown on a page. The two range lists are filled and sized
 * independently, and lookups check against their own list, not PageCount.
 */
#include "graphics/elements/layouts/TFlexPages.h"

void TFlexPages::Clear()
{
    PagePictures.clear();
    PageDepths.clear();
    PageCount = 1;
}

int32_t TFlexPages::BeginPic(int32_t onPage) const
{
    // Page 1 is at index 0. With three ranges, page 3 reads index 2, while pages 0 and 4 give 0.
    if (onPage <= 0 || size_t(onPage) > PagePictures.size())
        return 0;
    return PagePictures[size_t(onPage) - 1].BeginPic;
}

int32_t TFlexPages::EndPic(int32_t onPage) const
{
    if (onPage <= 0 || size_t(onPage) > PagePictures.size())
        return 0;
    return PagePictures[size_t(onPage) - 1].EndPic;
}

double TFlexPages::BeginDepth(int32_t onPage) const
{
    if (onPage < 1 || size_t(onPage) > PageDepths.size())
        return 0.0;
    return PageDepths[size_t(onPage) - 1].BeginDepth;
}

double TFlexPages::EndDepth(int32_t onPage) const
{
    if (onPage < 1 || size_t(onPage) > PageDepths.size())
        return 0.0;
    return PageDepths[size_t(onPage) - 1].EndDepth;
}
