#pragma once

#include "foundation/model/TSObject.h"

#include <QString>

#include <memory>
#include <vector>

// The collection of the oldest stream format (class 50): a u32 count (taken as signed) and that
// many nested objects. It owns its items.
class TColl : public TSObject
{
public:
    void Load(TSReader& reader) override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TSObject* At(int index) const { return FItems.at(index).get(); }
    template <class T> T* AtAs(int index) const { return dynamic_cast<T*>(At(index)); }
    // Appends; sorted collections place the item by its key and may refuse it.
    virtual bool Insert(std::unique_ptr<TSObject> item);
    virtual int IndexOf(const TSObject* item) const;
    void AtInsert(int index, std::unique_ptr<TSObject> item);
    // Removes without freeing: the item goes to the caller.
    std::unique_ptr<TSObject> AtDelete(int index);
    void AtFree(int index);
    void FreeAll() { FItems.clear(); }

protected:
    // Reads the count and that many items in file order (nested objects of class 0 are kept as
    // empty entries, as the old lists did).
    void LoadItems(TSReader& reader);

    std::vector<std::unique_ptr<TSObject>> FItems;
};

// A collection kept in the order of a numeric key; the items of a file stay in file order.
class TSortedColl : public TColl
{
public:
    explicit TSortedColl(bool duplicates = false) : FDuplicates(duplicates) {}
    void Load(TSReader& reader) override;

    virtual int64_t KeyOf(const TSObject* item) const;
    virtual int Compare(int64_t key1, int64_t key2) const;
    // Binary search: true when found; index is the first item with the key or where it belongs.
    bool Search(int64_t key, int& index) const;
    bool Insert(std::unique_ptr<TSObject> item) override;
    int IndexOf(const TSObject* item) const override;
    bool AllowDups() const { return FDuplicates; }

    bool FDuplicates = false;
};

// The same with a text key.
class TSortedByStringColl : public TColl
{
public:
    explicit TSortedByStringColl(bool duplicates = false) : FDuplicates(duplicates) {}
    void Load(TSReader& reader) override;

    virtual QString KeyOf(const TSObject* item) const;
    // Case-sensitive by character codes.
    virtual int Compare(const QString& key1, const QString& key2) const;
    bool Search(const QString& key, int& index) const;
    bool Insert(std::unique_ptr<TSObject> item) override;
    int IndexOf(const TSObject* item) const override;
    bool AllowDups() const { return FDuplicates; }

    bool FDuplicates = false;
};

// The same with a real key (a factor or a coordinate).
class TSortedByRealColl : public TColl
{
public:
    explicit TSortedByRealColl(bool duplicates = false) : FDuplicates(duplicates) {}
    void Load(TSReader& reader) override;

    virtual long double KeyOf(const TSObject* item) const;
    virtual int Compare(long double key1, long double key2) const;
    bool Search(long double key, int& index) const;
    bool Insert(std::unique_ptr<TSObject> item) override;
    int IndexOf(const TSObject* item) const override;
    bool AllowDups() const { return FDuplicates; }

    bool FDuplicates = false;
};
