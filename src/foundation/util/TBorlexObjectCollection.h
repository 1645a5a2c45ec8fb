#pragma once

#include <QList>
#include <QtGlobal>

namespace BorlexCollections {
// The list-index error of every collection: a plain-text EBorlexError naming the bad index.
[[noreturn]] void RaiseListIndexError(qsizetype index);
} // namespace BorlexCollections

// A list of object pointers (null allowed) that may own its items.
//
// An owning collection destroys items in FreeAll, AtFree, FreeItem, Truncate and its destructor;
// AtDelete, DeleteItem and DeleteAll only remove the pointer. A non-owning collection (used for
// auxiliary sorted views of objects owned elsewhere) never destroys anything: the freeing calls then
// only remove. An item must be in at most one owning collection.
template <class T> class TBorlexObjectCollection
{
public:
    using const_iterator = typename QList<T*>::const_iterator;

    explicit TBorlexObjectCollection(bool ownsItems = true) : FOwnsItems(ownsItems) {}
    virtual ~TBorlexObjectCollection() { FreeAll(); }

    TBorlexObjectCollection(const TBorlexObjectCollection&) = delete;
    TBorlexObjectCollection& operator=(const TBorlexObjectCollection&) = delete;

    bool OwnsItems() const { return FOwnsItems; }
    qsizetype Count() const { return FItems.size(); }

    T* At(qsizetype index) const
    {
        CheckIndex(index);
        return FItems.at(index);
    }

    const_iterator begin() const { return FItems.cbegin(); }
    const_iterator end() const { return FItems.cend(); }

    // First index holding this very pointer, -1 if none.
    virtual qsizetype IndexOf(const T* item) const { return IdentityIndexOf(item); }

    // Appends; true when the item was taken into the list.
    virtual bool Insert(T* item)
    {
        FItems.append(item);
        return true;
    }

    // Inserts before position index; index == Count appends.
    void AtInsert(qsizetype index, T* item)
    {
        if (index < 0 || index > FItems.size())
            BorlexCollections::RaiseListIndexError(index);
        FItems.insert(index, item);
    }

    // Room for n items, so that filling the list grows it once.
    void Reserve(qsizetype n) { FItems.reserve(n); }

    void AtDelete(qsizetype index)
    {
        CheckIndex(index);
        FItems.removeAt(index);
    }

    void DeleteItem(const T* item)
    {
        const qsizetype index = IdentityIndexOf(item);
        if (index >= 0)
            FItems.removeAt(index);
    }

    void DeleteAll() { FItems.clear(); }

    void AtFree(qsizetype index)
    {
        CheckIndex(index);
        // Removed before it is destroyed, so a destructor that looks at this list no longer sees it.
        T* item = FItems.takeAt(index);
        if (FOwnsItems)
            delete item;
    }

    // By identity only: an equal key of a sorted collection must never free another object.
    void FreeItem(const T* item)
    {
        const qsizetype index = IdentityIndexOf(item);
        if (index >= 0)
            AtFree(index);
    }

    // Destroys from first to last.
    void FreeAll()
    {
        QList<T*> items;
        items.swap(FItems);
        if (FOwnsItems) {
            for (T* item : items)
                delete item;
        }
    }

    void Exchange(qsizetype index1, qsizetype index2)
    {
        CheckIndex(index1);
        CheckIndex(index2);
        FItems.swapItemsAt(index1, index2);
    }

    void Move(qsizetype curIndex, qsizetype newIndex)
    {
        CheckIndex(curIndex);
        CheckIndex(newIndex);
        FItems.move(curIndex, newIndex);
    }

    // Frees items from the end until at most newCount remain.
    void Truncate(qsizetype newCount)
    {
        while (FItems.size() > newCount && !FItems.isEmpty())
            AtFree(FItems.size() - 1);
    }

protected:
    void CheckIndex(qsizetype index) const
    {
        if (index < 0 || index >= FItems.size())
            BorlexCollections::RaiseListIndexError(index);
    }

    qsizetype IdentityIndexOf(const T* item) const
    {
        for (qsizetype i = 0; i < FItems.size(); ++i) {
            if (FItems.at(i) == item)
                return i;
        }
        return -1;
    }

private:
    QList<T*> FItems;
    bool FOwnsItems;
};
