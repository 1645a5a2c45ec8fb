#pragma once

#include "foundation/model/TW_Variant.h"
#include "foundation/util/TBorlexObjectCollection.h"

// A collection kept in ascending key order (KeyOf, Compare) with binary search.
//
// Insert places a new item before all items with an equal key. When duplicates are not allowed
// and the key is already present, Insert refuses the item and returns false: an owning collection
// takes ownership of the offered item in every case, so it destroys the refused item at once and
// the caller must not use it afterwards; a non-owning collection leaves the refused item alone.
template <class T> class TBorlexSortedObjectCollection : public TBorlexObjectCollection<T>
{
public:
    explicit TBorlexSortedObjectCollection(bool duplicates, bool ownsItems = true)
        : TBorlexObjectCollection<T>(ownsItems), FDuplicates(duplicates)
    {
    }

    bool Duplicates() const { return FDuplicates; }

    virtual TWVariant KeyOf(const T* item) const
    {
        Q_UNUSED(item);
        return TWVariant(0);
    }

    // Negative, 0 or positive.
    virtual int Compare(const TWVariant& key1, const TWVariant& key2) const
    {
        Q_UNUSED(key1);
        Q_UNUSED(key2);
        return 0;
    }

    // With duplicates index is the first item with that key; when not found, the position where
    // the key belongs.
    bool Search(const TWVariant& key, qsizetype& index) const
    {
        qsizetype lo = 0;
        qsizetype hi = this->Count() - 1;
        bool found = false;
        while (lo <= hi) {
            const qsizetype mid = (lo + hi) / 2;
            const int c = Compare(KeyOf(this->At(mid)), key);
            if (c < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
                if (c == 0) {
                    found = true;
                    if (!FDuplicates)
                        lo = mid;
                }
            }
        }
        index = lo;
        return found;
    }

    bool Insert(T* item) override
    {
        qsizetype index = 0;
        if (Search(KeyOf(item), index) && !FDuplicates) {
            if (this->OwnsItems())
                delete item;
            return false;
        }
        this->AtInsert(index, item);
        return true;
    }

    // Without duplicates, the index of the item holding the key (which need not be this item);
    // with duplicates, the first index from the key's run onwards that holds this very item.
    qsizetype IndexOf(const T* item) const override
    {
        qsizetype index = 0;
        if (!Search(KeyOf(item), index))
            return -1;
        if (FDuplicates) {
            while (index < this->Count() && this->At(index) != item)
                ++index;
        }
        return index < this->Count() ? index : -1;
    }

private:
    bool FDuplicates;
};
