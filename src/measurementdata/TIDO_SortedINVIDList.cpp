/*
 * Orders loaded measurement data by INVID without regard to case: KeyOf supplies the key, Compare
 * ranks two keys, and FindInvid searches by that same order, so an entry's INVID must not change
 * while it is listed.
 */
#include "measurementdata/TIDO_SortedINVIDList.h"

#include "measurementdata/TW_MesdataData.h"

TIDO_SortedINVIDList::TIDO_SortedINVIDList() : TBorlexSortedObjectCollection<TWClass_MesdataData>(false, true)
{
}

TIDO_SortedINVIDList::~TIDO_SortedINVIDList() = default;

TWVariant TIDO_SortedINVIDList::KeyOf(const TWClass_MesdataData* item) const
{
    return TWVariant(item->MesdataDataINVID());
}

int TIDO_SortedINVIDList::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    return key1.ToString().compare(key2.ToString(), Qt::CaseInsensitive);
}

TWClass_MesdataData* TIDO_SortedINVIDList::FindInvid(const QString& invid) const
{
    qsizetype index = 0;
    return Search(TWVariant(invid), index) ? At(index) : nullptr;
}
