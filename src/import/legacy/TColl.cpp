#include "import/legacy/TColl.h"

#include "foundation/model/TSReader.h"

#include <algorithm>

namespace TCollDetail {

// The search of both sorted collections: the first item with the key, or where it belongs.
template <class Coll, class Key> bool SearchSorted(const Coll& coll, const Key& key, int& index)
{
    int lo = 0;
    int hi = coll.Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = coll.Compare(coll.KeyOf(coll.At(mid)), key);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (!coll.AllowDups())
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

template <class Coll> int IndexOfSorted(const Coll& coll, const TSObject* item)
{
    int index = 0;
    if (!coll.Search(coll.KeyOf(item), index))
        return -1;
    if (!coll.AllowDups())
        return index;
    for (; index < coll.Count(); ++index) {
        if (coll.At(index) == item)
            return index;
    }
    return -1;
}

template <class Coll> bool InsertSorted(Coll& coll, std::unique_ptr<TSObject> item)
{
    int index = 0;
    if (coll.Search(coll.KeyOf(item.get()), index) && !coll.AllowDups())
        return false;
    coll.AtInsert(index, std::move(item));
    return true;
}

} // namespace TCollDetail

void TColl::LoadItems(TSReader& reader)
{
    FItems.clear();
    // Every item takes at least its class number.
    const int32_t count = reader.LegacyCount(2);
    FItems.reserve(count);
    for (int32_t i = 0; i < count; ++i)
        FItems.push_back(reader.Get());
}

void TColl::Load(TSReader& reader)
{
    FItems.clear();
    const int32_t count = reader.LegacyCount(2);
    for (int32_t i = 0; i < count; ++i)
        Insert(reader.Get());
}

bool TColl::Insert(std::unique_ptr<TSObject> item)
{
    FItems.push_back(std::move(item));
    return true;
}

int TColl::IndexOf(const TSObject* item) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FItems[i].get() == item)
            return i;
    }
    return -1;
}

void TColl::AtInsert(int index, std::unique_ptr<TSObject> item)
{
    FItems.insert(FItems.begin() + std::clamp(index, 0, Count()), std::move(item));
}

std::unique_ptr<TSObject> TColl::AtDelete(int index)
{
    std::unique_ptr<TSObject> item = std::move(FItems.at(index));
    FItems.erase(FItems.begin() + index);
    return item;
}

void TColl::AtFree(int index)
{
    AtDelete(index);
}

void TSortedColl::Load(TSReader& reader)
{
    LoadItems(reader);
    FDuplicates = reader.ReadByte() != 0;
}

int64_t TSortedColl::KeyOf(const TSObject*) const
{
    return 0;
}

int TSortedColl::Compare(int64_t key1, int64_t key2) const
{
    return key1 < key2 ? -1 : (key1 > key2 ? 1 : 0);
}

bool TSortedColl::Search(int64_t key, int& index) const
{
    return TCollDetail::SearchSorted(*this, key, index);
}

bool TSortedColl::Insert(std::unique_ptr<TSObject> item)
{
    return TCollDetail::InsertSorted(*this, std::move(item));
}

int TSortedColl::IndexOf(const TSObject* item) const
{
    return TCollDetail::IndexOfSorted(*this, item);
}

void TSortedByStringColl::Load(TSReader& reader)
{
    LoadItems(reader);
    FDuplicates = reader.ReadByte() != 0;
}

QString TSortedByStringColl::KeyOf(const TSObject*) const
{
    return QString();
}

int TSortedByStringColl::Compare(const QString& key1, const QString& key2) const
{
    return key1.compare(key2, Qt::CaseSensitive);
}

bool TSortedByStringColl::Search(const QString& key, int& index) const
{
    return TCollDetail::SearchSorted(*this, key, index);
}

bool TSortedByStringColl::Insert(std::unique_ptr<TSObject> item)
{
    return TCollDetail::InsertSorted(*this, std::move(item));
}

int TSortedByStringColl::IndexOf(const TSObject* item) const
{
    return TCollDetail::IndexOfSorted(*this, item);
}

void TSortedByRealColl::Load(TSReader& reader)
{
    LoadItems(reader);
    FDuplicates = reader.ReadByte() != 0;
}

long double TSortedByRealColl::KeyOf(const TSObject*) const
{
    return 0.0L;
}

int TSortedByRealColl::Compare(long double key1, long double key2) const
{
    return key1 < key2 ? -1 : (key1 > key2 ? 1 : 0);
}

bool TSortedByRealColl::Search(long double key, int& index) const
{
    return TCollDetail::SearchSorted(*this, key, index);
}

bool TSortedByRealColl::Insert(std::unique_ptr<TSObject> item)
{
    return TCollDetail::InsertSorted(*this, std::move(item));
}

int TSortedByRealColl::IndexOf(const TSObject* item) const
{
    return TCollDetail::IndexOfSorted(*this, item);
}
