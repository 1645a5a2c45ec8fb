/*
 * Orders items by their double value, which KeyOf wraps and Compare reads back.
 */
#include "foundation/util/TBorlexSortedRealObjectItems.h"

#include <cmath>

TWVariant TBorlexSortedRealObjectItems::KeyOf(const TBorlexRealObjectItem* item) const
{
    return TWVariant::FromDouble(item ? item->Value : 0.0);
}

int TBorlexSortedRealObjectItems::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const double value1 = key1.ToDouble();
    const double value2 = key2.ToDouble();
    if (value1 < value2)
        return -1;
    if (value1 > value2)
        return 1;
    return 0;
}

int TBorlexSortedRealObjectItems::KeyFamily(const TWVariant& key) const
{
    // Compare yields 0 for NaN against any number, so NaN would equal them all; -1 makes InsertAll
    // insert one by one.
    return std::isnan(key.ToDouble()) ? -1 : 0;
}
