#pragma once

#include "foundation/util/TBorlexSortedObjectCollection.h"
#include "foundation/util/TConsistencyRef.h"

// The special sign of a layer for one special code, drawn in the symbol column.
class TSVO_SpecialPic
{
public:
    TSVO_SpecialPic(double hg, double lg);

    double HG = 0.0;
    double LG = 0.0;
    TConsistencyRefs Konsistenz;
};

// Ascending by bottom; a picture goes before those of equal bottom.
class TSVO_SpecialPics : public TBorlexSortedObjectCollection<TSVO_SpecialPic>
{
public:
    TSVO_SpecialPics() : TBorlexSortedObjectCollection<TSVO_SpecialPic>(true) {}

    TWVariant KeyOf(const TSVO_SpecialPic* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant& key) const override;
};
