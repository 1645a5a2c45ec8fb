/*
 * Orders id items numerically: KeyOf wraps the ID in a variant and Compare reads both keys as
 * doubles, which hold every 32-bit integer exactly.
 */
#include "foundation/util/TBorlexSortedIDIndexCollection.h"

TWVariant TBorlexSortedIDIndexCollection::KeyOf(const TBorlexIDIndexItem* item) const
{
    return TWVariant::FromInt32(item ? item->ID : 0);
}

int TBorlexSortedIDIndexCollection::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const double value1 = key1.ToDouble();
    const double value2 = key2.ToDouble();
    if (value1 < value2)
        return -1;
    if (value1 > value2)
        return 1;
    return 0;
}
