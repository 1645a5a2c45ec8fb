#pragma once

#include "foundation/util/TBorlexSortedObjectCollection.h"

#include <cstdint>

// An id with an associated number, typically the position of the id's record in some list.
class TBorlexIDIndexItem
{
public:
    TBorlexIDIndexItem(int32_t id, int32_t index) : ID(id), Index(index) {}

    int32_t ID;
    int32_t Index;
};

// TBorlexIDIndexItems in ascending order of ID.
class TBorlexSortedIDIndexCollection : public TBorlexSortedObjectCollection<TBorlexIDIndexItem>
{
public:
    explicit TBorlexSortedIDIndexCollection(bool duplicates, bool ownsItems = true)
        : TBorlexSortedObjectCollection(duplicates, ownsItems)
    {
    }

    // A null item keys as 0.
    TWVariant KeyOf(const TBorlexIDIndexItem* item) const override;
    // Both keys as floating point, so integer and real keys may be mixed.
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    // Every id key orders consistently.
    int KeyFamily(const TWVariant&) const override { return 0; }
};
