#pragma once

#include <cstdint>
#include <vector>

// The first and last picture (calculation row) shown on one page.
struct TPagePictRange
{
    int32_t BeginPic = 0;
    int32_t EndPic = 0;
};

// The depth range shown on one page.
struct TPageDepthRange
{
    double BeginDepth = 0;
    double EndDepth = 0;
};

// The pages of a multi-page element calculation: per page the range of pictures or the depth
// range it shows. Pages are counted from 1; a page without a range answers 0.
class TFlexPages
{
public:
    // The most pages one calculation makes.
    static constexpr int32_t MaxPageCount = 1000;

    std::vector<TPagePictRange> PagePictures;
    std::vector<TPageDepthRange> PageDepths;
    int32_t PageCount = 1;

    // No ranges, one page.
    void Clear();
    int32_t BeginPic(int32_t onPage) const;
    int32_t EndPic(int32_t onPage) const;
    double BeginDepth(int32_t onPage) const;
    double EndDepth(int32_t onPage) const;
};
