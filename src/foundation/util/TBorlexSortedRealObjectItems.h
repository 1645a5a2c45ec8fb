#pragma once

#include "foundation/util/TBorlexSortedObjectCollection.h"

// A floating-point key attached to an object it does not own; used to re-sort object lists by a
// value such as a depth.
class TBorlexRealObjectItem
{
public:
    TBorlexRealObjectItem(void* objectItem, double value) : ObjectItem(objectItem), Value(value) {}

    void* ObjectItem;
    double Value;
};

// TBorlexRealObjectItems in ascending order of Value, compared exactly.
class TBorlexSortedRealObjectItems : public TBorlexSortedObjectCollection<TBorlexRealObjectItem>
{
public:
    explicit TBorlexSortedRealObjectItems(bool duplicates, bool ownsItems = true)
        : TBorlexSortedObjectCollection(duplicates, ownsItems)
    {
    }

    // A null item keys as 0.
    TWVariant KeyOf(const TBorlexRealObjectItem* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    // Every value but not-a-number orders consistently.
    int KeyFamily(const TWVariant& key) const override;
};
