#pragma once

#include "foundation/text/TW_Variant.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <algorithm>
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
        std::vector<OfferedItem> offered;
        std::vector<TWVariant> presentKeys;
        if (!KeysForInsertAll(items, offered, presentKeys)) {
            qsizetype taken = 0;
            for (T* item : items)
                taken += Insert(item) ? 1 : 0;
            return taken;
        }
        // A later item goes before the items with an equal key; without duplicates the first
        // one offered stays. The keys travel with the items, so that sorting reads them in order.
        if (FDuplicates)
            std::reverse(offered.begin(), offered.end());
        std::stable_sort(offered.begin(), offered.end(), [this](const OfferedItem& a, const OfferedItem& b) {
            return Compare(a.Key, b.Key) < 0;
        });
        std::vector<bool> refused(items.size(), false);
        if (!FDuplicates) {
            const OfferedItem* runStart = nullptr;
            for (const OfferedItem& entry : offered) {
                const bool sameAsRun = runStart && Compare(runStart->Key, entry.Key) == 0;
                qsizetype at = 0;
                if (sameAsRun || Search(entry.Key, at))
                    refused[entry.Index] = true;
                if (!sameAsRun)
                    runStart = &entry;
            }
        }
        std::vector<T*> merged;
        merged.reserve(presentKeys.size() + items.size());
        size_t present = 0;
        for (const OfferedItem& entry : offered) {
            if (refused[entry.Index])
                continue;
            while (present < presentKeys.size() && Compare(presentKeys[present], entry.Key) < 0)
                merged.push_back(this->At(qsizetype(present++)));
            merged.push_back(items[entry.Index]);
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
    struct OfferedItem
    {
        TWVariant Key;
        size_t Index; // in the offered list
    };

    // The keys of the offered and of the present items, when one family vouches for all of them.
    bool KeysForInsertAll(const std::vector<T*>& items, std::vector<OfferedItem>& offered,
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
            offered.reserve(items.size());
            for (size_t i = 0; i < items.size(); ++i) {
                offered.push_back({KeyOf(items[i]), i});
                if (!vouched(offered.back().Key))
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
