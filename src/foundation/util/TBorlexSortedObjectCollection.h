#pragma once

#include "foundation/model/TW_Variant.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <algorithm>
#include <numeric>
#include <vector>

// A collection kept in ascending key order (KeyOf, Compare) with binary search.
//
// Insert places a new item before all items with an equal key. When duplicates are not allowed
// and the key is already present, Insert refuses the item and returns false: an owning collection
// takes ownership of the offered item in every case, so it destroys the refused item at once and
// the caller must not use it afterwards; a non-owning collection leaves the refused item alone.
//
// InsertAll inserts many items with the result of inserting them one after the other, but sorts
// them at once (O(n log n) instead of O(n) per item) where KeyFamily vouches for the keys.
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

    // Keys of one family (a number 0 or more) compare consistently with each other (a strict weak
    // order) and Compare never raises for them. -1, the default, vouches for nothing.
    virtual int KeyFamily(const TWVariant& key) const
    {
        Q_UNUSED(key);
        return -1;
    }

    // The same as Insert for every item in turn: the same order, the same items refused (and
    // destroyed when the collection owns them), the same error where a key cannot be compared.
    // Returns how many were taken.
    qsizetype InsertAll(const std::vector<T*>& items)
    {
        std::vector<TWVariant> keys;
        std::vector<TWVariant> presentKeys;
        if (!KeysForInsertAll(items, keys, presentKeys)) {
            qsizetype taken = 0;
            for (T* item : items)
                taken += Insert(item) ? 1 : 0;
            return taken;
        }
        // A later item goes before the items with an equal key; without duplicates the first
        // one offered stays.
        std::vector<size_t> order(items.size());
        if (FDuplicates)
            std::iota(order.rbegin(), order.rend(), size_t(0));
        else
            std::iota(order.begin(), order.end(), size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return Compare(keys[a], keys[b]) < 0; });
        std::vector<bool> refused(items.size(), false);
        if (!FDuplicates) {
            const size_t* previous = nullptr;
            for (const size_t& index : order) {
                qsizetype at = 0;
                if ((previous && Compare(keys[*previous], keys[index]) == 0) || Search(keys[index], at))
                    refused[index] = true;
                if (!previous || Compare(keys[*previous], keys[index]) != 0)
                    previous = &index;
            }
        }
        std::vector<T*> merged;
        merged.reserve(presentKeys.size() + items.size());
        size_t present = 0;
        for (size_t index : order) {
            if (refused[index])
                continue;
            while (present < presentKeys.size() && Compare(presentKeys[present], keys[index]) < 0)
                merged.push_back(this->At(qsizetype(present++)));
            merged.push_back(items[index]);
        }
        while (present < presentKeys.size())
            merged.push_back(this->At(qsizetype(present++)));
        this->DeleteAll();
        for (T* item : merged)
            this->AtInsert(this->Count(), item);
        qsizetype taken = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!refused[i])
                ++taken;
            else if (this->OwnsItems())
                delete items[i];
        }
        return taken;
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
    // The keys of the offered and of the present items, when one family vouches for all of them.
    bool KeysForInsertAll(const std::vector<T*>& items, std::vector<TWVariant>& keys,
                          std::vector<TWVariant>& presentKeys) const
    {
        int family = -1;
        const auto vouched = [&](const TWVariant& key) {
            const int keyFamily = KeyFamily(key);
            if (keyFamily < 0 || (family >= 0 && keyFamily != family))
                return false;
            family = keyFamily;
            return true;
        };
        try {
            keys.reserve(items.size());
            for (T* item : items) {
                keys.push_back(KeyOf(item));
                if (!vouched(keys.back()))
                    return false;
            }
            presentKeys.reserve(size_t(this->Count()));
            for (T* item : *this) {
                presentKeys.push_back(KeyOf(item));
                if (!vouched(presentKeys.back()))
                    return false;
            }
        } catch (...) {
            // Inserted one at a time, the items fail where they always did.
            return false;
        }
        return true;
    }

    bool FDuplicates;
};
