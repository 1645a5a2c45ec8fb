/*
 * Keeps each pair twice, once keyed by either id, so a lookup in both directions is one search by
 * key.
 */
#include "foundation/util/TBorlexID1VsID2.h"

namespace BorlexID1VsID2Detail {

int32_t Lookup(const TBorlexSortedIDIndexCollection& map, int32_t id)
{
    qsizetype index = 0;
    if (map.Search(TWVariant::FromInt32(id), index))
        return map.At(index)->Index;
    // A pair whose other id is -1 reads the same as an unmapped id.
    return -1;
}

} // namespace BorlexID1VsID2Detail

TBorlexID1VsID2::TBorlexID1VsID2() : FID1ID2(false), FID2ID1(false) {}

bool TBorlexID1VsID2::Insert(int32_t id1, int32_t id2)
{
    // A pair that clashes on either side is refused on both, otherwise the directions would disagree.
    qsizetype index = 0;
    // After Insert(1, 10), Insert(2, 10) stops here because 10 is already a key of the second map.
    if (FID1ID2.Search(TWVariant::FromInt32(id1), index) || FID2ID1.Search(TWVariant::FromInt32(id2), index))
        return false;
    FID1ID2.Insert(new TBorlexIDIndexItem(id1, id2));
    FID2ID1.Insert(new TBorlexIDIndexItem(id2, id1));
    return true;
}

int32_t TBorlexID1VsID2::GetID2(int32_t id1) const
{
    return BorlexID1VsID2Detail::Lookup(FID1ID2, id1);
}

int32_t TBorlexID1VsID2::GetID1(int32_t id2) const
{
    return BorlexID1VsID2Detail::Lookup(FID2ID1, id2);
}
