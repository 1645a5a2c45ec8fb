#pragma once

#include "foundation/util/TBorlexSortedObjectCollection.h"

#include <QString>

class TWClass_MesdataData;

// The loaded measurement data of an object list, one entry per INVID, kept in the order of the
// INVIDs compared as texts ignoring case and found by halving. The list owns its entries; an INVID
// is held once.
class TIDO_SortedINVIDList : public TBorlexSortedObjectCollection<TWClass_MesdataData>
{
public:
    TIDO_SortedINVIDList();
    ~TIDO_SortedINVIDList() override;

    TWVariant KeyOf(const TWClass_MesdataData* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant&) const override { return 0; }

    // The entry of the INVID, ignoring case; none.
    TWClass_MesdataData* FindInvid(const QString& invid) const;
};
