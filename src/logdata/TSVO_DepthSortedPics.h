#pragma once

#include "foundation/util/TBorlexSortedObjectCollection.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <vector>

// Depths whose magnitude is at most this count as 0 when a shift decides what lies above the log.
inline constexpr double SVO_DepthZeroBand = 1e-12;
inline bool SVO_DepthBelowZero(double depth)
{
    return depth < -SVO_DepthZeroBand;
}
inline bool SVO_DepthAboveZero(double depth)
{
    return depth > SVO_DepthZeroBand;
}

// Multiplies the depths of every picture of a list by the factor (a borehole angle or a scale).
template <class List> void RecalcPicsBoreholeAngle(List& list, double angleFactor)
{
    for (auto* picture : list)
        picture->RecalcBoreholeAngle(angleFactor);
}

// Shifts the depths of every picture of a list by the offset of a common elevation.
template <class List> void RecalcPicsElevation(List& list, double offset)
{
    for (auto* picture : list)
        picture->RecalcElevation(offset);
}

// An owning list of pictures kept in ascending order of one depth field; a picture goes before
// those of equal depth.
template <class T, double T::*Depth> class TSVO_DepthSortedPics : public TBorlexSortedObjectCollection<T>
{
public:
    TSVO_DepthSortedPics() : TBorlexSortedObjectCollection<T>(true) {}

    TWVariant KeyOf(const T* item) const override { return TWVariant(item ? item->*Depth : 0.0); }
    int Compare(const TWVariant& key1, const TWVariant& key2) const override
    {
        const double a = key1.ToDouble();
        const double b = key2.ToDouble();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    int KeyFamily(const TWVariant& /*key*/) const override { return 0; }

    void RecalcBoreholeAngle(double angleFactor) { RecalcPicsBoreholeAngle(*this, angleFactor); }
    void RecalcElevation(double offset) { RecalcPicsElevation(*this, offset); }
};

// Reorders a plain picture list ascending by bottom (LG); pictures of equal bottom end up in the
// reverse of their former order, as when each went before the equal ones into a sorted list.
template <class List> void SortPicsUpByBottom(List& list)
{
    using Item =
        std::remove_pointer_t<typename std::iterator_traits<typename List::const_iterator>::value_type>;
    std::vector<Item*> items(list.begin(), list.end());
    std::reverse(items.begin(), items.end());
    std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->LG < b->LG; });
    list.DeleteAll();
    for (Item* item : items)
        list.Insert(item);
}
